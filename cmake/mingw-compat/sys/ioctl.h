/* libfyaml for mingw-w64: included, nothing from it used. */
#pragma once
