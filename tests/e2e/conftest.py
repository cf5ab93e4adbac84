"""Shared fixtures: the built executable and a way to run it."""

import os
import pathlib
import subprocess

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]


@pytest.fixture(scope="session")
def tavrin_bin():
    path = os.environ.get("TAVRIN_BIN", str(ROOT / "build" / "tavrin"))
    if not os.access(path, os.X_OK):
        pytest.fail(f"no tavrin executable at {path}; build first or set TAVRIN_BIN")
    return path


@pytest.fixture
def run(tavrin_bin, tmp_path):
    """Runs tavrin with `args` in `cwd` (default: tmp_path) and returns the
    CompletedProcess with stdout and stderr as bytes. `env` adds to a small
    clean environment (TZ=UTC so log lines are predictable)."""

    def _run(*args, cwd=None, env=None, timeout=60, **kwargs):
        full_env = {"PATH": "/usr/bin:/bin", "HOME": str(tmp_path), "TZ": "UTC"}
        if env:
            full_env.update(env)
        return subprocess.run(
            [tavrin_bin, *args],
            cwd=cwd or tmp_path,
            env=full_env,
            capture_output=True,
            timeout=timeout,
            **kwargs,
        )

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
