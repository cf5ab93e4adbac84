#!/usr/bin/env bash
# Builds tavrin with its tests and runs them all: the unit tests through ctest
# and the end-to-end tests through pytest against the built executable.
# Then the Windows build and its tests under Wine (scripts/windows-test.sh;
# TAVRIN_SKIP_WINDOWS=1 leaves them out), and the Linux arm64 build and its
# tests under qemu (scripts/arm64-test.sh; TAVRIN_SKIP_ARM64=1 leaves them
# out). Installs missing Debian packages first, the cross toolchains among
# them. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

# The differential tests (tests/diff) read each format with an independent
# implementation: PyYAML, pyhcl, python-dotenv and the JDK's Properties.
scripts/deps.sh python3 python3-pytest python3-pytest-xdist python3-yaml python3-pyhcl \
  python3-dotenv openjdk-17-jdk-headless
# groff-base and man-db: the manual page is checked with both. strace: a test
# checks the mirroring's system calls against its rule.
scripts/deps.sh groff-base man-db strace
scripts/build.sh -DTAVRIN_TESTS=ON -DTAVRIN_WERROR=ON

build_dir=${TAVRIN_BUILD_DIR:-build}
(cd "$build_dir" && ctest --output-on-failure -j2)

# Debian's interpreter, where python3-pytest lives (another python3 may come
# first on PATH). The end-to-end tests spend most of their time in tavrin's
# one-second pause, so pytest-xdist runs them TAVRIN_TEST_JOBS (default 4) at
# a time, each test file of tests/diff on one worker.
TAVRIN_BIN="$PWD/$build_dir/tavrin" KEYTREE_BIN="$PWD/$build_dir/tools/keytree/keytree" \
  /usr/bin/python3 -m pytest -q -n "${TAVRIN_TEST_JOBS:-4}" --dist loadgroup tests/e2e tests/diff

# The same end-to-end tests against the Windows executable under Wine.
if [[ ${TAVRIN_SKIP_WINDOWS:-} != 1 ]]; then
  scripts/windows-test.sh
fi

# And against the Linux arm64 executable under qemu.
if [[ ${TAVRIN_SKIP_ARM64:-} != 1 ]]; then
  scripts/arm64-test.sh
fi
