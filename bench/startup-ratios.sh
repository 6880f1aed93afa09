#!/usr/bin/env bash
# The program against bare Qt programs of the same build, in one run, each
# pair interleaved so that both see the same machine:
#   - spawn to the main window's first ruler on screen, against an empty
#     QMainWindow of the same size (under a private Xvfb);
#   - one ruler to PDF from the command line, against a QGuiApplication that
#     does nothing (offscreen), and against a bare Qt program that draws the
#     same sheet (its lines and texts read from the program's SVG of it) into
#     a PDF file with a raw QPainter;
#   - the 27 standard rulers in one batch;
#   - the engine's PDF of the 1:2500 sheet against a raw QPainter on QPdfWriter.
# Prints the medians and ratios.
#   bash bench/startup-ratios.sh [build folder]   (default build/ci; ROUNDS=7, PAIRS=15)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build/ci}"
BIN="$(cd "$BUILD/bin" && pwd)"
ROUNDS=${ROUNDS:-7}
PAIRS=${PAIRS:-15}
for b in tallimark bench_empty_window bench_empty_gui bench_bare_pdf; do
  [ -x "$BIN/$b" ] || { echo "startup-ratios: $BIN/$b is missing: build the benchmarks first" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
now() { date +%s%N; }

# One timed start: prints "us maxRSS-kB", the time from just before the spawn
# to the wall clock the program printed for its first frame.
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bash -c '
  bin=$1 rounds=$2 out=$3
  now() { date +%s%N; }
  start() {  # name command...
    local t0 shown rss
    t0=$(now)
    /usr/bin/time -f "rss %M" -o "$out/rss" env TALLIMARK_EXIT_AFTER_FIRST_RULER=1 "$@" > "$out/said" 2>/dev/null || true
    shown=$(sed -n "s/.*(at \([0-9]*\) ns since the epoch).*/\1/p" "$out/said" | head -1)
    rss=$(awk "/^rss/ {print \$2}" "$out/rss")
    [ -n "$shown" ] && echo $(( (shown - t0) / 1000 )) "$rss"
  }
  "$bin/bench_empty_window" >/dev/null 2>&1 || true  # warm the caches once
  "$bin/tallimark" --version >/dev/null 2>&1 || true
  for _ in $(seq "$rounds"); do
    start "$bin/tallimark" >> "$out/window-program"
    start "$bin/bench_empty_window" >> "$out/window-empty"
  done' timing "$BIN" "$ROUNDS" "$work"

"$BIN/tallimark" --dimension 6000 --actual 42.5 --svg "$work/sheet.svg" --quiet
for _ in $(seq "$PAIRS"); do
  t0=$(now); "$BIN/tallimark" --dimension 6000 --actual 42.5 --pdf "$work/r.pdf" --quiet; t1=$(now)
  QT_QPA_PLATFORM=offscreen "$BIN/bench_empty_gui"; t2=$(now)
  QT_QPA_PLATFORM=offscreen "$BIN/bench_bare_pdf" "$work/sheet.svg" "$work/bare.pdf"; t3=$(now)
  echo $(( (t1 - t0) / 1000 )) >> "$work/cli-program"
  echo $(( (t2 - t1) / 1000 )) >> "$work/cli-empty"
  echo $(( (t3 - t2) / 1000 )) >> "$work/cli-bare"
done
(cd "$work" && for _ in 1 2 3 4 5; do
  t0=$(now); "$BIN/tallimark" --batch "$OLDPWD/bench/cli/standard-rulers.tsv" --quiet; t1=$(now)
  echo $(( (t1 - t0) / 1000 )) >> "$work/batch"
done)

ms() { awk '{printf "%.1f", $1 / 1000}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
wp=$(awk '{print $1}' "$work/window-program" | median); we=$(awk '{print $1}' "$work/window-empty" | median)
wpm=$(awk '{print $2}' "$work/window-program" | median); wem=$(awk '{print $2}' "$work/window-empty" | median)
cp=$(median < "$work/cli-program"); ce=$(median < "$work/cli-empty"); cb=$(median < "$work/cli-bare")
bt=$(median < "$work/batch")
echo "$(date -u +%F) $(git rev-parse --short HEAD 2>/dev/null || echo '?') $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
printf "spawn to first ruler on screen: %s ms, %s MB; empty main window %s ms, %s MB; ratio %s (goal <= 1.2)\n" \
  "$(echo "$wp" | ms)" "$((wpm / 1024))" "$(echo "$we" | ms)" "$((wem / 1024))" "$(ratio "$wp" "$we")"
printf "one ruler to PDF, command line: %s ms; empty offscreen application %s ms; ratio %s (goal <= 1.3)\n" \
  "$(echo "$cp" | ms)" "$(echo "$ce" | ms)" "$(ratio "$cp" "$ce")"
printf "  a bare Qt program drawing the same sheet to PDF: %s ms (%s of the empty application); the command line's ratio to it %s\n" \
  "$(echo "$cb" | ms)" "$(ratio "$cb" "$ce")" "$(ratio "$cp" "$cb")"
printf "27 rulers in one batch: %s ms (goal <= 150)\n" "$(echo "$bt" | ms)"
if [ -x "$BIN/bench_zepline_view" ]; then
  # The engine's file is written safely (beside the target, flushed to the
  # disk, renamed over it), the raw writer's is not: also both in memory.
  QT_QPA_PLATFORM=offscreen "$BIN/bench_zepline_view" --benchmark_filter='BM_Pdf_(Engine|RawQPainter)(InMemory)?$' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '/_median"/ {gsub(/"/, "", $1); t[$1] = $3} END {
      e = t["BM_Pdf_Engine_median"]; r = t["BM_Pdf_RawQPainter_median"];
      if (e && r) printf "PDF of the 1:2500 sheet: engine %.2f ms, raw QPainter %.2f ms; ratio %.2f (goal <= 0.8)\n", e, r, e / r
      e = t["BM_Pdf_EngineInMemory_median"]; r = t["BM_Pdf_RawQPainterInMemory_median"];
      if (e && r) printf "  the same in memory, without the engine'"'"'s safe write: engine %.2f ms, raw QPainter %.2f ms; ratio %.2f\n", e, r, e / r }'
fi
