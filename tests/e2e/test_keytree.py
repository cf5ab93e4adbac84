"""The keytree developer tool: one small file per format in, the lower-cased
key tree as JSON out, or the parse message and status 1."""

import json
import os
import pathlib
import subprocess

import pytest

from platforms import PLATFORM

ROOT = pathlib.Path(__file__).resolve().parents[2]

pytestmark = pytest.mark.platform_only("linux", "keytree is a developer tool built on Linux")


@pytest.fixture(scope="session")
def keytree_bin():
    path = os.environ.get("KEYTREE_BIN", str(ROOT / "build" / "tools" / "keytree" / "keytree"))
    if not os.access(path, os.X_OK):
        pytest.fail(f"no keytree executable at {path}; build with tests or set KEYTREE_BIN")
    return path


def keytree(keytree_bin, tmp_path, fmt, text, env=None):
    path = tmp_path / f"input.{fmt}"
    path.write_bytes(text.encode() if isinstance(text, str) else text)
    return subprocess.run(
        [*PLATFORM.command(keytree_bin), fmt, str(path)],
        capture_output=True,
        env={"PATH": "/usr/bin:/bin", **(env or {})},
        timeout=30,
    )


TREES = [
    # HCL: dotted identifiers stay one key; blocks and objects are lists of tables.
    ("hcl", 'I18N.Src = "/s"\ni18n.dst = "/d"\n', {"i18n.src": "/s", "i18n.dst": "/d"}),
    ("hcl", 'I18n {\n  Src = "/s"\n}\n', {"i18n": [{"src": "/s"}]}),
    ("tfvars", 'tags = { Team = "x" }\nn = [1, 2.5, true]\n',
     {"tags": [{"team": "x"}], "n": [1, 2.5, True]}),
    ("hcl", 'a "B" { c = <<EOF\nline\nEOF\n}\n', {"a": [{"b": [{"c": "line\n"}]}]}),
    # INI: sections nest at '.', DEFAULT holds keys before the first section.
    ("ini", "[I18N]\nSrc = /s\nDst: %(Src)s/d\n", {"i18n": {"src": "/s", "dst": "/s/d"}}),
    ("ini", "src = /s\n[a.b]\nx = %(src)s\n", {"default": {"src": "/s"}, "a": {"b": {"x": "/s"}}}),
    # Properties: keys nest at '.', ${name} from keys, then the environment.
    ("properties", "I18N.SRC=/s\ni18n.dst=${I18N.SRC}/d\n", {"i18n": {"src": "/s", "dst": "/s/d"}}),
    ("props", "a = ${KT_VAR}\n", {"a": "from-env"}),
    ("prop", "a b\\\n  c\n", {"a": "bc"}),
    # dotenv: one flat level, every value text.
    ("env", "export I18N.SRC=/s # c\nI18N.DST: \"/d\\n\"\n", {"i18n.src": "/s", "i18n.dst": "/d\n"}),
    ("dotenv", "A=$KT_VAR\nB='$A'\nC=\"${A}\"\n", {"a": "from-env", "b": "$A", "c": "from-env"}),
]


# HCL reads JSON text as the HCL that says the same.
JSON_AS_HCL = [
    ('{"i18n.src": "./in", "i18n.dst": "./out"}', 'i18n.src = "./in"\ni18n.dst = "./out"\n'),
    ('{"i18n": {"src": "./in"}, "i18n": {"dst": "./out"}}',
     'i18n = { src = "./in" }\ni18n { dst = "./out" }\n'),
    ('{"a": [1, 2.5, "x", false, [], {"b": {"c": "d"}}], "e": {}}',
     'a = [1, 2.5, "x", false, [], { b = { c = "d" } }]\ne {}\n'),
]


@pytest.mark.parametrize("json_text,hcl", JSON_AS_HCL)
def test_json_text_as_hcl(keytree_bin, tmp_path, json_text, hcl):
    from_json = keytree(keytree_bin, tmp_path, "hcl", json_text)
    from_hcl = keytree(keytree_bin, tmp_path, "hcl", hcl)
    assert from_json.returncode == 0 and from_hcl.returncode == 0, from_json.stderr
    assert json.loads(from_json.stdout) == json.loads(from_hcl.stdout)


@pytest.mark.parametrize("fmt,text,want", TREES, ids=[f"{t[0]}-{i}" for i, t in enumerate(TREES)])
def test_key_tree(keytree_bin, tmp_path, fmt, text, want):
    r = keytree(keytree_bin, tmp_path, fmt, text, env={"KT_VAR": "from-env"})
    assert r.stderr == b""
    assert r.returncode == 0
    assert json.loads(r.stdout) == want


def test_output_is_sorted_and_indented(keytree_bin, tmp_path):
    r = keytree(keytree_bin, tmp_path, "ini", "[b]\nz=1\na=2\n[a]\n")
    assert r.stdout == b'{\n  "a": {},\n  "b": {\n    "a": "2",\n    "z": "1"\n  }\n}\n'


ERRORS = [
    ("hcl", "a {\n  b = \n}\n", "line 3, column 1: expected a value (string, number, bool, "
                                "list or object), found '}'"),
    ("ini", "[i18n\n", "line 1: expected ']' to close the section name"),
    ("properties", "a=${b}\nb=${a}\n", "line 1: circular reference: a -> b -> a"),
    ("env", "A=\"open\n\n", "line 1: the value of \"A\" has no closing double quote"),
]


@pytest.mark.parametrize("fmt,text,message", ERRORS, ids=[e[0] for e in ERRORS])
def test_parse_errors(keytree_bin, tmp_path, fmt, text, message):
    r = keytree(keytree_bin, tmp_path, fmt, text)
    assert r.returncode == 1
    assert r.stdout == b""
    assert r.stderr.decode() == f"While parsing config: {message}\n"


def test_usage(keytree_bin):
    r = subprocess.run(PLATFORM.command(keytree_bin), capture_output=True, timeout=30)
    assert r.returncode == 2
    assert r.stderr == b"usage: keytree <format> <file>\n"
