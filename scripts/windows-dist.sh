#!/usr/bin/env bash
# Builds tavrin.exe alone, not the tests, in the Windows build folder
# (scripts/windows-build.sh: build-win/ or $TAVRIN_WIN_BUILD_DIR), and packs
# dist/tavrin-<version>-windows-x86_64.zip for people who run the tool, all in
# one folder of the same name:
#   tavrin.exe                the executable, symbols stripped
#   README.txt                packaging/windows/README.txt: the tool on Windows
#   MANUAL.txt                the manual page, doc/tavrin.1, as plain text
#   THIRD-PARTY-NOTICES.txt   packaging/windows/: what is linked in, licences
#   configs/config.yaml       packaging/windows/config.yaml: its first run
#                             mirrors the sample tree below into ./i18n
#   sample/i18n/              the repository's sample tree
#   examples/<format>/        each file of examples/ in a folder of its own,
#                             since the search reads config.json first, with
#                             the sample tree as its source so that it runs
#                             from a fresh unzip
# The text files get Windows line ends. One commit gives one archive, byte for
# byte, wherever it is built: no build path in the executable
# (scripts/windows-build.sh), its time stamp and the archive's times the
# commit's (SOURCE_DATE_EPOCH), modes fixed, members sorted, and no owner or
# extra attribute stored. Then dist/SHA256SUMS is written anew. Prints the
# archive's path.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh zip man-db >&2
TAVRIN_BUILD_TARGET=tavrin scripts/windows-build.sh >&2
build_dir=${TAVRIN_WIN_BUILD_DIR:-build-win}
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
fi
# strip writes it as the executable's time stamp, in place of the clock's.
export SOURCE_DATE_EPOCH

version=$(sed -n 's/^TAVRIN_VERSION:STRING=//p' "$build_dir/CMakeCache.txt")
name="tavrin-${version#v}-windows-x86_64"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
dir=$stage/$name
mkdir -p "$dir/configs" "$dir/sample" dist
x86_64-w64-mingw32-strip -o "$dir/tavrin.exe" "$build_dir/tavrin.exe"
crlf() {  # source destination
  sed 's/\r*$/\r/' "$1" >"$2"
}
crlf packaging/windows/README.txt "$dir/README.txt"
crlf packaging/windows/THIRD-PARTY-NOTICES.txt "$dir/THIRD-PARTY-NOTICES.txt"
# Plain text as man shows it, 78 columns, without hyphenation or
# justification; UTF-8 whatever the locale.
MANWIDTH=78 man --nh --nj -E UTF-8 -l doc/tavrin.1 >"$stage/manual.txt"
crlf "$stage/manual.txt" "$dir/MANUAL.txt"
crlf packaging/windows/config.yaml "$dir/configs/config.yaml"
cp -R sample/i18n "$dir/sample/"
# The examples name ./i18n, which only the first run makes.
for example in examples/config.*; do
  format=${example##*.}
  mkdir -p "$dir/examples/$format"
  sed 's#\./i18n#./sample/i18n#g' "$example" >"$stage/example"
  crlf "$stage/example" "$dir/examples/$format/$(basename "$example")"
done
rm "$stage/example"

find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod 644 {} +
chmod 755 "$dir/tavrin.exe"
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
rm -f "dist/$name.zip"
(cd "$stage" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$OLDPWD/dist/$name.zip")
scripts/dist-sums.sh
echo "dist/$name.zip"
