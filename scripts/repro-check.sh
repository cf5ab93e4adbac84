#!/usr/bin/env bash
# Builds the release packages of the last commit twice, each time in a new
# clone in a folder of another path and length, and compares the packages
# byte for byte. Exits non-zero when any of them differs, naming it, or when a
# build fails.
#
#   scripts/repro-check.sh [--against DIST] [deb] [arm64] [zip]
#     deb    the Debian package for this machine (scripts/package.sh)
#     arm64  the Debian package for arm64 (scripts/package.sh --arch arm64)
#     zip    the Windows zip (scripts/windows-dist.sh)
#   default: all three
#   --against DIST: the packages in the folder DIST, built from this same
#     commit in a checkout without changes (CI's own dist/), are the first
#     build; one new build is made and compared with them.
#
# Only committed work is built. The builds use the same dependency prefixes
# (scripts/target-deps.sh); ccache is off in the new builds, so that they take
# no objects compiled elsewhere. The clones are removed at the end, but for a
# failed build or a package that differs, whose clones stay for a look.
set -euo pipefail
cd "$(dirname "$0")/.."

against=
if [[ ${1:-} == --against ]]; then
  against=$(realpath -e "${2:?--against needs a folder}")
  shift 2
fi
kinds=("$@")
[[ ${#kinds[@]} -gt 0 ]] || kinds=(deb arm64 zip)
for kind in "${kinds[@]}"; do
  case $kind in
    deb | arm64 | zip) ;;
    *)
      echo "usage: scripts/repro-check.sh [deb] [arm64] [zip]" >&2
      exit 2
      ;;
  esac
done

commit=$(git rev-parse HEAD)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-repro.XXXXXX")
builds=("$scratch/a/tavrin" "$scratch/second-build/of/tavrin")
if [[ -n $against ]]; then
  builds=("${builds[1]}")
fi

for clone in "${builds[@]}"; do
  git clone -q --no-checkout "$PWD" "$clone"
  git -C "$clone" checkout -q --detach "$commit"
  for kind in "${kinds[@]}"; do
    case $kind in
      deb) command=(scripts/package.sh) ;;
      arm64) command=(scripts/package.sh --arch arm64) ;;
      zip) command=(scripts/windows-dist.sh) ;;
    esac
    echo "repro-check.sh: $kind in $clone" >&2
    (cd "$clone" && CCACHE_DISABLE=1 "${command[@]}" >"$clone/.built-$kind" 2>"$clone/.log-$kind") || {
      tail -n 30 "$clone/.log-$kind" >&2
      echo "repro-check.sh: the $kind build in $clone failed (log: $clone/.log-$kind)" >&2
      exit 1
    }
  done
done

status=0
for kind in "${kinds[@]}"; do
  package=$(cat "${builds[-1]}/.built-$kind")
  if [[ -n $against ]]; then
    first=$against/$(basename "$package")
  else
    first=${builds[0]}/$package
  fi
  second=${builds[-1]}/$package
  if cmp -s "$first" "$second"; then
    echo "repro-check.sh: $(basename "$package") identical in both builds" \
      "(sha256 $(sha256sum <"$second" | cut -d' ' -f1))"
  else
    echo "repro-check.sh: $(basename "$package") differs between $first and the new build" >&2
    status=1
  fi
done
if [[ $status -eq 0 ]]; then
  rm -rf "$scratch"
else
  echo "repro-check.sh: the builds stay in $scratch" >&2
fi
exit "$status"
