#!/usr/bin/env bash
# Installs what is missing and builds folio for web browsers with Debian's
# Emscripten: build-web/ then holds a static site (index.html, the program's
# .js, .wasm and the sample book's .data) that any static file server can
# host, e.g. `python3 -m http.server -d build-web`.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# The generator scripts/test.sh uses, for a new build folder.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
out=$root/build-web
work=$root/build-web-cmake

# The compiler, the fonts folio embeds, and a C++ compiler and zlib for the
# font generator, which runs here.
scripts/install-deps.sh emscripten cmake ninja-build build-essential zlib1g-dev console-setup-linux \
  hershey-fonts-data
if ! command -v npm >/dev/null; then scripts/install-deps.sh npm; fi

# Emscripten's own tools are Node programs that need Debian's acorn, which a
# Node.js not from Debian does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

mkdir -p "$work/tools" "$work/npm" "$out"
# The font generator, for this machine.
fontgen=$work/tools/folio_fontgen
if [ ! -x "$fontgen" ] || [ tools/fontgen/fontgen.cpp -nt "$fontgen" ] ||
   [ src/pc/cp437.cpp -nt "$fontgen" ]; then
  c++ -std=c++20 -O2 -Isrc tools/fontgen/fontgen.cpp src/pc/cp437.cpp -lz -o "$fontgen"
fi

# The zip reader the page uses, as locked.
cp src/hosts/web/page/package.json src/hosts/web/page/package-lock.json "$work/npm/"
if [ ! -f "$work/npm/node_modules/fflate/umd/index.js" ] ||
   [ "$work/npm/package-lock.json" -nt "$work/npm/node_modules/fflate/umd/index.js" ]; then
  (cd "$work/npm" && npm ci --no-audit --no-fund --loglevel=error)
fi

# The sources compile in batches of eight (a unity build): Emscripten starts
# a Python script and a compiler for each file, and reads the standard
# headers again each time; batched, a clean web build takes one minute
# rather than two and a quarter.
emcmake cmake -S . -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DFOLIO_TESTS=OFF \
  -DFOLIO_FONTGEN="$fontgen" -DFOLIO_FFLATE="$work/npm/node_modules/fflate/umd/index.js" \
  -DFOLIO_WEB_OUTPUT="$out" -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 >/dev/null
cmake --build "$work/build" -j"$(nproc)" --target folio-web

echo "build-web/ is ready: python3 -m http.server -d build-web, then open http://localhost:8000/"
