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
    echo "windows-deps.sh: no deb entry for $codename in the apt sources to take a deb-src entry from" >&2
    exit 1
  fi
  if [[ "$(cat "$deb_src_file" 2>/dev/null)" != "$entries" ]]; then
    echo "windows-deps.sh: adding deb-src entries for $codename beside the deb entries" >&2
    printf '%s\n' "$entries" | as_root tee "$deb_src_file" >/dev/null
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  fi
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
