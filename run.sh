#!/usr/bin/env bash
# Builds a release and starts the game on the demo league in the user's data folder.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
./scripts/build-release.sh

data="${XDG_DATA_HOME:-$HOME/.local/share}/corvane"
./scripts/prepare-data.sh "$data"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: start it in a desktop session, or headless with: xvfb-run ./run.sh"
  exit 1
fi
cd "$data"
exec "$here/build-release/src/corvane" "$@"
