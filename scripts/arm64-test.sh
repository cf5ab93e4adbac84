#!/usr/bin/env bash
# Builds tavrin for Linux arm64 with its unit tests (scripts/arm64-build.sh)
# and runs every test under qemu's user-mode emulator (qemu-aarch64-static,
# called directly with the cross C library as its prefix): the unit tests
# through ctest, then the end-to-end suite against the arm64 executable
# (TAVRIN_PLATFORM=linux-arm64). Non-zero on any failure.
#
# Skipped under qemu: the unit test that watches a sleeping thread's system
# calls and pending signals through /proc, where qemu's own threads show.
#
# Env: TAVRIN_ARM64_BUILD_DIR  build folder (default build-arm64)
#      TAVRIN_SKIP_BUILD=1     use the existing build
# Extra arguments go to pytest (e.g. -k mirror).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh python3 python3-pytest python3-pytest-xdist qemu-user-static
if [[ ${TAVRIN_SKIP_BUILD:-} != 1 ]]; then
  scripts/arm64-build.sh
fi
build_dir=${TAVRIN_ARM64_BUILD_DIR:-build-arm64}

(cd "$build_dir" && ctest --output-on-failure -j2)

# TAVRIN_TEST_JOBS (default 4) tests at a time, as in scripts/test.sh.
TAVRIN_PLATFORM=linux-arm64 TAVRIN_BIN="$PWD/$build_dir/tavrin" \
  KEYTREE_BIN="$PWD/$build_dir/tools/keytree/keytree" \
  /usr/bin/python3 -m pytest -q -n "${TAVRIN_TEST_JOBS:-4}" --dist loadgroup tests/e2e "$@"
