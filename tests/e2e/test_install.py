"""What `cmake --install` puts in place, from the build folder that holds the
executable under test, and the manual page it installs."""

import gzip
import os
import pathlib
import shutil
import subprocess

import pytest

from conftest import ROOT, tavrin_version
from platforms import PLATFORM

# The Windows release is the zip of scripts/windows-dist.sh, not an install.
pytestmark = pytest.mark.platform_only("linux", "the install layout with a manual page is Linux's")

FORMATS = ["env", "hcl", "ini", "json", "properties", "toml", "yaml"]
INSTALLED = sorted(
    ["bin/tavrin", "share/man/man1/tavrin.1.gz", "share/doc/tavrin/README.md",
     "share/doc/tavrin/copyright", "share/doc/tavrin/changelog.gz"]
    + [f"share/doc/tavrin/examples/config.{f}" for f in FORMATS])


@pytest.fixture(scope="module")
def build_dir(tavrin_bin):
    d = pathlib.Path(tavrin_bin).parent
    if not (d / "cmake_install.cmake").exists() or shutil.which("cmake") is None:
        pytest.skip(f"{d} is no CMake build folder")
    return d


def files_under(root):
    return sorted(str(p.relative_to(root)) for p in root.rglob("*") if not p.is_dir())


def cmake_install(build_dir, prefix, destdir=None):
    env = dict(os.environ)
    env.pop("DESTDIR", None)
    if destdir is not None:
        env["DESTDIR"] = str(destdir)
    subprocess.run(["cmake", "--install", str(build_dir), "--prefix", prefix],
                   env=env, check=True, capture_output=True)


def version_line():
    return f"tavrin version {tavrin_version()}\n".encode()


def test_prefix_gets_the_executable_and_its_documentation_only(build_dir, tmp_path):
    cmake_install(build_dir, str(tmp_path / "p"))
    # No keytree, tests or fuzz targets, though this build has them.
    assert files_under(tmp_path / "p") == INSTALLED
    for name in FORMATS:
        assert (tmp_path / "p/share/doc/tavrin/examples" / f"config.{name}").read_bytes() == (
            ROOT / "examples" / f"config.{name}").read_bytes()
    r = subprocess.run([*PLATFORM.command(str(tmp_path / "p/bin/tavrin")), "--version"],
                       capture_output=True)
    assert (r.stdout, r.returncode) == (version_line(), 0)


def test_destdir_stages_below_the_prefix(build_dir, tmp_path):
    cmake_install(build_dir, "/usr", destdir=tmp_path / "stage")
    assert files_under(tmp_path / "stage") == [f"usr/{f}" for f in INSTALLED]


def test_manual_page_is_the_source_compressed_without_name_or_time(build_dir):
    data = (build_dir / "packaging" / "tavrin.1.gz").read_bytes()
    assert gzip.decompress(data) == (ROOT / "doc" / "tavrin.1").read_bytes()
    flags, mtime, extra_flags = data[3], data[4:8], data[8]
    assert flags & 0x08 == 0, "the file name is stored"
    assert mtime == b"\0\0\0\0", "a time stamp is stored"
    assert extra_flags == 2, "not compressed with -9"


@pytest.mark.parametrize("device", ["utf8", "ascii", "ps"])
def test_manual_page_renders_without_warnings(device):
    if shutil.which("groff") is None:
        pytest.skip("groff is not installed")
    r = subprocess.run(["groff", "-ww", "-z", "-man", f"-T{device}", str(ROOT / "doc/tavrin.1")],
                       capture_output=True)
    assert (r.stderr, r.returncode) == (b"", 0)


def test_manual_page_passes_man_warnings():
    if shutil.which("man") is None:
        pytest.skip("man is not installed")
    r = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z",
                        str(ROOT / "doc/tavrin.1")], capture_output=True)
    assert (r.stderr, r.returncode) == (b"", 0)
