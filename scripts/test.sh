#!/usr/bin/env bash
# Installs what is missing, builds folio and runs every test: once in a
# Release build that also builds the benchmarks without running them (and
# the web build in chromium), and once under AddressSanitizer +
# UndefinedBehaviorSanitizer with clang, whose build then also gives the
# fuzzers, run for a short while on the parsers of untrusted text and on the
# whole viewer. Two full builds of the libraries, not four: each costs minutes
# on a small machine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
# Ninja for a new build folder: it starts work sooner than make and checks a
# built tree in a fraction of the time (the layer tests build one target each).
# A folder made before with another generator keeps it.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}

# Release turns on warnings that a build at -O2 does not see, so a benchmark
# or test that trips them fails here.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DFOLIO_BENCHMARKS=ON >/dev/null
cmake --build build -j"$jobs"

# The web build and the sanitizer build (at -O1 with assertions kept: fast
# enough for the fuzzers, close enough to the source for the sanitizers'
# reports) are made at the lowest priority while the Release build's tests
# run, in the time those spend waiting on timers, windows and the browser;
# the tests keep the processors whenever they want them. A web build that
# cannot be made here is the browser test's to report. The sanitizer build
# is made only to be tested, so its sources too compile in batches of eight
# (a unity build): a third of the time, for code no one ships.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DCMAKE_CXX_COMPILER=clang++ -DFOLIO_SANITIZE=ON -DFOLIO_FUZZ=ON \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 >/dev/null
setsid nice -n 19 bash -c "{ scripts/web.sh || true; } && cmake --build build-asan -j$jobs" \
  >build-asan/background.log 2>&1 &
background=$!
# Whatever ends the script, the builds in the background end with it: they
# lead a process group of their own, compilers and all.
trap 'kill -- "-$background" 2>/dev/null || true' EXIT

ctest --test-dir build --output-on-failure -j"$jobs"

if ! wait "$background"; then
  tail -n 80 build-asan/background.log >&2
  echo "scripts/test.sh: the sanitizer build failed (build-asan/background.log)" >&2
  exit 1
fi
trap - EXIT

# The web build, driven in a real browser (skipped, saying so, where
# chromium or Emscripten cannot be installed).
scripts/web-test.sh

# Exec to the first picture in a window, beside an empty SDL window's start:
# figures for the log, nothing asserted on them.
bench/start_latency.sh

ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

# A short fuzz run of the parsers of untrusted text and of the viewer, in the
# sanitizer build just made.
FOLIO_FUZZ_BUILD=build-asan scripts/fuzz.sh
