#!/usr/bin/env bash
# Configures and builds tavrin into build/ (or $TAVRIN_BUILD_DIR), installing
# the build's Debian packages first when they are missing and making the
# libfyaml build it links (scripts/target-deps.sh native) when there is none.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh ca-certificates g++ cmake ninja-build pkg-config \
  libtomlplusplus-dev nlohmann-json3-dev libgtest-dev
prefix=$(scripts/target-deps.sh native | tail -n1)

build_dir=${TAVRIN_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DTAVRIN_DEPS="$prefix" "$@" >/dev/null
scripts/locked.sh cmake --build "$build_dir" -j2
