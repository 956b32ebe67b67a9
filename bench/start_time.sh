#!/bin/sh
# How long folio takes to start, read the sample book's first page and quit,
# beside `cat` of that page as a process, and how long --version takes.
# Run from the top of the tree; BUILD names the build folder (default build).
#
#   bench/start_time.sh               # build/folio
#   BUILD=build-release bench/start_time.sh
#
# The goal: the headless run at most twice `cat`'s time. Quitting writes the
# book's position into book/resume, which the tree ignores.
set -eu
build=${BUILD:-build}
if [ ! -x "$build/folio" ]; then
  echo "start_time.sh: no $build/folio (build it first, or set BUILD)" >&2
  exit 1
fi
hyperfine -N --warmup 20 "$@" \
  "$build/folio --headless --book book --keys q" \
  'cat book/0' \
  "$build/folio --version"
