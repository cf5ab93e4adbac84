/* libfyaml for mingw-w64: select() is Winsock's (link ws2_32). */
#pragma once
#include <winsock2.h>
