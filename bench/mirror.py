"""Times tavrin's mirroring against `cp -r` and `cp -a` on three generated
trees; bench/mirror.sh is the entry point and says how to read the figures."""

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


def ensure_trees(scratch):
    for name, make in TREES.items():
        root = os.path.join(scratch, "trees", name)
        done = root + ".done"
        if os.path.exists(done):
            continue
        shutil.rmtree(root, ignore_errors=True)
        print(f"building tree {name} ...", file=sys.stderr, flush=True)
        make(root)
        open(done, "w").close()


def run_timed(argv):
    """Runs `argv` under /usr/bin/time; returns wall seconds, peak RSS in KiB
    and the exit status."""
    start = time.perf_counter()
    p = subprocess.run(["/usr/bin/time", "-f", "%M", *argv],
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    wall = time.perf_counter() - start
    rss = int(p.stderr.decode().strip().splitlines()[-1])
    return wall, rss, p.returncode, p.stderr.decode()


def tool_argv(tool, tavrin, conf, src, dst):
    if tool == "tavrin":
        return [tavrin, "-c", conf]
    if tool == "cp -r":
        return ["cp", "-r", src, dst]
    return ["cp", "-a", src, dst]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--scratch", required=True)
    ap.add_argument("--tavrin", required=True)
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--trees", default="i18n,big,deep")
    args = ap.parse_args()

    scratch = os.path.abspath(args.scratch)
    ensure_trees(scratch)
    out = os.path.join(scratch, "out")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    conf = os.path.join(scratch, "bench.json")
    tools = ["tavrin", "cp -r", "cp -a"]

    def one(tool, tree, tag):
        src = os.path.join(scratch, "trees", tree)
        dst = os.path.join(out, f"{tree}-{tool.replace(' ', '')}-{tag}")
        with open(conf, "w") as f:
            json.dump({"i18n": {"src": src, "dst": dst}}, f)
        wall, rss, status, err = run_timed(tool_argv(tool, args.tavrin, conf, src, dst))
        want = 1 if tool == "tavrin" else 0
        if status != want:
            sys.exit(f"{tool} on {tree} ended with {status}: {err}")
        if tool == "tavrin":
            wall -= PAUSE
        shutil.rmtree(dst)
        subprocess.run(["sync"], check=True)
        return wall, rss

    # The pause as the process shows it: tavrin on an empty tree.
    empty = os.path.join(scratch, "trees", "empty")
    os.makedirs(empty, exist_ok=True)
    empty_walls = []
    for i in range(5):
        with open(conf, "w") as f:
            json.dump({"i18n": {"src": empty, "dst": os.path.join(out, f"empty{i}")}}, f)
        empty_walls.append(run_timed([args.tavrin, "-c", conf])[0] - PAUSE)
    print(f"tavrin on an empty tree, wall minus {PAUSE:.0f} s (start-up, pause overshoot, "
          f"exit): median {statistics.median(empty_walls) * 1000:.1f} ms")
    print("Figures for tavrin below are wall minus 1 s, so they include that overhead.")
    print()

    for tree in args.trees.split(","):
        for tool in tools:  # warm the caches once, untimed
            one(tool, tree, "warm")
        walls = {t: [] for t in tools}
        rss = []
        for r in range(args.rounds):
            # Rotate the order so that no tool always runs right after another.
            order = tools[r % 3:] + tools[:r % 3]
            for tool in order:
                wall, peak = one(tool, tree, str(r))
                walls[tool].append(wall)
                if tool == "tavrin":
                    rss.append(peak)
        base = statistics.median(walls["cp -r"])
        print(f"== {tree} ({args.rounds} rounds)")
        for tool in tools:
            w = walls[tool]
            med = statistics.median(w)
            print(f"  {tool:7} median {med:7.3f} s   min {min(w):7.3f}   max {max(w):7.3f}   "
                  f"spread {(max(w) - min(w)) / med * 100:5.1f} %   x cp -r {med / base:5.2f}")
        per_round = [t / c for t, c in zip(walls["tavrin"], walls["cp -r"])]
        print(f"  tavrin / cp -r per round: "
              + " ".join(f"{x:.2f}" for x in per_round)
              + f"  (median {statistics.median(per_round):.2f})")
        print(f"  tavrin peak RSS: max {max(rss) / 1024:.1f} MiB")
        print(flush=True)


if __name__ == "__main__":
    main()
