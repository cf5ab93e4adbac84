"""Each Debian package from scripts/package.sh (conftest.py): its metadata,
its contents, lintian's verdict, and the tool installed from it into a
scratch root, run under qemu when the package is for arm64 and this machine
is not."""

import gzip
import os
import pathlib
import re
import shutil
import stat
import subprocess

import pytest

from conftest import ROOT, tavrin_version

FORMATS = ["env", "hcl", "ini", "json", "properties", "toml", "yaml"]
CONTENTS = sorted(
    ["usr/bin/tavrin", "usr/share/man/man1/tavrin.1.gz", "usr/share/doc/tavrin/README.md",
     "usr/share/doc/tavrin/copyright", "usr/share/doc/tavrin/changelog.gz",
     "usr/share/lintian/overrides/tavrin"]
    + [f"usr/share/doc/tavrin/examples/config.{f}" for f in FORMATS])
# Per architecture: the machine readelf names, what glibc's own package,
# libc6, holds (the executable may need no more), and how this machine runs
# the executable.
MACHINE = {"amd64": "Advanced Micro Devices X86-64", "arm64": "AArch64"}
GLIBC = {"amd64": {"libc.so.6", "libm.so.6", "ld-linux-x86-64.so.2"},
         "arm64": {"libc.so.6", "libm.so.6", "ld-linux-aarch64.so.1"}}
QEMU = {"arm64": ["qemu-aarch64-static", "-L", "/usr/aarch64-linux-gnu"]}
NATIVE = subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True,
                        check=True).stdout.strip()


def arch_of(deb):
    return deb.name.removesuffix(".deb").rsplit("_", 1)[-1]


def command(deb, executable):
    """The command line that runs `executable` of `deb`'s architecture here."""
    arch = arch_of(deb)
    return [executable] if arch == NATIVE else [*QEMU[arch], executable]


@pytest.fixture(scope="session")
def root(deb, tmp_path_factory):
    """The package unpacked into a scratch root."""
    r = tmp_path_factory.mktemp("root")
    subprocess.run(["dpkg", "-x", str(deb), str(r)], check=True)
    return r


def field(deb, name):
    return subprocess.run(["dpkg-deb", "-f", str(deb), name], capture_output=True, text=True,
                          check=True).stdout.strip()


def test_name_and_version_follow_the_build(deb):
    version = tavrin_version().removeprefix("v")
    arch = arch_of(deb)
    assert arch in {NATIVE, *QEMU}, deb.name
    assert deb.name == f"tavrin_{version}_{arch}.deb"
    assert (field(deb, "Package"), field(deb, "Version"), field(deb, "Architecture")) == (
        "tavrin", version, arch)


def test_metadata(deb):
    assert re.fullmatch(r"[^<>]+ <[^@<>\s]+@[^@<>\s]+>", field(deb, "Maintainer"))
    assert (field(deb, "Section"), field(deb, "Priority")) == ("utils", "optional")
    synopsis, *long = field(deb, "Description").splitlines()
    assert synopsis and len(synopsis) < 80 and len(long) >= 3
    # Computed from the executable: it links glibc alone.
    assert re.fullmatch(r"libc6 \(>= [0-9.]+\)", field(deb, "Depends"))


def test_contents_owned_by_root_with_plain_modes(deb):
    listing = subprocess.run(["dpkg-deb", "-c", str(deb)], capture_output=True, text=True,
                             check=True).stdout.splitlines()
    files = {}
    for line in listing:
        mode, owner, _size, _date, _time, path = line.split(None, 5)
        assert owner == "root/root", line
        if not mode.startswith("d"):
            files[path.removeprefix("./")] = mode
    assert sorted(files) == CONTENTS
    for path, mode in files.items():
        assert mode == ("-rwxr-xr-x" if path == "usr/bin/tavrin" else "-rw-r--r--"), path


def test_lintian_finds_no_error(deb):
    if shutil.which("lintian") is None:
        pytest.fail("lintian is not installed (scripts/package-check.sh installs it)")
    r = subprocess.run(["lintian", "--fail-on", "error", "--display-info", str(deb)],
                       capture_output=True, text=True)
    print(r.stdout)
    tags = [line for line in r.stdout.splitlines() if re.match(r"[EW]: ", line)]
    assert r.returncode == 0 and tags == [], r.stdout + r.stderr


def test_copyright_names_no_copyleft_file(root):
    # The C++ runtime's licence has the exception that lets any program link it.
    text = (root / "usr/share/doc/tavrin/copyright").read_text()
    licences = re.findall(r"^Files: .*\n(?:^Copyright: .*\n(?:^ .*\n)*)?^License: (.*)$", text, re.M)
    assert len(licences) == len(re.findall(r"^Files: ", text, re.M)), licences
    assert [x for x in licences if "GPL" in x or "MPL" in x] == ["GPL-3+ with GCC-exception"]


def test_compressed_documents_have_no_name_or_time_and_maximum_compression(root):
    for path in ["usr/share/man/man1/tavrin.1.gz", "usr/share/doc/tavrin/changelog.gz"]:
        data = (root / path).read_bytes()
        assert (data[3] & 0x08, data[4:8], data[8]) == (0, b"\0\0\0\0", 2), path
    assert gzip.decompress((root / "usr/share/man/man1/tavrin.1.gz").read_bytes()) == (
        ROOT / "doc" / "tavrin.1").read_bytes()
    changelog = gzip.decompress((root / "usr/share/doc/tavrin/changelog.gz").read_bytes()).decode()
    assert changelog.startswith(f"tavrin ({tavrin_version().removeprefix('v')}) ")


def test_installed_executable_is_the_architectures_and_needs_only_glibc(deb, root):
    r = subprocess.run(["readelf", "-h", "-d", str(root / "usr/bin/tavrin")], capture_output=True,
                       text=True, check=True)
    assert re.search(r"^\s*Machine:\s+(.*)$", r.stdout, re.M).group(1) == MACHINE[arch_of(deb)]
    needed = set(re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", r.stdout))
    assert "libc.so.6" in needed and needed <= GLIBC[arch_of(deb)], needed


def test_installed_version(deb, root):
    r = subprocess.run(command(deb, str(root / "usr/bin/tavrin")) + ["--version"],
                       capture_output=True)
    assert (r.stdout, r.stderr, r.returncode) == (
        f"tavrin version {tavrin_version()}\n".encode(), b"", 0)


def test_installed_tool_mirrors_with_an_installed_example(deb, root, tmp_path):
    work = tmp_path / "work"
    (work / "conf").mkdir(parents=True)
    shutil.copy(root / "usr/share/doc/tavrin/examples/config.yaml", work / "conf")
    (work / "i18n" / "ja-JP").mkdir(parents=True)
    (work / "i18n" / "ja-JP" / "messages.json").write_text('{"hello": "こんにちは"}\n',
                                                             encoding="utf-8")
    (work / "i18n" / "README").write_text("read-only\n")
    os.chmod(work / "i18n" / "README", 0o444)

    r = subprocess.run(command(deb, str(root / "usr/bin/tavrin")) + ["-c", "./conf/config.yaml"],
                       cwd=work, env={"PATH": "/usr/bin:/bin", "TZ": "UTC"}, capture_output=True,
                       timeout=60)

    assert (r.stdout, r.stderr, r.returncode) == (
        b'{\n "I18n": {\n  "Src": "./i18n",\n  "Dst": "./public/i18n"\n }\n}\n', b"", 1)
    dst = work / "public" / "i18n"
    assert (dst / "ja-JP" / "messages.json").read_bytes() == (
        work / "i18n" / "ja-JP" / "messages.json").read_bytes()
    assert stat.S_IMODE((dst / "README").stat().st_mode) == 0o444


def test_installed_manual_page_renders_without_warnings(root):
    if shutil.which("man") is None:
        pytest.fail("man is not installed (scripts/package-check.sh installs it)")
    r = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z",
                        str(root / "usr/share/man/man1/tavrin.1.gz")], capture_output=True)
    assert (r.stderr, r.returncode) == (b"", 0)
