#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (in build-fuzz unless
# told otherwise) and runs
# each for a while on its seed corpus, as many at once as there are cores. Exits non-zero when a fuzzer
# finds a crash, a hang, a leak or a sanitizer report; the input that did it
# is kept in the build's findings/.
#
#   scripts/fuzz.sh [SECONDS]
#
#   SECONDS              how long each fuzzer runs; wins over FOLIO_FUZZ_SECONDS
#   FOLIO_FUZZ_SECONDS   how long each fuzzer runs (default 30)
#   FOLIO_FUZZ_BUILD     a build folder already configured with clang and
#                        -DFOLIO_FUZZ=ON to build the fuzzers in, as
#                        scripts/test.sh's sanitizer build is (default:
#                        build-fuzz, configured here)
#   CXX                  the clang to use (default clang++)
set -euo pipefail

usage() {
  echo "usage: scripts/fuzz.sh [SECONDS]  (whole seconds above 0; else \$FOLIO_FUZZ_SECONDS or 30)" >&2
  exit 64
}

# The duration is checked before anything is installed or built, so that a
# mistyped long run fails at once.
if [ $# -gt 1 ]; then usage; fi
seconds=${1:-${FOLIO_FUZZ_SECONDS:-30}}
if ! [[ $seconds =~ ^[0-9]+$ ]] || ((10#$seconds == 0)); then usage; fi
seconds=$((10#$seconds))

cd "$(dirname "$0")/.."
scripts/install-deps.sh

cxx=${CXX:-clang++}
build=${FOLIO_FUZZ_BUILD:-build-fuzz}
jobs=$(nproc)
# The generator scripts/test.sh uses, for a new build folder.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}

if [ -z "${FOLIO_FUZZ_BUILD:-}" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
    -DFOLIO_FUZZ=ON -DFOLIO_TESTS=OFF -DFOLIO_BENCHMARKS=OFF >/dev/null
elif ! grep -q '^FOLIO_FUZZ:BOOL=ON$' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "scripts/fuzz.sh: $build is not a build configured with -DFOLIO_FUZZ=ON" >&2
  exit 66
fi
cmake --build "$build" -j"$jobs" --target folio_fuzzers

# Each fuzzer and the folder of fuzz/corpus/ it starts from.
fuzzers=(
  page_script_fuzzer:page
  text_reader_fuzzer:text
  key_script_fuzzer:key_script
  pascal_val_fuzzer:pascal_val
  viewer_fuzzer:viewer
  archive_book_fuzzer:archive
  fat_image_fuzzer:fat_image
  dot_matrix_paper_fuzzer:dot_matrix
  book_check_fuzzer:page
  screen_reader_fuzzer:page
  dom_key_fuzzer:dom_key
  export_fuzzer:page
  inotify_events_fuzzer:inotify_events
  book_shelf_fuzzer:book_shelf
  pointer_keys_fuzzer:pointer_keys
  file_uri_fuzzer:file_uri
)

mkdir -p "$build/findings"

# The archive fuzzer's seeds are made here from three files of the sample
# book, one archive of each kind, rather than kept in the tree.
archive_seeds=$build/seeds/archive
rm -rf "$archive_seeds" "$build/seeds/book"
mkdir -p "$archive_seeds" "$build/seeds/book/b"
cp book/0 book/help book/goto "$build/seeds/book/b/"
(
  cd "$build/seeds/book"
  seeds=../archive
  zip -qr "$seeds/b.zip" b
  zip -qr -P x "$seeds/locked.zip" b
  lha -aq "$seeds/b.lzh" b >/dev/null 2>&1
  7zz a -bd "$seeds/b.7z" b >/dev/null
  tar cf "$seeds/b.tar" b
  tar czf "$seeds/b.tar.gz" b
  genisoimage -quiet -R -J -o "$seeds/b.iso" -graft-points b/=b
)

# The image fuzzer's seeds, made the same way: small FAT12 and FAT16 images
# with the three files at the root and in a folder. Each is kept small,
# since the fuzzer mutates every byte of it.
image_seeds=$build/seeds/fat_image
rm -rf "$image_seeds"
mkdir -p "$image_seeds"
(
  cd "$build/seeds/book/b"
  seeds=../../fat_image
  mformat -i "$seeds/root.img" -C -f 160 -v BOOK ::
  mcopy -i "$seeds/root.img" 0 help goto ::/
  mformat -i "$seeds/folder.img" -C -f 360 ::
  mmd -i "$seeds/folder.img" ::/BOOK
  mcopy -i "$seeds/folder.img" 0 help goto ::/BOOK/
  mformat -i "$seeds/fat16.img" -C -T 4200 -h 16 -s 32 -c 1 ::
  mcopy -i "$seeds/fat16.img" 0 help goto ::/
  # A partition table in sector 0, its one FAT16 partition of 4200 sectors
  # right after it.
  truncate -s $((4201 * 512)) "$seeds/partition.img"
  printf '\006\000\000\000\001\000\000\000\150\020' |
    dd of="$seeds/partition.img" bs=1 seek=450 conv=notrunc 2>/dev/null
  printf '\125\252' | dd of="$seeds/partition.img" bs=1 seek=510 conv=notrunc 2>/dev/null
  mformat -i "$seeds/partition.img@@512" -T 4200 -h 16 -s 32 -c 1 ::
  mcopy -i "$seeds/partition.img@@512" 0 help goto ::/
)

# Runs one fuzzer; its output goes to <build>/<fuzzer>.log.
run_fuzzer() {
  local fuzzer=$1 seeds=fuzz/corpus/$2
  if [ ! -d "$seeds" ]; then seeds=$build/seeds/$2; fi
  # New inputs go to a corpus of the build's own, so the seeds stay as they
  # are in the tree and later runs start from what earlier runs found.
  local corpus=$build/corpus/$2
  mkdir -p "$corpus"
  local options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1
    -artifact_prefix="$build/findings/$fuzzer-")
  local dictionary=fuzz/${fuzzer%_fuzzer}.dict
  if [ -f "$dictionary" ]; then options+=(-dict="$dictionary"); fi
  "$build/fuzz/$fuzzer" "${options[@]}" "$corpus" "$seeds" 2>"$build/$fuzzer.log"
}

echo "== ${#fuzzers[@]} fuzzers, ${seconds}s each, $jobs at a time"
declare -A running=()
failed=()
# Waits for one running fuzzer to end and notes whether it found something.
reap_one() {
  local pid
  wait -n -p pid "${!running[@]}" && status=0 || status=$?
  local fuzzer=${running[$pid]}
  unset "running[$pid]"
  echo "== $fuzzer"
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$build/$fuzzer.log" >&2
    failed+=("$fuzzer")
  fi
  grep -E '^(#[0-9]+[[:space:]]+DONE|stat::average_exec_per_sec)' "$build/$fuzzer.log" || true
}
for entry in "${fuzzers[@]}"; do
  while [ ${#running[@]} -ge "$jobs" ]; do reap_one; done
  run_fuzzer "${entry%%:*}" "${entry##*:}" &
  running[$!]=${entry%%:*}
done
while [ ${#running[@]} -gt 0 ]; do reap_one; done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found problems in: ${failed[*]} (inputs in $build/findings/)" >&2
  exit 1
fi
