#!/usr/bin/env bash
# Builds the Debian package dist/tavrin_<version>_<arch>.deb with Debian's
# flags (dpkg-buildflags, hardening included, without -g: the executable is
# stripped), installed under /usr and packed by CPack. The architecture
# is the machine's own, from a build of its own in build-deb/, or, with
# --arch arm64, Linux arm64: the executable of the arm64 test build
# (scripts/arm64-build.sh, build-arm64/), whose flags are the package's. The
# version is TAVRIN_VERSION in CMakeLists.txt, without its "v". Prints the
# package's path on standard output; dist/SHA256SUMS is written anew. Other
# arguments go to the CMake configure step.
#
# One commit gives one package, byte for byte, wherever it is built: the
# changelog's date and the archive's times are the commit's
# (SOURCE_DATE_EPOCH), the build folder's path stays out of the executable
# (dpkg-buildflags maps it away), and CPack writes the members in order with
# fixed owners and modes (scripts/repro-check.sh checks it).
#
#   scripts/package.sh [--arch arm64]     then   scripts/package-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."

arch=$(dpkg --print-architecture)
if [[ ${1:-} == --arch ]]; then
  arch=${2:?--arch needs an architecture}
  shift 2
fi

# dpkg-dev: dpkg-shlibdeps and dpkg-buildflags; file: CPack tells executables by it.
scripts/deps.sh ca-certificates g++ cmake ninja-build pkg-config \
  libtomlplusplus-dev nlohmann-json3-dev dpkg-dev file >&2
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
fi
export SOURCE_DATE_EPOCH

# -U: TAVRIN_VERSION is a cache entry, and a build folder would otherwise keep
# the version it was first configured with after CMakeLists.txt moves on.
if [[ $arch == "$(dpkg --print-architecture)" ]]; then
  build_dir=build-deb
  prefix=$(scripts/target-deps.sh native | tail -n1)
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
  cmake -S . -B "$build_dir" -G Ninja -U TAVRIN_VERSION -DTAVRIN_DEPS="$prefix" \
    -DTAVRIN_TESTS=OFF -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
    -DTAVRIN_LINTIAN_OVERRIDES=ON \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    "$@" >&2
  scripts/locked.sh cmake --build "$build_dir" -j2 >&2
  cross_libc=
elif [[ $arch == arm64 ]]; then
  build_dir=${TAVRIN_ARM64_BUILD_DIR:-build-arm64}
  TAVRIN_BUILD_TARGET=tavrin scripts/arm64-build.sh -U TAVRIN_VERSION \
    -DTAVRIN_LINTIAN_OVERRIDES=ON "$@" >&2
  # The package's compressed manual page and changelog, which a build of the
  # executable alone leaves out.
  scripts/locked.sh cmake --build "$build_dir" -j2 --target tavrin_docs >&2
  cross_libc=/usr/aarch64-linux-gnu
else
  echo "package.sh: no build for $arch (the machine's own architecture, or arm64)" >&2
  exit 2
fi

version=$(sed -n 's/^CPACK_PACKAGE_VERSION:INTERNAL=//p; s/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' \
  "$build_dir/CPackConfig.cmake" | head -n 1)
if [[ ! $version =~ ^[0-9][A-Za-z0-9.+~]*$ ]]; then
  echo "package.sh: \"$version\" is no Debian version (TAVRIN_VERSION must be v<digits>...)" >&2
  exit 1
fi

# CPack asks dpkg-shlibdeps for the Depends field of a native build. For a
# cross build it is asked here, with the cross C library's folder: its
# shlibs name the C library's package with the architecture, which a
# package of that architecture leaves out.
cpack_args=()
if [[ -n $cross_libc ]]; then
  shlibs=$(mktemp -d)
  mkdir "$shlibs/debian"
  printf 'Source: tavrin\n\nPackage: tavrin\nArchitecture: %s\n' "$arch" >"$shlibs/debian/control"
  depends=$(cd "$shlibs" && dpkg-shlibdeps -O "-l$cross_libc/lib" \
    "$OLDPWD/$build_dir/tavrin" 2>/dev/null | sed -n "s/^shlibs:Depends=//p" | sed "s/:$arch\b//g")
  rm -rf "$shlibs"
  if [[ -z $depends ]]; then
    echo "package.sh: dpkg-shlibdeps found no Depends for $build_dir/tavrin" >&2
    exit 1
  fi
  cpack_args=(-D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF -D "CPACK_DEBIAN_PACKAGE_DEPENDS=$depends")
fi

rm -rf "$build_dir/cpack"
(cd "$build_dir" && cpack -G DEB -B cpack "${cpack_args[@]}" >&2)
mkdir -p dist
deb=dist/tavrin_${version}_$arch.deb
mv "$build_dir/cpack/$(basename "$deb")" "$deb"
scripts/dist-sums.sh
echo "$deb"
