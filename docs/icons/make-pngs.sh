#!/usr/bin/env bash
# Makes the icon's PNGs, one a size of the hicolor theme, from folio.svg,
# and the web page's favicon.ico from two of them
# (rsvg-convert, package librsvg2-bin). Run it after changing the SVG and
# commit what it writes.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" folio.svg --output "folio-$size.png"
done
# The browser's favicon.ico: the 16 and 32 pixel PNGs in an icon file.
python3 - <<'PY'
import struct
images = [open(f"folio-{size}.png", "rb").read() for size in (16, 32)]
header = struct.pack("<HHH", 0, 1, len(images))
offset = len(header) + 16 * len(images)
entries = b""
for size, data in zip((16, 32), images):
    entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
open("favicon.ico", "wb").write(header + entries + b"".join(images))
PY
