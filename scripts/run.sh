#!/usr/bin/env bash
# Installs what is missing, builds folio and opens the sample book in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The generator scripts/test.sh uses for the build/ they share.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target folio
exec build/folio --book book "$@"
