"""Times tavrin's mirroring against a minimal C copier, `cp -r`, `cp -a` and
`rsync -a -I --inplace` on generated trees, into a fresh destination and
over the copy each tool made, and counts tavrin's system calls per file;
bench/mirror.sh is the entry point and says how to read the figures."""

import argparse
import json
import os
import random
import shutil
import statistics
import subprocess
import sys
import time

PAUSE = 1.0  # tavrin's one-second pause after a completed run


def make_i18n(root):
    """About 12,000 files of 1-20 KB in 300 locale folders, each with a few
    subfolders, like a large application's translations."""
    rng = random.Random(1)
    blob = rng.randbytes(20 * 1024)
    for loc in range(300):
        locale = os.path.join(root, f"l{loc:03}_{'ABCDEFGHIJ'[loc % 10]}{loc % 7}")
        for sub in ("", "errors", "forms", "mail"):
            d = os.path.join(locale, sub)
            os.makedirs(d, exist_ok=True)
            for i in range(10):
                size = rng.randint(1024, 20 * 1024)
                with open(os.path.join(d, f"messages_{i:02}.json"), "wb") as f:
                    f.write(blob[:size])


def make_big(root):
    """Four files of 256 MiB of incompressible data."""
    os.makedirs(root)
    for i in range(4):
        with open(os.path.join(root, f"big{i}.bin"), "wb") as f:
            for _ in range(256):
                f.write(os.urandom(1 << 20))


def make_deep(root):
    """A chain of 200 nested folders beside one folder of 50,000 small
    files."""
    chain = os.path.join(root, "chain", *[f"d{i:03}" for i in range(200)])
    os.makedirs(chain)
    wide = os.path.join(root, "wide")
    os.makedirs(wide)
    rng = random.Random(3)
    blob = rng.randbytes(512)
    for i in range(50000):
        with open(os.path.join(wide, f"f{i:05}.txt"), "wb") as f:
            f.write(blob[: rng.randint(16, 512)])


TREES = {"i18n": make_i18n, "big": make_big, "deep": make_deep}


def ensure_tree(scratch, name):
    root = os.path.join(scratch, "trees", name)
    done = root + ".done"
    if not os.path.exists(done):
        shutil.rmtree(root, ignore_errors=True)
        print(f"building tree {name} ...", file=sys.stderr, flush=True)
        TREES[name](root)
        open(done, "w").close()
    return root


def count_tree(root):
    """The numbers of files and of directories (the root included)."""
    files = dirs = 0
    for _, _, names in os.walk(root):
        dirs += 1
        files += len(names)
    return files, dirs


def run_timed(argv, env=None):
    """Runs `argv` under /usr/bin/time; returns wall seconds, peak RSS in KiB
    and the exit status."""
    start = time.perf_counter()
    p = subprocess.run(["/usr/bin/time", "-f", "%M", *argv], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    wall = time.perf_counter() - start
    err = p.stderr.decode(errors="replace")
    rss = int(err.strip().splitlines()[-1])
    return wall, rss, p.returncode, err


def summary(xs):
    med = statistics.median(xs)
    return (f"median {med:7.3f} s   min {min(xs):7.3f}   max {max(xs):7.3f}   "
            f"spread {(max(xs) - min(xs)) / med * 100:5.1f} %")


def warm(src, argvs):
    """Reads every file of `src` and starts each program once, so that the
    first timed run finds the same caches as the last; writes nothing, since
    every copy made costs a deletion later."""
    for d, _, names in os.walk(src):
        for name in names:
            with open(os.path.join(d, name), "rb") as f:
                while f.read(1 << 20):
                    pass
    for argv in argvs:
        subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Bench:
    def __init__(self, args):
        self.tavrin = args.tavrin
        self.copier = args.copier
        self.env = dict(os.environ, LD_PRELOAD=args.nosleep)
        self.nosleep = args.nosleep
        self.scratch = os.path.abspath(args.scratch)
        self.out = os.path.join(self.scratch, "out")
        self.conf = os.path.join(self.scratch, "bench.json")
        copier = lambda s, d: [self.copier, s, d]  # noqa: E731
        cp_r = lambda s, d: ["cp", "-r", s + "/.", d]  # noqa: E731
        rsync = lambda s, d: ["rsync", "-a", "-I", "--inplace", s + "/", d + "/"]  # noqa: E731
        # One slot per tool, in the order its runs go: (shown as, fresh or
        # over the copy, how it copies src into dst). Each slot starts from a
        # fresh destination; the copy is removed after the slot. The copier
        # that cuts after writing is the plain one into a fresh destination,
        # so it only runs over the plain one's copy; `cp -a` marks the top of
        # the fresh copies and over a copy would cost what `cp -r` does.
        self.slots = [
            [("tavrin", "fresh", self.tavrin_argv), ("tavrin", "over", self.tavrin_argv)],
            [("C copier", "fresh", copier), ("C copier", "over", copier),
             ("C copier, cut after", "over",
              lambda s, d: [self.copier, "--cut-after", s, d])],
            [("cp -r", "fresh", cp_r), ("cp -r", "over", cp_r)],
            [("cp -a", "fresh", lambda s, d: ["cp", "-a", s + "/.", d])],
            [("rsync", "fresh", rsync), ("rsync", "over", rsync)],
        ]

    def tavrin_argv(self, src, dst):
        with open(self.conf, "w") as f:
            json.dump({"i18n": {"src": src, "dst": dst}}, f)
        return [self.tavrin, "-c", self.conf]

    def one(self, name, argv_of, src, dst, files):
        """One timed run, after a sync so that no earlier run's writing is
        left to the kernel during it."""
        subprocess.run(["sync"], check=True)
        is_tavrin = name == "tavrin"
        wall, rss, status, err = run_timed(argv_of(src, dst), self.env if is_tavrin else None)
        if status != (1 if is_tavrin else 0):
            sys.exit(f"{name} ended with {status}: {err}")
        got = count_tree(dst)[0]
        if got != files:
            sys.exit(f"{name} left {got} files of {files} in {dst}")
        return wall, rss

    def empty_tree(self):
        """tavrin's start-up and exit, on an empty tree; also shows that the
        shim took the pause away."""
        empty = os.path.join(self.scratch, "trees", "empty")
        os.makedirs(empty, exist_ok=True)
        walls = []
        for i in range(5):
            dst = os.path.join(self.out, f"empty{i}")
            wall, _, status, err = run_timed(self.tavrin_argv(empty, dst), self.env)
            if status != 1:
                sys.exit(f"tavrin on an empty tree ended with {status}: {err}")
            walls.append(wall)
        med = statistics.median(walls)
        if med >= PAUSE / 2:
            sys.exit(f"tavrin on an empty tree takes {med:.3f} s: the shim "
                     f"{self.nosleep} did not take its pause away")
        print(f"tavrin on an empty tree (start-up and exit, no pause): "
              f"median {med * 1000:.1f} ms")
        print()

    def timings(self, tree, src, files, rounds):
        warm(src, [[self.tavrin, "--version"], [self.copier], ["cp", "--version"],
                   ["rsync", "--version"]])
        walls = {}
        rss = {"fresh": [], "over": []}
        for r in range(rounds):
            # Rotate the order so that no tool always runs right after another.
            order = self.slots[r % len(self.slots):] + self.slots[:r % len(self.slots)]
            for slot in order:
                dst = os.path.join(self.out, f"{tree}-copy")
                shutil.rmtree(dst, ignore_errors=True)
                for name, run, argv_of in slot:
                    wall, peak = self.one(name, argv_of, src, dst, files)
                    walls.setdefault((name, run), []).append(wall)
                    if name == "tavrin":
                        rss[run].append(peak)
                shutil.rmtree(dst)
        for run, title in (("fresh", "into a fresh destination"),
                           ("over", "over an existing copy (each tool's own)")):
            print(f"  {title}")
            for slot in self.slots:
                for name, run_of, _ in slot:
                    if run_of == run:
                        print(f"    {name:20} {summary(walls[name, run])}")

        def ratio(run, peer, goal):
            t, p = walls["tavrin", run], walls[peer, run]
            per_round = " ".join(f"{a / b:.2f}" for a, b in zip(t, p))
            return (f"    {run:5} tavrin / {peer:9}"
                    f" {statistics.median(t) / statistics.median(p):5.2f}"
                    f"   (goal <= {goal:.2f}; per round: {per_round})")

        print("  ratios of the medians")
        print(ratio("over", "cp -r", 0.25))
        print(ratio("over", "rsync", 0.70))
        print(ratio("fresh", "C copier", 1.00))
        print(f"  tavrin peak RSS: fresh {max(rss['fresh']) / 1024:.1f} MiB, "
              f"over a copy {max(rss['over']) / 1024:.1f} MiB")

    def syscalls(self, tree, src, files):
        """Counts the system calls of one run of tavrin into a fresh
        destination and one over that copy, and of the C copier over it
        (which makes the same calls into a fresh one)."""
        trace = os.path.join(self.out, "strace.txt")
        dst = os.path.join(self.out, f"{tree}-strace")
        shutil.rmtree(dst, ignore_errors=True)
        print(f"  system calls per file (strace -c -w -f, one run each; {files} files)")
        totals = {}
        for name, run, argv_of in self.slots[0] + self.slots[1][1:2]:
            subprocess.run(["sync"], check=True)
            argv = ["strace", "-f", "-c", "-w", "-U", "name,calls,total-time", "-o", trace]
            if name == "tavrin":
                argv += ["-E", f"LD_PRELOAD={self.nosleep}"]
            status = subprocess.run(argv + argv_of(src, dst), stdout=subprocess.DEVNULL).returncode
            if status != (1 if name == "tavrin" else 0):
                sys.exit(f"{name} under strace ended with {status}")
            calls, secs = {}, {}
            with open(trace) as f:
                for line in f:
                    parts = line.split()
                    if len(parts) == 3 and parts[1].isdigit():
                        calls[parts[0]], secs[parts[0]] = int(parts[1]), float(parts[2])
            total = totals[name, run] = calls.pop("total")
            secs.pop("total")
            top = sorted(calls.items(), key=lambda kv: -kv[1])[:8]
            slow = sorted(secs.items(), key=lambda kv: -kv[1])[:3]
            print(f"    {name:8} {run:5} {total:8} calls, {total / files:6.2f} per file;  "
                  + ", ".join(f"{call} {n}" for call, n in top))
            print(f"    {'':14} most time in (wall, traced): "
                  + ", ".join(f"{call} {t:.2f} s" for call, t in slow))
        shutil.rmtree(dst)
        print(f"    tavrin over / fresh {totals['tavrin', 'over'] / totals['tavrin', 'fresh']:.2f}"
              "   (goal <= 1.20)")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--scratch", required=True)
    ap.add_argument("--tavrin", required=True)
    ap.add_argument("--copier", required=True)
    ap.add_argument("--nosleep", required=True)
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--trees", default="i18n")
    args = ap.parse_args()
    trees = args.trees.split(",")
    for tree in trees:
        if tree not in TREES:
            sys.exit(f"no tree {tree!r}; there are {', '.join(TREES)}")

    bench = Bench(args)
    shutil.rmtree(bench.out, ignore_errors=True)
    os.makedirs(bench.out)
    bench.empty_tree()
    for tree in trees:
        src = ensure_tree(bench.scratch, tree)
        files, dirs = count_tree(src)
        print(f"== {tree}: {files} files in {dirs} folders, {args.rounds} rounds", flush=True)
        bench.timings(tree, src, files, args.rounds)
        bench.syscalls(tree, src, files)
        print(flush=True)
    shutil.rmtree(bench.out, ignore_errors=True)


if __name__ == "__main__":
    main()
