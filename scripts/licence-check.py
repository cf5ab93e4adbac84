#!/usr/bin/python3
"""Fails when a third-party source file compiled into a released executable
carries a copyleft licence: an SPDX identifier of the GPL family (GPL, LGPL,
AGPL) or of another copyleft licence (MPL, EPL, EUPL, CDDL, OSL, SSPL), or
such a licence's notice in words ("GNU General Public License", ...).

    scripts/licence-check.py BUILD...   e.g. build-deb build-deb-arm64 build-win

Each BUILD is a CMake build folder (Ninja) of the executable. What the
compiler read for it comes from Ninja's record of every object's
dependencies, for the objects that the executable is linked from; what it read
for libfyaml comes from the list that scripts/target-deps.sh kept in the
build's dependency prefix (TAVRIN_DEPS), with a copy of each of the library's
own files. Every file is looked at, and sorted by where it comes from:

  ours         the repository and the build folder
  third-party  the libraries: libfyaml, toml++, nlohmann-json, and anything
               else that is not the toolchain's; a copyleft licence fails
  toolchain    the compiler's own headers, the C++ runtime, the C library and
               the kernel's or mingw-w64's headers, told by the Debian
               package that installed them. Their copyleft notices fail too,
               but for the grants that let any program use them: the GCC
               Runtime Library Exception (libstdc++, libgcc, GCC's headers),
               the older exception of GCC's headers ("does not by itself
               cause the resulting executable to be covered", in mingw-w64's
               copy of one), the Linux-syscall-note (the kernel's headers for
               programs), and the C library's headers when the executable
               loads the C library as a shared library (glibc, LGPL: libc6)

It also checks that the list header libfyaml was compiled with is the
project's own (cmake/libfyaml/fy-list.h). Prints a summary per build; exits 1
on any finding."""

import collections
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[1]
OWN_LIST_HEADER = ROOT / "cmake" / "libfyaml" / "fy-list.h"

COPYLEFT_SPDX = re.compile(r"\b(A?GPL|LGPL|MPL|EPL|EUPL|CDDL|OSL|SSPL)-[0-9]")
SPDX_LINE = re.compile(r"SPDX-License-Identifier:\s*([^\n*]*)")
COPYLEFT_WORDS = re.compile(
    r"GNU\s+(Affero\s+|Lesser\s+|Library\s+)?General\s+Public\s+Licen[cs]e"
    r"|Mozilla\s+Public\s+Licen[cs]e|Eclipse\s+Public\s+Licen[cs]e"
    r"|European\s+Union\s+Public\s+Licen[cs]e|Common\s+Development\s+and\s+Distribution"
    r"|Open\s+Software\s+Licen[cs]e|Server\s+Side\s+Public\s+Licen[cs]e",
    re.I)
GCC_EXCEPTION = re.compile(r"GCC\s+Runtime\s+Library\s+Exception", re.I)
HEADER_EXCEPTION = re.compile(
    r"this\s+header\s+file\s+does\s+not\s+by\s+itself\s+cause\s+the\s+resulting\s+executable"
    r"\s+to\s+be\s+covered", re.I)
SYSCALL_NOTE = re.compile(r"Linux-syscall-note")

# Debian packages of the toolchains: GCC and its C++ runtime, the C library,
# the kernel's headers, mingw-w64; native, cross (-<arch>-cross) and mingw.
TOOLCHAIN = re.compile(
    r"^(libc6-dev|linux-libc-dev|libstdc\+\+-\d+-dev|libgcc-\d+-dev|gcc-\d+|g\+\+-\d+|cpp-\d+"
    r"|gcc-\d+-[a-z0-9_]+-linux-gnu|mingw-w64-common|mingw-w64-[a-z0-9-]+-dev"
    r"|gcc-mingw-w64-[a-z0-9-]+|g\+\+-mingw-w64-[a-z0-9-]+)(-[a-z0-9]+-cross)?(:[a-z0-9]+)?$")
C_LIBRARY = re.compile(r"^libc6-dev(-[a-z0-9]+-cross)?(:[a-z0-9]+)?$")


def fail(message):
    print(f"licence-check.py: {message}", file=sys.stderr)
    sys.exit(2)


def cache_value(build, name):
    for line in (build / "CMakeCache.txt").read_text().splitlines():
        if line.startswith(name + ":"):
            return line.split("=", 1)[1]
    return None


def executable_of(build):
    for name in ("tavrin", "tavrin.exe"):
        if (build / name).exists():
            return name
    fail(f"no tavrin or tavrin.exe in {build}: build it first")


def ninja(build, *args):
    return subprocess.run(["ninja", "-C", str(build), *args], capture_output=True, text=True,
                          check=True).stdout


def compiled_by_ninja(build, executable):
    """Every file the compiler read for the objects `executable` is linked
    from, as absolute paths."""
    objects = {line for line in ninja(build, "-t", "inputs", executable).splitlines()
               if line.endswith((".o", ".obj"))}
    files, current, seen = set(), None, set()
    for line in ninja(build, "-t", "deps").splitlines():
        if line and not line[0].isspace():
            current = line.split(":", 1)[0] if line.split(":", 1)[0] in objects else None
            if current:
                seen.add(current)
                if "(VALID)" not in line:
                    fail(f"{build}: the record of what {current} read is out of date: build again")
        elif current and line.strip():
            path = pathlib.Path(line.strip())
            files.add((path if path.is_absolute() else build / path).resolve())
    missing = objects - seen
    if missing:
        fail(f"{build}: no record of what {sorted(missing)[0]} read: build again")
    return files


def compiled_for_libfyaml(prefix):
    """(library files kept in the prefix, other files by absolute path) that
    the compiler read for libfyaml."""
    record = prefix / "share" / "libfyaml"
    listing = record / "compiled.txt"
    if not listing.exists():
        fail(f"{prefix} keeps no list of libfyaml's compiled files: scripts/target-deps.sh makes it")
    kept, others = set(), set()
    for line in listing.read_text().splitlines():
        if line.startswith("/"):
            others.add(pathlib.Path(line))
        elif line.startswith("tavrin/"):
            others.add(ROOT / line.removeprefix("tavrin/"))
        else:
            kept.add(record / line)
    return record, kept, others


def owners(paths):
    """The Debian package that installed each path, where one did."""
    found = {}
    paths = sorted(str(p) for p in paths)
    for start in range(0, len(paths), 500):
        r = subprocess.run(["dpkg-query", "-S", *paths[start:start + 500]], capture_output=True,
                           text=True)
        for line in r.stdout.splitlines():
            if line.startswith("diversion "):
                continue
            packages, path = line.split(": ", 1)
            found[path] = packages.split(", ")[0]
    return found


def copyleft(text):
    """The copyleft identifiers and notices in `text`."""
    hits = [f"SPDX {expr.strip()}" for expr in SPDX_LINE.findall(text)
            if COPYLEFT_SPDX.search(expr)]
    hits += sorted({" ".join(m.group(0).split()) for m in COPYLEFT_WORDS.finditer(text)})
    return hits


def grant(text, package, loads_c_library):
    """Why a toolchain file's copyleft notice does not bind the executable,
    or None."""
    if GCC_EXCEPTION.search(text):
        return "GCC Runtime Library Exception"
    if HEADER_EXCEPTION.search(text):
        return "GCC's older header exception"
    if SYSCALL_NOTE.search(text):
        return "Linux-syscall-note"
    if C_LIBRARY.match(package) and loads_c_library:
        return "the C library, loaded as a shared library (libc6)"
    return None


def loads_shared_c_library(build, executable):
    r = subprocess.run(["readelf", "-d", str(build / executable)], capture_output=True, text=True)
    return r.returncode == 0 and "Shared library: [libc.so.6]" in r.stdout


def ours_copied(path, prefix):
    """Whether `path` is one of the project's stand-in headers, which
    scripts/target-deps.sh copies into a prefix's include folder."""
    if path.parent != prefix / "include":
        return False
    stand_in = ROOT / "cmake" / "mingw-compat" / path.name
    return stand_in.exists() and stand_in.read_bytes() == path.read_bytes()


def third_party_group(path, prefix, record, package):
    if path.is_relative_to(record):
        return path.relative_to(record).parts[0]
    if path == prefix / "include" / "libfyaml.h":
        return "libfyaml.h"
    if path.is_relative_to(prefix / "include"):
        return path.relative_to(prefix / "include").parts[0]
    return (package or str(path.parent)).split(":")[0]


def check(build):
    if not (build / "CMakeCache.txt").exists():
        fail(f"{build} is no CMake build folder")
    executable = executable_of(build)
    prefix = pathlib.Path(cache_value(build, "TAVRIN_DEPS") or fail(f"{build}: no TAVRIN_DEPS"))
    record, kept, others = compiled_for_libfyaml(prefix)
    files = compiled_by_ninja(build, executable) | kept | others
    package_of = owners(f for f in files if not f.is_relative_to(ROOT)
                        and not f.is_relative_to(prefix))
    loads_c_library = loads_shared_c_library(build, executable)

    counts = collections.Counter()
    granted = collections.defaultdict(collections.Counter)
    groups = collections.Counter()
    findings = []
    for path in sorted(files):
        text = path.read_bytes().decode("utf-8", "replace")
        package = package_of.get(str(path))
        if path.is_relative_to(ROOT) and not path.is_relative_to(prefix) or ours_copied(path, prefix):
            kind = "ours"
        elif package and TOOLCHAIN.match(package):
            kind = "toolchain"
        else:
            kind = "third-party"
            groups[third_party_group(path, prefix, record, package)] += 1
        counts[kind] += 1
        hits = copyleft(text)
        if not hits:
            continue
        if kind == "toolchain":
            reason = grant(text, package, loads_c_library)
            if reason:
                granted[reason][package] += 1
                continue
        findings.append(f"{path} ({kind}{', ' + package if package else ''}): {'; '.join(hits)}")

    own = OWN_LIST_HEADER.read_bytes()
    list_headers = [p for p in kept if p.name == "fy-list.h"]
    foreign = [p for p in list_headers if p.read_bytes() != own]
    for header in foreign:
        findings.append(f"{header}: libfyaml was compiled with a list header other than "
                        f"{OWN_LIST_HEADER.relative_to(ROOT)}")

    print(f"{build}: {executable}, {len(files)} files compiled into it")
    print(f"  ours: {counts['ours']}")
    print(f"  third-party: {counts['third-party']} ("
          + ", ".join(f"{g} {n}" for g, n in sorted(groups.items())) + ")")
    print(f"  toolchain: {counts['toolchain']}")
    for reason, packages in sorted(granted.items()):
        print(f"    copyleft with {reason}: {sum(packages.values())} ("
              + ", ".join(f"{p} {n}" for p, n in sorted(packages.items())) + ")")
    if list_headers and not foreign:
        print(f"  libfyaml's list header: {OWN_LIST_HEADER.relative_to(ROOT)}")
    for finding in findings:
        print(f"  COPYLEFT: {finding}")
    return not findings


def main(args):
    if not args:
        fail("usage: scripts/licence-check.py BUILD...")
    ok = all([check(pathlib.Path(arg).resolve()) for arg in args])
    print("licence-check.py: " + ("no copyleft source compiled into the executables" if ok
                                  else "copyleft source compiled into an executable"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
