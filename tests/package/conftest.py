"""The packages under check: TAVRIN_PACKAGES lists their paths, one per line
(scripts/package-check.sh sets it from its arguments, or to every package of
the current version in dist/). Each Debian package and each zip is a
parameter of the tests that take `deb` or `archive`; with none of a kind,
those tests are skipped."""

import os
import pathlib
import re

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]


def tavrin_version():
    """The one place the version is set: TAVRIN_VERSION in CMakeLists.txt."""
    m = re.search(r'^set\(TAVRIN_VERSION "([^"]*)"', (ROOT / "CMakeLists.txt").read_text(), re.M)
    assert m, "no TAVRIN_VERSION in CMakeLists.txt"
    return m.group(1)


def packages():
    listed = os.environ.get("TAVRIN_PACKAGES")
    if listed is None:
        raise pytest.UsageError("TAVRIN_PACKAGES names no package: run scripts/package-check.sh")
    return [pathlib.Path(line) for line in listed.splitlines() if line]


def pytest_generate_tests(metafunc):
    for fixture, suffix in [("deb", ".deb"), ("archive", ".zip")]:
        if fixture in metafunc.fixturenames:
            chosen = [p for p in packages() if p.name.endswith(suffix)]
            metafunc.parametrize(fixture, chosen or [None], ids=[p.name for p in chosen] or ["none"],
                                 indirect=True, scope="session")


@pytest.fixture(scope="session")
def deb(request):
    return given(request.param, "Debian package", "scripts/package.sh")


@pytest.fixture(scope="session")
def archive(request):
    return given(request.param, "zip", "scripts/windows-dist.sh")


def given(path, kind, script):
    if path is None:
        pytest.skip(f"no {kind} to check ({script} builds one)")
    if not path.exists():
        pytest.fail(f"no {kind} at {path}; run {script} first")
    return path
