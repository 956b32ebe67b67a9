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
if [ $# -gt 0 ]; then
  packages=("$@")
fi

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

install_missing() {
  local missing=()
  for p in "$@"; do
    installed "$p" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}

install_missing "${packages[@]}"

# The unwinder folio links in is LLVM's, of the clang just installed. Its
# -dev package cannot be installed beside the other libunwind's, which is
# left alone; without it (or where it cannot be had) folio builds with the
# shared unwinder, a little slower to start.
if [ $# -eq 0 ] && ! installed libunwind-dev && command -v clang >/dev/null; then
  install_missing "libunwind-$(clang -dumpversion | cut -d. -f1)-dev" ||
    echo "LLVM's unwinder cannot be installed: folio will load the shared one"
fi
