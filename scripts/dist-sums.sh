#!/usr/bin/env bash
# Writes dist/SHA256SUMS anew for the packages in dist/ (the Debian package
# and the Windows zip), as `sha256sum -c SHA256SUMS` reads it there.
# scripts/package.sh and scripts/windows-dist.sh call it after each build.
set -euo pipefail
cd "$(dirname "$0")/../dist"
shopt -s nullglob
packages=(*.deb *.zip)
sha256sum -- "${packages[@]}" >SHA256SUMS.new
mv SHA256SUMS.new SHA256SUMS
