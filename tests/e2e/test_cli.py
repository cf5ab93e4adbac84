"""The command line: help screens, the version line, usage errors and help
topics, with their streams and exit statuses."""

import os
import shutil
import subprocess

import pytest

from conftest import log_lines, tavrin_version

APP_HELP = """\
NAME:
   tavrin - Zelvora国际化配置初始化服务

USAGE:
   tavrin [global options] command [command options] [arguments...]

VERSION:
   @VERSION@

COMMANDS:
   help, h  Shows a list of commands or help for one command

GLOBAL OPTIONS:
   --conf value, -c value  配置文件(.json,.yaml,.toml) (default: "./configs/config.yaml")
   --help, -h              show help
   --version, -v           print the version
""".encode()

COMMAND_HELP = b"""\
NAME:
   tavrin help - Shows a list of commands or help for one command

USAGE:
   tavrin help [command options] [command]

OPTIONS:
   --help, -h  show help
"""

VERSION_LINE = b"tavrin version @VERSION@\n"


def with_version(screen):
    """`screen` with the version CMakeLists.txt sets in its place."""
    return screen.replace(b"@VERSION@", tavrin_version().encode())


@pytest.mark.parametrize(
    "args, stdout",
    [
        (["-h"], APP_HELP),
        (["--help"], APP_HELP),
        (["help"], APP_HELP),
        (["h"], APP_HELP),
        (["-c", "x", "help"], APP_HELP),
        (["-h", "-v"], APP_HELP),
        (["-v"], VERSION_LINE),
        (["--version"], VERSION_LINE),
        (["-v", "-c", "x"], VERSION_LINE),
        (["help", "help"], COMMAND_HELP),
        (["-h", "help"], COMMAND_HELP),
        (["h", "h"], COMMAND_HELP),
    ],
)
def test_screens_and_version(run, args, stdout):
    p = run(*args)
    assert (p.stdout, p.stderr, p.returncode) == (with_version(stdout), b"", 0)


@pytest.mark.parametrize(
    "args, message, screen",
    [
        (["-c"], "flag needs an argument: -c", APP_HELP),
        (["-hv"], "flag provided but not defined: -hv", APP_HELP),
        (["---conf", "x"], "bad flag syntax: ---conf", APP_HELP),
        (["-c", "a", "--conf", "b"], "Cannot use two forms of the same flag: c conf", APP_HELP),
        (["-h=yes"], 'invalid boolean value "yes" for -h: parse error', APP_HELP),
        (["help", "-x"], "flag provided but not defined: -x", COMMAND_HELP),
    ],
)
def test_usage_error_shows_screen_and_logs_once(run, args, message, screen):
    p = run(*args)
    assert p.stdout == b"Incorrect Usage: " + message.encode() + b"\n\n" + with_version(screen)
    assert log_lines(p.stderr) == [message]
    assert p.returncode == 0


def test_unmatched_topic_of_help_command_exits_3(run):
    p = run("help", "foo", "bar")
    assert (p.stdout, p.stderr, p.returncode) == (b"", b"No help topic for 'foo'\n", 3)


def test_unmatched_topic_after_help_switch_is_logged(run):
    p = run("-h", "foo")
    assert p.stdout == b""
    assert log_lines(p.stderr) == ["No help topic for 'foo'"]
    assert p.returncode == 0


def test_other_executable_name_still_shows_tavrin(platform, tavrin_bin, tmp_path):
    other = tmp_path / ("other-tool.exe" if platform.name == "windows" else "other-tool")
    shutil.copy(tavrin_bin, other)
    for args, want in [(["-h"], APP_HELP), (["-v"], VERSION_LINE)]:
        p = subprocess.run([*platform.command(str(other)), *args], capture_output=True,
                           cwd=tmp_path, env=platform.environment({"PATH": "/usr/bin:/bin"}))
        assert (p.stdout, p.returncode) == (with_version(want), 0)


def test_stdout_without_reader_changes_nothing(platform, tavrin_cmd, tmp_path):
    # The reading end is closed before tavrin writes: the write fails, the
    # process is not killed and still logs the usage error.
    r, w = os.pipe()
    os.close(r)
    try:
        p = subprocess.run(
            [*tavrin_cmd, "-c"], stdout=w, stderr=subprocess.PIPE, cwd=tmp_path,
            env=platform.environment({"TZ": "UTC", "PATH": "/usr/bin:/bin"}),
        )
    finally:
        os.close(w)
    assert p.returncode == 0
    assert log_lines(p.stderr) == ["flag needs an argument: -c"]
