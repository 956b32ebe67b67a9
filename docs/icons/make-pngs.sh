#!/usr/bin/env bash
# Makes the icon's PNGs, one a size of the hicolor theme, from folio.svg
# (rsvg-convert, package librsvg2-bin). Run it after changing the SVG and
# commit what it writes.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" folio.svg --output "folio-$size.png"
done
