#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UBSan) into build-fuzz and runs each
# for a bounded time: tests/fuzz/run.sh [seconds per reader] [seconds for the whole load].
# Corpora live in build-fuzz/corpus/<target>, seeded from the demo league on the first run and
# kept between runs. A crash stops the script with the reproducer saved in build-fuzz/crashes.
set -euo pipefail
cd "$(dirname "$0")/../.."
reader_seconds=${1:-8}
load_seconds=${2:-60}
# clang, with libFuzzer and the sanitizer runtimes.
./scripts/deps.sh clang libclang-rt-dev
dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOR_FUZZ=ON -DKOR_TESTS=OFF \
  -DKOR_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" --target fuzz_targets
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
mkdir -p "$dir/crashes"
readers=(roster statistics contracts franchises budgets proposals camp offcourt career prospects schedule header
  picks staff season)
run() {
  local target=$1 seconds=$2 corpus="$dir/corpus/$1"
  KOR_FUZZ_SEED="$([ -d "$corpus" ] || echo "$corpus")" \
    "$dir/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=30 -print_final_stats=1 \
    -artifact_prefix="$dir/crashes/$target-" "$corpus" > "$dir/fuzz_$target.log" 2>&1 || {
    tail -40 "$dir/fuzz_$target.log"
    echo "fuzz_$target: a fault was found (input in $dir/crashes)"
    exit 1
  }
  local done_line execs
  done_line=$(grep -E "^#[0-9]+[[:space:]]+DONE" "$dir/fuzz_$target.log" | tail -1)
  execs=$(grep -E "stat::number_of_executed_units" "$dir/fuzz_$target.log" | awk '{print $2}')
  printf '%-12s %8s runs in %3ss  %s\n' "$target" "$execs" "$seconds" \
    "$(echo "$done_line" | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9A-Za-z]+ .*exec/s: [0-9]+' )"
}
for target in "${readers[@]}"; do
  run "$target" "$reader_seconds"
done
run load "$load_seconds"
