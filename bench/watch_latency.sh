#!/usr/bin/env bash
# Save to picture with --watch: starts folio --watch on a copy of the sample
# book on a virtual display with SDL's software renderer, saves the first
# page SAVES times (default 10) a run, ROUNDS runs (default 2), and prints
# the median and maximum time from the save to the changed picture
# (bench/watch_latency.cpp). BUILD names the build folder, configured with
# -DFOLIO_BENCHMARKS=ON; BEFORE, another folio binary measured in the same
# run, taking turns. Prints figures, asserts none.
#
#   bench/watch_latency.sh
#   BEFORE=../base/build/folio SAVES=20 bench/watch_latency.sh
#
# The goal: folio's median within 50 ms.
set -euo pipefail
build=${BUILD:-build}
bench="$build/bench/folio_watch_latency"
if [ ! -x "$bench" ] || [ ! -x "$build/folio" ]; then
  echo "watch_latency.sh: no $bench (configure with -DFOLIO_BENCHMARKS=ON and build it)" >&2
  exit 1
fi
work=$(mktemp -d)
cp -r book "$work/book"
mkfifo "$work/ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/ready" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT INT TERM
read -r -t 20 display <"$work/ready" || { echo "watch_latency.sh: Xvfb did not start" >&2; exit 1; }
set -- "folio=$build/folio --watch --book $work/book"
if [ -n "${BEFORE:-}" ]; then
  set -- "$@" "before=$BEFORE --watch --book $work/book"
fi
DISPLAY=:$display SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  "$bench" --saves "${SAVES:-10}" --rounds "${ROUNDS:-2}" --page "$work/book/0" "$@"
