#!/usr/bin/env bash
# Prepares a data folder for the game: the name lists, the default cities and arenas, and the demo league when the folder holds
# no demo league at all. A league already there is never touched: mixing a fresh demo file into a
# played league would silently restart its season.
# Usage: scripts/prepare-data.sh DATA_FOLDER
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
data="${1:?usage: prepare-data.sh DATA_FOLDER}"
mkdir -p "$data"
for f in fnames.txt lnames.txt default.frn; do
  [ -f "$data/$f" ] || cp "$here/data/$f" "$data/$f"
done
if [ -d "$here/data/demo" ]; then
  shopt -s nullglob
  present=("$data"/demo.*)
  if [ ${#present[@]} -eq 0 ]; then
    cp "$here"/data/demo/* "$data/"
  fi
fi
