#!/usr/bin/env bash
# Cross-builds tavrin for Linux arm64 and its unit tests into build-arm64/ (or
# $TAVRIN_ARM64_BUILD_DIR) with Debian's cross toolchain, after
# scripts/target-deps.sh has made the dependency prefix. Extra arguments go
# to the CMake configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

prefix=$(scripts/target-deps.sh arm64 | tail -n1)
build_dir=${TAVRIN_ARM64_BUILD_DIR:-build-arm64}
cmake -S . -B "$build_dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" \
  -DTAVRIN_DEPS="$prefix" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DTAVRIN_TESTS=ON -DTAVRIN_WERROR=ON "$@" >/dev/null
scripts/locked.sh cmake --build "$build_dir" -j2
