#!/usr/bin/env bash
# Builds the Debian package dist/tavrin_<version>_amd64.deb: a build of its own
# in build-deb/ with Debian's hardening flags, installed under /usr and packed
# by CPack. The version is TAVRIN_VERSION in CMakeLists.txt, without its "v".
# Prints the package's path on standard output; dist/SHA256SUMS is written
# anew.
#
#   scripts/package.sh          then   scripts/package-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# dpkg-dev: dpkg-shlibdeps and dpkg-buildflags; file: CPack tells executables by it.
scripts/deps.sh ca-certificates g++ cmake ninja-build pkg-config \
  libfyaml-dev libtomlplusplus-dev nlohmann-json3-dev dpkg-dev file >&2

build_dir=build-deb
# The changelog's date and the archive's times follow the commit, so one
# commit gives one package.
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
fi
export SOURCE_DATE_EPOCH

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# -U: TAVRIN_VERSION is a cache entry, and a build folder would otherwise keep
# the version it was first configured with after CMakeLists.txt moves on.
cmake -S . -B "$build_dir" -G Ninja -U TAVRIN_VERSION -DTAVRIN_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVRIN_LINTIAN_OVERRIDES=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  "$@" >&2
cmake --build "$build_dir" -j2 >&2

version=$(sed -n 's/^CPACK_PACKAGE_VERSION:INTERNAL=//p; s/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' \
  "$build_dir/CPackConfig.cmake" | head -n 1)
if [[ ! $version =~ ^[0-9][A-Za-z0-9.+~]*$ ]]; then
  echo "package.sh: \"$version\" is no Debian version (TAVRIN_VERSION must be v<digits>...)" >&2
  exit 1
fi

rm -rf "$build_dir/cpack"
(cd "$build_dir" && cpack -G DEB -B cpack >&2)
mkdir -p dist
deb=dist/tavrin_${version}_$(dpkg --print-architecture).deb
mv "$build_dir/cpack/$(basename "$deb")" "$deb"
scripts/dist-sums.sh
echo "$deb"
