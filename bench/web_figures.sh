#!/bin/sh
# The web build's figures (bench/web_figures.mjs), of each build folder
# named, side by side: what is fetched before the first page (raw and
# gzip'd), navigation to page 0 (also on a throttled line), the first key's
# delay and the tab's work while a chart's cursor blinks. Build them with
# scripts/web.sh first; run from the top of the tree.
#
#   bench/web_figures.sh                          # build-web
#   bench/web_figures.sh build-web-base build-web  # before and after
#   FOLIO_RUNS=9 bench/web_figures.sh
set -eu
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
for dir in "${@:-build-web}"; do
  if [ ! -f "$dir/folio-web.wasm" ]; then
    echo "web_figures.sh: no web build in $dir (scripts/web.sh makes build-web)" >&2
    exit 1
  fi
done
exec node bench/web_figures.mjs "$@"
