#!/usr/bin/env bash
# Start-up cost of `tavrin --version` beside a C tool's version switch
# (`cat --version`), and a check that the version switch touches no
# configuration: the switch is answered before the run, so the only files it
# may open are the dynamic loader's libraries.
#
# Builds nothing. Usage: bench/startup.sh [path/to/tavrin]  (default build/tavrin)
set -euo pipefail
cd "$(dirname "$0")/.."

bin=$(realpath -e "${1:-build/tavrin}") || {
  echo "startup.sh: no executable at ${1:-build/tavrin}; build first" >&2
  exit 1
}
scripts/deps.sh hyperfine strace

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A configuration where the run would look for it, so that touching it would show.
mkdir -p "$work/configs"
printf '{"i18n": {"src": "src", "dst": "dst"}}\n' >"$work/configs/config.yaml"

echo "== files that 'tavrin --version' names in system calls"
(cd "$work" && strace -f -qq -e trace=file,openat -o "$work/trace" "$bin" --version >/dev/null)
grep -v -e '^[0-9]* *+++ exited' "$work/trace" | sed 's/^[0-9]* *//'
if grep -v "^[0-9]* *execve(" "$work/trace" | grep -q -e config -e "$work"; then
  echo "startup.sh: 'tavrin --version' touched a configuration file" >&2
  exit 1
fi
echo "== no configuration file touched"
echo

# -N: no shell between hyperfine and the command, so the figures are the
# programs' own start-up and exit.
hyperfine -N --warmup 50 --runs 1000 \
  "$bin --version" \
  "cat --version"
