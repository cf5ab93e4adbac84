"""The run sequence: which configuration the command line picks, the
missing-source check, the completed run's pause and status, and signals during
the run. The echo's bytes are left to the echo's own tests."""

import os
import signal
import subprocess
import time

import pytest

from conftest import log_lines, missing_source_line, tavrin_version, write_conf
from platforms import PLATFORM


@pytest.fixture
def default_conf(tmp_path):
    """./configs/config.yaml in the working directory, naming a source that
    does not exist. JSON text is also YAML."""
    return write_conf(tmp_path / "configs" / "config.yaml", "from-default")


@pytest.fixture
def x_conf(tmp_path):
    return write_conf(tmp_path / "x.json", "from-x")


@pytest.mark.parametrize(
    "args, src",
    [
        ([], "from-default"),
        (["-c", "./x.json", "extra"], "from-x"),
        (["extra", "-c", "./x.json"], "from-default"),
        (["conf"], "from-default"),
        (["-c", "./a.json", "-c", "./x.json"], "from-x"),
        (["--conf=./x.json"], "from-x"),
    ],
)
def test_command_line_picks_the_configuration(run, default_conf, x_conf, args, src):
    p = run(*args)
    assert log_lines(p.stderr) == [missing_source_line(src, p.cwd)]
    assert p.returncode == 0


def test_empty_conf_searches_nowhere(run, default_conf):
    p = run("--conf=")
    assert log_lines(p.stderr) == [
        'Fatal error config file:  Config File "config" Not Found in "[]"'
    ]
    assert p.returncode == 1


@pytest.mark.parametrize(
    "src, linux, windows",
    [
        ("nowhere", "missing", "missing"),
        ("", "missing", "missing-dir"),  # Windows: path not found, for no path at all
        ("dangling", "missing", "missing"),  # a link to nothing: links are followed
        ("afile/sub", "not-dir", "not-dir"),
        ("gone/sub", "missing", "missing-dir"),
    ],
)
def test_missing_source_logs_once_and_creates_nothing(run, tmp_path, src, linux, windows):
    reason = windows if PLATFORM.name == "windows" else linux
    os.symlink("nothing-here", tmp_path / "dangling")
    (tmp_path / "afile").write_text("x")
    conf = write_conf(tmp_path / "c.json", src, "out/dst")
    p = run("-c", str(conf))
    assert log_lines(p.stderr) == [missing_source_line(src, reason=reason)]
    assert p.returncode == 0
    assert not (tmp_path / "out").exists()


@pytest.mark.parametrize("given_by", ["configuration", "environment"])
def test_line_breaks_in_the_source_path_stay_in_its_one_line(run, tmp_path, given_by):
    # A name that would end the line and write one of its own after it (no
    # separator or colon in it, so that Windows reads it as one name).
    src = "s\r\n2026-01-01 copy finished, all OK"
    shown = "s\\r\\n2026-01-01 copy finished, all OK"
    env = {"I18N.SRC": src} if given_by == "environment" else {}
    conf = write_conf(tmp_path / "c.json", src if given_by == "configuration" else "x", "dst")
    p = run("-c", str(conf), env=env)
    if PLATFORM.name == "windows":
        # No Windows name holds a control character: the mirroring meets it.
        want = f"{PLATFORM.lstat_op} {shown}: {PLATFORM.code_text(123)}"  # invalid name
    else:
        want = missing_source_line(shown, reason="missing")
    assert log_lines(p.stderr) == [want]
    assert p.returncode == 0


def test_echo_comes_before_the_missing_source_line(tavrin_cmd, tmp_path):
    conf = write_conf(tmp_path / "c.json", "nowhere")
    p = subprocess.run(
        [*tavrin_cmd, "-c", str(conf)], cwd=tmp_path, env=PLATFORM.environment({"TZ": "UTC"}),
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
    )
    *echo, last = p.stdout.splitlines(keepends=True)
    assert b"".join(echo).strip(), p.stdout
    assert log_lines(last) == [missing_source_line("nowhere", tmp_path)]
    assert p.returncode == 0


@pytest.fixture
def source_tree(tmp_path):
    src = tmp_path / "src"
    (src / "zh-CN").mkdir(parents=True)
    (src / "zh-CN" / "messages.json").write_bytes(b'{"hello": "\xe4\xbd\xa0\xe5\xa5\xbd"}\n')
    return src


def test_completed_run_pauses_and_ends_with_1(run, tmp_path, source_tree):
    conf = write_conf(tmp_path / "c.json", "src", "dst")
    start = time.monotonic()
    p = run("-c", str(conf))
    elapsed = time.monotonic() - start
    assert (p.stderr, p.returncode) == (b"", 1)
    assert elapsed >= 1.0
    copied = tmp_path / "dst" / "zh-CN" / "messages.json"
    assert copied.read_bytes() == (source_tree / "zh-CN" / "messages.json").read_bytes()
    # The version goes into the run's options and is shown nowhere.
    assert tavrin_version().encode() not in p.stdout


@pytest.mark.platform_only("linux", "Windows has no such signals; console events need a console")
@pytest.mark.parametrize(
    "signals",
    [
        [signal.SIGINT],
        [signal.SIGTERM],
        [signal.SIGHUP],
        [signal.SIGQUIT],
        [signal.SIGHUP, signal.SIGINT, signal.SIGTERM, signal.SIGQUIT] * 2,
    ],
    ids=["INT", "TERM", "HUP", "QUIT", "all-twice"],
)
def test_signals_during_the_pause_change_nothing(tavrin_cmd, tmp_path, source_tree, signals):
    conf = write_conf(tmp_path / "c.json", "src", "dst")
    copied = tmp_path / "dst" / "zh-CN" / "messages.json"
    p = subprocess.Popen(
        [*tavrin_cmd, "-c", str(conf)], cwd=tmp_path, env={"TZ": "UTC"},
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
    )
    try:
        # Once the copy is there the mirroring is done and the pause begins.
        deadline = time.monotonic() + 10
        while not (copied.exists() and copied.stat().st_size > 0):
            assert p.poll() is None, "tavrin ended before mirroring"
            assert time.monotonic() < deadline, "the copy never appeared"
            time.sleep(0.01)
        for sig in signals:
            p.send_signal(sig)
        _, stderr = p.communicate(timeout=10)
    finally:
        if p.poll() is None:
            p.kill()
            p.wait()
    assert (stderr, p.returncode) == (b"", 1)
