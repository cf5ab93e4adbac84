"""Each of tavrin's parsers against an independent reading of the same file
(oracles.py), over the corpus of corpus.py. Both must refuse the file, or
both must give the same tree; differences.py lists every exception."""

import pytest

import differences
import oracles
from corpus import cases
from keytree import Failed, run_keytree_all

# One pytest-xdist worker takes every case of this file, so that the
# module fixture reads the corpus once (scripts/test.sh runs the tests in
# parallel).
pytestmark = pytest.mark.xdist_group("differential")

CASES = cases()


@pytest.fixture(scope="module")
def answers(tmp_path_factory):
    d = tmp_path_factory.mktemp("diff")
    paths = {}
    for name, fmt, data in CASES:
        paths[name] = d / f"{name}.{fmt}"
        paths[name].write_bytes(data)
    props = [name for name, fmt, _ in CASES if fmt == "properties"]
    java = oracles.start_properties([paths[n] for n in props])
    got = run_keytree_all([(fmt, paths[name]) for name, fmt, _ in CASES])
    tavrin = {name: g for (name, _, _), g in zip(CASES, got)}
    oracle = dict(zip(props, oracles.properties_trees(java)))
    for name, fmt, data in CASES:
        if fmt != "properties":
            oracle[name] = oracles.ORACLES[fmt](data)
    return tavrin, oracle


def marks(name):
    if name in differences.PENDING:
        return [pytest.mark.xfail(strict=True, reason="pending fault: " + differences.PENDING[name])]
    return []


@pytest.mark.parametrize("name,fmt", [pytest.param(n, f, id=n, marks=marks(n)) for n, f, _ in CASES])
def test_same_tree(name, fmt, answers):
    tavrin, oracle = answers
    got, want = tavrin[name], oracle[name]
    if fmt == "hcl" and not isinstance(got, Failed):
        got = oracles.hcl_keytree(got)
    if name in differences.ACCEPTED:
        reason, expected = differences.ACCEPTED[name]
        assert want != got, f"no longer differs ({reason}): drop it from differences.ACCEPTED"
        if expected == differences.ERROR:
            assert isinstance(got, Failed), reason
        else:
            assert got == expected, reason
        return
    assert got == want


@pytest.mark.parametrize("fmt", sorted({f for _, f, _ in CASES}))
def test_corpus_has_substance(fmt, answers):
    """Most generated files must be read by both sides, or the comparison
    would only be of refusals."""
    _, oracle = answers
    generated = [n for n, f, _ in CASES if f == fmt and "-gen" in n]
    read = [n for n in generated if not isinstance(oracle[n], Failed)]
    assert len(read) >= 0.85 * len(generated), f"only {len(read)} of {len(generated)} read"


def test_listed_differences_are_in_the_corpus():
    names = {n for n, _, _ in CASES}
    listed = set(differences.ACCEPTED) | set(differences.PENDING)
    assert not listed - names, "listed in differences.py, but no such case"
    assert not set(differences.ACCEPTED) & set(differences.PENDING)
