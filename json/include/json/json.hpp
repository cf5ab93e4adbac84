#pragma once

// The JSON facade. TODO(issue 5).
