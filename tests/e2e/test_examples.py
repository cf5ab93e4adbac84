"""The example configurations in examples/: each format, loaded by tavrin
itself from a directory of its own, names the same two directories and
mirrors the same tree."""

import os
import shutil
import stat

import pytest

from conftest import ROOT

EXAMPLES = ROOT / "examples"
FORMATS = ["json", "yaml", "toml", "hcl", "ini", "properties", "env"]
ECHO = b'{\n "I18n": {\n  "Src": "./i18n",\n  "Dst": "./public/i18n"\n }\n}\n'


def test_one_example_per_format():
    assert sorted(p.name for p in EXAMPLES.iterdir()) == sorted(f"config.{f}" for f in FORMATS)


@pytest.mark.parametrize("fmt", FORMATS)
def test_example_loads_and_mirrors(run, tmp_path, fmt):
    # Alone in its directory: the search takes the first of the twelve
    # extensions, so a config.json beside it would be read instead.
    (tmp_path / "conf").mkdir()
    shutil.copy(EXAMPLES / f"config.{fmt}", tmp_path / "conf")
    src = tmp_path / "i18n"
    (src / "zh-CN").mkdir(parents=True)
    (src / "zh-CN" / "messages.json").write_text('{"hello": "你好"}\n', encoding="utf-8")
    (src / "en-US.json").write_text('{"hello": "hello"}\n')
    os.chmod(src / "en-US.json", 0o444)

    r = run("-c", f"./conf/config.{fmt}")

    assert (r.stdout, r.stderr, r.returncode) == (ECHO, b"", 1)
    dst = tmp_path / "public" / "i18n"
    assert (dst / "zh-CN" / "messages.json").read_bytes() == (
        src / "zh-CN" / "messages.json").read_bytes()
    assert stat.S_IMODE((dst / "en-US.json").stat().st_mode) == 0o444
