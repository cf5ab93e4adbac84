#!/usr/bin/env bash
# Loading cost of the costliest configuration of each format at the 1 MiB
# limit (bench/load_inputs.py writes them): tavrin from its start to the
# mirroring's first step (the source of each file is missing, so the run ends
# there), beside Python reading the same file with an independent reader:
# json.load, PyYAML's C loader, tomllib, pyhcl, configparser, a line reader
# for properties, python-dotenv. Wall time (best of the rounds) and peak
# resident memory (from /usr/bin/time). A reader that takes more than a
# minute (pyhcl does) is stopped and shown as such.
#
# Then YAML texts far under the limit whose trees are large: a mapping
# aliased over and over (bench/load_inputs.py --aliases), at the count first
# measured and at the largest count tavrin accepts (found by bisection); a
# refused text shows the time and memory its refusal takes.
#
# Builds nothing. Usage: bench/load.sh [path/to/tavrin] [rounds]
# (default build/tavrin, 5 rounds).
set -euo pipefail
cd "$(dirname "$0")/.."

bin=$(realpath -e "${1:-build/tavrin}") || {
  echo "load.sh: no executable at ${1:-build/tavrin}; build first" >&2
  exit 1
}
rounds=${2:-5}
scripts/deps.sh time python3 python3-yaml python3-pyhcl python3-dotenv
py=/usr/bin/python3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$py" bench/load_inputs.py "$work/configs"

cat >"$work/read.py" <<'PY'
import sys
fmt, path = sys.argv[1], sys.argv[2]
if fmt == "json":
    import json
    with open(path, "rb") as f:
        json.load(f)
elif fmt == "yaml":
    import yaml
    with open(path, "rb") as f:
        yaml.load(f, Loader=getattr(yaml, "CSafeLoader", yaml.SafeLoader))
elif fmt == "toml":
    import tomllib
    with open(path, "rb") as f:
        tomllib.load(f)
elif fmt == "hcl":
    import hcl
    with open(path) as f:
        hcl.load(f)
elif fmt == "ini":
    import configparser
    configparser.ConfigParser(interpolation=None).read(path)
elif fmt == "properties":
    # Key and value split at the first '=' or ':', one line each.
    table = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and line[0] not in "#!":
                key, _, value = line.partition("=")
                table[key.strip()] = value.strip()
elif fmt == "dotenv":
    import dotenv
    dotenv.dotenv_values(path)
PY

# Best wall time in ms and peak RSS in MiB over the rounds: "ms MiB".
measure() {
  local best_ms="" best_kb=""
  for _ in $(seq "$rounds"); do
    local start end kb ms
    start=$(date +%s%N)
    local rc=0
    timeout 60 /usr/bin/time -f "%M" -o "$work/t" "$@" >/dev/null 2>&1 || rc=$?
    if [[ $rc -eq 124 ]]; then
      printf '%9s' "over 60 s"
      return
    fi
    end=$(date +%s%N)
    kb=$(tail -n 1 "$work/t")
    ms=$(((end - start) / 1000000))
    if [[ -z $best_ms || $ms -lt $best_ms ]]; then best_ms=$ms; fi
    if [[ -z $best_kb || $kb -gt $best_kb ]]; then best_kb=$kb; fi
  done
  awk -v ms="$best_ms" -v kb="$best_kb" 'BEGIN { printf "%6d ms %7.1f MiB", ms, kb / 1024 }'
}

printf '%-11s %-20s %-20s\n' format tavrin python
for fmt in json yaml toml hcl ini properties dotenv; do
  conf=$work/configs/$fmt/config.$fmt
  # The run must end at the missing source, after a complete load.
  line=$(cd "$work" && env -i "$bin" --conf "$conf" 2>&1 >/dev/null | head -c 300)
  if [[ $line != *源目录不存在* ]]; then
    echo "load.sh: tavrin did not load the $fmt file: $line" >&2
    exit 1
  fi
  tavrin=$(cd "$work" && measure env -i "$bin" --conf "$conf")
  python=$(measure "$py" "$work/read.py" "$fmt" "$conf")
  printf '%-11s %-20s %-20s\n' "$fmt" "$tavrin" "$python"
done

# Whether tavrin loads the aliases text of `shape` with `count` aliases
# (written to $work/aliases/config.yaml); otherwise it refuses it.
aliases_load() {
  mkdir -p "$work/aliases"
  "$py" bench/load_inputs.py --aliases "$1" "$2" "$work/aliases/config.yaml"
  local line
  line=$(cd "$work/aliases" && env -i "$bin" --conf ./config.yaml 2>&1 >/dev/null | head -c 300)
  [[ $line == *源目录不存在* ]]
}

echo
printf '%-54s %-29s %-20s\n' "yaml: a mapping aliased" tavrin python
for shape in map15 map5000; do
  first=$("$py" -c "import sys; sys.path[:0] = ['bench']
import load_inputs; print(load_inputs.ALIASED['$shape'][2])")
  what=$("$py" -c "import sys; sys.path[:0] = ['bench']
import load_inputs; print(load_inputs.ALIASED['$shape'][0])")
  lo=0 hi=$first
  while [[ $lo -lt $hi ]]; do
    mid=$(((lo + hi + 1) / 2))
    if aliases_load "$shape" "$mid"; then lo=$mid; else hi=$((mid - 1)); fi
  done
  for count in "$first" "$lo"; do
    verdict=loads
    aliases_load "$shape" "$count" || verdict=refused
    tavrin=$(cd "$work/aliases" && measure env -i "$bin" --conf ./config.yaml)
    python=$(measure "$py" "$work/read.py" yaml "$work/aliases/config.yaml")
    printf '%-54s %-8s%-21s %-20s\n' "$what, $count times" "$verdict" "$tavrin" "$python"
  done
done
