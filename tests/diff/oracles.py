"""Independent readings of each format, packaged by Debian: each gives the
key tree in keytree's shape (see keytree.normalise), or Failed.

What tavrin adds to a format on top of the common dialect (nesting at '.',
references, the shape of HCL blocks) is applied to the oracle's reading
here, the same for every file; each such rule is named in differences.py."""

import base64
import configparser
import contextlib
import datetime
import io
import json
import math
import os
import re
import subprocess
import tomllib

import dotenv.main
import dotenv.parser
import hcl.api
import hcl.parser
import yaml

import differences
from keytree import ENV, ROOT, Failed, normalise

HERE = ROOT / "tests" / "diff"


def decode(data):
    return data.decode("utf-8")


# --- JSON -------------------------------------------------------------------


def json_tree(data):
    try:
        tree = json.loads(decode(data))
    except (ValueError, RecursionError) as e:
        return Failed(str(e))
    if tree is None:
        return {}
    if not isinstance(tree, dict):
        return Failed("the top level is not an object")
    return normalise(tree)


# --- TOML -------------------------------------------------------------------


def toml_time_text(t):
    s = f"{t.hour:02}:{t.minute:02}:{t.second:02}"
    if t.microsecond:
        s += f".{t.microsecond:06}".rstrip("0")
    return s


def toml_value(v):
    """tomllib's date and time objects as the text tavrin gives them."""
    if isinstance(v, dict):
        return {k: toml_value(x) for k, x in v.items()}
    if isinstance(v, list):
        return [toml_value(x) for x in v]
    if isinstance(v, datetime.datetime):
        s = v.date().isoformat() + "T" + toml_time_text(v.time())
        if v.tzinfo is not None:
            off = v.utcoffset()
            minutes = int(off.total_seconds()) // 60
            if minutes == 0:
                s += "Z"
            else:
                sign = "-" if minutes < 0 else "+"
                s += f"{sign}{abs(minutes) // 60:02}:{abs(minutes) % 60:02}"
        return s
    if isinstance(v, datetime.date):
        return v.isoformat()
    if isinstance(v, datetime.time):
        return toml_time_text(v)
    if isinstance(v, int) and not isinstance(v, bool):
        differences.toml_integer_range(v)
    return v


def toml_tree(data):
    try:
        return normalise(toml_value(tomllib.loads(decode(data))))
    except (ValueError, UnicodeDecodeError) as e:
        return Failed(str(e))


# --- YAML -------------------------------------------------------------------

# The core schema of YAML 1.2, written out from its table of tag resolution.
CORE_NULL = re.compile(r"~|null|Null|NULL|")
CORE_BOOL = {"true": True, "True": True, "TRUE": True, "false": False, "False": False, "FALSE": False}
CORE_INT10 = re.compile(r"[-+]?[0-9]+")
CORE_INT8 = re.compile(r"0o([0-7]+)")
CORE_INT16 = re.compile(r"0x([0-9a-fA-F]+)")
CORE_FLOAT = re.compile(r"[-+]?(\.[0-9]+|[0-9]+(\.[0-9]*)?)([eE][-+]?[0-9]+)?")
CORE_INF = re.compile(r"([-+]?)\.(inf|Inf|INF)")
CORE_NAN = re.compile(r"\.nan|\.NaN|\.NAN")

TAG = "tag:yaml.org,2002:"


class YamlError(Exception):
    pass


def core_int(s):
    if CORE_INT10.fullmatch(s):
        return int(s)
    if m := CORE_INT8.fullmatch(s):
        return int(m.group(1), 8)
    if m := CORE_INT16.fullmatch(s):
        return int(m.group(1), 16)
    return None


def core_float(s):
    if CORE_FLOAT.fullmatch(s):
        return float(s)
    if m := CORE_INF.fullmatch(s):
        return -math.inf if m.group(1) == "-" else math.inf
    if CORE_NAN.fullmatch(s):
        return math.nan
    return None


def core_plain(s):
    if CORE_NULL.fullmatch(s):
        return None
    if s in CORE_BOOL:
        return CORE_BOOL[s]
    if (i := core_int(s)) is not None:
        return i
    if (f := core_float(s)) is not None:
        return f
    return s


def tagged(tag, s):
    if not tag.startswith(TAG):
        return s  # a tag of the document's own: the text as written
    kind = tag[len(TAG):]
    v = s
    if kind == "int":
        v = core_int(s)
    elif kind == "float":
        v = core_float(s)
        if v is None and (i := core_int(s)) is not None:
            v = float(i)
    elif kind == "bool":
        v = CORE_BOOL.get(s)
    elif kind == "null":
        if not CORE_NULL.fullmatch(s):
            raise YamlError(f"cannot read {s!r} as !!null")
        return None
    elif kind == "binary":
        try:
            return base64.b64decode("".join(s.split()), validate=True).decode("utf-8", "replace")
        except ValueError:
            v = None
    if v is None:
        raise YamlError(f"cannot read {s!r} as !!{kind}")
    return v


class YamlComposer:
    """Builds the first document's tree from the parser's events."""

    def __init__(self, events):
        self.events = events
        self.i = 0
        self.anchors = {}

    def next(self):
        e = self.events[self.i]
        self.i += 1
        return e

    def node(self):
        e = self.next()
        if isinstance(e, yaml.AliasEvent):
            if e.anchor not in self.anchors:
                raise YamlError(f"unknown anchor {e.anchor}")
            return self.anchors[e.anchor]
        if isinstance(e, yaml.ScalarEvent):
            if e.tag is None and e.style is None:
                v = core_plain(e.value)
            elif e.tag is None or e.tag == "!":
                v = e.value
            else:
                v = tagged(e.tag, e.value)
            node = ("scalar", e, v)
        elif isinstance(e, yaml.SequenceStartEvent):
            items = []
            while not isinstance(self.events[self.i], yaml.SequenceEndEvent):
                items.append(self.node())
            self.next()
            node = ("seq", e, items)
        elif isinstance(e, yaml.MappingStartEvent):
            pairs = []
            while not isinstance(self.events[self.i], yaml.MappingEndEvent):
                k = self.node()
                pairs.append((k, self.node()))
            self.next()
            node = ("map", e, pairs)
        else:
            raise YamlError(f"unexpected {e}")
        if e.anchor:
            self.anchors[e.anchor] = node
        return node


def yaml_value(node):
    kind, event, v = node
    if kind == "scalar":
        return v
    if kind == "seq":
        return [yaml_value(n) for n in v]
    own, merges = {}, []
    for k, val in v:
        kkind, kevent, kv = k
        if kkind == "scalar" and kevent.value == "<<" and (
                (kevent.tag is None and kevent.style is None) or kevent.tag == TAG + "merge"):
            merges.extend(val[2] if val[0] == "seq" else [val])
            continue
        if kkind != "scalar":
            raise YamlError("a mapping key must be a single value")
        name = differences.yaml_key_text(kevent, kv)
        if name in own:
            raise YamlError(f"mapping key {name!r} already defined")
        own[name] = yaml_value(val)
    for m in merges:
        if m[0] != "map":
            raise YamlError("a merge key needs a mapping or a list of mappings")
        for k, val in yaml_value(m).items():
            own.setdefault(k, val)
    return own


def yaml_tree(data):
    try:
        events = list(yaml.parse(decode(data), Loader=yaml.SafeLoader))
        starts = [i for i, e in enumerate(events) if isinstance(e, yaml.DocumentStartEvent)]
        if not starts:
            return {}
        composer = YamlComposer(events)
        composer.i = starts[0] + 1
        root = composer.node()
        if root[0] == "scalar" and root[2] is None:
            return {}
        if root[0] != "map":
            return Failed("the top level is not a mapping")
        return normalise(yaml_value(root))
    except (yaml.YAMLError, YamlError, UnicodeDecodeError, RecursionError) as e:
        return Failed(str(e))


# --- HCL --------------------------------------------------------------------


HCL_PARSER = None  # building pyhcl's parser tables is its slow part: once


def hcl_tree(data):
    global HCL_PARSER
    if HCL_PARSER is None:
        HCL_PARSER = hcl.parser.HclParser()
    try:
        text = decode(data)
        # As hcl.loads does it: text that opens with '{' is JSON.
        tree = HCL_PARSER.parse(text) if hcl.api.isHcl(text) else json.loads(text)
    except Exception as e:  # pyhcl raises assorted errors on malformed text
        return Failed(f"{type(e).__name__}: {e}")
    if not isinstance(tree, dict):
        return Failed("the top level is not an object")
    return differences.hcl_shape(normalise(tree))


def hcl_keytree(tree):
    """keytree's HCL tree in the same shape."""
    return differences.hcl_shape(tree)


# --- INI --------------------------------------------------------------------


def ini_tree(data):
    try:
        text = data.decode("utf-8-sig")
        raw = configparser.ConfigParser(
            interpolation=None, strict=False, inline_comment_prefixes=(";", "#"),
            empty_lines_in_values=False)
        raw.optionxform = str
        # Line ends as a file opened in text mode reads them: \r, \n or \r\n.
        raw.read_file(io.StringIO("[DEFAULT]\n" + text, newline=None))
        parser = configparser.ConfigParser(strict=False)
        parser.optionxform = str
        cleaned = {"DEFAULT": {k: differences.ini_unquote(v) for k, v in raw.defaults().items()}}
        sections = list(raw._sections)  # in the order they first appear
        for name in sections:
            cleaned[name] = {k: differences.ini_unquote(v) for k, v in raw._sections[name].items()}
        parser.read_dict(cleaned)
        values = {"DEFAULT": {k: parser.get("DEFAULT", k) for k in parser.defaults()}}
        for name in sections:
            values[name] = {k: parser.get(name, k) for k in raw._sections[name]}
    except (configparser.Error, ValueError, UnicodeDecodeError) as e:
        return Failed(str(e))
    declared = bool(values["DEFAULT"]) or re.search(r"(?m)^\s*\[DEFAULT\]", text) is not None
    order = (["DEFAULT"] if declared else []) + sections
    return normalise(differences.ini_nest(order, values))


# --- properties ---------------------------------------------------------------


def start_properties(paths):
    """Starts the platform's Properties over many files at once (one start of
    the JVM, which takes a while: it runs beside keytree); properties_trees
    collects the answers."""
    return subprocess.Popen(["java", str(HERE / "PropertiesTree.java"), *map(str, paths)],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE), len(paths)


def properties_trees(started):
    """Each file's reading in keytree's shape, or Failed."""
    proc, count = started
    stdout, stderr = proc.communicate(timeout=300)
    if proc.returncode != 0:
        raise AssertionError(f"PropertiesTree.java: status {proc.returncode}: {stderr!r}")
    out = []
    for line in stdout.decode("ascii").splitlines():
        got = json.loads(line)
        if isinstance(got, dict):
            out.append(Failed(got["error"]))
            continue
        try:
            out.append(normalise(differences.properties_nest(dict(got), ENV)))
        except differences.DialectError as e:
            out.append(Failed(str(e)))
    assert len(out) == count
    return out


# --- dotenv -------------------------------------------------------------------


@contextlib.contextmanager
def environment(env):
    saved = dict(os.environ)
    os.environ.clear()
    os.environ.update(env)
    try:
        yield
    finally:
        os.environ.clear()
        os.environ.update(saved)


def dotenv_tree(data):
    try:
        bindings = list(dotenv.parser.parse_stream(io.StringIO(decode(data), newline="")))
    except UnicodeDecodeError as e:
        return Failed(str(e))
    if any(b.error for b in bindings):
        return Failed("a line could not be read")
    pairs = [(b.key, b.value) for b in bindings if b.key is not None]
    if any(v is None for _, v in pairs):
        return Failed("a key without a value")
    with environment(ENV):
        values = differences.dotenv_resolve(pairs)
    return normalise(values)


ORACLES = {
    "json": json_tree,
    "toml": toml_tree,
    "yaml": yaml_tree,
    "hcl": hcl_tree,
    "ini": ini_tree,
    "dotenv": dotenv_tree,
}
