#!/usr/bin/env python3
"""Writes, for each configuration format, the costliest file to load at the
1 MiB limit that this benchmark knows, as <folder>/<format>/config.<format>
(a folder each: a configuration's folder is searched for every extension).

Each file decodes (an `i18n` table with `src` and `dst`), so a run goes on
to the mirroring's first step; the rest of the file is the costly part:
  json, yaml, toml, hcl  a flow list of small numbers ("0,0,0,...")
  ini                    many short empty sections (each a table)
  properties             many short dotted keys alone (each an empty value
                         in a table of its own)
  dotenv                 many short keys with empty values
Other shapes tried (tables of one key each, strings, nested lists) cost
less per byte of text.

With --aliases NAME COUNT FILE, writes a YAML text far under the limit whose
tree is large: a mapping aliased COUNT times (ALIASED below).
"""
import sys
from pathlib import Path

LIMIT = 1 << 20


def names():
    """Short distinct key names: a..z, aa..zz, ..."""
    alphabet = "abcdefghijklmnopqrstuvwxyz"
    n = 0
    while True:
        s, k = "", n
        while True:
            s = alphabet[k % 26] + s
            k = k // 26 - 1
            if k < 0:
                break
        yield s
        n += 1


def fill(head, item, sep, tail, limit=LIMIT):
    """head + items joined by sep + tail, as long as fits in `limit`."""
    room = limit - len(head) - len(tail)
    count = (room + len(sep)) // (len(item) + len(sep))
    return head + sep.join([item] * count) + tail


def lines(head, make, limit=LIMIT):
    out = [head]
    size = len(head)
    for name in names():
        line = make(name)
        if size + len(line) > limit:
            break
        out.append(line)
        size += len(line)
    return "".join(out)


def inputs():
    # A missing source: the run ends right after the load and the echo.
    src, dst = "./no-such-source", "./dst"
    yield "json", fill('{"i18n": {"src": "%s", "dst": "%s"}, "l": [' % (src, dst),
                       "0", ",", "]}\n")
    yield "yaml", fill("i18n: {src: %s, dst: %s}\nl: [" % (src, dst), "0", ",", "]\n")
    yield "toml", fill('i18n = {src = "%s", dst = "%s"}\nl = [' % (src, dst),
                       "0", ",", "]\n")
    yield "hcl", fill('i18n.src = "%s"\ni18n.dst = "%s"\nl = [' % (src, dst),
                      "0", ",", "]\n")
    yield "ini", lines("[i18n]\nsrc=%s\ndst=%s\n" % (src, dst),
                       lambda k: "[%s]\n" % k)
    yield "properties", lines("i18n.src=%s\ni18n.dst=%s\n" % (src, dst),
                              lambda k: k + ".a\n")
    yield "dotenv", lines("I18N.SRC=%s\nI18N.DST=%s\n" % (src, dst),
                          lambda k: k.upper() + "=\n")


def aliased(entries, key, value):
    """A mapping of `entries` keys and values (padded to the lengths of
    `key` and `value`), and a list of COUNT aliases of it."""
    def make(count):
        head = "i18n: {src: ./no-such-source, dst: ./dst}\nm: &m\n"
        body = "".join("  %s: %s\n" % (str(i).rjust(len(key), "k"), str(i).rjust(len(value), "v"))
                       for i in range(entries))
        return head + body + "l: [" + ", ".join(["*m"] * count) + "]\n"
    return make


# name: (description, the text for a count, the count first measured).
ALIASED = {
    "map15": ("4,700 entries, 15-byte keys and values",
              aliased(4700, "k" * 15, "v" * 15), 156),
    "map5000": ("5,000 entries, 8-byte keys, 10-byte values",
                aliased(5000, "k" * 8, "v" * 10), 150),
}


def main():
    if sys.argv[1] == "--aliases":
        _, make, _ = ALIASED[sys.argv[2]]
        Path(sys.argv[4]).write_text(make(int(sys.argv[3])))
        return
    out = Path(sys.argv[1])
    for fmt, text in inputs():
        data = text.encode()
        assert len(data) <= LIMIT, fmt
        (out / fmt).mkdir(parents=True, exist_ok=True)
        (out / fmt / ("config." + fmt)).write_bytes(data)


if __name__ == "__main__":
    main()
