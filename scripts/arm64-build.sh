#!/usr/bin/env bash
# Cross-builds tavrin for Linux arm64 and its unit tests into build-arm64/ (or
# $TAVRIN_ARM64_BUILD_DIR) with Debian's cross toolchain, after
# scripts/target-deps.sh has made the dependency prefix; with
# TAVRIN_BUILD_TARGET=tavrin, the executable alone. The flags are those of
# the Debian package (dpkg-buildflags, hardening included, without -g: the
# package's executable is stripped), which scripts/package.sh --arch arm64
# makes from this same build: the executable tested is the one packed. Extra
# arguments go to the CMake configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh dpkg-dev >&2
prefix=$(scripts/target-deps.sh arm64 | tail -n1)
build_dir=${TAVRIN_ARM64_BUILD_DIR:-build-arm64}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g DEB_HOST_ARCH=arm64
cmake -S . -B "$build_dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" \
  -DTAVRIN_DEPS="$prefix" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DTAVRIN_TESTS=ON -DTAVRIN_WERROR=ON -DTAVRIN_LINTIAN_OVERRIDES=OFF "$@" >/dev/null
scripts/locked.sh cmake --build "$build_dir" -j2 ${TAVRIN_BUILD_TARGET:+--target "$TAVRIN_BUILD_TARGET"}
