#!/usr/bin/env bash
# Builds tavrin.exe with its unit tests (scripts/windows-build.sh) and runs
# every test under Wine: the unit tests through ctest, then the end-to-end
# suite against tavrin.exe (TAVRIN_PLATFORM=windows). Non-zero on any failure.
#
# Env: TAVRIN_WINEPREFIX     the Wine prefix (default: a new one for this run,
#                            removed at the end; made in ~20 s)
#      TAVRIN_WIN_BUILD_DIR  build folder (default build-win)
#      TAVRIN_SKIP_BUILD=1   use the existing build
# Extra arguments go to pytest (e.g. -k mirror).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh python3 python3-pytest
if [[ ${TAVRIN_SKIP_BUILD:-} != 1 ]]; then
  scripts/windows-build.sh
fi
build_dir=${TAVRIN_WIN_BUILD_DIR:-build-win}

# Wine reads arguments and file names in the locale's encoding; nothing here
# needs a display; a crash must not write winedbg's report into the output.
export WINEDEBUG=-all LC_ALL=C.UTF-8 WINEDLLOVERRIDES=winedbg.exe=d
unset DISPLAY
if [[ -n ${TAVRIN_WINEPREFIX:-} ]]; then
  export WINEPREFIX=$TAVRIN_WINEPREFIX
  own_prefix=
else
  WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-wine.XXXXXX")
  export WINEPREFIX
  own_prefix=$WINEPREFIX
fi
mkdir -p "$WINEPREFIX"
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
stop_wine() {
  "$wineserver" -k >/dev/null 2>&1 || true
  if [[ -n $own_prefix ]]; then
    rm -rf "$own_prefix"
  fi
}
trap stop_wine EXIT
# One server for the whole run, with its standard streams detached: the
# server and Wine's services would otherwise hold the tests' pipes open.
"$wineserver" -p </dev/null >/dev/null 2>&1
/usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1

(cd "$build_dir" && ctest --output-on-failure)

TAVRIN_PLATFORM=windows TAVRIN_BIN="$PWD/$build_dir/tavrin.exe" \
  TAVRIN_SYSTEXT="$PWD/$build_dir/tools/systext/systext.exe" \
  /usr/bin/python3 -m pytest -q tests/e2e "$@"
