#!/usr/bin/env bash
# The web build in a real browser: builds build-web/ (scripts/web.sh) and
# drives it in Debian's chromium, headless, against the shots of the native
# build's folio (build/folio, which must be built). When chromium or
# Emscripten cannot be installed here, it says that it skipped the test and
# ends with status 0.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! scripts/install-deps.sh chromium emscripten zip; then
  echo "SKIPPED: the web browser test (chromium or emscripten could not be installed)"
  exit 0
fi
if ! command -v npm >/dev/null && ! scripts/install-deps.sh npm; then
  echo "SKIPPED: the web browser test (npm could not be installed)"
  exit 0
fi
if [ ! -x build/folio ]; then
  echo "scripts/web-test.sh: build/folio is missing: build folio first" >&2
  exit 1
fi

scripts/web.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node --test tests/web/web_test.mjs
