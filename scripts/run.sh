#!/usr/bin/env bash
# Builds tavrin and runs it from the repository root on ./configs/config.yaml.
# A completed run ends with status 1 after its one-second pause: that is the
# tool's own exit status, passed through unchanged.
set -euo pipefail
cd "$(dirname "$0")/.."
# Its own build folder: the test build (build/) has other options, and sharing
# one folder would reconfigure it on every switch and carry options over.
# Build output goes to standard error, so that standard output is the tool's own.
export TAVRIN_BUILD_DIR=${TAVRIN_RUN_BUILD_DIR:-build-run}
scripts/build.sh -DTAVRIN_TESTS=OFF -DTAVRIN_WERROR=OFF >&2
exec "$TAVRIN_BUILD_DIR/tavrin" "$@"
