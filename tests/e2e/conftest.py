"""Shared fixtures: the built executable and a way to run it.

TAVRIN_PLATFORM=windows runs the same tests against tavrin.exe under Wine
(TAVRIN_BIN names the .exe; scripts/windows-test.sh sets everything up). The
tests state what differs by platform side by side through `platform`."""

import os
import pathlib
import subprocess

import pytest

from platforms import PLATFORM, WINDOWS

ROOT = pathlib.Path(__file__).resolve().parents[2]


def pytest_collection_modifyitems(config, items):
    for item in items:
        for mark in item.iter_markers("platform_only"):
            if mark.args[0] != PLATFORM.name:
                item.add_marker(pytest.mark.skip(reason=f"{mark.args[0]} only: {mark.args[1]}"))


def pytest_configure(config):
    config.addinivalue_line(
        "markers", "platform_only(name, why): runs only on that platform, for the reason given")
    config.addinivalue_line(
        "markers", "unprivileged: needs a user whom access rights bind (not root); "
        "scripts/windows-test.sh runs these once more as nobody")


@pytest.fixture(scope="session")
def tavrin_bin():
    default = ROOT / ("build-win/tavrin.exe" if WINDOWS else "build/tavrin")
    path = os.environ.get("TAVRIN_BIN", str(default))
    if not os.access(path, os.R_OK if WINDOWS else os.X_OK):
        pytest.fail(f"no tavrin executable at {path}; build first or set TAVRIN_BIN")
    return path


@pytest.fixture(scope="session")
def platform():
    return PLATFORM


@pytest.fixture
def tavrin_cmd(tavrin_bin):
    """The command line that starts tavrin: under Wine, its loader first."""
    return PLATFORM.command(tavrin_bin)


@pytest.fixture
def run(tavrin_cmd, tmp_path):
    """Runs tavrin with `args` in `cwd` (default: tmp_path) and returns the
    CompletedProcess with stdout and stderr as bytes. `env` adds to a small
    clean environment (TZ=UTC so log lines are predictable)."""

    def _run(*args, cwd=None, env=None, timeout=60, **kwargs):
        full_env = {"PATH": "/usr/bin:/bin", "HOME": str(tmp_path), "TZ": "UTC"}
        if env:
            full_env.update(env)
        p = subprocess.run(
            [*tavrin_cmd, *args],
            cwd=cwd or tmp_path,
            env=PLATFORM.environment(full_env),
            capture_output=True,
            timeout=timeout,
            **kwargs,
        )
        p.cwd = cwd or tmp_path  # where relative paths in the output start
        return p

    return _run


LOG_PREFIX = rb"^\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} "


def log_lines(stderr: bytes):
    """The texts of the log lines in `stderr`, date and time checked and
    stripped. Fails when a line does not have the log line's shape."""
    import re

    texts = []
    for line in stderr.decode("utf-8").splitlines(keepends=True):
        m = re.match(LOG_PREFIX.decode() + r"(.*)\n$", line, re.S)
        assert m, f"not a log line: {line!r}"
        texts.append(m.group(1))
    return texts
