#!/usr/bin/env bash
# Brings every Debian package the project needs onto this machine.
# Idempotent: installs only what is missing and stays quiet when all is there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
  qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcups2-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth
  fonts-liberation2 fontconfig
  poppler-utils mupdf-tools locales
  cups cups-client cups-bsd printer-driver-cups-pdf
  desktop-file-utils appstream dpkg-dev file
  cups-filters ghostscript openprinting-ppds
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
