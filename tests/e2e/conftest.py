"""Shared fixtures: the built executable and a way to run it.

TAVRIN_PLATFORM=windows runs the same tests against tavrin.exe under Wine
(TAVRIN_BIN names the .exe; scripts/windows-test.sh sets everything up). The
tests state what differs by platform side by side through `platform`."""

import json
import os
import pathlib
import re
import shutil
import stat
import subprocess
import tempfile
import types

import pytest

from platforms import PLATFORM, WINDOWS

ROOT = pathlib.Path(__file__).resolve().parents[2]


def tavrin_version():
    """TAVRIN_VERSION as CMakeLists.txt sets it, the one place it is written."""
    for line in (ROOT / "CMakeLists.txt").read_text().splitlines():
        if line.startswith("set(TAVRIN_VERSION "):
            return line.split('"')[1]
    raise AssertionError("no TAVRIN_VERSION in CMakeLists.txt")


def pytest_collection_modifyitems(config, items):
    for item in items:
        for mark in item.iter_markers("platform_only"):
            if mark.args[0] != PLATFORM.name:
                item.add_marker(pytest.mark.skip(reason=f"{mark.args[0]} only: {mark.args[1]}"))
        if "unprivileged" in getattr(item, "fixturenames", ()):
            item.add_marker(pytest.mark.unprivileged)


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


def make_runner(binary, home, **fixed):
    """A `run` function for `binary` (under Wine through its loader), in
    `home` unless given a `cwd`; `fixed` goes to every subprocess.run. The
    result's `cwd` is where relative paths in the output start."""

    def _run(*args, cwd=None, env=None, timeout=60, **kwargs):
        full_env = {"PATH": "/usr/bin:/bin", "HOME": str(home), "TZ": "UTC"}
        if env:
            full_env.update(env)
        p = subprocess.run(
            [*PLATFORM.command(str(binary)), *args],
            cwd=cwd or home,
            env=PLATFORM.environment(full_env),
            capture_output=True,
            timeout=timeout * PLATFORM.slowdown,
            **fixed,
            **kwargs,
        )
        p.cwd = cwd or home
        return p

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
    if WINDOWS:
        # Wine needs a prefix of the user's own: scripts/windows-test.sh runs
        # these tests once more, wholly as nobody.
        pytest.skip("as root under Wine; runs in the pass as nobody")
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


# The date and time that begin every log line.
STAMP = r"\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} "
LOG_PREFIX = ("^" + STAMP).encode()


def log_lines(stderr: bytes):
    """The texts of the log lines in `stderr`, date and time checked and
    stripped. Fails when a line does not have the log line's shape."""
    texts = []
    for line in stderr.decode("utf-8").splitlines(keepends=True):
        m = re.match(STAMP + r"(.*)\n$", line, re.S)
        assert m, f"not a log line: {line!r}"
        texts.append(m.group(1))
    return texts


def log_text(stderr: bytes) -> str:
    """The message of the one log entry that `stderr` holds; it may span
    lines."""
    text = stderr.decode("utf-8")
    m = re.fullmatch(STAMP + r"(.*)\n", text, re.S)
    assert m, f"not one log entry: {text!r}"
    return m.group(1)


def missing_source_line(src, cwd=None, reason=None):
    """The log line for a source `src` that does not exist. `reason` names
    the system text (platforms.py); by default it is the one the platform
    gives for `src` relative to `cwd`."""
    if reason is None:
        reason = PLATFORM.missing_reason(src, cwd)
    op = PLATFORM.empty_stat_op if src == "" else PLATFORM.stat_op
    return f"源目录不存在: {op} {src}: {PLATFORM.texts[reason]}"


def write_conf(path, src, dst="dst"):
    """Writes a JSON configuration naming `src` and `dst` to `path`, in UTF-8,
    making its folder when missing; returns `path`."""
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps({"i18n": {"src": src, "dst": dst}}, ensure_ascii=False),
                    encoding="utf-8")
    return path
