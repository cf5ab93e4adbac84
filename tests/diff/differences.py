"""The one place for every way tavrin's reading of a format differs, on
purpose or not yet mended, from the independent reading it is compared with.

RULES: what tavrin adds to or settles in a format, applied to the oracle's
reading of every file (the functions below, used by oracles.py).

ACCEPTED: single cases where both readings differ by design; the test checks
that tavrin gives exactly the outcome recorded here (a tree, or ERROR).

PENDING: faults of tavrin's being mended elsewhere. Their cases fail today
and are marked xfail(strict=True): once a fix lands the case passes, the
strict mark turns that into a failure, and the entry here is removed."""

import dotenv.main

from keytree import INT64_MAX, INT64_MIN, lower_ascii

ERROR = "error"


class DialectError(Exception):
    pass


# --- RULES ---------------------------------------------------------------------

# Every format (keytree.normalise): keys are lower-cased as the reader does it,
# and of keys that differ only in case the one last in byte order stands;
# integers beyond 64 bits compare as floats; infinities and NaN compare as
# null, which is how keytree's JSON output shows them.

# JSON: a configuration is an object. Another top-level value is refused,
# null reads as an empty tree (oracles.json_tree; test_json_suite.py judges
# the JSON parsing test suite's texts the same way).

# TOML: integers must fit in 64 bits, and TOML says a reader that cannot keep
# one losslessly must refuse it; tomllib keeps any size, so the oracle refuses
# them here. Dates and times compare as tavrin's text for them (RFC 3339 with
# 'T', seconds always, the fraction without trailing zeros, 'Z' for +00:00).
def toml_integer_range(v):
    if not INT64_MIN <= v <= INT64_MAX:
        raise ValueError(f"integer {v} does not fit in 64 bits")


# YAML: the core schema (oracles.core_plain, written out independently of
# tavrin's). A key is its text as written, and a plain null key (`~`, `null`,
# empty) is the empty name, so `1:` and `"1":` are the same key, a duplicate.
# Keys of a mapping are unique (YAML requires it; PyYAML lets the last one
# win). Only the first document counts, but the whole stream must parse.
# `<<` merges: the mapping's own keys win, then the first mapping listed.
def yaml_key_text(event, value):
    if event.tag is None and event.style is None and value is None:
        return ""
    return event.value


# HCL: tavrin gives every block and object value as a list of tables
# (appending repeated ones), pyhcl merges them into one table. Both sides are
# compared in a shape that forgets which: a non-empty list made only of tables
# is merged into one table, deeper tables merging, other values the last
# winning.
def hcl_shape(v):
    if isinstance(v, list):
        items = [hcl_shape(x) for x in v]
        if items and all(isinstance(x, dict) for x in items):
            merged = {}
            for x in items:
                _deep_merge(merged, x)
            return merged
        return items
    if isinstance(v, dict):
        return {k: hcl_shape(x) for k, x in v.items()}
    return v


def _deep_merge(into, other):
    for k, v in other.items():
        if isinstance(into.get(k), dict) and isinstance(v, dict):
            _deep_merge(into[k], v)
        else:
            into[k] = v


# INI, over configparser: keys before the first header belong to DEFAULT
# (configparser refuses them); a value wholly in double or single quotes loses
# them before `%(name)s` references are resolved; `;` and `#` after white
# space begin a comment; a key given twice, or a section, keeps the last.
# Section names nest at '.', lower-cased part by part; a subsection wins over
# a key of its name; DEFAULT's keys are not copied into every section.
def ini_unquote(v):
    v = v.strip()
    if len(v) >= 2 and v[0] in "\"'" and v[-1] == v[0]:
        return v[1:-1]
    return v


def ini_nest(order, values):
    root = {}

    def table(name):
        t = root
        for part in name.split("."):
            part = lower_ascii(part)
            if not isinstance(t.get(part), dict):
                t[part] = {}
            t = t[part]
        return t

    for name in order:
        table(name)
    for name in order:
        t = table(name)
        for k, v in values[name].items():
            if not isinstance(t.get(k), dict):
                t[k] = v
    return root


# Properties, over the platform's Properties: `${name}` takes the value of key
# `name` (itself substituted), else the environment variable, else nothing;
# circular, unclosed, empty or nested references, chains of more than 32
# references and expanded values over 4 MiB (the text around the references
# included) are refused. Keys nest at '.', lower-cased part by part; a key that is also
# the leading part of longer keys gives way to them; of keys that differ only
# in case the one last in byte order stands.
def properties_nest(raw, env):
    resolved, depth = {}, {}

    def resolve(key, chain):
        if key in resolved:
            return resolved[key]
        if key in chain:
            raise DialectError("circular reference")
        if len(chain) > 32:
            raise DialectError("references nested too deep")
        value, out, i, levels = raw[key], [], 0, 0
        while True:
            at = value.find("${", i)
            if at < 0:
                out.append(value[i:])
                break
            out.append(value[i:at])
            end = value.find("}", at + 2)
            if end < 0:
                raise DialectError("'${' without a closing '}'")
            name = value[at + 2:end]
            if not name or "$" in name or "{" in name:
                raise DialectError("malformed reference")
            if name in raw:
                out.append(resolve(name, chain + [key]))
                levels = max(levels, depth[name] + 1)
            else:
                out.append(env.get(name, ""))
            i = end + 1
        if levels > 32:
            raise DialectError("references nested too deep")
        depth[key] = levels
        resolved[key] = "".join(out)
        if "${" in value and len(resolved[key].encode("utf-8", "surrogatepass")) > 4 << 20:
            raise DialectError("an expanded value over 4 MiB")
        return resolved[key]

    for key in raw:
        resolve(key, [])
    root = {}
    for key in sorted(resolved, key=lambda k: k.encode("utf-8", "surrogatepass")):
        parts = [lower_ascii(p) for p in key.split(".")]
        t = root
        for p in parts[:-1]:
            if not isinstance(t.get(p), dict):
                t[p] = {}
            t = t[p]
        if not isinstance(t.get(parts[-1]), dict):
            t[parts[-1]] = resolved[key]
    return root


# dotenv, over python-dotenv: `${NAME}` looks in the environment first, then
# at the keys given before it (python-dotenv's override=False order;
# dotenv_values itself puts the file first).
def dotenv_resolve(pairs):
    return dict(dotenv.main.resolve_variables(pairs, override=False))


# --- ACCEPTED and PENDING --------------------------------------------------------
# Case names are those of corpus.py; filled in below.

ACCEPTED = {
    # JSON
    "json-bom": ("a leading UTF-8 byte-order mark is skipped (JSON allows a reader to ignore it; "
                 "Python's json refuses it)", {"a": 1}),
    "json-lone-surrogate": ("an unpaired \\uD800 is refused: it has no UTF-8 form, and JSON leaves "
                            "its reading open; Python keeps it in the string", ERROR),
    "json-huge-exponent": ("a number beyond a double's range is refused; Python reads infinity and "
                           "JSON leaves the limit to the reader", ERROR),
    # YAML
    "yaml-tab-before-comment": ("a tab is separating white space before a comment and after a value "
                                "in YAML 1.2; PyYAML, a YAML 1.1 reader, refuses it", {"a": 1, "b": "x"}),
    "yaml-comment-glued": ("a '#' glued to a quoted scalar starts no comment and is refused, as YAML "
                           "1.2 says; PyYAML reads it as a comment", ERROR),
    # NEL, LS and PS are characters in YAML 1.2; PyYAML, a YAML 1.1 reader,
    # takes them for line breaks.
    "yaml-nel-double-quoted": ("NEL in a quoted scalar is a character", {"a": "x\x85y"}),
    "yaml-nel-plain": ("NEL in a plain scalar is a character", {"a": "x\x85y"}),
    "yaml-nel-in-comment": ("a comment runs to the end of the line, past a NEL", {"a": 1}),
    "yaml-ps-no-line-break": ("after PS the text goes on on the same line, where `b:` is a "
                              "mapping inside a plain scalar: an error", ERROR),
    "yaml-nel-path-and-comment": ("the NEL stays in the path, and `dst` inside the comment is no "
                                  "key", {"i18n": {"src": "./no-such\x85in"}}),
    "yaml-flow-long-json-key": ("a key in a flow mapping has no length limit in YAML 1.2 (the 1024 "
                                "characters are for implicit keys of block mappings); PyYAML "
                                "refuses any key over 1024", {"k" * 1100: 1}),
    "yaml-alias-name-colon": ("YAML 1.2 takes ':' into an alias name: `*x:` names no anchor and "
                              "is followed by no ':', an error; PyYAML reads the alias *x as a key",
                              ERROR),
    # TOML
    "toml-bom": ("a leading UTF-8 byte-order mark is skipped; tomllib refuses it", {"a": 1}),
    "toml-nanoseconds": ("fractions of a second keep all their digits; tomllib's times stop at "
                         "microseconds", {"a": "1979-05-27T07:32:00.1234567Z"}),
    # HCL: where pyhcl falls short of HCL version 1
    "hcl-numbers": ("a leading 0 makes an integer octal, as in HCL version 1; pyhcl reads it as "
                    "decimal", {"a": 10, "b": -3, "c": 1.5, "d": 1000.0, "e": 31, "f": 15, "g": 0.025}),
    "hcl-strings": ("the escapes \\t, \\n and \\uXXXX are decoded, as in HCL version 1; pyhcl keeps "
                    "them as written", {"s": 'tab\tnl\nq"bs\\u\u00e9'}),
    "hcl-heredoc": ("a heredoc keeps its final line break and <<- takes away the common indentation, "
                    "as in HCL version 1; pyhcl does neither", {"h": "line\n", "k": "a\n  b\n"}),
    "hcl-heredoc-tab-and-spaces": ("<<- takes away only the blanks every line begins with, and a "
                                   "tab and four spaces share none; pyhcl strips each line and "
                                   "drops the final line break", {"a": "\tx\n    y\n"}),
    "hcl-bool-list": ("booleans in a list; pyhcl's grammar has none there", {"a": [True, False]}),
    "hcl-mixed-list": ("a number after a text in a list; pyhcl's grammar stumbles on it",
                       {"a": ["x", 1]}),
    "hcl-huge-exponent": ("a number beyond a double's range is refused, as in JSON and TOML; pyhcl "
                          "reads infinity", ERROR),
    "hcl-repeat-in-block": ("a key given twice inside a block keeps its last value, as at the top; "
                            "pyhcl makes a list of both there", {"b": {"x": 2}}),
    # INI: tavrin's dialect over configparser's
    "ini-percent-alone": ("a '%' that starts no reference is kept; configparser refuses it",
                          {"s": {"a": "50%"}}),
    "ini-missing-ref": ("a reference to no key is kept as written; configparser refuses it",
                        {"s": {"a": "%(nope)s"}}),
    "ini-self-ref": ("a key's reference to itself looks further out (enclosing sections, DEFAULT) "
                     "and is kept when nothing is found; configparser loops and gives up",
                     {"s": {"a": "%(a)s"}}),
    "ini-parent-ref": ("references see the keys of enclosing sections ([a] for [a.b]); configparser "
                       "knows only the section and DEFAULT", {"a": {"b": {"y": "1"}, "x": "1"}}),
    "ini-spaced-header": ("white space around a section name is not part of it; configparser keeps "
                          "it", {"s": {"a": "1"}}),
    "ini-header-text-after": ("text after a section header's ']' is an error; configparser ignores "
                              "it", ERROR),
    "ini-continuation": ("no continuation lines: an indented line is a line like any other; "
                         "configparser adds it to the value before", ERROR),
    "ini-indented-key": ("no continuation lines: an indented key line is a key",
                         {"s": {"a": "1", "b": "2"}}),
    "ini-empty-part": ("a section name with an empty part between dots is an error", ERROR),
    "ini-hash-in-quotes": ("a value wholly in quotes is text, comment signs included; configparser "
                           "knows no quotes and cuts it at the sign", {"s": {"a": "a #b", "b": "c ;d"}}),
    "ini-percent-escape": ("'%%' is no escape: it is kept as two signs; configparser reads one '%'",
                           {"s": {"a": "100%%"}}),
    "ini-missing-then-ref": ("a reference to no key ends the rounds, and the rest of the value "
                             "stays as written; configparser refuses the value",
                             {"s": {"a": "%(nope)s/%(b)s", "b": "x"}}),
    "ini-malformed-then-ref": ("a malformed reference is text, and the next one resolves; "
                               "configparser refuses the value", {"s": {"a": "%(b)d/x", "b": "x"}}),
    "ini-self-then-ref": ("a reference to the key itself, found nowhere further out, ends the "
                          "rounds like a reference to no key; configparser refuses the value",
                          {"s": {"a": "%(a)s/%(b)s", "b": "x"}}),
    "ini-circular-refs": ("circular references are replaced at most 99 times, what is left stays as "
                          "text; configparser refuses them", {"s": {"a": "%(a)s", "b": "%(b)s"}}),
    # properties
    "properties-bom": ("a leading UTF-8 byte-order mark is skipped; Properties keeps it in the "
                       "first key", {"a": "1"}),
    # dotenv: tavrin's dialect over python-dotenv's
    "dotenv-hash-glued": ("'#' ends an unquoted value wherever it stands; python-dotenv only after "
                          "white space", {"a": "a"}),
    "dotenv-tab-escape": ("in double quotes only \\n and \\r are escapes; a backslash before "
                          "another character is dropped", {"a": "xty"}),
    "dotenv-single-escape": ("single quotes hold raw text up to the next quote, backslashes "
                             "included; python-dotenv reads \\' there", ERROR),
    "dotenv-colon": ("`KEY: value` is read like `KEY=value`; python-dotenv refuses it", {"a": "1"}),
    "dotenv-bare-ref": ("$NAME without braces is a reference too", {"a": "1", "b": "1"}),
    "dotenv-default-ref": ("no ${NAME:-default} form: it is kept as written", {"a": "${B:-def}"}),
    "dotenv-lower-ref": ("reference names are upper-case letters, digits and '_'; ${a} is kept as "
                         "written", {"a": "1", "b": "${a}"}),
    "dotenv-unicode-key": ("keys are ASCII letters, digits, '_' and '.'", ERROR),
    "dotenv-dollar-escape": ("\\$ stands for a '$' that starts no reference", {"a": "$B"}),
    "dotenv-empty-then-comment": ("a comment after an empty value is a comment; python-dotenv takes "
                                  "it for the value", {"a": ""}),
}

PENDING = {
}
