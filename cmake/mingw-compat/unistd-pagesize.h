/* libfyaml for mingw-w64, included before every source: mingw has no
   sysconf; the library asks it only for the page size, a read chunk. */
#pragma once
#define _SC_PAGESIZE 30
#define sysconf(name) ((long)4096)
