"""The Windows zip from scripts/windows-dist.sh (conftest.py): what it holds,
and the tool run from it under Wine the way a new user runs it; and
dist/SHA256SUMS beside it."""

import os
import pathlib
import re
import shutil
import subprocess
import tempfile
import zipfile

import pytest

from conftest import ROOT, tavrin_version

FORMATS = ["env", "hcl", "ini", "json", "properties", "toml", "yaml"]
TEXTS = ["README.txt", "MANUAL.txt", "THIRD-PARTY-NOTICES.txt", "configs/config.yaml"]
WINE = "/usr/lib/wine/wine64"
WINESERVER = shutil.which("wineserver") or "/usr/lib/wine/wineserver"


FOLDER = f"tavrin-{tavrin_version().removeprefix('v')}-windows-x86_64"


@pytest.fixture
def unpacked(archive, tmp_path):
    with zipfile.ZipFile(archive) as z:
        z.extractall(tmp_path)
    return tmp_path / FOLDER


@pytest.fixture(scope="session")
def wine():
    """Runs a command line under Wine, in a prefix of its own for the
    session (TAVRIN_WINEPREFIX reuses one) with one wineserver kept up."""
    prefix = os.environ.get("TAVRIN_WINEPREFIX") or tempfile.mkdtemp(prefix="tavrin-wine-")
    env = {"PATH": "/usr/bin:/bin", "HOME": os.environ.get("HOME", "/root"), "TZ": "UTC",
           "WINEPREFIX": prefix, "WINEDEBUG": "-all", "LC_ALL": "C.UTF-8",
           "WINEDLLOVERRIDES": "winedbg.exe=d"}
    # Detached, or the server would hold the tests' pipes open.
    quiet = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL,
             "stderr": subprocess.DEVNULL, "env": env}
    subprocess.run([WINESERVER, "-p"], **quiet)
    subprocess.run([WINE, "wineboot"], **quiet)

    def run(args, cwd):
        return subprocess.run([WINE, *args], cwd=cwd, env=env, capture_output=True, timeout=120)

    yield run
    subprocess.run([WINESERVER, "-k"], **quiet)
    if not os.environ.get("TAVRIN_WINEPREFIX"):
        shutil.rmtree(prefix)


def test_one_folder_of_the_version_with_what_a_user_needs(archive):
    with zipfile.ZipFile(archive) as z:
        names = sorted(n for n in z.namelist() if not n.endswith("/"))
    sample = sorted(str(p.relative_to(ROOT)) for p in (ROOT / "sample").rglob("*") if p.is_file())
    assert names == sorted(
        [f"{FOLDER}/{n}" for n in ["tavrin.exe", *TEXTS, *sample]]
        + [f"{FOLDER}/examples/{f}/config.{f}" for f in FORMATS])


def test_texts_have_windows_line_ends_and_no_formatting(unpacked):
    for name in TEXTS:
        data = (unpacked / name).read_bytes()
        assert data.endswith(b"\r\n") and data.count(b"\n") == data.count(b"\r\n"), name
        text = data.decode("utf-8")
        assert not re.search(r"[\x00-\x09\x0b\x0c\x0e-\x1f\x7f]", text), name
    manual = (unpacked / "MANUAL.txt").read_text(encoding="utf-8")
    assert manual.startswith("TAVRIN(1)")
    assert "tavrin - mirror a tree of internationalisation files into place" in manual
    assert "源目录不存在" in manual


def test_notices_name_every_library_linked_in(unpacked):
    # The libraries the Debian package names, and what mingw-w64 adds.
    copyright_ = (ROOT / "packaging" / "copyright").read_text()
    libraries = [name for files in re.findall(r"^Files: (.*)$", copyright_, re.M)
                 if files != "*" for name in files.split()]
    notices = (unpacked / "THIRD-PARTY-NOTICES.txt").read_bytes().decode("utf-8")
    headings = re.findall(r"^== (.*) ==\r$", notices, re.M)
    for name in [*libraries, "mingw-w64", "winpthreads"]:
        assert any(name in h.split() for h in headings), (name, headings)


def assert_sample_tree_in(dst, unpacked):
    sample = unpacked / "sample" / "i18n"
    for path in sample.rglob("*"):
        copy = dst / path.relative_to(sample)
        assert copy.is_dir() if path.is_dir() else copy.read_bytes() == path.read_bytes(), path


def test_first_run_mirrors_the_sample_tree(unpacked, wine):
    r = wine(["tavrin.exe"], cwd=unpacked)
    assert (r.stdout, r.stderr, r.returncode) == (
        b'{\n "I18n": {\n  "Src": "./sample/i18n",\n  "Dst": "./i18n"\n }\n}\n', b"", 1)
    assert_sample_tree_in(unpacked / "i18n", unpacked)


@pytest.mark.parametrize("fmt", FORMATS)
def test_each_example_mirrors_the_sample_tree_from_a_fresh_unzip(unpacked, wine, fmt):
    r = wine(["tavrin.exe", "--conf", f"./examples/{fmt}/config.{fmt}"], cwd=unpacked)
    assert (r.stdout, r.stderr, r.returncode) == (
        b'{\n "I18n": {\n  "Src": "./sample/i18n",\n  "Dst": "./public/i18n"\n }\n}\n', b"", 1)
    assert_sample_tree_in(unpacked / "public" / "i18n", unpacked)


def test_checksums_cover_the_zip_and_the_package(archive):
    sums = archive.parent / "SHA256SUMS"
    listed = [line.split("  ", 1)[1] for line in sums.read_text().splitlines()]
    assert archive.name in listed and any(n.endswith(".deb") for n in listed), listed
    r = subprocess.run(["sha256sum", "--check", "--strict", "SHA256SUMS"], cwd=archive.parent,
                       capture_output=True, text=True)
    assert r.returncode == 0, r.stdout + r.stderr
