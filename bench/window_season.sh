#!/usr/bin/env bash
# Auto play through the program's real main window under Xvfb at 1024x768: a 30-team league,
# 82 games a team, played as a player runs it at play-by-play speed 100. Prints every run and
# the median.
#
#   bench/window_season.sh [season|month|days] [runs] [window_season options...]
#
#   season (default)  Auto Play, then Play: the whole regular season, until its standings show
#   month             Simulate Month from October 1st
#   days              Simulate Day 31 times
#   career            a career league created in the window, then --seasons N whole seasons
#                     (default 3): the regular season by Simulate Day, Week and Month, the playoffs,
#                     every off-season stage with its dialogs shown and answered through the
#                     toolkit; each part's time, each dialog's opening and each button's work
#                     are printed, with each season's time
#   runs              separate starts of the program (default 5)
#   options           --logs (every team keeps box scores and play-by-play), --user (career: the
#                     first team is the user's off the court, keeps its box scores and play-by-play
#                     and receives trade offers), --seed N, --seasons N,
#                     --shots DIR (pictures of the window during and after the run), --digest,
#                     --demo (the demo league of a fresh data folder instead of the 30-team one)
#
# BUILD names the build folder (default ./build); the driver is built there first.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
span=${1:-season}
runs=${2:-5}
shift $(($# < 2 ? $# : 2))

if [ ! -d "$build" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target window_season >/dev/null

# Qt wants a private runtime folder.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
times=()
for ((i = 1; i <= runs; i++)); do
  args=()
  for a in "$@"; do
    if [ "$a" = --demo ]; then
      # As ./run.sh prepares it: a fresh data folder with the demo league.
      data="$XDG_RUNTIME_DIR/data$i"
      scripts/prepare-data.sh "$data"
      args+=(--folder "$data")
    else
      args+=("$a")
    fi
  done
  out=$(xvfb-run -a -s "-screen 0 1024x768x24" "$build/bench/window_season" "$span" "${args[@]}")
  echo "$out"
  line=$(grep '^span' <<<"$out")
  # The first time of the line: the one the span is judged by.
  times+=("$(sed -E 's/^[^,]*,[^,]*, ([0-9.]+) s.*/\1/' <<<"$line")")
done
printf '%s\n' "${times[@]}" | sort -g | awk '{t[NR] = $1} END {printf "median of %d runs: %s s\n", NR, t[int((NR + 1) / 2)]}'
