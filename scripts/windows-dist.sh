#!/usr/bin/env bash
# Builds tavrin.exe (scripts/windows-build.sh) and packs
# dist/tavrin-<version>-windows-x86_64.zip: the executable (symbols
# stripped), README.md and the example configuration configs/config.yaml,
# all in one folder of the same name. Prints the archive's path.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh zip
scripts/windows-build.sh >&2
build_dir=${TAVRIN_WIN_BUILD_DIR:-build-win}

version=$(sed -n 's/^TAVRIN_VERSION:STRING=//p' "$build_dir/CMakeCache.txt")
name="tavrin-${version#v}-windows-x86_64"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/$name/configs" dist
x86_64-w64-mingw32-strip -o "$stage/$name/tavrin.exe" "$build_dir/tavrin.exe"
cp README.md "$stage/$name/"
cp configs/config.yaml "$stage/$name/configs/"
rm -f "dist/$name.zip"
(cd "$stage" && zip -qr -X "$OLDPWD/dist/$name.zip" "$name")
echo "dist/$name.zip"
