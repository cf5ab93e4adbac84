# Cross-compiles tavrin for Linux arm64 with Debian's cross toolchain
# (g++-aarch64-linux-gnu).
#
#   cmake -S . -B build-arm64 -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=$PWD/cmake/aarch64-linux-gnu.cmake \
#         -DTAVRIN_DEPS=<prefix made by scripts/target-deps.sh arm64>
#
# Give this file as an absolute path: a relative one is looked up in the build
# tree first. scripts/arm64-build.sh does all of it.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(TAVRIN_ARM64_TRIPLE aarch64-linux-gnu)
# The C library and the C++ runtime of the cross toolchain.
set(TAVRIN_ARM64_SYSROOT /usr/${TAVRIN_ARM64_TRIPLE})

set(CMAKE_C_COMPILER ${TAVRIN_ARM64_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${TAVRIN_ARM64_TRIPLE}-g++)

if(NOT TAVRIN_DEPS)
  if(DEFINED ENV{TAVRIN_ARM64_DEPS})
    set(TAVRIN_DEPS "$ENV{TAVRIN_ARM64_DEPS}")
  else()
    set(TAVRIN_DEPS "$ENV{HOME}/.cache/tavrin-arm64")
  endif()
endif()
# try_compile() projects read this file again and need the same values.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAVRIN_DEPS)

# Headers, libraries and CMake packages come from the cross toolchain's folder
# and the dependency prefix only, never from the native /usr/include or
# /usr/lib.
set(CMAKE_FIND_ROOT_PATH ${TAVRIN_ARM64_SYSROOT} ${TAVRIN_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${TAVRIN_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs the test executables under qemu's user-mode emulator, called
# directly with the cross C library as the prefix of the paths the programs
# open: no binfmt registration is needed, and no shell wrapper drops variables
# whose names are not identifiers (I18N.SRC).
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(TAVRIN_QEMU NAMES qemu-aarch64-static qemu-aarch64)
  if(TAVRIN_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TAVRIN_QEMU} -L ${TAVRIN_ARM64_SYSROOT})
  endif()
endif()
