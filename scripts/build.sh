#!/usr/bin/env bash
# Configures and builds tavrin into build/ (or $TAVRIN_BUILD_DIR), installing
# the build's Debian packages first when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh ca-certificates g++ cmake ninja-build pkg-config \
  libfyaml-dev libtomlplusplus-dev nlohmann-json3-dev libgtest-dev

build_dir=${TAVRIN_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir" -j2
