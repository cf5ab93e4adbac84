#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh built: its metadata and
# contents, lintian (no error allowed), and the tool installed from it into a
# scratch root with dpkg -x. Then the Windows zip of scripts/windows-dist.sh:
# its contents, and the tool run from it under Wine as a new user runs it;
# and dist/SHA256SUMS. Installs what the checks need first.
#
#   scripts/package-check.sh [dist/tavrin_<version>_<arch>.deb [dist/tavrin-<version>-windows-x86_64.zip]]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh python3 python3-pytest lintian man-db groff-base binutils wine64 wine

if [[ $# -gt 0 ]]; then
  export TAVRIN_DEB=$1
fi
if [[ $# -gt 1 ]]; then
  export TAVRIN_ZIP=$2
fi
# Debian's interpreter, where python3-pytest lives.
/usr/bin/python3 -m pytest -q -p no:cacheprovider tests/package
