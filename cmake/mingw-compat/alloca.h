/* libfyaml for mingw-w64: mingw declares alloca in <malloc.h>. */
#pragma once
#include <malloc.h>
