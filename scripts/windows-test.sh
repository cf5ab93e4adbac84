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

scripts/deps.sh python3 python3-pytest python3-pytest-xdist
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
"$wineserver" -p </dev/null >/dev/null 2>&1 || true  # already up for this prefix
/usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1

(cd "$build_dir" && ctest --output-on-failure)

# TAVRIN_TEST_JOBS (default 4) tests at a time, as in scripts/test.sh.
TAVRIN_PLATFORM=windows TAVRIN_BIN="$PWD/$build_dir/tavrin.exe" \
  TAVRIN_SYSTEXT="$PWD/$build_dir/tools/systext/systext.exe" \
  /usr/bin/python3 -m pytest -q -n "${TAVRIN_TEST_JOBS:-4}" tests/e2e "$@"

# Wine lets root write read-only files and read unreadable ones. When this
# runs as root, the tests that need an ordinary user run once more as nobody,
# with a Wine prefix of that user's own (another ~20 s). The repository may be
# closed to nobody (a clone under /root): the tests and the executables they
# run are copied into a folder of nobody's own, and pytest runs there.
if [[ $(id -u) -eq 0 && ${TAVRIN_SKIP_UNPRIVILEGED:-} != 1 ]] && command -v setpriv >/dev/null; then
  user_dir=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-nobody.XXXXXX")
  mkdir -p "$user_dir/tests" "$user_dir/bin"
  cp -R tests/e2e "$user_dir/tests/"
  cp "$build_dir/tavrin.exe" "$build_dir/tools/systext/systext.exe" "$user_dir/bin/"
  chown -R nobody:nogroup "$user_dir"
  as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups
    env -i -C "$user_dir" PATH=/usr/bin:/bin HOME="$user_dir" WINEPREFIX="$user_dir/prefix"
    WINEDEBUG=-all LC_ALL=C.UTF-8 WINEDLLOVERRIDES=winedbg.exe=d)
  "${as_nobody[@]}" sh -c 'mkdir -p "$WINEPREFIX" && "$0" -p </dev/null >/dev/null 2>&1 &&
    /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1' "$wineserver"
  status=0
  "${as_nobody[@]}" TAVRIN_PLATFORM=windows TAVRIN_BIN="$user_dir/bin/tavrin.exe" \
    TAVRIN_SYSTEXT="$user_dir/bin/systext.exe" \
    /usr/bin/python3 -m pytest -q -p no:cacheprovider --basetemp="$user_dir/pytest" \
    -m unprivileged tests/e2e || status=$?
  "${as_nobody[@]}" "$wineserver" -k >/dev/null 2>&1 || true
  rm -rf "$user_dir"
  exit "$status"
fi
