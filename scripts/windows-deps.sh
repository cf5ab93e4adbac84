#!/usr/bin/env bash
# Installs what the Windows build needs from Debian (mingw-w64, Wine, ...) and
# cross-builds its libraries once into a prefix for the mingw-w64 toolchain:
#   - libfyaml from Debian's source package (apt-get source), static, with
#     the stand-in headers of cmake/mingw-compat/ for the POSIX headers it
#     includes and mingw lacks;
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

scripts/deps.sh ca-certificates g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev make m4 \
  libtomlplusplus-dev nlohmann-json3-dev googletest wine64 wine zip

prefix=${TAVRIN_WIN_DEPS:-$HOME/.cache/tavrin-mingw}
toolchain=$root/cmake/mingw-w64-x86_64.cmake

# The versions the prefix is made from; a change rebuilds it.
stamp=$(dpkg-query -W -f='${Package}=${Version}\n' g++-mingw-w64-x86-64-posix \
  libtomlplusplus-dev nlohmann-json3-dev googletest libfyaml-dev 2>/dev/null |
  sort; sha256sum "$toolchain" "$0" "$root"/cmake/mingw-compat/*.h \
  "$root"/cmake/mingw-compat/sys/*.h | cut -d' ' -f1)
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
(cd "$work" && apt-get source -qq libfyaml >/dev/null 2>&1) || {
  echo "windows-deps.sh: apt-get source libfyaml failed" >&2
  exit 1
}
# The library alone (src/, not its command-line tool), static. Its sources
# include POSIX headers that mingw lacks: cmake/mingw-compat/ stands in for
# them, and unistd-pagesize.h for sysconf.
fyaml_src=$(ls -d "$work"/libfyaml-*/ | head -n1)
compat=$root/cmake/mingw-compat
(
  cd "$fyaml_src"
  ./configure -q --host=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix \
    CPPFLAGS="-I$compat -include $compat/unistd-pagesize.h" \
    --enable-static --disable-shared --prefix="$prefix" >/dev/null
  make -s -C src -j2 libfyaml.la >/dev/null
)
cp "$fyaml_src/src/.libs/libfyaml.a" "$prefix/lib/"
cp "$fyaml_src/include/libfyaml.h" "$prefix/include/"
# The library's own header includes <alloca.h> too.
cp "$compat/alloca.h" "$prefix/include/"

# --- GoogleTest -------------------------------------------------------------
cross_build /usr/src/googletest googletest -DINSTALL_GTEST=ON -DBUILD_GMOCK=OFF

echo "$stamp" >"$prefix/.stamp"
echo "$prefix"
