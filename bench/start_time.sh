#!/bin/sh
# How long folio takes to start, read the sample book's first page and end
# (no key: one page), or turn to the next first, beside `cat` of that page
# as a process, and how long --version takes; with BEFORE naming another folio binary, that one too, in
# the same run. Run from the top of the tree; BUILD names the build folder
# (default build).
#
#   bench/start_time.sh               # build/folio
#   BEFORE=../base/build/folio bench/start_time.sh
#   ROUNDS=20 RUNS=50 bench/start_time.sh
#
# hyperfine times one command's runs after the other's, and on a shared
# machine the load moves from one block to the next: the ratio to `cat`
# moved by a third between runs a minute apart. So hyperfine is run ROUNDS
# times (default 10), RUNS runs of each command a round (default 50), and
# the table at the end gives each command's median over all its runs and
# its ratio to `cat`'s.
#
# The goal: the headless run within 1.5 times `cat`'s time. The run with q
# quits, which writes the book's position into book/resume (the tree
# ignores it) the safe way, with an fsync: the disk's time, not folio's.
set -eu
build=${BUILD:-build}
rounds=${ROUNDS:-10}
runs=${RUNS:-50}
if [ ! -x "$build/folio" ]; then
  echo "start_time.sh: no $build/folio (build it first, or set BUILD)" >&2
  exit 1
fi
if [ -n "${BEFORE:-}" ]; then
  set -- "$@" "$BEFORE --headless --book book --keys n" "$BEFORE --version"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
round=1
while [ "$round" -le "$rounds" ]; do
  hyperfine -N --warmup 5 --runs "$runs" --style none --export-json "$work/$round.json" "$@" \
    "$build/folio --headless --book book" \
    "$build/folio --headless --book book --keys n" \
    'cat book/0' \
    "$build/folio --version" \
    "$build/folio --headless --book book --keys q" >/dev/null 2>"$work/hyperfine.log" ||
    { cat "$work/hyperfine.log" >&2; exit 1; }
  round=$((round + 1))
done
python3 - "$work" <<'EOF'
import glob, json, statistics, sys
times = {}
for name in sorted(glob.glob(sys.argv[1] + "/*.json")):
    for result in json.load(open(name))["results"]:
        times.setdefault(result["command"], []).extend(result["times"])
cat = statistics.median(times["cat book/0"])
for command, runs in times.items():
    median = statistics.median(runs)
    print(f"{median * 1e3:7.3f} ms  {median / cat:5.2f} x cat  ({len(runs)} runs)  {command}")
EOF
