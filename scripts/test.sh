#!/usr/bin/env bash
# Installs what is missing, builds folio and runs every test: once in a
# normal build (and its web build in chromium) and once under
# AddressSanitizer + UndefinedBehaviorSanitizer;
# builds the benchmarks without running them; then fuzzes the parsers of
# untrusted text and the whole viewer for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The web build, driven in a real browser (skipped, saying so, where
# chromium or Emscripten cannot be installed).
scripts/web-test.sh

# The benchmarks are built, not run: Release turns on warnings that the
# other builds do not see, and a benchmark that no longer compiles fails here.
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFOLIO_BENCHMARKS=ON -DFOLIO_TESTS=OFF >/dev/null
cmake --build build-bench -j"$jobs" --target folio_bench folio_window_latency
# Exec to the first picture in a window, beside an empty SDL window's start:
# figures for the log, nothing asserted on them.
cmake --build build-bench -j"$jobs" --target folio_start_latency && bench/start_latency.sh

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DFOLIO_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

# A short fuzz run of the parsers of untrusted text and of the viewer, built
# with clang.
scripts/fuzz.sh
