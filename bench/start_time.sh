#!/bin/sh
# How long folio takes to start, read the sample book's first page, turn to
# the next and end, beside `cat` of that page as a process, and how long
# --version takes; with BEFORE naming another folio binary, that one too, in
# the same run. Run from the top of the tree; BUILD names the build folder
# (default build).
#
#   bench/start_time.sh               # build/folio
#   BEFORE=../base/build/folio bench/start_time.sh
#
# The goal: the headless run within 1.5 times `cat`'s time. The run with q
# quits, which writes the book's position into book/resume (the tree
# ignores it) the safe way, with an fsync: the disk's time, not folio's.
set -eu
build=${BUILD:-build}
if [ ! -x "$build/folio" ]; then
  echo "start_time.sh: no $build/folio (build it first, or set BUILD)" >&2
  exit 1
fi
if [ -n "${BEFORE:-}" ]; then
  set -- "$@" "$BEFORE --headless --book book --keys n" "$BEFORE --version"
fi
hyperfine -N --warmup 20 "$@" \
  "$build/folio --headless --book book --keys n" \
  'cat book/0' \
  "$build/folio --version" \
  "$build/folio --headless --book book --keys q"
