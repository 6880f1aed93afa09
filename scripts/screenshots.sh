#!/usr/bin/env bash
# Makes the screenshots in docs/screenshots anew from the real program,
# offscreen: the main window with a feet-and-inches ruler, the entry dialog
# (with lengths it reads and with one it cannot), the printed sheet, the
# calibration dialog and its test sheet (each PDF page turned into a
# picture), Options and the Manual. Run it after a change that shows, look at
# the pictures, commit them.
#   screenshots.sh          in English, into docs/screenshots
#   screenshots.sh de|fr    in German or French, into docs/screenshots/<language>,
#                           each on an 800 x 600 screen
# In every language the main window, Options and the Manual also at scale 2
# (<name>@2x.png) on a 1600 x 1200 screen: 800 x 600 to lay out in.
set -euo pipefail
cd "$(dirname "$0")/.."
language=${1:-}
case "$language" in
  "") out=docs/screenshots; locale=${LANG:-C.UTF-8}; screen="" ;;
  de) out=docs/screenshots/de; locale=de_DE.UTF-8; screen=800x600 ;;
  fr) out=docs/screenshots/fr; locale=fr_FR.UTF-8; screen=800x600 ;;
  *) echo "usage: screenshots.sh [de|fr]" >&2; exit 2 ;;
esac
cmake --preset dev >/dev/null
cmake --build --preset dev --target tm_screenshots
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
mkdir -p "$out"
# The language and the numbers' style follow the locale, as for a user.
shoot() {  # <folder> <screen, or "" for the platform's own> [QT_SCALE_FACTOR]
  local platform=offscreen
  [ -n "$2" ] && platform="offscreen:configfile=$PWD/build/dev/offscreen-$2.json"
  env LANG="$locale" LANGUAGE="${language:-en}" LC_ALL= LC_MESSAGES= QT_SCALE_FACTOR="${3:-1}" \
    QT_QPA_PLATFORM="$platform" XDG_RUNTIME_DIR="$runtime" build/dev/bin/tm_screenshots "$1"
}
shoot "$out" "$screen"
# The pages at a size a README shows whole; the PDFs themselves are not kept.
for sheet in printed-sheet calibration-test-sheet; do
  pdftoppm -png -r 60 -singlefile "$out/$sheet.pdf" "$out/$sheet"
  rm "$out/$sheet.pdf"
done
shoot "$runtime/2x" 1600x1200 2
for name in main-window options manual; do cp "$runtime/2x/$name.png" "$out/$name@2x.png"; done
ls -l "$out"
