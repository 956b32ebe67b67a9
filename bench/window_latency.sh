#!/bin/sh
# Key to screen in a real window: runs folio_window_latency on a virtual
# display with SDL's software renderer (the slowest folio may get) and no
# sound device. BUILD names the build folder, configured with
# -DFOLIO_BENCHMARKS=ON (default build, as scripts/test.sh makes it).
#
# The goals: key to present at most 5 ms, the 95th percentile too; start
# to first page at most 100 ms.
set -eu
build=${BUILD:-build}
bench="$build/bench/folio_window_latency"
if [ ! -x "$bench" ]; then
  echo "window_latency.sh: no $bench (configure with -DFOLIO_BENCHMARKS=ON and build it)" >&2
  exit 1
fi
display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT INT TERM
sleep 1
DISPLAY=$display SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software} "$bench"
