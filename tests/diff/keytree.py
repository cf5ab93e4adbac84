"""Running tools/keytree, and the one shape both sides of a comparison are
brought into before they are compared."""

import json
import math
import os
import pathlib
import subprocess
from concurrent.futures import ThreadPoolExecutor

ROOT = pathlib.Path(__file__).resolve().parents[2]

# The environment keytree runs in, and the one the oracles resolve references
# against: references to names outside it resolve the same on both sides.
ENV = {"PATH": "/usr/bin:/bin", "DIFF_HOME": "/home/diff"}

INT64_MIN, INT64_MAX = -(2**63), 2**63 - 1


def keytree_path():
    return os.environ.get("KEYTREE_BIN", str(ROOT / "build" / "tools" / "keytree" / "keytree"))


class Failed:
    """A refusal: the text did not parse. Every refusal equals every other;
    messages are not compared."""

    def __init__(self, message):
        self.message = message

    def __eq__(self, other):
        return isinstance(other, Failed)

    def __repr__(self):
        return f"Failed({self.message!r})"


def run_keytree(fmt, path):
    """keytree's tree for one file, or Failed. A crash or a usage error fails
    the comparison outright."""
    r = subprocess.run([keytree_path(), fmt, str(path)], capture_output=True, env=ENV, timeout=60)
    if r.returncode == 1 and r.stdout == b"":
        return Failed(r.stderr.decode("utf-8", "replace").strip())
    if r.returncode != 0:
        raise AssertionError(f"keytree {fmt} {path}: status {r.returncode}: {r.stderr!r}")
    return json.loads(r.stdout)


def run_keytree_all(items):
    """keytree over many (format, path) pairs, two at a time."""
    with ThreadPoolExecutor(max_workers=2) as pool:
        return list(pool.map(lambda it: run_keytree(*it), items))


def lower_ascii(s):
    return "".join(chr(ord(c) + 32) if "A" <= c <= "Z" else c for c in s)


def utf8_order(key):
    return key.encode("utf-8", "surrogatepass")


def normalise(value):
    """The oracle's value in keytree's shape: keys lower-cased as the reader
    does it (where two keys differ only in case, the one last in byte order
    stands); integers outside 64 bits become floats; infinities and NaN
    become null, as keytree's JSON output cannot show them; strings are UTF-8
    with anything that is not shown as U+FFFD."""
    if isinstance(value, dict):
        out = {}
        for key in sorted(value, key=utf8_order):
            out[lower_ascii(text(key))] = normalise(value[key])
        return out
    if isinstance(value, (list, tuple)):
        return [normalise(v) for v in value]
    if isinstance(value, bool) or value is None:
        return value
    if isinstance(value, int):
        return value if INT64_MIN <= value <= INT64_MAX else float(value)
    if isinstance(value, float):
        return value if math.isfinite(value) else None
    if isinstance(value, str):
        return text(value)
    raise TypeError(f"no keytree shape for {type(value).__name__}: {value!r}")


def text(s):
    # Surrogate pairs (from a reader that keeps \uD83D\uDE00 as two code
    # units) join; what is left over is not UTF-8 and shows as U+FFFD.
    b = s.encode("utf-16-le", "surrogatepass").decode("utf-16-le", "replace")
    return b.encode("utf-8", "replace").decode("utf-8")
