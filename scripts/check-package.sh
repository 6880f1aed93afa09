#!/usr/bin/env bash
# The Debian package as a user gets it: made from a built tree (default
# build/ci), its file list checked, installed with apt, started offscreen until
# its first ruler shows, then removed again. Needs root (or sudo) for apt.
# The desktop entry and the software-centre data are checked by their
# standard validators first, warnings counting as failures.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

app_id=example.tallimark.Tallimark
echo "--- desktop-file-validate"
out=$(desktop-file-validate "app/$app_id.desktop" 2>&1) || { echo "$out"; exit 1; }
[ -z "$out" ] || { echo "$out"; echo "desktop entry: warnings"; exit 1; }
echo "--- appstreamcli validate --no-net"
out=$(appstreamcli validate --no-net "app/$app_id.metainfo.xml" 2>&1) || { echo "$out"; exit 1; }
echo "$out"
# Infos (the example domain is no known TLD) pass; warnings and errors do not.
if grep -qE '^(W|E):' <<<"$out"; then echo "metainfo: warnings or errors"; exit 1; fi

echo "--- cpack"
rm -f "$build"/tallimark_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(realpath "$build"/tallimark_*_*.deb)
echo "$deb"
dpkg-deb -f "$deb"
listing=$(dpkg-deb -c "$deb")
echo "$listing"
for path in ./usr/bin/tallimark ./usr/lib/tallimark/libzepline.so ./usr/lib/tallimark/libtallimark_drawing.so \
            "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml" \
            ./usr/share/icons/hicolor/scalable/apps/tallimark.svg \
            ./usr/share/doc/tallimark/copyright ./usr/share/doc/tallimark/README.md; do
  grep -q " $path\$" <<<"$listing" || { echo "missing from the package: $path"; exit 1; }
done
if [ -f docs/tallimark.1 ]; then
  grep -q " ./usr/share/man/man1/tallimark.1" <<<"$listing" || { echo "missing: manual page"; exit 1; }
fi
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "no dependencies worked out"; exit 1; }
# The drawing module's own libraries, which the program's link no longer names.
dpkg-deb -f "$deb" Depends | grep -q libqt6pdf6 || { echo "no dependency for the drawing module"; exit 1; }

echo "--- install"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
trap '$SUDO env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tallimark >/dev/null' EXIT
readelf -d /usr/bin/tallimark | grep -q 'RUNPATH.*\$ORIGIN/../lib/tallimark' || { echo "no run path to the engine"; exit 1; }
runtime=$(mktemp -d)
echo "--- start the installed program"
(cd "$runtime" && TALLIMARK_EXIT_AFTER_FIRST_RULER=1 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
   timeout 120 /usr/bin/tallimark)
if [ -f docs/tallimark.1 ]; then
  version=$(timeout 60 /usr/bin/tallimark --version)
  echo "$version"
  grep -q "$(sed -n 's/^project(Tallimark VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" <<<"$version" \
    || { echo "--version does not give the project's version"; exit 1; }
fi
echo "--- the drawing module opens"
said=$(cd "$runtime" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
  timeout 60 /usr/bin/tallimark --drawing none.pdf --measure 0,0,10,0 --scale 1:100 2>&1 || true)
echo "$said"
if grep -q "cannot load the drawing module" <<<"$said"; then exit 1; fi
rm -rf "$runtime"
echo "--- remove"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tallimark >/dev/null
trap - EXIT
! dpkg-query -W -f='${Status}' tallimark 2>/dev/null | grep -q "install ok installed"
echo "package checked: $(basename "$deb")"
