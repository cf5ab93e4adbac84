#!/usr/bin/env bash
# Checks the packages that scripts/package.sh and scripts/windows-dist.sh
# built. Each Debian package: its metadata and contents, lintian (no error or
# warning allowed), and the tool installed from it into a scratch root with
# dpkg -x and run (an arm64 one under qemu). The Windows zip: its contents,
# and the tool run from it under Wine as a new user runs it. And
# dist/SHA256SUMS beside them. Installs what the checks need first.
#
# Checks the packages named, or else every package of the current version in
# dist/: after scripts/package.sh alone, its Debian package.
#
#   scripts/package-check.sh [PACKAGE...]   e.g. dist/tavrin_<version>_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -gt 0 ]]; then
  packages=("$@")
else
  version=$(sed -n 's/^set(TAVRIN_VERSION "v\([^"]*\)".*/\1/p' CMakeLists.txt)
  packages=()
  for package in dist/tavrin_"${version}"_*.deb dist/tavrin-"${version}"-windows-x86_64.zip; do
    if [[ -f $package ]]; then
      packages+=("$package")
    fi
  done
  if [[ ${#packages[@]} -eq 0 ]]; then
    echo "package-check.sh: no package of version $version in dist/; run scripts/package.sh" \
      "(or scripts/windows-dist.sh) first" >&2
    exit 1
  fi
fi

needs=(python3 python3-pytest lintian man-db groff-base binutils)
for package in "${packages[@]}"; do
  case $package in
    *.zip) needs+=(wine64 wine) ;;
    *_arm64.deb) [[ $(dpkg --print-architecture) == arm64 ]] || needs+=(qemu-user-static) ;;
  esac
done
scripts/deps.sh "${needs[@]}"

echo "package-check.sh: checking ${packages[*]}" >&2
TAVRIN_PACKAGES=$(for package in "${packages[@]}"; do realpath -m "$package"; done)
export TAVRIN_PACKAGES
# Debian's interpreter, where python3-pytest lives.
/usr/bin/python3 -m pytest -q -p no:cacheprovider tests/package
