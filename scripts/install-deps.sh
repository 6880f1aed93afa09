#!/usr/bin/env bash
# Brings the Debian packages the project needs onto this machine.
#   install-deps.sh         what building and running the program needs (the run command)
#   install-deps.sh --test  that, and what the tests, fuzzers and package check need
# Idempotent: installs only what is missing and stays quiet when all is there.
set -euo pipefail
. "$(dirname "$0")/clang-version.sh"

# Building the program and its engine, and showing its window (fontconfig's
# headers: the window reads the font configuration ahead; FreeType's: the
# engine answers FreeType's character lookups itself; the Qt translation
# tools compile its catalogs; Qt's own catalogs translate its standard
# buttons; the corner picture's numbers are set in DejaVu Sans, the face its
# pixels drawn ahead were made with).
RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-pdf-dev
  qt6-qpa-plugins libgl-dev libcups2-dev
  libqpdf-dev qt6-image-formats-plugins
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  fonts-liberation2 fonts-dejavu-core fontconfig libfontconfig-dev libfreetype-dev
)

# The test suite: the test frameworks, clang for the fuzzers, a display for the
# window tests, PDF readers for the true-size checks, a private print server
# with real drivers, and the package validators.
TEST_PACKAGES=(
  git libgtest-dev libgmock-dev libbenchmark-dev
  "clang-$CLANG_VERSION" "libclang-rt-$CLANG_VERSION-dev" "clang-format-$CLANG_VERSION"
  xvfb xauth
  poppler-utils mupdf-tools qpdf locales
  cups cups-client cups-bsd printer-driver-cups-pdf
  desktop-file-utils appstream dpkg-dev file
  cups-filters ghostscript openprinting-ppds
)

PACKAGES=("${RUN_PACKAGES[@]}")
case "${1:-}" in
  --test) PACKAGES+=("${TEST_PACKAGES[@]}") ;;
  "") ;;
  *) echo "usage: install-deps.sh [--test]" >&2; exit 2 ;;
esac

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
