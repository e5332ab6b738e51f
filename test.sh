#!/usr/bin/env bash
# Builds the program and runs the whole test suite (offscreen, no display needed).
# Compiler warnings fail this build. With KOR_SANITIZE=1 it builds into build-sanitize with
# AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
jobs=$(nproc)
# The library and the test programs compile in batches of sources (KOR_UNITY): a whole build
# reads its headers once a batch instead of once a source.
if [ "${KOR_SANITIZE:-0}" = "1" ]; then
  dir=build-sanitize
  # A whole season under the sanitizers runs several times slower. Not -O1: the sanitized tests
  # would take half as long again to compile.
  timeout=1800
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOR_SANITIZE=ON -DKOR_BENCH=OFF -DKOR_UNITY=ON \
    -DKOR_WERROR=ON >/dev/null
else
  dir=build
  timeout=600
  # Debug information is line tables only, enough for a backtrace: the tests compile in about a
  # quarter less time than with full debug information.
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOR_WERROR=ON -DKOR_UNITY=ON \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null
fi
cmake --build "$dir" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
# Leaks fail the sanitizer run; only the font library's process-long caches are let pass.
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout "$timeout"
