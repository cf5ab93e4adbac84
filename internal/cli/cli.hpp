#pragma once

// The command-line layer: a named application with one text option, the
// built-in help switch, version switch and help command, help screens and
// usage errors. TODO(issue 2).
