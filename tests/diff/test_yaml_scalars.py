"""YAML scalars of every style through tavrin's reading against PyYAML's, on
texts generated from a fixed seed: plain, single- and double-quoted scalars
with escapes, blanks and line breaks in every place, literal and folded
scalars with every kind of header, as values at two depths, as list items and
as keys, with LF, CR LF or CR line ends. PyYAML reads these forms as YAML 1.2
does but for NEL, LS and PS, which the texts have only as escapes, and for the
end of a text without a final line break: there the YAML test suite reads a
block scalar's last line as if a line break ended it, and PyYAML drops that
break, so PyYAML is given such a text with the line break.

YAML_SWEEP_SIZE sets how many scalars (default 1500; the same seed, so a
larger sweep begins with the same scalars)."""

import os
import random

import pytest

import oracles
from keytree import Failed, run_keytree_all

pytestmark = pytest.mark.xdist_group("yaml-scalars")

SEED = 20261218
SIZE = int(os.environ.get("YAML_SWEEP_SIZE", "1500"))
PER_FILE = 25

LETTERS = "abcxyzABXYZ0189éß日本😀"
# Characters that mean something somewhere in YAML, for inside a scalar.
MARKS = "-.,;!?()@%&*'\"`$<>|=+/~\\[]{}#:"
ESCAPES = ["\\\\", '\\"', "\\ ", "\\t", "\\\t", "\\n", "\\r", "\\0", "\\a", "\\b", "\\e",
           "\\f", "\\v", "\\/", "\\N", "\\_", "\\L", "\\P", "\\x41", "\\xe9", "\\u00e9",
           "\\u263A", "\\U0001F600", "\\ud83d\\ude00"]


def word(rng, marks):
    """A run of letters, with marks after its first character."""
    out = rng.choice(LETTERS)
    for _ in range(rng.randint(0, 5)):
        out += rng.choice(marks) if marks and rng.random() < 0.3 else rng.choice(LETTERS)
    return out


def blanks(rng, tabs=True):
    return rng.choice([" ", " ", "  ", "\t", " \t", "\t "] if tabs else [" ", "  "])


def flow_break(rng, indent, tabs=True):
    """A line break inside a flow scalar, the lines after it indented by at
    least `indent`: white space before it, empty lines, tabs after the
    indentation."""
    tab = "\t" if tabs else " "
    out = rng.choice(["", "", " ", tab, "  "])
    for _ in range(rng.choice([0, 0, 0, 1, 2])):
        out += "\n" + rng.choice(["", " " * rng.randint(0, indent + 2), " " * indent + tab])
    return out + "\n" + " " * (indent + rng.randint(0, 3)) + rng.choice(["", "", tab])


def double_quoted(rng, indent, one_line):
    parts = []
    for _ in range(rng.randint(1, 8)):
        r = rng.random()
        if r < 0.35:
            parts.append(word(rng, MARKS.replace('"', "").replace("\\", "")))
        elif r < 0.55:
            parts.append(blanks(rng))
        elif r < 0.8:
            parts.append(rng.choice(ESCAPES))
        elif one_line:
            parts.append(word(rng, ""))
        elif r < 0.9:
            parts.append(flow_break(rng, indent))
        else:
            # An escaped line break, white space before it.
            parts.append(rng.choice(["", " ", "\t"]) + "\\" + flow_break(rng, indent).lstrip(" \t"))
    return '"' + "".join(parts) + '"'


def single_quoted(rng, indent, one_line):
    parts = []
    for _ in range(rng.randint(1, 8)):
        r = rng.random()
        if r < 0.45:
            parts.append(word(rng, MARKS.replace("'", "")))
        elif r < 0.6:
            parts.append("''")
        elif r < 0.8:
            parts.append(blanks(rng))
        elif not one_line:
            parts.append(flow_break(rng, indent))
    return "'" + "".join(parts) + "'"


def plain(rng, indent, one_line):
    # No ": " or " #", nothing that ends in ':'; a '#' or ':' only inside a
    # word; every line begins with a letter. No tabs: PyYAML takes a tab in
    # a plain scalar for the start of a token.
    out = word(rng, "-.,;!?()@%&*'\"`$<>|=+/~\\[]{}")
    for _ in range(rng.randint(0, 6)):
        r = rng.random()
        if r < 0.15:
            out += rng.choice(["#", ":"]) + word(rng, "")
        elif r < 0.7 or one_line:
            out += blanks(rng, tabs=False) + word(rng, "-.,'\"")
        else:
            out += flow_break(rng, indent, tabs=False) + word(rng, "-.,'\"")
    return out


def block(rng, parent_indent):
    """A literal or folded scalar at a collection indented `parent_indent`,
    its lines, and whether its last line is to go without a line break."""
    indicator = rng.choice("|>")
    chomp = rng.choice(["", "-", "+"])
    given = rng.choice([0, 0, 1, 2, 3])
    indent = max(parent_indent, 0) + given if given else parent_indent + rng.randint(1, 3)
    digits = str(given) if given else ""
    header = indicator + (chomp + digits if rng.random() < 0.5 else digits + chomp)
    header += rng.choice(["", "", " # c |>", "  "])
    lines = []
    first_text = False
    for _ in range(rng.randint(0, 6)):
        r = rng.random()
        if r < 0.3:
            # An empty line; after the first line with text it may hold more
            # blanks than the indentation, which are text.
            most = indent + (2 if first_text else 0)
            lines.append(" " * rng.randint(0, most))
            continue
        extra = rng.choice([0, 0, 0, 1, 2]) if first_text or given else 0
        lead = rng.choice(["", "", "", "\t"]) if first_text or given else ""
        text = word(rng, MARKS)
        for _ in range(rng.randint(0, 3)):
            text += blanks(rng) + word(rng, MARKS)
        lines.append(" " * (indent + extra) + lead + text + rng.choice(["", "", " ", "\t"]))
        first_text = True
    return header, lines


def entry(rng, i, nl):
    """One `kNNN` of a file: a scalar in one of the places, as text."""
    kind = rng.choice(["double", "double", "single", "plain", "block", "block"])
    place = rng.choice(["top", "top", "nested", "item", "key"])
    if kind == "block" and place == "key":
        place = "top"
    key_indent = {"top": 0, "nested": 2, "item": 0, "key": 2}[place]
    if kind == "block":
        header, lines = block(rng, key_indent)
        scalar = header + "".join(nl + line for line in lines)
    else:
        make = {"double": double_quoted, "single": single_quoted, "plain": plain}[kind]
        scalar = make(rng, key_indent + 1, place == "key").replace("\n", nl)
    name = f"k{i:05}"
    if place == "top":
        return f"{name}: {scalar}"
    if place == "nested":
        return f"{name}:{nl}  v: {scalar}"
    if place == "item":
        return f"{name}:{nl}- {scalar}"
    return f"{name}:{nl}  {scalar}: v"


def files():
    """(texts of the entries, line end) per file; a file's last line ends
    without a line break now and then."""
    rng = random.Random(SEED)
    out = []
    for start in range(0, SIZE, PER_FILE):
        nl = rng.choice(["\n", "\n", "\r\n", "\r"])
        entries = [entry(rng, i, nl) for i in range(start, min(start + PER_FILE, SIZE))]
        out.append((entries, nl, rng.random() < 0.3))
    return out


def text_of(entries, nl, cut):
    return (nl.join(entries) + ("" if cut else nl)).encode("utf-8")


def pyyaml(entries, nl, cut):
    data = text_of(entries, nl, cut)
    if not data.endswith((b"\n", b"\r")):
        data += nl.encode()
    return oracles.yaml_tree(data)


def compare(tmp_path):
    """Per scalar: the same value on both sides, or the entry and the two
    readings. A file either side refuses is read entry by entry."""
    batches = files()
    paths = []
    for n, (entries, nl, cut) in enumerate(batches):
        paths.append(tmp_path / f"f{n}.yaml")
        paths[-1].write_bytes(text_of(entries, nl, cut))
    got = run_keytree_all([("yaml", p) for p in paths])
    differ, both_refuse, alone = [], [], []
    for (entries, nl, cut), path, tavrin in zip(batches, paths, got):
        want = pyyaml(entries, nl, cut)
        if isinstance(tavrin, Failed) or isinstance(want, Failed):
            alone.extend((e, nl, cut and e is entries[-1]) for e in entries)
            continue
        for key in want:
            if tavrin.get(key) != want[key]:
                differ.append((key, tavrin.get(key), want[key]))
    for n, (e, nl, cut) in enumerate(alone):
        (tmp_path / f"e{n}.yaml").write_bytes(text_of([e], nl, cut))
    got = run_keytree_all([("yaml", tmp_path / f"e{n}.yaml") for n in range(len(alone))])
    for (e, nl, cut), tavrin in zip(alone, got):
        want = pyyaml([e], nl, cut)
        if isinstance(want, Failed) and isinstance(tavrin, Failed):
            both_refuse.append(e)
        elif tavrin != want:
            differ.append((e, tavrin, want))
    return differ, both_refuse


def test_scalars_read_as_pyyaml_reads_them(tmp_path):
    differ, both_refuse = compare(tmp_path)
    print(f"yaml scalars: {SIZE}; differ: {len(differ)}; refused by both: {len(both_refuse)}")
    assert differ == [], "\n".join(repr(d) for d in differ[:10])
    # The generator writes valid YAML.
    assert both_refuse == []
