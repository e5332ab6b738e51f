#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UBSan) into build-fuzz and runs each
# for a bounded time: tests/fuzz/run.sh [seconds per reader] [seconds for the whole load].
# Corpora live in build-fuzz/corpus/<target>, seeded from the demo league on the first run and
# kept between runs. The targets run side by side, one per core. A crash fails the script with the
# reproducer saved in build-fuzz/crashes.
set -euo pipefail
cd "$(dirname "$0")/../.."
reader_seconds=${1:-8}
load_seconds=${2:-60}
# clang, with libFuzzer and the sanitizer runtimes.
./scripts/deps.sh clang libclang-rt-dev
dir=build-fuzz
# Line tables are all a sanitizer's report needs: full debug information would double the build.
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOR_FUZZ=ON -DKOR_TESTS=OFF \
  -DKOR_BENCH=OFF -DKOR_UNITY=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target fuzz_targets
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
mkdir -p "$dir/crashes"
readers=(roster statistics contracts franchises budgets proposals camp offcourt career prospects schedule header
  picks staff season records transactions boxscores playbyplay awards arena city rookies draft averages names
  history halloffame undo commit)
run() {
  local target=$1 seconds=$2 corpus="$dir/corpus/$1"
  # A first run writes the seed before the fuzzing starts, so that its length is known here.
  [ -d "$corpus" ] || KOR_FUZZ_SEED="$corpus" "$dir/tests/fuzz/fuzz_$target" -runs=0 "$corpus" >/dev/null 2>&1
  # libFuzzer cuts every input to 1 MiB unless told otherwise: a file kind longer than that (the
  # career file) is fuzzed whole, with room to grow.
  local longest max_len=()
  longest=$(find "$corpus" -type f -printf '%s\n' 2>/dev/null | sort -n | tail -1)
  if [ "${longest:-0}" -gt 1048576 ]; then max_len=(-max_len=$((longest + longest / 4))); fi
  "$dir/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=30 -print_final_stats=1 \
    "${max_len[@]}" -artifact_prefix="$dir/crashes/$target-" "$corpus" > "$dir/fuzz_$target.log" 2>&1 || {
    tail -40 "$dir/fuzz_$target.log"
    echo "fuzz_$target: a fault was found (input in $dir/crashes)"
    return 1
  }
  local done_line execs
  done_line=$(grep -E "^#[0-9]+[[:space:]]+DONE" "$dir/fuzz_$target.log" | tail -1)
  execs=$(grep -E "stat::number_of_executed_units" "$dir/fuzz_$target.log" | awk '{print $2}')
  printf '%-12s %8s runs in %3ss  %s\n' "$target" "$execs" "$seconds" \
    "$(echo "$done_line" | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9A-Za-z]+ .*exec/s: [0-9]+' )"
}
# The longest run starts first, so that the readers fill the other cores meanwhile. Each line
# of the summary is printed whole when its target ends.
jobs=$(nproc)
failed=0
running=0
for target in load "${readers[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  seconds=$reader_seconds
  [ "$target" = load ] && seconds=$load_seconds
  run "$target" "$seconds" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
