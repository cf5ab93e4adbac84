#!/usr/bin/env bash
# Mirroring speed: tavrin against `cp -r` (the fair peer: it keeps no times or
# owners either) and `cp -a`, on three trees that the script builds once:
#   i18n  about 12,000 files of 1-20 KB in 300 locale folders
#   big   four files of 256 MiB
#   deep  a 200-deep chain of folders beside one folder of 50,000 small files
# Each round runs the three tools one after another (in a rotating order),
# each into a fresh destination on the same file system as the trees, which is
# removed and synced away afterwards, outside the timing. Nothing is dropped
# from the caches: the sources stay warm after one untimed warm-up run per tool
# and tree, so the figures compare the copying itself. tavrin's figure is its
# wall time minus the one-second pause it ends with; the script also shows what
# is left of an empty tree's run after that subtraction (start-up, the pause's
# overshoot, exit), which stays in tavrin's figures. Peak RSS is tavrin's
# maximum resident set, from /usr/bin/time.
#
# Usage: bench/mirror.sh [scratch-dir] [rounds] [trees]
#   scratch-dir  default build/bench (trees are kept there between runs)
#   rounds       default 5
#   trees        default i18n,big,deep
# TAVRIN_BIN picks the executable (default build/tavrin). Needs about 3 GiB.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh time python3
bin=$(realpath -e "${TAVRIN_BIN:-build/tavrin}") || {
  echo "mirror.sh: no executable at ${TAVRIN_BIN:-build/tavrin}; build first" >&2
  exit 1
}
scratch=${1:-build/bench}
mkdir -p "$scratch"
echo "scratch: $(realpath "$scratch") on $(df --output=source,fstype "$scratch" | tail -1)"
echo "tavrin: $bin"
echo "cp: $(cp --version | head -1); kernel $(uname -r); $(nproc) cores"
echo

/usr/bin/python3 bench/mirror.py --scratch "$scratch" --tavrin "$bin" \
  --rounds "${2:-5}" --trees "${3:-i18n,big,deep}"
