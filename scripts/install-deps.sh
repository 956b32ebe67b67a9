#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages that folio's build, tests,
# benchmarks and fuzzers need, or only the packages named as arguments;
# packages already present are left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libx11-dev libpng-dev zlib1g-dev libarchive-dev libcairo2-dev libspeechd-dev
  libdbus-1-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  console-setup-linux hershey-fonts-data
  xvfb xdotool xclip imagemagick hyperfine libxdamage-dev dbus-daemon
  zip 7zip jlha-utils genisoimage libarchive-tools mtools poppler-utils python3 chromium
  clang libclang-rt-dev
  mandoc man-db desktop-file-utils appstream librsvg2-bin shared-mime-info
  lintian dpkg-dev
)
# The unwinder folio links in is LLVM's, of the version the clang package
# brings. Its -dev package cannot be installed beside the other libunwind's,
# which is left alone: folio then builds with the shared unwinder.
if ! dpkg-query -W -f='${Status}' libunwind-dev 2>/dev/null | grep -q 'install ok installed'; then
  llvm=$(apt-cache depends clang 2>/dev/null | grep -o -m1 'clang-[0-9]*' || true)
  if [ -n "$llvm" ]; then
    packages+=("libunwind-${llvm#clang-}-dev")
  fi
fi
if [ $# -gt 0 ]; then
  packages=("$@")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
