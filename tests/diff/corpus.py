"""The corpus: hand-written files per format (realistic ones, the tricky
corners of each dialect, and the minimal inputs of known faults) and files
generated from a fixed seed, so every run reads the same files."""

import json
import random

import yaml

SEED = 20261216
GENERATED_PER_FORMAT = 40

# --- hand-written -------------------------------------------------------------


def ini_doubling():
    """[s] with k0 of 1 KiB and k1..k12 each twice the one before: k12 is
    4 MiB, the most an expanded value may hold."""
    return "[s]\nk0 = " + "x" * 1024 + "\n" + "".join(
        f"k{i} = %(k{i - 1})s%(k{i - 1})s\n" for i in range(1, 13))


def properties_doubling():
    return "k0 = " + "x" * 1024 + "\n" + "".join(
        f"k{i} = ${{k{i - 1}}}${{k{i - 1}}}\n" for i in range(1, 13))


HAND = {
    "json": {
        "cr-line-ends": '{"a":\r1}\r',
        "lone-surrogate": '{"a": "\\ud800"}',
        "huge-exponent": '{"a": 1e400, "b": -1e400, "c": 1e-400}',
        "nul-escape": '{"a": "x\\u0000y"}',

        "config": '{\n  "I18n": {\n    "Src": "./sample/i18n",\n    "Dst": "./build/i18n"\n  }\n}\n',
        "nested": '{"a": {"b": [1, 2.5, -0.0, 1e300, true, null, {"c": "d"}], "e": {}}}',
        "escapes": '{"s": "tab\\tnl\\nq\\"bs\\\\sl\\/u\\u00e9\\ud83d\\ude00"}',
        "duplicate-key": '{"a": 1, "a": 2}',
        "case-keys": '{"Key": 1, "key": 2, "KEY": {"X": 3}}',
        "big-ints": '{"max": 9223372036854775807, "min": -9223372036854775808, '
                    '"over": 9223372036854775808, "under": -9223372036854775809}',
        "null-top": "null",
        "array-top": "[1]",
        "empty": "",
        "bom": "\ufeff{\"a\": 1}",
        "trailing-comma": '{"a": 1,}',
        "comment": '{"a": 1} // c',
        "two-values": '{"a": 1} {"b": 2}',
        "nul-in-string": '{"src": "/tmp/s\\u0000/x"}',
    },
    "yaml": {
        "explicit-key": "? a\n: b\n? c\n",
        "flow-trailing-comma": "a: [1, 2, ]\nb: {c: 1, }\n",
        "directive": "%YAML 1.2\n---\na: 1\n",
        "nested-plain-colon": "a: b: c\n",
        "dash-after-key": "a: - 1\n",
        "unknown-alias": "a: *x\n",
        "timestamp-tag": "a: !!timestamp 2001-12-14\nb: 2001-12-14\n",
        "tab-before-comment": "a: 1\t# c\nb: x\t\n",
        "quoted-keys": "'a b': 1\n\"c\\td\": 2\n",
        "anchor-on-key": "&k a: 1\nb: *k\n",
        "long-key": "k" * 1100 + ": 1\n",
        "indented-sequence": "a:\n- 1\n- 2\nb:\n  - x\n",
        "literal-indicators": "a: |-2\n    x\n   y\nb: >-\n  folded\n  text\n\n",
        "plain-special": "a: -1\nb: - x\nc: ? y\n",
        "comment-glued": "a: x#y\nb: 'q'#c\n",
        "big-ints": "a: 9223372036854775807\nb: 9223372036854775808\nc: 0x7FFFFFFFFFFFFFFF\nd: 0o777777777777777777777\n",
        "quoted-trailing-empty-lines": 'a: "x\n\n\n  "\nb: \'y\n\n\n  \'\n',
        "leading-comma": ",a: 1\n",
        "binary-bad": "a: !!binary aGVsbG8#=\n",
        "escapes-more": 'a: "\\x41\\u00e9\\U0001F600\\0\\a\\e\\L\\P"\n',

        "config": "i18n:\n  src: ./sample/i18n   # source\n  dst: ./build/i18n\n",
        "core-schema": "a: [~, null, Null, NULL, true, True, FALSE, 0o17, 0x1F, -12, +5, 1.5, .5, 1., "
                       "1e3, -.inf, .NaN, yes, no, on, 0b11, 1_000, 012, 'true', \"1\"]\n",
        "tags": "a: !!str 12\nb: !!int \"7\"\nc: !!float 3\nd: !custom x\ne: ! 12\nf: !!binary aGVsbG8=\n",
        "anchors": "base: &b {x: 1, y: 2}\nuse:\n  <<: *b\n  y: 3\nlist: [*b, *b]\n",
        "merge-list": "a: &a {k: 1}\nb: &b {k: 2, j: 2}\nc:\n  <<: [*a, *b]\n",
        "block-scalars": "lit: |\n  one\n  two\nfold: >\n  one\n  two\n\n  three\nstrip: |-\n  x\n"
                         "keep: |+\n  x\n\nind: |2\n    indented\n",
        "flow": "{a: 1, b: [x, {c: d}], 'e f': \"g\"}\n",
        "quoted": "a: 'it''s'\nb: \"tab\\there\\u00e9\\x41\"\nc: \"multi\n  line\"\nd: 'fold\n\n  x'\n",
        "plain-multiline": "a: one\n  two\n   three\nb: x # c\n",
        "documents": "---\na: 1\n...\n---\nb: 2\n",
        "empty": "",
        "comments-only": "# nothing\n\n",
        "null-top": "~\n",
        "list-top": "- a\n- b\n",
        "scalar-top": "just text\n",
        "duplicate-key": "a: 1\na: 2\n",
        "null-key": "~: 1\nb: 2\n",
        "complex-key": "? [a]\n: 1\n",
        "tab-indent": "a:\n\tb: 1\n",
        "bad-indent": "a:\n  b: 1\n c: 2\n",
        "crlf": "a: 1\r\nb:\r\n  c: x\r\n",
        "unicode": "ключ: значение\n日本: 語\nemoji: 😀\n",
        "bom": "\ufeffa: 1\n",
        # The minimal inputs of faults known in tavrin's YAML reading.
        "unclosed-double-quote": 'i18n:\n  src: "./in\n  dst: ./out\n',
        "unclosed-single-quote": "i18n:\n  src: './in\n  dst: ./out\n",
        "last-line-no-colon": "i18n:\n  src: ./in\n  dst ./out\n",
        "bad-second-document": "a: 1\n---\n: : [\n",
        "trailing-garbage": '{"a": 1} x',
        "two-flow-mappings": '{"a": 1} {"b": 2}',
        "folded-keep": "e: >+\n  h\n\n",
        "escape-nbsp": 'e: "\\_"\n',
        "escape-nel": 'e: "\\N"\n',
        "surrogate-pair": 'e: "\\ud83d\\ude00"\n',
        "cr-line-ends": "a: 1\rb: 2\r",
        # NEL, LS and PS are characters in YAML 1.2, not line breaks.
        "nel-double-quoted": 'a: "x\x85y"\n',
        "nel-plain": "a: x\x85y\n",
        "nel-in-comment": "a: 1 # c\x85b: 2\n",
        "ps-no-line-break": "a: 1\u2029b: 2\n",
        "nel-path-and-comment": 'i18n:\n  src: "./no-such\x85in"  # \x85  dst: x\n',
        "alias-name-colon": "k: &x v\n*x: w\n",
        "flow-long-json-key": '{"' + "k" * 1100 + '": 1}\n',
    },
    "toml": {
        "nanoseconds": "a = 1979-05-27T07:32:00.1234567Z\n",
        "no-seconds": "a = 1979-05-27T07:32Z\n",
        "hex-escape": 'a = "\\x41"\n',
        "bad-numbers": "a = 01\n",
        "float-forms": "a = 1e1_0\nb = +inf\nc = -nan\nd = 3.14_15\ne = 1E2\n",
        "dot-spaces": "a . b = 1\n\"\" = 2\n",
        "header-again": "[a]\n[a.b]\n[a]\n",
        "inline-then-header": "a = {b = 1}\n[a.c]\nd = 1\n",
        "dotted-then-header": "a.b = 1\n[a]\nc = 2\n",
        "array-then-table": "[[a]]\n[a]\n",
        "array-trailing-comma": "a = [1, 2,]\n",
        "inline-trailing-comma": "a = {b = 1,}\n",
        "control-char": 'a = "x\x7fy"\n',
        "tab-in-string": 'a = "x\ty"\n',
        "cr-line-ends": "a = 1\rb = 2\r",
        "ml-backslash": 'a = """\\\n   x \\\n  y"""\n',

        "config": '[i18n]\nsrc = "./sample/i18n"\ndst = "./build/i18n"\n',
        "types": 'i = 1_000\nh = 0xDEAD_beef\no = 0o755\nb = 0b1010\nf = 6.626e-34\nf2 = -0.0\n'
                 'inf1 = -inf\nnan1 = nan\nt = true\ns = "\\u00e9\\U0001F600\\t"\nl = \'C:\\path\'\n',
        "dates": "a = 1979-05-27T07:32:00Z\nb = 1979-05-27T00:32:00.999999-07:00\nc = 1979-05-27 07:32:00\n"
                 "d = 1979-05-27\ne = 07:32:00\nf = 00:32:00.5\n",
        "tables": '[a.b]\nc = 1\n[a]\nd = 2\n[[e]]\nf = 1\n[[e]]\nf = 2\n[e.g]\nh = 3\n',
        "dotted": 'a.b.c = 1\na.d = 2\n"q.k" = 3\n\'lit key\' = 4\n',
        "inline": 'p = { x = 1, y = { z = [1, 2] } }\narr = [[1, 2], ["a"], [{ k = 1 }]]\n',
        "multiline": 's = """\nfirst\\\n   second\n"""\nl = \'\'\'\n raw\\n \'\'\'\nq = """a""b"""\n',
        "max-int": "a = 9223372036854775807\nb = -9223372036854775808\n",
        "int-overflow": "a = 9223372036854775808\n",
        "redefine": "a = 1\na = 2\n",
        "table-twice": "[a]\nx = 1\n[a]\ny = 2\n",
        "bad-date": "a = 1979-02-30\n",
        "unicode-key": '"ключ" = "значение"\n',
        "bom": "\ufeffa = 1\n",
        "crlf": "a = 1\r\n[b]\r\nc = 'x'\r\n",
        "six-closing-quotes": "a = '''x''''''\n",
        "many-floats": "a = [" + ", ".join(["1.5"] * 4001) + "]\n",
        "leap-second": "a = 1990-12-31T23:59:60Z\n",
    },
    "hcl": {
        "escaped-quotes-in-interpolation": 'i = "${lookup(a, \\"b\\")}"\n',
        "heredoc": 'h = <<EOF\nline\nEOF\nk = <<-EOT\n    a\n      b\n    EOT\n',
        "bool-list": 'a = [true, false]\n',
        "mixed-list": 'a = ["x", 1]\n',
        "trailing-comma": 'a = [1, 2,]\nb = { c = 1, d = 2 }\n',
        "multiline-list": 'a = [\n  "x",\n  "y",\n]\n',
        "same-line": 'a = 1 b = 2\n',
        "block-and-value": 'a { b = 1 }\na = 1\n',
        "quoted-key": '"quoted.key" = 1\n"x y" { z = 1 }\n',
        "dotted-block": 'a.b { c = 1 }\n',
        "unicode-ident": 'ключ = 1\n',
        "empty": '',
        "exponents": 'a = 1e+5\nb = -1.5e-3\nc = 1E2\n',
        "bad-exponent": 'a = 0.5e\n',
        "nested-comment": '/* a /* b */ c = 1\n',
        "repeat-in-block": 'b {\n  x = 1\n  x = 2\n}\n',
        "cr-line-ends": "a = 1\rb = 2\r",

        "config": 'i18n {\n  src = "./sample/i18n"\n  dst = "./build/i18n"\n}\n',
        "dotted": 'I18N.Src = "/s"\ni18n.dst = "/d"\n',
        "blocks": 'service "web" "main" {\n  port = 8080\n  tags = ["a", "b"]\n}\nservice "db" {\n  port = 5432\n}\n',
        "objects": 'tags = { Team = "x", "quoted key" = 1 }\nnested = { a = { b = 1.5 } }\n',
        "numbers": 'a = 10\nb = -3\nc = 1.5\nd = 1e3\ne = 0x1F\nf = 017\ng = 2.5e-2\n',
        "strings": 's = "tab\\tnl\\nq\\"bs\\\\u\\u00e9"\n',
        "interpolation": 'i = "${var.x} and \\"${lookup(a, "b")}\\""\nu = "日本語"\n',
        "comments": '# a\n// b\n/* c\n d */\na = 1 # e\nb = 2 // f\n',
        "repeat": 'a = 1\na = 2\nb { x = 1 }\nb { y = 2 }\n',
        "list-of-objects": 'l = [{ a = 1 }, { b = 2 }]\n',
        "empty-block": 'a {}\nb = {}\n',
        "bad-value": 'a {\n  b = \n}\n',
        "unclosed": 'a { b = 1\n',
        "json-text": '{"i18n.src": "./in"}',
        "nbsp-after-key": 'i18n.src\u00a0= "x"\n',
        "json-octal-hex": '{"a": 010, "b": 0x10}',
        "json-src-octal": '{"i18n.src": 0755}',
        "json-block-comment": '{"a": 1 /* c */}',
        "heredoc-tab-and-spaces": "a = <<-EOF\n\tx\n    y\n\tEOF\n",
        "heredoc-close-blanks": "a = <<EOF\nx\nEOF  \n",
        "tiny-exponent": 'a = 1e-400\nb = -1e-400\nc = 2e-324\n',
        "json-tiny-exponent": '{"a": 1e-400, "b": -1e-400}',
        "huge-exponent": 'a = 1e400\n',
    },
    "ini": {
        "comment-at-value-start": "[s]\na = ; c\nb = # c\n",
        "percent-escape": "[s]\na = 100%%\n",
        "percent-alone": "[s]\na = 50%\n",
        "missing-ref": "[s]\na = %(nope)s\n",
        "self-ref": "[s]\na = %(a)s\n",
        "parent-ref": "[a]\nx = 1\n[a.b]\ny = %(x)s\n",
        "spaced-header": "[ s ]\na = 1\n",
        "header-text-after": "[s] x\na = 1\n",
        "header-comment-after": "[s] ; c\na = 1\n",
        "continuation": "[s]\na = 1\n  2\n",
        "indented-key": "[s]\na = 1\n  b = 2\n",
        "empty-key": "[s]\n= x\n",
        "key-spaces": "[s]\nmy key = v w \n",
        "double-separator": "[s]\na = b = c\nd: e: f\n",
        "lower-default": "[default]\na = 1\n",
        "empty-part": "[a..b]\nc = 1\n",
        "circular-refs": "[s]\na = %(b)s\nb = %(a)s\n",
        "hash-in-quotes": "[s]\na = \"a #b\"\nb = 'c ;d'\n",
        "cr-line-ends": "[s]\ra = 1\rb = 2\r",

        "config": "[i18n]\nsrc = ./sample/i18n\ndst = ./build/i18n\n",
        "defaults": "root = /srv\n[i18n]\nsrc = %(root)s/in\ndst: %(root)s/out\n",
        "default-header": "[DEFAULT]\nbase = /b\n[a]\nx = %(base)s/x\n",
        "nested-sections": "[a.b]\nx = 1\n[a]\ny = 2\n[A.c]\nz = 3\n",
        "subsection-wins": "[a]\nb = text\n[a.b]\nc = 1\n",
        "comments": "; one\n# two\n[s]\na = 1 ; c\nb = 2 # c\nc = x;y\nd = x#y\n",
        "quotes": "[s]\na = \"quoted\"\nb = 'single'\nc = \"not' \nd = \"a\" \"b\"\n",
        "refs-forward": "[s]\na = %(b)s!\nb = %(c)s\nc = end\n",
        "colon-in-value": "[s]\nurl = http://host:80/x\nk: v=w\n",
        "repeat": "[s]\na = 1\na = 2\n[s]\nb = 3\n",
        "empty-value": "[s]\na =\nb = \"\"\n",
        "no-separator": "[s]\njust a line\n",
        "unclosed-header": "[s\n",
        "bom": "\ufeff[s]\na = 1\n",
        "crlf": "[s]\r\na = 1\r\n",
        "quoted-then-comment": '[s]\nsrc = "C:\\data\\i18n" ; comment\n',
        "missing-then-ref": "[s]\na = %(nope)s/%(b)s\nb = x\n",
        "malformed-then-ref": "[s]\na = %(b)d/%(b)s\nb = x\n",
        "self-then-ref": "[s]\na = %(a)s/%(b)s\nb = x\n",
        "cap-after-ref": ini_doubling() + "src = %(k12)sy\n",
    },
    "properties": {
        "short-unicode": "a=\\u12\n",
        "escaped-key": "\\u0041bc=1\nk\\ ey=2\n",
        "trailing-backslash-escaped": "a = b \\\\\nc=d\n",
        "continuation-at-end": "a=1\\\n",
        "separator-runs": "a:=b\nc =: d\ne  f\n",
        "hash-after-continuation": "a=1\\\n# x\n",
        "vertical-tab": "a\x0b=1\n",
        "key-empty-parts": "a.=1\n.b=2\nc..d=3\n",
        "ref-errors": "a=${b\n",
        "ref-empty": "a=${}\n",
        "ref-cycle": "a=${b}\nb=${a}\n",
        "ref-nested-name": "a=${${b}}\nb=c\n",
        "lone-backslash-then-blank": "a=1\n\\\n \nb=2\n",

        "config": "i18n.src=./sample/i18n\ni18n.dst=./build/i18n\n",
        "separators": "a=1\nb: 2\nc 3\nd  =  4\ne\\=f=5\ng\\:h:6\ni\\ j 7\nempty\n",
        "escapes": "a=\\t\\n\\r\\f\\u00e9\\\\\\x\nb=\\ lead\nc=trail\\ \n",
        "continuation": "a=one \\\n    two \\\n  three\nb=x\\\\\nc=y\n",
        "comments": "# c\n! c\n  # indented\na=1 # not a comment\n",
        "refs": "base=/srv\ni18n.src=${base}/in\ni18n.dst=${I18N.SRC}/../out\nhome=${DIFF_HOME}\nnone=${NO_SUCH}x\n",
        "case-keys": "I18N.SRC=a\ni18n.dst=b\nA=1\na.b=2\n",
        "unicode": "ключ=значение\nemoji=😀\nesc=\\ud83d\\ude00\n",
        "bad-unicode": "a=\\u00zz\n",
        "cr-only": "a=1\rb=2\r",
        "crlf": "a=1\r\nb=2\\\r\n  3\r\n",
        "bom": "\ufeffa=1\n",
        "continued-separator": "i18n.src \\\n    = ./in\n",
        "continuation-into-comment": "a=1\n\\\n# comment\nb=2\n",
        "cap-after-ref": properties_doubling() + "src = ${k12}y\n",
        "cap-before-ref": properties_doubling() + "src = y${k12}\n",
        "chain-32": "".join(f"k{i}=${{k{i + 1}}}\n" for i in range(32)) + "k32=end\n",
        "chain-33": "".join(f"k{i}=${{k{i + 1}}}\n" for i in range(33)) + "k33=end\n",
    },
    "dotenv": {
        "hash-glued": "A=a#b\n",
        "tab-escape": "A=\"x\\ty\"\n",
        "single-escape": "A='it\\'s'\n",
        "colon": "A: 1\n",
        "bare-ref": "A=1\nB=$A\n",
        "default-ref": "A=${B:-def}\n",
        "lower-ref": "a=1\nB=${a}\n",
        "spaces": "  A = b c  \n",
        "after-quote": "A=\"a\" b\n",
        "unicode-key": "КЛЮЧ=1\n",
        "dollar-escape": "A=\\$B\n",
        "export-only": "export\n",
        "no-value": "A\n",
        "env-shadow": "DIFF_HOME=x\nB=${DIFF_HOME}\n",
        "empty-then-comment": "A= # c\n",
        "cr-line-ends": "A=1\rB=2\r",

        "config": "I18N.SRC=./sample/i18n\nI18N.DST=./build/i18n\n",
        "quotes": "A='single $X'\nB=\"double \\\"q\\\" \\n\"\nC=plain value\n",
        "export": "export A=1\nexport B = 2\n",
        "comments": "# c\nA=1 # c\nB=\"x\" # c\n\n",
        "refs": "A=/srv\nB=${A}/in\nC=\"${A}\"\nD=${DIFF_HOME}\nE=${NOPE}x\n",
        "multiline": "A=\"one\ntwo\"\nB=x\n",
        "empty": "A=\nB=''\nC=\"\"\n",
        "repeat": "A=1\nA=2\nB=${A}\n",
        "unclosed": "A=\"open\n\n",
        "crlf": "A=1\r\nB=\"x\"\r\n",
    },
}


# --- generated ------------------------------------------------------------------

KEYS = ["src", "dst", "I18n", "name", "Port", "timeout_ms", "log-level", "db", "Cache", "x1",
        "path", "user", "tags", "mode", "Region", "retries", "host", "a", "b", "Z9"]
WORDS = ["./in", "./out", "/srv/app/i18n", "hello world", "C:\\data\\i18n", "a=b", "x: y", "semi;colon",
         "it's", "say \"hi\"", "ünïcødé", "日本語", "😀 emoji", "", "100 items", "yes", "no", "on",
         "1.0", "0x1F", "~", "null", "true", "back\\slash", "tab\there", "two\nlines", "#hash",
         " lead", "trail ", "UPPER", "mixed-Case_word", "ø"]
# Texts that mean something to one syntax or another, for the formats whose
# readers on both sides take any text (JSON, YAML, TOML, properties).
TRICKY = ["a: b", "- x", "[x]", "{y}", "&a", "*b", "!t", "%x", "@x", "`x", "'", '"', "key: value # c",
          "\\", "\ufeffbom", "\x07bell", "\x1besc", "\n\nlead", " ", "\t", "?", ":", "-", "--- x", "... y",
          "#", "a #b", "a# b", "0o17", ".5", "1e3", "+1", "-.inf", ".NaN", "1_000", "012", "2001-12-14", "=",
          "<<", "y", "n", "Yes", "off", "~x", "null ", "long " * 30, "${x}", "$X", "%(a)s", "a\\nb",
          "\\u0041", "😀" * 3, "\r", "a\rb", "a\r\nb", "x\x00y", "\x7f"]


def gen_scalar(rng, texts_only=False, words=WORDS):
    if texts_only:
        return rng.choice(words)
    r = rng.random()
    if r < 0.55:
        return rng.choice(words)
    if r < 0.75:
        return rng.choice([0, 1, -7, 42, 8080, 2**31, -(2**40), 2**63 - 1, -(2**63)])
    if r < 0.9:
        return rng.choice([0.5, -1.25, 1e300, 6.02e23, 1e-7, 3.0, 0.1])
    return rng.choice([True, False])


def gen_tree(rng, depth=0, lists=True, texts_only=False, words=WORDS):
    tree = {}
    for _ in range(rng.randint(1, 5)):
        key = rng.choice(KEYS)
        r = rng.random()
        if depth < 3 and r < 0.3:
            tree[key] = gen_tree(rng, depth + 1, lists, texts_only, words)
        elif lists and r < 0.45:
            tree[key] = [gen_scalar(rng, texts_only, words) for _ in range(rng.randint(0, 4))]
        else:
            tree[key] = gen_scalar(rng, texts_only, words)
    return tree


def gen_json(rng):
    return json.dumps(gen_tree(rng, words=WORDS + TRICKY), indent=rng.choice([None, 1, 2, "\t"]),
                      ensure_ascii=rng.random() < 0.5)


# No U+0085 or U+00A0 among the texts: the emitter writes them as \N and \_
# (known faults); nor U+2028 or U+2029, which PyYAML takes for line breaks
# as YAML 1.1 does (YAML 1.2 does not).
def gen_yaml(rng):
    return yaml.safe_dump(
        gen_tree(rng, words=WORDS + TRICKY), default_flow_style=rng.choice([False, False, True, None]),
        default_style=rng.choice([None, None, None, '"', "'"]), allow_unicode=rng.random() < 0.5,
        width=rng.choice([12, 40, 1000]), indent=rng.choice([2, 4]),
        explicit_start=rng.random() < 0.3, sort_keys=False)


def toml_string(rng, s):
    controls = any(ord(c) < 0x20 or ord(c) == 0x7F for c in s)
    if "'" not in s and not controls and rng.random() < 0.3:
        return f"'{s}'"
    out = s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")
    out = "".join(f"\\u{ord(c):04X}" if ord(c) < 0x20 or ord(c) == 0x7F else c for c in out)
    if rng.random() < 0.3:
        out = "".join(c if ord(c) < 128 else f"\\u{ord(c):04X}" if ord(c) < 0x10000
                      else f"\\U{ord(c):08X}" for c in out)
    return f'"{out}"'


def toml_key(rng, k):
    return k if all(c.isascii() and (c.isalnum() or c in "_-") for c in k) and k else toml_string(rng, k)


def toml_value(rng, v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, (int, float)):
        return repr(v)
    if isinstance(v, str):
        return toml_string(rng, v)
    if isinstance(v, list):
        return "[" + ", ".join(toml_value(rng, x) for x in v) + "]"
    return "{ " + ", ".join(f"{toml_key(rng, k)} = {toml_value(rng, x)}" for k, x in v.items()) + " }"


def gen_toml(rng):
    tree = gen_tree(rng, words=WORDS + TRICKY)
    lines, tables = [], []
    for k, v in tree.items():
        if isinstance(v, dict) and rng.random() < 0.7:
            tables.append((k, v))
        else:
            lines.append(f"{toml_key(rng, k)} = {toml_value(rng, v)}")
    for k, v in tables:
        lines.append(f"\n[{toml_key(rng, k)}]")
        for k2, v2 in v.items():
            lines.append(f"{toml_key(rng, k2)} = {toml_value(rng, v2)}")
    return "\n".join(lines) + "\n"


def hcl_string(s):
    # pyhcl decodes no \\n or \\t: line breaks and tabs become spaces here.
    s = s.replace("\n", " ").replace("\t", " ")
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def hcl_value(rng, v, indent):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, (int, float)):
        return repr(v) if not isinstance(v, float) or "e" in repr(v) or "." in repr(v) else repr(v)
    if isinstance(v, str):
        return hcl_string(v)
    if isinstance(v, list):
        # pyhcl reads no booleans in a list, nor a number after a string:
        # lists here hold only texts or only numbers.
        kind = str if v and isinstance(v[0], str) else (int, float)
        items = [x for x in v if isinstance(x, kind) and not isinstance(x, bool)]
        return "[" + ", ".join(hcl_value(rng, x, indent) for x in items) + "]"
    return "{\n" + hcl_body(rng, v, indent + "  ") + indent + "}"


def hcl_body(rng, tree, indent):
    out = ""
    for k, v in tree.items():
        if rng.random() < 0.1:
            out += indent + rng.choice(["# note", "// note", "/* note */"]) + "\n"
        if isinstance(v, dict) and rng.random() < 0.6:
            labels = "".join(f' "{w}"' for w in rng.sample(["web", "db", "x"], rng.randint(0, 2)))
            out += f"{indent}{k}{labels} {hcl_value(rng, v, indent)}\n"
        else:
            out += f"{indent}{k} = {hcl_value(rng, v, indent)}\n"
    return out


# pyhcl misreads a backslash before a closing quote, and refuses control
# characters in strings: texts with either are left out.
HCL_WORDS = WORDS + [w for w in TRICKY if "\\" not in w and all(0x20 <= ord(c) != 0x7F for c in w)]


def gen_hcl(rng):
    return hcl_body(rng, gen_tree(rng, words=HCL_WORDS), "")


def ini_text(rng, s):
    s = s.replace("\n", " ").strip()
    if rng.random() < 0.2:
        return f'"{s}"'
    return s


def gen_ini(rng):
    lines = []
    names = ["i18n", "DEFAULT", "server", "a.b", "A.c", "db.replica.one", "paths"]
    known = {}
    # References only go from the keys of one half to those of the other, so
    # none runs in a circle (a known fault: see differences.PENDING).
    targets = set(rng.sample(KEYS, len(KEYS) // 2))
    for _ in range(rng.randint(1, 4)):
        section = rng.choice(names)
        if lines or rng.random() < 0.7:
            lines.append(f"[{section}]")
        else:
            section = "DEFAULT"
        for _ in range(rng.randint(0, 4)):
            key = rng.choice(KEYS)
            value = ini_text(rng, rng.choice([w for w in WORDS if not w.startswith("#")]))
            refs = [k for k in known.get(section, []) + known.get("DEFAULT", []) if k in targets]
            if refs and key not in targets and rng.random() < 0.3:
                value = f"%({rng.choice(refs)})s/{value}"
            sep = rng.choice(["=", " = ", ": ", ":"])
            comment = rng.choice(["", "", " ; note", " # note"])
            if value.startswith('"') or not value:
                comment = ""  # known faults (see differences.PENDING), kept to their own cases
            lines.append(f"{key}{sep}{value}{comment}")
            known.setdefault(section, []).append(key)
        if rng.random() < 0.2:
            lines.append(rng.choice(["; comment", "# comment", ""]))
    return "\n".join(lines) + "\n"


def prop_escape(s, key):
    out = []
    for i, c in enumerate(s):
        if c == "\\":
            out.append("\\\\")
        elif c == "\n":
            out.append("\\n")
        elif c == "\t":
            out.append("\\t")
        elif c == "\r":
            out.append("\\r")
        elif c == "\f":
            out.append("\\f")
        elif c in "=: " and (key or (c == " " and i == 0)):
            out.append("\\" + c)
        elif c in "#!" and i == 0:
            out.append("\\" + c)
        else:
            out.append(c)
    return "".join(out)


def gen_properties(rng):
    lines, keys = [], []
    for _ in range(rng.randint(1, 8)):
        key = ".".join(rng.choice(KEYS) for _ in range(rng.randint(1, 3)))
        value = prop_escape(rng.choice(WORDS + TRICKY), False)
        if keys and rng.random() < 0.25:
            value = "${" + rng.choice(keys) + "}" + value
        if rng.random() < 0.2 and len(value) > 2:
            cut = rng.randint(1, len(value) - 1)
            if value[cut - 1] != "\\":
                value = value[:cut] + "\\\n" + rng.choice(["", "  ", "\t"]) + value[cut:]
        sep = rng.choice(["=", " = ", ":", " : ", " "])
        lines.append(prop_escape(key, True) + sep + value)
        keys.append(key)
        if rng.random() < 0.15:
            lines.append(rng.choice(["# comment", "! comment", "", "   "]))
    return rng.choice(["\n", "\r\n"]).join(lines) + "\n"


def gen_dotenv(rng):
    lines, keys = [], []
    for _ in range(rng.randint(1, 8)):
        key = rng.choice(["I18N.SRC", "I18N.DST", "HOME_DIR", "PORT", "LOG_LEVEL", "A", "b_1"])
        word = rng.choice([w for w in WORDS if "\\" not in w and "#" not in w])
        style = rng.random()
        if keys and rng.random() < 0.25:
            word = "${" + rng.choice(keys) + "}" + word
        if style < 0.4 and "\n" not in word and "'" not in word and '"' not in word and "\t" not in word:
            value = word.strip()
        elif style < 0.6 and "'" not in word and "$" not in word:
            value = f"'{word}'"
        else:
            value = '"' + word.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'
        export = "export " if rng.random() < 0.15 else ""
        comment = rng.choice(["", "", " # note"]) if value else ""
        lines.append(f"{export}{key}={value}{comment}")
        if "." not in key and key.isupper():
            keys.append(key)
    return "\n".join(lines) + "\n"


GENERATORS = {
    "json": gen_json, "yaml": gen_yaml, "toml": gen_toml, "hcl": gen_hcl,
    "ini": gen_ini, "properties": gen_properties, "dotenv": gen_dotenv,
}


def cases():
    """(name, format, bytes) for every file of the corpus, always the same."""
    out = []
    for fmt, texts in HAND.items():
        for name, text in texts.items():
            out.append((f"{fmt}-{name}", fmt, text.encode("utf-8")))
    for fmt, gen in GENERATORS.items():
        rng = random.Random(f"{SEED}-{fmt}")
        for i in range(GENERATED_PER_FORMAT):
            out.append((f"{fmt}-gen{i:02}", fmt, gen(rng).encode("utf-8")))
    return out
