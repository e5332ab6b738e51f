#!/usr/bin/env bash
# Builds the game as a player runs it (optimised, into build-release). Warnings do not fail this
# build: at -O3 a compiler can warn falsely inside its own library, which must not stop a player.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOR_TESTS=OFF -DKOR_BENCH=OFF \
  -DKOR_WERROR=OFF -DKOR_UNITY=ON >/dev/null
cmake --build build-release --target corvane -j "$(nproc)"
