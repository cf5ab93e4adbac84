#!/usr/bin/env bash
# Builds the release packages of the last commit twice, each time in a new
# clone in a folder of another path and length, and compares the packages
# byte for byte. Exits non-zero when any of them differs, naming it, or when a
# build fails.
#
#   scripts/repro-check.sh [deb] [arm64] [zip]
#     deb    the Debian package for this machine (scripts/package.sh)
#     arm64  the Debian package for arm64 (scripts/package.sh --arch arm64)
#     zip    the Windows zip (scripts/windows-dist.sh)
#   default: all three
#
# Only committed work is built. Both builds use the same dependency prefixes
# (scripts/target-deps.sh) and compile everything of their own: ccache is
# off, so that neither build takes objects made by the other. The clones are
# removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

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
trap 'rm -rf "$scratch"' EXIT
builds=("$scratch/a/tavrin" "$scratch/second-build/of/tavrin")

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
      echo "repro-check.sh: the $kind build in $clone failed" >&2
      exit 1
    }
  done
done

status=0
for kind in "${kinds[@]}"; do
  package=$(cat "${builds[0]}/.built-$kind")
  if cmp -s "${builds[0]}/$package" "${builds[1]}/$package"; then
    echo "repro-check.sh: $package identical in both builds ($(sha256sum <"${builds[0]}/$package" | cut -d' ' -f1))"
  else
    echo "repro-check.sh: $package differs between the builds" >&2
    status=1
  fi
done
exit "$status"
