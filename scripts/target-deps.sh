#!/usr/bin/env bash
# Makes the dependency prefix of one build target, once, and prints its path
# last. TARGET is one of
#   native   Linux on this machine: libfyaml
#   arm64    Linux arm64, with Debian's cross toolchain: libfyaml, GoogleTest,
#            and the header-only toml++ and nlohmann-json with CMake package
#            files for the cross build
#   windows  Windows x86-64, with mingw-w64 (posix threads): the same
# and the script first installs what that target's build and tests need.
#
# libfyaml is built from Debian's source package (apt-get source) in one way
# for every target: one version, one set of flags, static, the library alone
# (src/, not its command-line tool). The project's own list header,
# cmake/libfyaml/fy-list.h, takes the place of the library's header of that
# name in the unpacked source before anything is compiled, so the library's
# own is never compiled. For Windows, cmake/mingw-compat/ stands in for the
# POSIX headers that the library includes and mingw lacks. The prefix keeps,
# in share/libfyaml/, Debian's copyright file for the library, a copy of
# every file of the library's source that the compiler read, and the list of
# all the files it read (scripts/licence-check.py reads them).
#
# GoogleTest is cross-built from Debian's googletest package
# (/usr/src/googletest); the native build takes Debian's libgtest-dev.
#
# A prefix that is complete for the package versions, the source version and
# this script's inputs is left as it is.
#
#   scripts/target-deps.sh native|arm64|windows
#
# Env: TAVRIN_LINUX_DEPS  the native prefix (default ~/.cache/tavrin-linux)
#      TAVRIN_ARM64_DEPS  the arm64 prefix (default ~/.cache/tavrin-arm64)
#      TAVRIN_WIN_DEPS    the Windows prefix (default ~/.cache/tavrin-mingw)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

target=${1:-}
compat=$root/cmake/mingw-compat
case $target in
  native)
    prefix=${TAVRIN_LINUX_DEPS:-$HOME/.cache/tavrin-linux}
    packages=(gcc)
    runners=()
    cc=gcc
    host=()
    toolchain=
    cppflags=
    ;;
  arm64)
    prefix=${TAVRIN_ARM64_DEPS:-$HOME/.cache/tavrin-arm64}
    packages=(g++-aarch64-linux-gnu libtomlplusplus-dev nlohmann-json3-dev googletest)
    runners=(qemu-user-static)
    cc=aarch64-linux-gnu-gcc
    host=(--host=aarch64-linux-gnu)
    toolchain=$root/cmake/aarch64-linux-gnu.cmake
    cppflags=
    ;;
  windows)
    prefix=${TAVRIN_WIN_DEPS:-$HOME/.cache/tavrin-mingw}
    packages=(g++-mingw-w64-x86-64-posix libtomlplusplus-dev nlohmann-json3-dev googletest)
    runners=(wine64 wine zip)
    cc=x86_64-w64-mingw32-gcc-posix
    host=(--host=x86_64-w64-mingw32)
    toolchain=$root/cmake/mingw-w64-x86_64.cmake
    # mingw has no sysconf; unistd-pagesize.h gives the page size.
    cppflags="-I$compat -include $compat/unistd-pagesize.h"
    ;;
  *)
    echo "usage: scripts/target-deps.sh native|arm64|windows" >&2
    exit 2
    ;;
esac
# The packages the prefix is made with, then those that run the target's tests.
scripts/deps.sh ca-certificates cmake ninja-build dpkg-dev make m4 "${packages[@]}" \
  "${runners[@]}" >&2

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# apt-get source needs a deb-src entry; Debian images often have none. One
# is made for each of the machine's own deb entries of this release (suite
# <codename> or <codename>-*), with their addresses, suites, components and
# signing key, so sources come the way packages do (a mirror, a proxy).
deb_src_entries() {  # codename
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] || continue
    awk -v codename="$1" '
      { sub(/#.*/, ""); sub(/[ \t]+$/, "") }
      $1 != "deb" { next }
      {
        line = $0
        sub(/^[ \t]*deb[ \t]+/, "", line)
        options = ""
        if (line ~ /^\[/) {
          options = substr(line, 2, index(line, "]") - 2)
          line = substr(line, index(line, "]") + 1)
        }
        n = split(line, field, /[ \t]+/)
        first = field[1] == "" ? 2 : 1
        suite = field[first + 1]
        if (suite != codename && index(suite, codename "-") != 1) { next }
        components = ""
        for (i = first + 2; i <= n; i++) { components = components " " field[i] }
        signed_by = ""
        split(options, option, /[ \t]+/)
        for (i in option) {
          if (option[i] ~ /^signed-by=/) { signed_by = substr(option[i], 11) }
        }
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:%s\n", field[first], suite, components
        if (signed_by != "") { printf "Signed-By: %s\n", signed_by }
        print ""
      }' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    awk -v codename="$1" '
      function flush(   i, n, suite, kept) {
        if (types ~ /(^|[ \t])deb([ \t]|$)/ && tolower(enabled) != "no") {
          n = split(suites, suite, /[ \t]+/)
          kept = ""
          for (i = 1; i <= n; i++) {
            if (suite[i] == codename || index(suite[i], codename "-") == 1) {
              kept = kept " " suite[i]
            }
          }
          if (kept != "") {
            printf "Types: deb-src\nURIs: %s\nSuites:%s\nComponents: %s\n", uris, kept, components
            if (signed_by != "") { printf "Signed-By:%s\n", signed_by }
            print ""
          }
        }
        types = uris = suites = components = signed_by = enabled = field = ""
      }
      /^#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^[ \t]/ { if (field == "signed-by") { signed_by = signed_by "\n" $0 }; next }
      {
        field = tolower(substr($0, 1, index($0, ":") - 1))
        value = substr($0, index($0, ":") + 1)
        if (field == "signed-by") { signed_by = value; next }
        sub(/^[ \t]+/, "", value)
        sub(/[ \t]+$/, "", value)
        if (field == "types") { types = value }
        else if (field == "uris") { uris = value }
        else if (field == "suites") { suites = value }
        else if (field == "components") { components = value }
        else if (field == "enabled") { enabled = value }
      }
      END { flush() }' "$file"
  done
}
deb_src_file=/etc/apt/sources.list.d/tavrin-deb-src.sources
if ! grep -qs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list \
    $(ls /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
      grep -vx "$deb_src_file"); then
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  entries=$(deb_src_entries "$codename")
  if [[ -z $entries ]]; then
    echo "target-deps.sh: no deb entry for $codename in the apt sources to take a deb-src entry from" >&2
    exit 1
  fi
  if [[ "$(cat "$deb_src_file" 2>/dev/null)" != "$entries" ]]; then
    echo "target-deps.sh: adding deb-src entries for $codename beside the deb entries" >&2
    printf '%s\n' "$entries" | as_root tee "$deb_src_file" >/dev/null
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  fi
fi

# The newest libfyaml source the archive has; every target's prefix is made
# from that one version.
fyaml_version=$(apt-cache showsrc --only-source libfyaml 2>/dev/null | sed -n 's/^Version: //p' |
  sort -V | tail -n1)
if [[ -z $fyaml_version ]]; then
  echo "target-deps.sh: apt-cache knows no source of libfyaml (apt-get update?)" >&2
  exit 1
fi

# What the prefix is made from; a change to any of it makes it anew.
stamp=$(
  echo "$target libfyaml=$fyaml_version"
  dpkg-query -W -f='${Package}=${Version}\n' "${packages[@]}" | sort
  sha256sum "$0" "$root/cmake/libfyaml/fy-list.h" ${toolchain:+"$toolchain"} \
    $([[ $target == windows ]] && echo "$compat"/*.h "$compat"/sys/*.h) | cut -d' ' -f1
)
if [[ -f $prefix/.stamp && "$(cat "$prefix/.stamp")" == "$stamp" ]]; then
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-deps-work.XXXXXX")
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix/include" "$prefix/lib"

# --- libfyaml ---------------------------------------------------------------
(cd "$work" && apt-get source -qq "libfyaml=$fyaml_version" >/dev/null 2>&1) || {
  echo "target-deps.sh: apt-get source libfyaml=$fyaml_version failed" >&2
  exit 1
}
fyaml_src=$(ls -d "$work"/libfyaml-*/ | head -n1)
fyaml_src=${fyaml_src%/}
fyaml_name=$(basename "$fyaml_src")
cp "$root/cmake/libfyaml/fy-list.h" "$fyaml_src/src/lib/fy-list.h"
# One set of flags for every target; the unpacked source's path (a new
# scratch folder each time) leaves no trace in the objects.
cflags="-O2 -ffile-prefix-map=$fyaml_src=$fyaml_name"
(
  cd "$fyaml_src"
  ./configure -q "${host[@]}" CC="$cc" CFLAGS="$cflags" CPPFLAGS="$cppflags" \
    --enable-static --disable-shared --disable-network --prefix="$prefix" AR_FLAGS=cr >/dev/null
  "$root/scripts/locked.sh" make -s -C src -j2 libfyaml.la >/dev/null
)
cp "$fyaml_src/src/.libs/libfyaml.a" "$prefix/lib/"
cp "$fyaml_src/include/libfyaml.h" "$prefix/include/"
if [[ $target == windows ]]; then
  # The library's own header includes <alloca.h> too.
  cp "$compat/alloca.h" "$prefix/include/"
fi

# What the compiler read for the library, from the dependency files that the
# build leaves beside the objects: the library's files are kept (under their
# source folder's name), the others listed by path, the project's own
# relative to the repository as tavrin/<path>.
record=$prefix/share/libfyaml
mkdir -p "$record"
cp "$fyaml_src/debian/copyright" "$record/copyright"
cat "$fyaml_src"/src/*/.deps/libfyaml_la-*.Plo | tr -s ' \\\t' '\n\n\n' |
  grep -v -e ':$' -e '^#' -e '^$' | (cd "$fyaml_src/src" && xargs realpath -e) | LC_ALL=C sort -u |
  while read -r file; do
    case $file in
      "$fyaml_src"/*)
        rel=$fyaml_name/${file#"$fyaml_src"/}
        mkdir -p "$record/$(dirname "$rel")"
        cp "$file" "$record/$rel"
        echo "$rel"
        ;;
      "$root"/*) echo "tavrin/${file#"$root"/}" ;;
      *) echo "$file" ;;
    esac
  done >"$record/compiled.txt"

[[ $target == native ]] && {
  echo "$stamp" >"$prefix/.stamp"
  echo "$prefix"
  exit 0
}

# --- Header-only libraries --------------------------------------------------
mkdir -p "$prefix/lib/cmake/tomlplusplus" "$prefix/share/cmake"
cp -a /usr/include/toml++ /usr/include/nlohmann "$prefix/include/"
# Debian's nlohmann files find the headers relative to their own folder.
cp -a /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
# Debian's toml++ package files name its shared Linux library; the headers
# alone serve in header-only mode.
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

# --- GoogleTest -------------------------------------------------------------
cmake -S /usr/src/googletest -B "$work/build-googletest" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DTAVRIN_DEPS="$prefix" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF -DINSTALL_GTEST=ON -DBUILD_GMOCK=OFF >/dev/null
scripts/locked.sh cmake --build "$work/build-googletest" -j2 >/dev/null
cmake --install "$work/build-googletest" >/dev/null

echo "$stamp" >"$prefix/.stamp"
echo "$prefix"
