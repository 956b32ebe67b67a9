#!/usr/bin/env bash
# The Debian package as a user gets it: built by cpack from this build,
# unpacked (not installed) into a scratch folder, its folio run headless on
# its own sample book, which must page exactly as the source tree's book
# does; and lintian must find no error in it.
set -euo pipefail
build=$1
source=$2
for tool in cpack dpkg-deb lintian; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/install-deps.sh)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/folio_*.deb)
dpkg-deb -f "$deb" Depends | grep -q 'libc6' || { echo "no dependencies worked out"; exit 1; }
dpkg -x "$deb" "$work/root"

keys='{Down}{Down}{F1}{Esc}{Down}'
"$work/root/usr/bin/folio" --headless --book "$work/root/usr/share/folio/book" \
  --keys "$keys" --shots "$work/unpacked" >/dev/null
cp -r "$source/book" "$work/source-book"
"$build/folio" --headless --book "$work/source-book" --keys "$keys" --shots "$work/built" >/dev/null
diff -r "$work/built" "$work/unpacked" || { echo "the unpacked folio pages differently"; exit 1; }
[ "$(ls "$work/unpacked" | wc -l)" -ge 5 ] || { echo "too few shots"; exit 1; }

lintian --tag-display-limit 0 "$deb" 2>/dev/null | tee "$work/lintian.log" || true
if grep -q '^E:' "$work/lintian.log"; then
  echo "lintian found errors"
  exit 1
fi
echo "package $(basename "$deb"): unpacked folio pages as built; lintian: no errors"
