#!/usr/bin/env bash
# Cross-builds tavrin.exe (Windows x86-64, static) and its unit tests into
# build-win/ (or $TAVRIN_WIN_BUILD_DIR) with mingw-w64, after
# scripts/target-deps.sh has made the dependency prefix; with
# TAVRIN_BUILD_TARGET=tavrin, the executable alone. Extra arguments go to the
# CMake configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

prefix=$(scripts/target-deps.sh windows | tail -n1)
build_dir=${TAVRIN_WIN_BUILD_DIR:-build-win}
# -O2: at -O3 GCC 12 warns wrongly (-Wrestrict) inside its own string code.
# The checkout's path stays out of what is compiled.
cmake -S . -B "$build_dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DTAVRIN_DEPS="$prefix" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$PWD=." -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DTAVRIN_TESTS=ON -DTAVRIN_WERROR=ON "$@" >/dev/null
scripts/locked.sh cmake --build "$build_dir" -j2 ${TAVRIN_BUILD_TARGET:+--target "$TAVRIN_BUILD_TARGET"}

# Only the two system DLLs the README names: anything else would have to ship
# beside the executable, or would be a system DLL that the README leaves out.
imports=$(x86_64-w64-mingw32-objdump -p "$build_dir/tavrin.exe" | sed -n 's/^\s*DLL Name: //p' |
  tr '[:upper:]' '[:lower:]' | LC_ALL=C sort | tr '\n' ' ')
if [[ $imports != "kernel32.dll msvcrt.dll " ]]; then
  echo "windows-build.sh: tavrin.exe imports ${imports:-nothing}; want KERNEL32.dll and msvcrt.dll" >&2
  exit 1
fi
