#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ and runs each one for SECONDS
# (default 60) on a scratch copy of its seed corpus, one after the other.
# Exits non-zero when any target finds a crash, a leak, a timeout, an
# out-of-memory or a sanitizer report; the input that did it is kept in
# fuzz/artifacts/.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 300 hcl_fuzz
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true

scripts/deps.sh clang libclang-rt-14-dev cmake ninja-build pkg-config \
  libtomlplusplus-dev nlohmann-json3-dev

build_dir=build-fuzz
# The build takes its turn on a shared machine: TAVRIN_LOCK, by default
# /tmp/tavrin-build.lock.
export TAVRIN_LOCK=${TAVRIN_LOCK:-/tmp/tavrin-build.lock}
prefix=$(scripts/target-deps.sh native | tail -n1)
scripts/locked.sh env CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja \
  -DTAVRIN_DEPS="$prefix" -DTAVRIN_FUZZ=ON -DTAVRIN_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
scripts/locked.sh cmake --build "$build_dir" -j2 --target fuzz_all

if [[ $# -gt 0 ]]; then
  targets=("$@")
else
  targets=()
  for source in fuzz/*_fuzz.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p fuzz/artifacts
failed=()
for target in "${targets[@]}"; do
  # libFuzzer adds what it finds to the first corpus folder: a scratch copy,
  # so the seeds in the repository stay as they are.
  work=fuzz/corpus-work/$target
  rm -rf "$work"
  mkdir -p "$work"
  if [[ -d fuzz/corpus/$target ]]; then
    cp -R "fuzz/corpus/$target/." "$work/"
  fi
  echo "fuzz.sh: $target for ${seconds}s" >&2
  if ! "$build_dir/fuzz/$target" "$work" \
      -max_total_time="$seconds" -max_len=16384 -rss_limit_mb=2048 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="fuzz/artifacts/$target-" \
      2>"fuzz/corpus-work/$target.log"; then
    tail -n 60 "fuzz/corpus-work/$target.log" >&2
    failed+=("$target")
  else
    grep -E '^stat::number_of_executed_runs|^Done' "fuzz/corpus-work/$target.log" >&2 || true
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz.sh: findings in: ${failed[*]} (inputs in fuzz/artifacts/)" >&2
  exit 1
fi
echo "fuzz.sh: no findings in ${#targets[@]} targets" >&2
