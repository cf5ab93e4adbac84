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


class Bench:
    def __init__(self, args):
        self.tavrin = args.tavrin
        self.copier = args.copier
        self.env = dict(os.environ, LD_PRELOAD=args.nosleep)
        self.nosleep = args.nosleep
        self.scratch = os.path.abspath(args.scratch)
        self.conf = os.path.join(self.scratch, "bench.json")
        # Each tool: how it copies src into dst (a new folder, or its own
        # earlier copy), and the runs it is timed in. A tool timed over a copy
        # makes that copy first, into a fresh destination. The copier that
        # cuts after writing is the plain one into a fresh destination, so
        # only its run over a copy is shown; `cp -a` is there as the fresh
        # copy's upper mark, and over a copy costs what `cp -r` does.
        self.tools = {
            "tavrin": (self.tavrin_argv, ("fresh", "over")),
            "C copier": (lambda s, d: [self.copier, s, d], ("fresh", "over")),
            "C copier, cut after": (lambda s, d: [self.copier, "--cut-after", s, d],
                                    ("over",)),
            "cp -r": (lambda s, d: ["cp", "-r", s + "/.", d], ("fresh", "over")),
            "cp -a": (lambda s, d: ["cp", "-a", s + "/.", d], ("fresh",)),
            "rsync": (lambda s, d: ["rsync", "-a", "-I", "--inplace", s + "/", d + "/"],
                      ("fresh", "over")),
        }

    def tavrin_argv(self, src, dst):
        with open(self.conf, "w") as f:
            json.dump({"i18n": {"src": src, "dst": dst}}, f)
        return [self.tavrin, "-c", self.conf]

    def one(self, tool, src, dst, files):
        """One timed run of `tool`, after a sync so that no earlier run's
        writing is left to the kernel during it."""
        subprocess.run(["sync"], check=True)
        argv = self.tools[tool][0](src, dst)
        is_tavrin = tool == "tavrin"
        wall, rss, status, err = run_timed(argv, self.env if is_tavrin else None)
        if status != (1 if is_tavrin else 0):
            sys.exit(f"{tool} ended with {status}: {err}")
        got = count_tree(dst)[0]
        if got != files:
            sys.exit(f"{tool} left {got} files of {files} in {dst}")
        return wall, rss

    def empty_tree(self):
        """tavrin's start-up and exit, on an empty tree; also shows that the
        shim took the pause away."""
        empty = os.path.join(self.scratch, "trees", "empty")
        os.makedirs(empty, exist_ok=True)
        walls = []
        for i in range(5):
            dst = os.path.join(self.scratch, "out", f"empty{i}")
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
        out = os.path.join(self.scratch, "out")
        names = list(self.tools)
        walls = {(t, run): [] for t in names for run in ("fresh", "over")}
        rss = {"fresh": [], "over": []}
        # Round 0 warms the caches (the source, the programs) and is not
        # counted; a copy made moments ago is as warm as it gets, so the
        # warm-up needs no run over one.
        for r in range(rounds + 1):
            # Rotate the order so that no tool always runs right after another.
            order = names[r % len(names):] + names[:r % len(names)]
            for tool in order:
                dst = os.path.join(out, f"{tree}-{tool.replace(' ', '').replace(',', '')}")
                shutil.rmtree(dst, ignore_errors=True)
                runs = ("fresh", "over") if r > 0 and "over" in self.tools[tool][1] else ("fresh",)
                for run in runs:
                    wall, peak = self.one(tool, src, dst, files)
                    if r > 0 and run in self.tools[tool][1]:
                        walls[tool, run].append(wall)
                        if tool == "tavrin":
                            rss[run].append(peak)
                shutil.rmtree(dst)
        subprocess.run(["sync"], check=True)
        for run, title in (("fresh", "into a fresh destination"),
                           ("over", "over an existing copy (each tool's own)")):
            print(f"  {title}")
            for tool in names:
                if run in self.tools[tool][1]:
                    print(f"    {tool:20} {summary(walls[tool, run])}")

        def ratio(run, peer, goal):
            t, p = walls["tavrin", run], walls[peer, run]
            per_round = " ".join(f"{a / b:.2f}" for a, b in zip(t, p))
            return (f"    {run:5} tavrin / {peer:9} {statistics.median(t) / statistics.median(p):5.2f}"
                    f"   (goal <= {goal:.2f}; per round: {per_round})")

        print("  ratios of the medians")
        print(ratio("over", "cp -r", 0.25))
        print(ratio("over", "rsync", 0.70))
        print(ratio("fresh", "C copier", 1.00))
        print(f"  tavrin peak RSS: fresh {max(rss['fresh']) / 1024:.1f} MiB, "
              f"over a copy {max(rss['over']) / 1024:.1f} MiB")

    def syscalls(self, tree, src, files):
        """Counts the system calls of one run of tavrin, and of the C copier
        beside it, into a fresh destination and then over that copy."""
        out = os.path.join(self.scratch, "out")
        trace = os.path.join(out, "strace.txt")
        print(f"  system calls per file (strace -c -f, one run each; {files} files)")
        totals = {}
        for tool in ("tavrin", "C copier"):
            dst = os.path.join(out, f"{tree}-strace")
            shutil.rmtree(dst, ignore_errors=True)
            for run in ("fresh", "over"):
                subprocess.run(["sync"], check=True)
                argv = ["strace", "-f", "-c", "-U", "name,calls", "-o", trace]
                if tool == "tavrin":
                    argv += ["-E", f"LD_PRELOAD={self.nosleep}"]
                argv += self.tools[tool][0](src, dst)
                status = subprocess.run(argv, stdout=subprocess.DEVNULL).returncode
                if status != (1 if tool == "tavrin" else 0):
                    sys.exit(f"{tool} under strace ended with {status}")
                calls = {}
                with open(trace) as f:
                    for line in f:
                        parts = line.split()
                        if len(parts) == 2 and parts[1].isdigit():
                            calls[parts[0]] = int(parts[1])
                total = calls.pop("total")
                totals[tool, run] = total
                top = sorted(calls.items(), key=lambda kv: -kv[1])[:8]
                print(f"    {tool:8} {run:5} {total:8} calls, {total / files:6.2f} per file;  "
                      + ", ".join(f"{name} {n}" for name, n in top))
            shutil.rmtree(dst)
        for tool in ("tavrin", "C copier"):
            print(f"    {tool:8} over / fresh {totals[tool, 'over'] / totals[tool, 'fresh']:.2f}"
                  + ("   (goal <= 1.20)" if tool == "tavrin" else ""))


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
    out = os.path.join(bench.scratch, "out")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    bench.empty_tree()
    for tree in trees:
        src = ensure_tree(bench.scratch, tree)
        files, dirs = count_tree(src)
        print(f"== {tree}: {files} files in {dirs} folders, {args.rounds} rounds", flush=True)
        bench.timings(tree, src, files, args.rounds)
        bench.syscalls(tree, src, files)
        print(flush=True)
    shutil.rmtree(out, ignore_errors=True)


if __name__ == "__main__":
    main()
