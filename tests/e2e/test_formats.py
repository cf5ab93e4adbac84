"""HCL, INI, properties and dotenv files loaded by tavrin itself, and a
Windows path written in each of the seven formats. The loaded `Src` shows in
the missing-source log line, since no source exists here, and in the echo."""

import json

import pytest

from conftest import log_lines, log_text, missing_source_line


LOADS = [
    ("config.hcl", 'i18n.src = "/nowhere/src"\ni18n.dst = "/nowhere/dst"\n', "/nowhere/src"),
    ("config.tfvars", 'I18N.SRC = "/nowhere/tf"\n', "/nowhere/tf"),
    ("config.ini", "[i18n]\nsrc = /nowhere/ini\ndst = %(src)s/dst\n", "/nowhere/ini"),
    # The same keys before any section belong to DEFAULT and fill nothing.
    ("config.ini", "src = /nowhere/ini\ndst = /nowhere/dst\n", ""),
    ("config.properties", "i18n.src = /nowhere/prop\n", "/nowhere/prop"),
    ("config.env", "I18N.SRC=/nowhere/env\nI18N.DST=/nowhere/dst\n", "/nowhere/env"),
    ("config.dotenv", "export I18N.SRC='/nowhere/dotenv'\n", "/nowhere/dotenv"),
    # HCL takes JSON text as input too.
    ("config.hcl", '{"i18n.src": "/nowhere/json", "i18n.dst": "/nowhere/dst"}', "/nowhere/json"),
    # The comment goes before the quotes do.
    ("config.ini", '[i18n]\nsrc = "/nowhere/quoted" ; comment\n', "/nowhere/quoted"),
    # A continuation line may begin with the separator.
    ("config.properties", "i18n.src \\\n    = /nowhere/cont\n", "/nowhere/cont"),
]


@pytest.mark.parametrize("name,text,src", LOADS, ids=[f"{l[0]}-{i}" for i, l in enumerate(LOADS)])
def test_loads(run, tmp_path, name, text, src):
    (tmp_path / "configs").mkdir()
    (tmp_path / "configs" / name).write_text(text)
    r = run("-c", f"./configs/{name}")
    assert log_lines(r.stderr) == [missing_source_line(src, r.cwd)]
    assert r.returncode == 0


# Each round of %(name)s references takes the value's first well-formed one;
# a name found nowhere, or a key naming itself, ends the rounds and the value
# keeps the rest as it stands.
INI_REFERENCES = [
    ("src = %(nope)s/%(a)s", "%(nope)s/%(a)s"),
    ("src = %(a)s-%(nope)s-%(b)s", "A-%(nope)s-%(b)s"),
    ("src = %(src)s-%(a)s", "%(src)s-%(a)s"),
    ("src = %(a)d-%(b)s", "%(a)d-B"),
    ("src = %(a)s/%(a)s/%(b)s\nb = %(a)s-B", "A/A/A-B"),
]


@pytest.mark.parametrize("line,src", INI_REFERENCES)
def test_ini_references(run, tmp_path, line, src):
    (tmp_path / "configs").mkdir()
    (tmp_path / "configs" / "config.ini").write_text(f"[i18n]\na = A\nb = B\n{line}\n")
    r = run("-c", "./configs/config.ini")
    assert json.loads(r.stdout)["I18n"] == {"Src": src, "Dst": ""}
    assert r.returncode == 0  # no such source here


def test_hcl_block_is_not_a_map(run, tmp_path):
    (tmp_path / "configs").mkdir()
    (tmp_path / "configs" / "config.hcl").write_text(
        'i18n {\n  src = "/nowhere/src"\n  dst = "/nowhere/dst"\n}\n')
    r = run("-c", "./configs/config.hcl")
    assert r.returncode == 1
    want = ("unable to decode into struct:  1 error(s) decoding:\n\n"
            "* 'I18n' expected a map, got 'slice'")
    assert log_text(r.stderr) == want


@pytest.mark.parametrize("name,text,message", [
    ("config.hcl", "i18n = \n", "line 2, column 1: expected a value (string, number, bool, "
                                "list or object), found the end of the file"),
    ("config.hcl", 'i18n.src\u00a0= "x"\n', "line 1, column 9: unexpected character U+00A0"),
    ("config.ini", "[i18n\n", "line 1: expected ']' to close the section name"),
    ("config.properties", "a = ${a}\n", "line 1: circular reference: a -> a"),
    ("config.env", "I18N.SRC\n", "line 1: expected '=' or ':' after key \"I18N.SRC\", "
                                 "found the end of the line"),
])
def test_parse_failure(run, tmp_path, name, text, message):
    (tmp_path / "configs").mkdir()
    (tmp_path / "configs" / name).write_text(text)
    r = run("-c", f"./configs/{name}")
    assert r.returncode == 1
    assert log_lines(r.stderr) == [f"Fatal error config file:  While parsing config: {message}"]


# A Windows path in each format, as the Windows release's README writes it:
# each row gives the source C:\tavrin\i18n, which the echo shows.
WINDOWS_PATH = "C:\\tavrin\\i18n"
WINDOWS_PATHS = [
    ("config.yaml", "i18n:\n  src: C:\\tavrin\\i18n\n", WINDOWS_PATH),  # no quotes needed
    ("config.yaml", "i18n:\n  src: 'C:\\tavrin\\i18n'\n", WINDOWS_PATH),
    ("config.yaml", 'i18n:\n  src: "C:\\\\tavrin\\\\i18n"\n', WINDOWS_PATH),
    ("config.json", '{"i18n": {"src": "C:\\\\tavrin\\\\i18n"}}', WINDOWS_PATH),
    ("config.toml", '[i18n]\nsrc = "C:\\\\tavrin\\\\i18n"\n', WINDOWS_PATH),
    ("config.toml", "[i18n]\nsrc = 'C:\\tavrin\\i18n'\n", WINDOWS_PATH),
    ("config.hcl", 'i18n.src = "C:\\\\tavrin\\\\i18n"\n', WINDOWS_PATH),
    ("config.ini", "[i18n]\nsrc = C:\\tavrin\\i18n\n", WINDOWS_PATH),
    ("config.properties", "i18n.src = C:\\\\tavrin\\\\i18n\n", WINDOWS_PATH),
    # A single backslash begins an escape: \t is a tab, \i is i.
    ("config.properties", "i18n.src = C:\\tavrin\\i18n\n", "C:\tavrini18n"),
    ("config.env", "I18N.SRC=C:\\tavrin\\i18n\n", WINDOWS_PATH),
    ("config.env", "I18N.SRC='C:\\tavrin\\i18n'\n", WINDOWS_PATH),
    ("config.env", 'I18N.SRC="C:\\\\tavrin\\\\i18n"\n', WINDOWS_PATH),
    # Forward slashes need nothing anywhere.
    ("config.json", '{"i18n": {"src": "C:/tavrin/i18n"}}', "C:/tavrin/i18n"),
]


@pytest.mark.parametrize("name,text,src", WINDOWS_PATHS,
                         ids=[f"{w[0]}-{i}" for i, w in enumerate(WINDOWS_PATHS)])
def test_windows_paths_as_the_release_readme_writes_them(run, tmp_path, name, text, src):
    (tmp_path / "configs").mkdir()
    (tmp_path / "configs" / name).write_text(text)
    r = run("-c", f"./configs/{name}")
    assert json.loads(r.stdout)["I18n"]["Src"] == src
    assert r.returncode == 0  # no such source here
