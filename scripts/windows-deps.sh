#!/usr/bin/env bash
# Installs what the Windows build needs from Debian (mingw-w64, Wine, ...) and
# cross-builds its libraries once into a prefix for the mingw-w64 toolchain:
#   - libyaml from Debian's source package (apt-get source),
#     static;
#   - GoogleTest from Debian's googletest package (/usr/src/googletest);
#   - the header-only toml++ and nlohmann-json: Debian's headers copied, with
#     CMake package files for the cross build.
# A prefix that is complete for the installed package versions is left as it
# is; prints the prefix's path last.
#
# Env: TAVRIN_WIN_DEPS   the prefix (default ~/.cache/tavrin-mingw)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/deps.sh ca-certificates g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev \
  libtomlplusplus-dev nlohmann-json3-dev googletest wine64 wine zip

prefix=${TAVRIN_WIN_DEPS:-$HOME/.cache/tavrin-mingw}
toolchain=$root/cmake/mingw-w64-x86_64.cmake

# The versions the prefix is made from; a change rebuilds it.
stamp=$(dpkg-query -W -f='${Package}=${Version}\n' g++-mingw-w64-x86-64-posix \
  libtomlplusplus-dev nlohmann-json3-dev googletest libyaml-dev 2>/dev/null |
  sort; sha256sum "$toolchain" "$0" | cut -d' ' -f1)
if [[ -f $prefix/.stamp && "$(cat "$prefix/.stamp")" == "$stamp" ]]; then
  echo "$prefix"
  exit 0
fi

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# apt-get source needs a deb-src entry; Debian images often have none.
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  echo "windows-deps.sh: adding a deb-src entry for $codename" >&2
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$codename" "$codename" | as_root tee /etc/apt/sources.list.d/tavrin-deb-src.sources >/dev/null
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-mingw-work.XXXXXX")
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix/include" "$prefix/lib/cmake" "$prefix/share/cmake"

# --- Header-only libraries --------------------------------------------------
cp -a /usr/include/toml++ /usr/include/nlohmann "$prefix/include/"
# Debian's nlohmann files find the headers relative to their own folder.
cp -a /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
# Debian's toml++ package files name its shared Linux library; the headers
# alone serve in header-only mode.
mkdir -p "$prefix/lib/cmake/tomlplusplus"
cat >"$prefix/lib/cmake/tomlplusplus/tomlplusplusConfig.cmake" <<'CFG'
if(NOT TARGET tomlplusplus::tomlplusplus)
  get_filename_component(_toml_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
  add_library(tomlplusplus::tomlplusplus INTERFACE IMPORTED)
  set_target_properties(tomlplusplus::tomlplusplus PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${_toml_prefix}/include"
    INTERFACE_COMPILE_DEFINITIONS "TOML_HEADER_ONLY=1")
  unset(_toml_prefix)
endif()
CFG

cross_build() {  # source-dir name cmake-args...
  local src=$1 name=$2
  shift 2
  cmake -S "$src" -B "$work/build-$name" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DTAVRIN_WIN_DEPS="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF "$@" >/dev/null
  cmake --build "$work/build-$name" -j2 >/dev/null
  cmake --install "$work/build-$name" >/dev/null
}

# --- Debian source packages -------------------------------------------------
(cd "$work" && apt-get source -qq libyaml >/dev/null 2>&1) || {
  echo "windows-deps.sh: apt-get source libyaml failed" >&2
  exit 1
}
# libyaml's headers mark the API for DLL import unless YAML_DECLARE_STATIC is
# defined; the toolchain file defines it for every compile.
cross_build "$(ls -d "$work"/libyaml-*/ | head -n1)" libyaml -DINSTALL_CMAKE_DIR=lib/cmake/yaml

# --- GoogleTest -------------------------------------------------------------
cross_build /usr/src/googletest googletest -DINSTALL_GTEST=ON -DBUILD_GMOCK=OFF

echo "$stamp" >"$prefix/.stamp"
echo "$prefix"
