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
