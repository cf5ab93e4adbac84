#!/usr/bin/env bash
# Builds the JSON module on its own (cmake -S json), as a project that takes
# it without the rest of tavrin would, with warnings as errors, into
# build-json/ (or $TAVRIN_JSON_BUILD_DIR), and runs its tests.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh g++ cmake ninja-build nlohmann-json3-dev libgtest-dev

build_dir=${TAVRIN_JSON_BUILD_DIR:-build-json}
cmake -S json -B "$build_dir" -G Ninja -DTAVRIN_WERROR=ON "$@" >/dev/null
scripts/locked.sh cmake --build "$build_dir" -j2
(cd "$build_dir" && ctest --output-on-failure -j2)
