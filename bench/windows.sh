#!/usr/bin/env bash
# tavrin.exe under Wine: start-up with a warm wineserver, and the mirroring of
# the i18n-like tree (12,000 files) against Wine's xcopy and robocopy, into a
# fresh destination and over an existing copy (bench/windows.py says how).
#
# Usage: bench/windows.sh [scratch-dir] [rounds]
#   scratch-dir  default build/bench (the tree is kept there between runs)
#   rounds       default 5
# TAVRIN_BIN picks the executable (default build-win/tavrin.exe); the Wine
# prefix is $WINEPREFIX, else a new one for this run.
set -euo pipefail
cd "$(dirname "$0")/.."

bin=$(realpath -e "${TAVRIN_BIN:-build-win/tavrin.exe}")
scratch=${1:-build/bench}
mkdir -p "$scratch"
export WINEDEBUG=-all LC_ALL=C.UTF-8 WINEDLLOVERRIDES=winedbg.exe=d
unset DISPLAY
own_prefix=
if [[ -z ${WINEPREFIX:-} ]]; then
  WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-wine.XXXXXX")
  export WINEPREFIX
  own_prefix=$WINEPREFIX
fi
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
trap '"$wineserver" -k >/dev/null 2>&1 || true; [[ -z $own_prefix ]] || rm -rf "$own_prefix"' EXIT
"$wineserver" -p </dev/null >/dev/null 2>&1 || true  # already up for this prefix
/usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1
echo "tavrin.exe: $bin ($(stat -c %s "$bin") bytes); $(/usr/lib/wine/wine64 --version); $(nproc) cores"
/usr/bin/python3 bench/windows.py --scratch "$scratch" --tavrin "$bin" --rounds "${2:-5}"
