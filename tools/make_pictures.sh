#!/usr/bin/env bash
# Redraws the pictures in src/res with tools/make_pictures.cpp (needs Qt 6 development files).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++20 -O1 -fPIC -o "$tmp/make_pictures" "$here/tools/make_pictures.cpp" $(pkg-config --cflags --libs Qt6Gui)
"$tmp/make_pictures" "$here/src/res"
