#!/usr/bin/env bash
# Builds tavrin with its tests and runs them all: the unit tests through ctest
# and the end-to-end tests through pytest against the built executable.
# Installs missing Debian packages first. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

# groff-base and man-db: the manual page is checked with both.
scripts/deps.sh python3 python3-pytest groff-base man-db
scripts/build.sh -DTAVRIN_TESTS=ON -DTAVRIN_WERROR=ON

build_dir=${TAVRIN_BUILD_DIR:-build}
(cd "$build_dir" && ctest --output-on-failure -j2)

# Debian's interpreter, where python3-pytest lives (another python3 may come
# first on PATH).
TAVRIN_BIN="$PWD/$build_dir/tavrin" KEYTREE_BIN="$PWD/$build_dir/tools/keytree/keytree" \
  /usr/bin/python3 -m pytest -q tests/e2e
