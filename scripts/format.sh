#!/usr/bin/env bash
# Formats every C++ file under version control with clang-format and the
# repository's .clang-format. With --check, changes nothing and exits
# non-zero, listing the files, when any file has drifted from the format.
#
#   scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh clang-format

mapfile -t files < <(git ls-files '*.cpp' '*.hpp' '*.h')
if [[ ${1:-} == --check ]]; then
  drifted=()
  for file in "${files[@]}"; do
    if ! clang-format --style=file --dry-run --Werror "$file" 2>/dev/null; then
      drifted+=("$file")
    fi
  done
  if [[ ${#drifted[@]} -gt 0 ]]; then
    echo "format.sh: not formatted (run scripts/format.sh): ${drifted[*]}" >&2
    exit 1
  fi
  echo "format.sh: ${#files[@]} files formatted" >&2
else
  clang-format --style=file -i "${files[@]}"
fi
