"""Shared fixtures: the built executable and a way to run it."""

import os
import pathlib
import shutil
import stat
import subprocess
import tempfile
import types

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]


@pytest.fixture(scope="session")
def tavrin_bin():
    path = os.environ.get("TAVRIN_BIN", str(ROOT / "build" / "tavrin"))
    if not os.access(path, os.X_OK):
        pytest.fail(f"no tavrin executable at {path}; build first or set TAVRIN_BIN")
    return path


def make_runner(binary, home, **fixed):
    """A `run` function for `binary`, in `home` unless given a `cwd`;
    `fixed` goes to every subprocess.run."""

    def _run(*args, cwd=None, env=None, timeout=60, **kwargs):
        full_env = {"PATH": "/usr/bin:/bin", "HOME": str(home), "TZ": "UTC"}
        if env:
            full_env.update(env)
        return subprocess.run(
            [binary, *args],
            cwd=cwd or home,
            env=full_env,
            capture_output=True,
            timeout=timeout,
            **fixed,
            **kwargs,
        )

    return _run


@pytest.fixture
def run(tavrin_bin, tmp_path):
    """Runs tavrin with `args` in `cwd` (default: tmp_path) and returns the
    CompletedProcess with stdout and stderr as bytes. `env` adds to a small
    clean environment (TZ=UTC so log lines are predictable)."""
    return make_runner(tavrin_bin, tmp_path)


UNPRIVILEGED_ID = 65534  # "nobody" on Debian


@pytest.fixture
def unprivileged(tavrin_bin, tmp_path):
    """A folder (`.path`) and a `run` like the fixture's (`.run`, in that
    folder) for checks of "permission denied", which mean nothing as root.
    As any user but root: tmp_path and `run` itself. As root: tavrin runs
    as uid and gid 65534 with no supplementary groups, from a copy beside a
    fresh folder that user owns under the system's temporary directory
    (tmp_path lies in a folder closed to other users)."""
    if os.geteuid() != 0:
        yield types.SimpleNamespace(path=tmp_path, run=make_runner(tavrin_bin, tmp_path))
        return
    base = pathlib.Path(tempfile.mkdtemp(prefix="tavrin-e2e-"))
    try:
        base.chmod(0o755)
        binary = base / "tavrin"
        shutil.copy(tavrin_bin, binary)
        binary.chmod(0o755)
        folder = base / "work"
        folder.mkdir(mode=0o700)
        os.chown(folder, UNPRIVILEGED_ID, UNPRIVILEGED_ID)
        for parent in folder.parents:
            if not parent.stat().st_mode & stat.S_IXOTH:
                pytest.fail(f"{parent} is closed to other users: set TMPDIR to a folder they may pass")
        yield types.SimpleNamespace(
            path=folder,
            run=make_runner(binary, folder, user=UNPRIVILEGED_ID,
                            group=UNPRIVILEGED_ID, extra_groups=[]),
        )
    finally:
        shutil.rmtree(base)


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
