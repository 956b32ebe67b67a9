#!/usr/bin/env bash
# Exec to the first picture in a window: starts folio on the sample book,
# and an empty SDL window (the floor), each STARTS times (default 20) in
# turn on a virtual display with SDL's software renderer, and prints the
# median and maximum of each (bench/start_latency.cpp). BUILD names the
# build folder, configured with -DFOLIO_BENCHMARKS=ON (default build, as scripts/test.sh makes it);
# BEFORE, another folio binary measured in the same run. The sound device is
# whatever SDL finds, as a reader's folio would. Prints figures, asserts none.
#
#   bench/start_latency.sh
#   BEFORE=../base/build/folio STARTS=40 bench/start_latency.sh
#
# The goal: folio's median within 100 ms.
set -euo pipefail
build=${BUILD:-build}
bench="$build/bench/folio_start_latency"
if [ ! -x "$bench" ] || [ ! -x "$build/folio" ]; then
  echo "start_latency.sh: no $bench (configure with -DFOLIO_BENCHMARKS=ON and build it)" >&2
  exit 1
fi
# The book is read from a copy, which a quit could write.
work=$(mktemp -d)
cp -r book "$work/book"
# Xvfb says which display it opened once it is ready for clients.
mkfifo "$work/ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/ready" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT INT TERM
read -r -t 20 display <"$work/ready" || { echo "start_latency.sh: Xvfb did not start" >&2; exit 1; }
set -- "empty window=$build/bench/folio_empty_window" "folio=$build/folio --book $work/book"
if [ -n "${BEFORE:-}" ]; then
  set -- "$@" "before=$BEFORE --book $work/book"
fi
DISPLAY=:$display SDL_RENDER_DRIVER=software \
  "$bench" --starts "${STARTS:-20}" "$@"
