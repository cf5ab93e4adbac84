# Cross-compiles tavrin for Windows x86-64 with Debian's mingw-w64.
#
#   cmake -S . -B build-win -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=$PWD/cmake/mingw-w64-x86_64.cmake \
#         -DTAVRIN_DEPS=<prefix made by scripts/target-deps.sh windows>
#
# Give this file as an absolute path: a relative one is looked up in the build
# tree first. scripts/windows-build.sh does all of it.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TAVRIN_MINGW_TRIPLE x86_64-w64-mingw32)

# The unsuffixed compiler is an alternative that points at the win32 thread
# model, whose GCC 12 has no std::mutex or std::thread; the posix one links
# winpthreads in statically.
set(CMAKE_C_COMPILER ${TAVRIN_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAVRIN_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TAVRIN_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${TAVRIN_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TAVRIN_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT TAVRIN_DEPS)
  if(DEFINED ENV{TAVRIN_WIN_DEPS})
    set(TAVRIN_DEPS "$ENV{TAVRIN_WIN_DEPS}")
  else()
    set(TAVRIN_DEPS "$ENV{HOME}/.cache/tavrin-mingw")
  endif()
endif()
# try_compile() projects read this file again and need the same values.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAVRIN_DEPS)

# Headers, libraries and CMake packages come from the mingw sysroot and the
# dependency prefix only, never from the native /usr/include or /usr/lib.
set(CMAKE_FIND_ROOT_PATH /usr/${TAVRIN_MINGW_TRIPLE} ${TAVRIN_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${TAVRIN_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Fully static: the executable needs no runtime DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(BUILD_SHARED_LIBS OFF CACHE BOOL "")

# ctest runs the test executables under Wine's real loader: /usr/bin/wine is a
# dash script, and dash drops variables whose names are not identifiers
# (I18N.SRC).
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(TAVRIN_WINE NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(TAVRIN_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TAVRIN_WINE})
  endif()
endif()
