#!/usr/bin/env bash
# Printing through a real print server: starts a private cupsd (its own
# configuration, spool and socket, so the machine's own print setup is never
# touched), adds PDF queues with known stored defaults and queues on real
# printer drivers that write into files, runs the print-system tests against
# them, and always stops the daemon it started.
#
#   cups_e2e.sh <folder of the test binaries> <folder for the printed files>
#
# Exits 77 (skipped) only when no print server can be started here at all.
set -euo pipefail

BIN=${1:?folder of the test binaries}
OUT=${2:?folder for the printed files}
SKIP=77
CUPSD=/usr/sbin/cupsd
PPD_MODEL=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd

if [ ! -x "$CUPSD" ] || ! command -v lpadmin >/dev/null || ! command -v lpstat >/dev/null; then
  echo "SKIP: no print server (cupsd, lpadmin, lpstat) on this machine"
  exit $SKIP
fi

WORK=$(mktemp -d /tmp/tallimark-cups.XXXXXX)
chmod 755 "$WORK"  # the server's filters run as another user and read the queues' files here
CUPSD_PID=""
stop_cupsd() {
  if [ -n "$CUPSD_PID" ] && kill -0 "$CUPSD_PID" 2>/dev/null; then
    kill "$CUPSD_PID" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$CUPSD_PID" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$CUPSD_PID" 2>/dev/null || true
    wait "$CUPSD_PID" 2>/dev/null || true
  fi
  rm -rf "$WORK"
}
trap stop_cupsd EXIT
trap 'exit 130' INT TERM

# The tests keep their settings file (stored calibrations among them) beside
# their program: each run gets its own copies, so that runs at the same time
# never share one.
mkdir -p "$WORK/bin"
for f in test_print_cups test_print_e2e test_cli_print libzepline.so; do
  ln "$BIN/$f" "$WORK/bin/$f" 2>/dev/null || cp "$BIN/$f" "$WORK/bin/$f"
done
BIN="$WORK/bin"

mkdir -p "$WORK/etc/ppd" "$WORK/spool/tmp" "$WORK/cache" "$WORK/state" "$WORK/log" "$WORK/driver-out" "$OUT"
chmod 1777 "$WORK/driver-out"  # the server writes there as its own user
# Everyone on this machine may print to and administer this private server;
# it listens only on its own socket in the private folder.
cat >"$WORK/etc/cupsd.conf" <<CONF
Listen $WORK/cups.sock
# Debug: the tests read what the filters say they did to the page. Never
# rotated: at this level a whole run writes more than the default 1 MB, and a
# rotated log loses the lines of the jobs a test is reading.
LogLevel debug
MaxLogSize 0
Browsing No
WebInterface No
IdleExitTimeout 0
PreserveJobFiles Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$WORK/etc/cups-files.conf" <<CONF
SystemGroup root
# The driver queues print into files that the tests measure.
FileDevice Yes
ServerRoot $WORK/etc
RequestRoot $WORK/spool
TempDir $WORK/spool/tmp
CacheDir $WORK/cache
StateDir $WORK/state
ErrorLog $WORK/log/error_log
AccessLog $WORK/log/access_log
PageLog $WORK/log/page_log
CONF

# Other test runs on this machine print into the same PDF folder (the PDF
# printer's is the user's): each run's server numbers its jobs from a start of
# its own, unique among the runs alive, and the PDF printer ends each file name
# with the job's id, so that a test takes its own job's file and no other.
echo "NextJobId $(($$ * 10000 + 1))" >"$WORK/cache/job.cache"

"$CUPSD" -f -c "$WORK/etc/cupsd.conf" -s "$WORK/etc/cups-files.conf" >"$WORK/log/cupsd.out" 2>&1 &
CUPSD_PID=$!
export CUPS_SERVER="$WORK/cups.sock"

up=0
for _ in $(seq 1 100); do
  if ! kill -0 "$CUPSD_PID" 2>/dev/null; then break; fi
  if lpstat -r 2>/dev/null | grep -q "is running"; then up=1; break; fi
  sleep 0.2
done
if [ $up -ne 1 ]; then
  echo "SKIP: cupsd could not be started here:"
  cat "$WORK/log/cupsd.out" "$WORK/log/error_log" 2>/dev/null || true
  exit $SKIP
fi

# From here on every failure is a test failure, not a skip.
# A queue, then its stored defaults (given at creation they would not all reach the driver's file).
add_queue() {
  lpadmin -p "$1" -E -v cups-pdf:/ -m "$PPD_MODEL" 2>&1 | grep -v "drivers are deprecated" || true
  lpstat -p "$1" >/dev/null
  lpadmin -p "$1" -o Label=2
  if [ $# -gt 1 ]; then lpadmin -p "$1" "${@:2}"; fi
}
add_queue tallimark_pdf
# Paper defaults as the driver's own page size: a media-default stored on any
# queue would change how the client library answers for every other queue
# of the server, hiding a driver queue whose A4 comes from its PPD alone.
add_queue tallimark_letter -o PageSize=Letter -o orientation-requested-default=4 -o copies-default=2
add_queue tallimark_a3 -o PageSize=A3
add_queue tallimark_reject
cupsreject -r "closed for the test" tallimark_reject
# Takes jobs but holds them, as a printer with a paper jam.
add_queue tallimark_stopped
cupsdisable -r "paper jam test" tallimark_stopped
# Open and taking jobs, but not from the user who runs the tests: the server refuses the job itself.
add_queue tallimark_denied
LONG_QUEUE=tallimark_$(printf 'q%.0s' $(seq 1 100))
add_queue "$LONG_QUEUE"

# Where cups-pdf puts its files: its "Out" setting, per user.
user=$(id -un)
home=$(getent passwd "$user" | cut -d: -f6)
out_setting=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n1)
out_setting=${out_setting:-'${HOME}/PDF'}
pdf_dirs="${out_setting//\$\{HOME\}/$home}"
pdf_dirs="${pdf_dirs//\$\{USER\}/$user}"
pdf_dirs="$pdf_dirs:$home/PDF:/var/spool/cups-pdf/$user:/var/spool/cups-pdf/ANONYMOUS"
lpadmin -p tallimark_denied -u "deny:$user"

# The user's own saved defaults for a queue, in a private home so that the
# real user's printer options are left alone.
export HOME="$WORK/home"
mkdir -p "$HOME"
add_queue tallimark_legal
lpoptions -p tallimark_legal -o media=Legal -o landscape >/dev/null
lpoptions -p tallimark_legal/a4copies -o media=A4 -o copies=3 >/dev/null

# Queues on printer drivers from the system's packages, each printing into
# its own file: PostScript (the print server's generic driver and a vendor's
# PPD whose own default paper is A4), the PCL laser driver through the
# raster filters, and PWG raster. Each is set up as an office might have it.
VENDOR_PPD="openprinting-ppds:0/ppd/openprinting/Brother/BR5250_2_GPL.ppd"
/usr/lib/cups/driver/openprinting-ppds cat "$VENDOR_PPD" >"$WORK/vendor.ppd"
grep -q '^\*DefaultPageSize: A4' "$WORK/vendor.ppd"
add_driver_queue() {  # name, driver (-m model or -P file), then stored defaults
  local name=$1 how=$2 driver=$3
  lpadmin -p "$name" -E -v "file://$WORK/driver-out/$name.out" "$how" "$driver" 2>&1 | grep -v "drivers are deprecated" || true
  lpstat -p "$name" >/dev/null
  if [ $# -gt 3 ]; then lpadmin -p "$name" "${@:4}"; fi
}
# The paper comes from the driver's own default: no media default is stored.
add_driver_queue tallimark_vendor_a4 -P "$WORK/vendor.ppd"
add_driver_queue tallimark_vendor_fit -P "$WORK/vendor.ppd" -o fit-to-page-default=true
add_driver_queue tallimark_ps_landscape -m drv:///sample.drv/generic.ppd -o PageSize=A4 \
  -o orientation-requested-default=4
add_driver_queue tallimark_pcl_fit -m drv:///sample.drv/laserjet.ppd -o PageSize=A4 -o Resolution=600dpi \
  -o fit-to-page-default=true
add_driver_queue tallimark_pcl_letter -m drv:///sample.drv/laserjet.ppd -o Resolution=600dpi
add_driver_queue tallimark_pwg_a4 -m drv:///cupsfilters.drv/pwgrast.ppd -o PageSize=A4
export TALLIMARK_TEST_DRIVER_OUT="$WORK/driver-out"
export TALLIMARK_TEST_SERVER_LOG="$WORK/log/error_log"

export TALLIMARK_TEST_LETTER_QUEUE=tallimark_letter
# Letter paper with unprintable edges: an A4 sheet does not fit on it.
export TALLIMARK_TEST_CLIPPING_QUEUE=tallimark_pcl_letter
export TALLIMARK_TEST_LEGAL_QUEUE=tallimark_legal
export TALLIMARK_TEST_INSTANCE=tallimark_legal/a4copies
export TALLIMARK_TEST_A3_QUEUE=tallimark_a3
export TALLIMARK_TEST_LONG_QUEUE="$LONG_QUEUE"
export TALLIMARK_TEST_PDF_QUEUE=tallimark_pdf
export TALLIMARK_TEST_REJECT_QUEUE=tallimark_reject
export TALLIMARK_TEST_STOPPED_QUEUE=tallimark_stopped
# The tests stop and continue the server by this id to see a hung one.
export TALLIMARK_TEST_CUPSD_PID=$CUPSD_PID
export TALLIMARK_TEST_DENIED_QUEUE=tallimark_denied
export TALLIMARK_TEST_PDF_DIRS="$pdf_dirs"
export TALLIMARK_TEST_OUTPUT="$OUT"
# Each job's document as the server received it (d<job>-001), kept after printing.
export TALLIMARK_TEST_SPOOL="$WORK/spool"
export QT_QPA_PLATFORM=offscreen

status=0
for t in test_print_cups test_print_e2e test_cli_print; do
  echo "== $t"
  "$BIN/$t" --gtest_color=no || status=1
done
if [ $status -ne 0 ]; then
  echo "== print server log (errors and warnings, then its end)"
  grep -E '^(E|W) ' "$WORK/log/error_log" 2>/dev/null || true
  tail -n 100 "$WORK/log/error_log" 2>/dev/null || true
fi
exit $status
