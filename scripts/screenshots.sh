#!/usr/bin/env bash
# Makes the screenshots in docs/screenshots anew from the real program,
# offscreen: the main window with a feet-and-inches ruler, the entry dialog
# (with lengths it reads and with one it cannot), the printed sheet, the
# calibration dialog and its test sheet (each PDF page turned into a
# picture). Run it after a change that shows, look at the pictures, commit
# them.
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screenshots
cmake --preset dev >/dev/null
cmake --build --preset dev --target tm_screenshots
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" build/dev/bin/tm_screenshots "$out"
# The pages at a size a README shows whole; the PDFs themselves are not kept.
for sheet in printed-sheet calibration-test-sheet; do
  pdftoppm -png -r 60 -singlefile "$out/$sheet.pdf" "$out/$sheet"
  rm "$out/$sheet.pdf"
done
ls -l "$out"
