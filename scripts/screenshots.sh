#!/usr/bin/env bash
# Makes the screenshots in docs/screenshots anew from the real program,
# offscreen: the main window with a feet-and-inches ruler, the entry dialog,
# and the printed sheet (its PDF page turned into a picture). Run it after a
# change that shows, look at the pictures, commit them.
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screenshots
cmake --preset dev >/dev/null
cmake --build --preset dev --target tm_screenshots
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" build/dev/bin/tm_screenshots "$out"
# The page at a size a README shows whole; the PDF itself is not kept.
pdftoppm -png -r 60 -singlefile "$out/printed-sheet.pdf" "$out/printed-sheet"
rm "$out/printed-sheet.pdf"
ls -l "$out"
