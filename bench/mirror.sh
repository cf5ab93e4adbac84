#!/usr/bin/env bash
# Mirroring speed: tavrin against a minimal C copier (bench/copier.c), `cp -r`
# (the fair peer: it keeps no times or owners either), `cp -a` and
# `rsync -a -I --inplace`, on trees that the script builds once:
#   i18n  about 12,000 files of 1-20 KB in 300 locale folders
#   big   four files of 256 MiB
#   deep  a 200-deep chain of folders beside one folder of 50,000 small files
# Each round runs the tools one after another in a rotating order, each into a
# fresh destination and then over the copy it just made (`cp` and `rsync` are
# given `src/.` and `src/`, so they write into the copy, and tavrin rewrites it
# as it does at every start after the first); `cp -a` runs fresh only. The
# copier runs over its copy once more with --cut-after (open without O_TRUNC,
# write, cut to length), to show what emptying a file before writing it again
# costs on this file system. A sync precedes every timed run; the copies live
# on the same file system as the trees and are removed outside the timing
# (where the file system discards freed blocks, that removal is most of a
# round's time). Nothing is dropped from the caches: every source file is read
# and every program started once beforehand, untimed, so the figures compare
# the copying itself. tavrin runs with bench/nosleep.c preloaded, which takes
# its one-second closing pause away, so its figures are its whole wall time
# with nothing subtracted. Peak RSS is tavrin's maximum resident set, from
# /usr/bin/time. The ratios are those of the medians, with the goals beside
# them. Then tavrin runs once more under `strace -c -w -f`, fresh and over its
# copy, and the copier over that copy, for the system calls per file and the
# most frequent calls, and the calls that took the most wall time.
#
# Usage: bench/mirror.sh [scratch-dir] [rounds] [trees]
#   scratch-dir  default build/bench (trees are kept there between runs)
#   rounds       default 3
#   trees        comma-separated, of i18n, big, deep; default i18n
# TAVRIN_BIN picks the executable (default build/tavrin). The big tree needs
# about 2 GiB, the others little.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh time python3 strace rsync gcc libc6-dev
bin=$(realpath -e "${TAVRIN_BIN:-build/tavrin}") || {
  echo "mirror.sh: no executable at ${TAVRIN_BIN:-build/tavrin}; build first" >&2
  exit 1
}
scratch=${1:-build/bench}
mkdir -p "$scratch"
cc -O2 -Wall -Wextra -o "$scratch/copier" bench/copier.c
cc -O2 -Wall -Wextra -shared -fPIC -o "$scratch/nosleep.so" bench/nosleep.c
echo "scratch: $(realpath "$scratch") on $(df --output=source,fstype "$scratch" | tail -1)"
echo "tavrin: $bin"
echo "cp: $(cp --version | head -1); $(rsync --version | head -1)"
echo "kernel $(uname -r); $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo

/usr/bin/python3 bench/mirror.py --scratch "$scratch" --tavrin "$bin" \
  --copier "$(realpath "$scratch/copier")" --nosleep "$(realpath "$scratch/nosleep.so")" \
  --rounds "${2:-3}" --trees "${3:-i18n}"
