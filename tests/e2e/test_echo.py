"""The configuration echo: its exact bytes on standard output, its keys, and a
standard output that is closed or has no reader."""

import os
import subprocess

import pytest

from conftest import log_lines, missing_source_line, write_conf
from platforms import PLATFORM


def echo_of(src_json, dst_json):
    """The echo for two values already written as JSON strings."""
    return (
        '{\n "I18n": {\n  "Src": ' + src_json + ',\n  "Dst": ' + dst_json + "\n }\n}\n"
    ).encode()


def test_echo_bytes_then_the_missing_source_error(run, tmp_path):
    conf = write_conf(tmp_path / "c.json", "a", "b")
    p = run("-c", str(conf))
    assert p.stdout == b'{\n "I18n": {\n  "Src": "a",\n  "Dst": "b"\n }\n}\n'
    assert len(p.stdout) == 45
    assert log_lines(p.stderr) == [missing_source_line("a", p.cwd)]
    assert p.returncode == 0


@pytest.mark.parametrize(
    "src, dst, src_json, dst_json",
    [
        (".\\i18n", "D:\\app\\i18n", '".\\\\i18n"', '"D:\\\\app\\\\i18n"'),
        ("./configs/i18n", "./out", '"./configs/i18n"', '"./out"'),
        ("源目录", "目标/国际化", '"源目录"', '"目标/国际化"'),
        ("a&b<c>", "x\ty", '"a\\u0026b\\u003cc\\u003e"', '"x\\ty"'),
        ("", "", '""', '""'),
    ],
    ids=["backslashes", "slashes", "chinese", "html-and-tab", "empty"],
)
def test_values_are_escaped_by_the_text_table(run, tmp_path, src, dst, src_json, dst_json):
    conf = write_conf(tmp_path / "c.json", src, dst)
    p = run("-c", str(conf))
    assert p.stdout == echo_of(src_json, dst_json)
    if PLATFORM.name == "windows" and "<" in src:
        # '<' makes an invalid name, which is no missing source; the
        # mirroring then meets the tab in the destination's name.
        want = f"mkdir {dst}: {PLATFORM.code_text(123)}"
    else:
        want = missing_source_line(src, p.cwd)
    assert log_lines(p.stderr) == [want]
    assert p.returncode == 0


@pytest.mark.parametrize(
    "name, text",
    [
        ("c.json", '{"I18N": {"SRC": "s", "DST": "d"}}'),
        ("c.json", '{"i18n": {"Src": "s", "dSt": "d"}}'),
        ("c.yaml", "I18n:\n  src: s\n  DST: d\n"),
        ("c.yaml", "i18n:\n  SRC: s\n  Dst: d\n"),
    ],
    ids=["json-upper", "json-mixed", "yaml-mixed", "yaml-upper"],
)
def test_keys_are_cased_as_declared_whatever_the_file(run, tmp_path, name, text):
    conf = tmp_path / name
    conf.write_text(text)
    p = run("-c", str(conf))
    assert p.stdout == echo_of('"s"', '"d"')
    assert p.returncode == 0


def test_yaml_nel_is_a_character_of_the_line(run, tmp_path):
    """YAML 1.2 reads NEL as a character: it stays in the path, and a key
    written after it inside a comment is no key."""
    conf = tmp_path / "c.yaml"
    conf.write_bytes('i18n:\n  src: "./no-such\u0085in"  # \u0085  dst: x\n'.encode())
    p = run("-c", str(conf))
    assert p.stdout == echo_of('"./no-such\u0085in"', '""')
    assert p.returncode == 0


def test_environment_overrides_are_shown(run, tmp_path):
    conf = write_conf(tmp_path / "c.json", "file-src", "file-dst")
    p = run("-c", str(conf), env={"I18N.SRC": "env-src"})
    assert p.stdout == echo_of('"env-src"', '"file-dst"')
    assert log_lines(p.stderr) == [missing_source_line("env-src", p.cwd)]


def run_with_stdout(tavrin_cmd, tmp_path, conf, stdout, shell_redirect=""):
    """Runs tavrin with the given stdout (a file descriptor, or a shell
    redirection) and returns (stderr log texts, exit status)."""
    p = subprocess.run(
        ["/bin/sh", "-c", 'exec "$0" "$@" ' + shell_redirect, *tavrin_cmd, "-c", str(conf)],
        cwd=tmp_path,
        env=PLATFORM.environment({"PATH": "/usr/bin:/bin", "HOME": str(tmp_path), "TZ": "UTC"}),
        stdout=stdout,
        stderr=subprocess.PIPE,
        timeout=60,
    )
    return log_lines(p.stderr), p.returncode


def test_closed_or_readerless_stdout_changes_nothing(tavrin_cmd, tmp_path):
    conf = write_conf(tmp_path / "c.json", "nowhere", "out")
    want = ([missing_source_line("nowhere", tmp_path)], 0)

    assert run_with_stdout(tavrin_cmd, tmp_path, conf, subprocess.DEVNULL) == want
    # Standard output closed: the echo's write fails with EBADF.
    assert run_with_stdout(tavrin_cmd, tmp_path, conf, None, ">&-") == want
    # A pipe whose reader has gone: the write fails with EPIPE and SIGPIPE,
    # which the child gets back at its default, must not end the process.
    r, w = os.pipe()
    os.close(r)
    try:
        assert run_with_stdout(tavrin_cmd, tmp_path, conf, w) == want
    finally:
        os.close(w)
