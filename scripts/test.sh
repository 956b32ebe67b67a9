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

# Release turns on warnings that a build at -O2 does not see, so a benchmark
# or test that trips them fails here.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DFOLIO_BENCHMARKS=ON >/dev/null
cmake --build build -j"$jobs"

# The sanitizer build, at -O1 with assertions kept: fast enough for the
# fuzzers, close enough to the source for the sanitizers' reports. It is made
# at the lowest priority while the Release build's tests run, in the time
# they spend waiting on timers, windows and the browser; the tests keep the
# processors whenever they want them.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DCMAKE_CXX_COMPILER=clang++ -DFOLIO_SANITIZE=ON -DFOLIO_FUZZ=ON >/dev/null
setsid nice -n 19 cmake --build build-asan -j"$jobs" >build-asan/build.log 2>&1 &
asan_build=$!
# Whatever ends the script, the build in the background ends with it: it
# leads a process group of its own, compilers and all.
trap 'kill -- "-$asan_build" 2>/dev/null || true' EXIT

ctest --test-dir build --output-on-failure -j"$jobs"

# The web build, driven in a real browser (skipped, saying so, where
# chromium or Emscripten cannot be installed).
scripts/web-test.sh

# Exec to the first picture in a window, beside an empty SDL window's start:
# figures for the log, nothing asserted on them. Taken once the sanitizer
# build no longer competes for the processors.
if ! wait "$asan_build"; then
  tail -n 80 build-asan/build.log >&2
  echo "scripts/test.sh: the sanitizer build failed (build-asan/build.log)" >&2
  exit 1
fi
trap - EXIT
bench/start_latency.sh

ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

# A short fuzz run of the parsers of untrusted text and of the viewer, in the
# sanitizer build just made.
FOLIO_FUZZ_BUILD=build-asan scripts/fuzz.sh
