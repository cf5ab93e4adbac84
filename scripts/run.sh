#!/usr/bin/env bash
# Builds tavrin and runs it from the repository root on ./configs/config.yaml.
# A completed run ends with status 1 after its one-second pause: that is the
# tool's own exit status, passed through unchanged.
set -euo pipefail
cd "$(dirname "$0")/.."
# Build output goes to standard error, so that standard output is the tool's own.
scripts/build.sh -DTAVRIN_TESTS=OFF >&2
exec build/tavrin "$@"
