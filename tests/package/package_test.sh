#!/usr/bin/env bash
# The Debian package as a user gets it: built by cpack from this build,
# unpacked (not installed) into a scratch folder, its folio run headless on
# its own sample book, which must page exactly as the source tree's book
# does; and lintian must find no error in it.
# As a server gets it (installed without what it recommends): Depends names
# none of the modules' libraries, and the unpacked folio, its modules' own
# libraries out of reach, still reads, checks, renders and exports books,
# and a window, an archive or a PDF ends with status 69 and one line naming
# the packages to install.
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
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q 'libc6' <<<"$depends" || { echo "no dependencies worked out"; exit 1; }
# folio opens libpng itself when it writes a picture: no tool sees that.
grep -q 'libpng16' <<<"$depends" || { echo "Depends lacks libpng: $depends"; exit 1; }
for library in libsdl2 libx11 libdbus libarchive libcairo libspeechd; do
  if grep -q "$library" <<<"$depends"; then echo "Depends names $library: $depends"; exit 1; fi
  grep -q "$library" <<<"$recommends" || { echo "Recommends lacks $library: $recommends"; exit 1; }
done
dpkg -x "$deb" "$work/root"

keys='{Down}{Down}{F1}{Esc}{Down}'
"$work/root/usr/bin/folio" --headless --book "$work/root/usr/share/folio/book" \
  --keys "$keys" --shots "$work/unpacked" >/dev/null
cp -r "$source/book" "$work/source-book"
"$build/folio" --headless --book "$work/source-book" --keys "$keys" --shots "$work/built" >/dev/null
diff -r "$work/built" "$work/unpacked" || { echo "the unpacked folio pages differently"; exit 1; }
[ "$(ls "$work/unpacked" | wc -l)" -ge 5 ] || { echo "too few shots"; exit 1; }

# The server: each module's first library renamed (to one of the same
# length that no system has) in the unpacked copy, as if not installed.
cp -a "$work/root" "$work/server"
modules=$(dirname "$(find "$work/server" -name folio-window.so)")
declare -A first_library=(
  [folio-window]=libSDL2-2.0.so.0 [folio-archive]=libarchive.so.13
  [folio-pdf]=libcairo.so.2 [folio-speech]=libspeechd.so.2)
for module in "${!first_library[@]}"; do
  library=${first_library[$module]}
  absent="${library%?}Z"
  LIBRARY=$library ABSENT=$absent perl -0777 -pi -e 's/\Q$ENV{LIBRARY}\E\0/$ENV{ABSENT}\0/' \
    "$modules/$module.so"
  readelf -d "$modules/$module.so" | grep -q "\[$absent\]" ||
    { echo "$module: $library not renamed"; exit 1; }
done
server="$work/server/usr/bin/folio"
book="$work/server/usr/share/folio/book"
cp -r "$source/book" "$work/server-book"
"$server" --headless --book "$work/server-book" --keys "$keys" --shots "$work/server-shots" >/dev/null
diff -r "$work/built" "$work/server-shots" || { echo "the server's folio pages differently"; exit 1; }
"$server" check "$book" >/dev/null 2>&1 || { echo "the server's folio check failed"; exit 1; }
"$server" render "$book" --out "$work/pngs" 0 help >/dev/null 2>&1
[ -s "$work/pngs/0.png" ] && [ -s "$work/pngs/help.png" ] || { echo "the server rendered nothing"; exit 1; }
"$server" export "$book" --html "$work/html" >/dev/null 2>&1
[ -s "$work/html/index.html" ] || { echo "the server exported nothing"; exit 1; }
(cd "$work/server-book" && zip -q ../book.zip ./*)
# What each asks for, the package that brings it, and the words of the line.
expect_unavailable() {
  local package=$1 words=$2
  shift 2
  set +e
  "$@" >"$work/said" 2>"$work/complaint"
  local status=$?
  set -e
  [ "$status" -eq 69 ] || { echo "$* ended with $status, not 69: $(cat "$work/complaint")"; exit 1; }
  [ "$(wc -l <"$work/complaint")" -eq 1 ] || { echo "$*: not one line: $(cat "$work/complaint")"; exit 1; }
  grep -q "$words.*install the packages [^)]*$package" "$work/complaint" ||
    { echo "$*: does not name $package: $(cat "$work/complaint")"; exit 1; }
  [ ! -s "$work/said" ] || { echo "$*: wrote on standard output"; exit 1; }
}
DISPLAY=:0 expect_unavailable libsdl2-2.0-0 "no window can be opened" "$server" --book "$book"
expect_unavailable libarchive13 "cannot be read" "$server" --headless --book "$work/book.zip" --keys q
expect_unavailable libcairo2 "cannot print" \
  "$server" --headless --book "$work/server-book" --keys q --printer "$work/out.pdf"
expect_unavailable libcairo2 "cannot make" "$server" export "$book" --pdf "$work/book.pdf"
[ ! -e "$work/out.pdf" ] && [ ! -e "$work/book.pdf" ] || { echo "a PDF was written"; exit 1; }

lintian --tag-display-limit 0 "$deb" 2>/dev/null | tee "$work/lintian.log" || true
if grep -q '^E:' "$work/lintian.log"; then
  echo "lintian found errors"
  exit 1
fi
echo "package $(basename "$deb"): unpacked folio pages as built, and reads, checks, renders and"
echo "exports without its recommended libraries; lintian: no errors"
