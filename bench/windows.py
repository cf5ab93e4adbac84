"""tavrin.exe under Wine: start-up (`--version`, warm wineserver) and the
mirroring of the i18n-like tree of bench/mirror.py against Wine's own
`xcopy /E /I /Y /K` (/K: the read-only state carried, as tavrin does) and
`robocopy /E`, alternating: each into a fresh destination, then once more
over the copy it made. tavrin's figure is its wall time minus its one-second
pause. bench/windows.sh is the entry point."""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mirror import PAUSE, make_i18n  # noqa: E402

WINE = "/usr/lib/wine/wine64"


def win(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def timed(argv):
    start = time.perf_counter()
    p = subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    return time.perf_counter() - start, p.returncode, p.stderr.decode(errors="replace")


def summary(xs):
    xs = sorted(xs)
    return (f"median {statistics.median(xs):.3f} s  min {xs[0]:.3f}  max {xs[-1]:.3f}"
            f"  (n={len(xs)})")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--scratch", required=True)
    ap.add_argument("--tavrin", required=True)
    ap.add_argument("--rounds", type=int, default=5)
    args = ap.parse_args()

    tree = os.path.join(args.scratch, "trees", "i18n")
    if not os.path.exists(tree + ".done"):
        shutil.rmtree(tree, ignore_errors=True)
        print("building tree i18n ...", file=sys.stderr, flush=True)
        make_i18n(tree)
        open(tree + ".done", "w").close()

    # Start-up: 30 runs of the version switch.
    starts = []
    for _ in range(30):
        wall, rc, _ = timed([WINE, args.tavrin, "--version"])
        assert rc == 0
        starts.append(wall)
    print(f"start-up  tavrin.exe --version: {summary(starts)}")

    out = os.path.join(args.scratch, "out")
    tools = {
        "tavrin": lambda dst, conf: [WINE, args.tavrin, "-c", conf],
        "xcopy": lambda dst, conf: [WINE, "xcopy", "/E", "/I", "/Y", "/K", "/Q", win(tree),
                                    win(dst)],
        "robocopy": lambda dst, conf: [WINE, "robocopy", win(tree), win(dst), "/E"],
    }
    # Wine 8's robocopy may be there and still copy nothing: try it once.
    probe = os.path.join(args.scratch, "robocopy-probe")
    shutil.rmtree(probe, ignore_errors=True)
    os.makedirs(os.path.join(probe, "s"))
    open(os.path.join(probe, "s", "f"), "w").close()
    rc = subprocess.run(tools["robocopy"](os.path.join(probe, "d"), None)[:2] +
                        [win(os.path.join(probe, "s")), win(os.path.join(probe, "d")), "/E"],
                        capture_output=True).returncode
    if not os.path.exists(os.path.join(probe, "d", "f")):
        print(f"robocopy: copies nothing in this Wine (exit status {rc}); left out")
        del tools["robocopy"]
    shutil.rmtree(probe, ignore_errors=True)
    runs = ("fresh", "over")  # into a fresh destination; over the copy just made
    times = {(t, run): [] for t in tools for run in runs}
    for r in range(args.rounds + 1):  # the first round warms up and is not counted
        order = list(tools)[r % len(tools):] + list(tools)[: r % len(tools)]
        for tool in order:
            shutil.rmtree(out, ignore_errors=True)
            os.makedirs(out)
            dst = os.path.join(out, "dst")
            conf = os.path.join(out, "c.json")
            with open(conf, "w") as f:
                f.write('{"i18n": {"src": "%s", "dst": "%s"}}' %
                        (win(tree).replace("\\", "\\\\"), win(dst).replace("\\", "\\\\")))
            for run in runs:
                subprocess.run(["sync"])
                wall, rc, err = timed(tools[tool](dst, conf))
                if tool == "tavrin":
                    assert rc == 1, err
                    wall -= PAUSE
                count = sum(len(f) for _, _, f in os.walk(dst))
                assert count == 12000, f"{tool} copied {count} files: {err}"
                if r > 0:
                    times[tool, run].append(wall)
    shutil.rmtree(out, ignore_errors=True)
    for run in runs:
        for tool in tools:
            print(f"i18n tree {run:5} {tool:9} {summary(times[tool, run])}")
    for run in runs:
        base = statistics.median(times["xcopy", run])
        for tool in tools:
            print(f"ratio {run:5} {tool} / xcopy: "
                  f"{statistics.median(times[tool, run]) / base:.2f}")


if __name__ == "__main__":
    main()
