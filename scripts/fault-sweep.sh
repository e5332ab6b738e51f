#!/usr/bin/env bash
# Fails every call that changes a league's files, one at a time, in every press of the fault
# sweep (tests/e2e/FaultSweepTest.cpp): once, from then on, and as a kill, with a kill at each
# call of the take-back and of the next load's recovery. Prints each press's figures (cases,
# what broke by kind) and then every broken case. CI runs a sample of the same sweep.
#   scripts/fault-sweep.sh [build folder] [every k-th call]
# A league a case: with TMPDIR on a tmpfs the run does not wait for the disk's flushes.
set -euo pipefail
build=${1:-build}
every=${2:-1}
cmake --build "$build" --target test_e2e >/dev/null
export QT_QPA_PLATFORM=offscreen KOR_FAULT_SWEEP_EVERY=$every KOR_FAULT_SWEEP_REPORT=1
export KOR_FAULT_SWEEP_NESTED_EVERY=${KOR_FAULT_SWEEP_NESTED_EVERY:-1}
"$build/tests/test_e2e" --gtest_filter='FaultSweep.*' | grep -E '^(sweep|  )'
