#!/usr/bin/env bash
# Times the whole process start: from launching the program's start-up path
# to its main window shown with the first ruler, several runs, under Xvfb.
#   bash bench/app/startup.sh [build folder]   (default build/dev; RUNS=10)
set -euo pipefail
cd "$(dirname "$0")/../.."
BIN="${1:-build/dev}/bin/app_startup_bench"
RUNS=${RUNS:-10}
xvfb-run -a bash -c '
  for _ in $(seq "$2"); do
    t0=$(date +%s%N)
    shown=$("$1" --shown-time 2>/dev/null | awk "/^shown-at-ns/ {print \$2}")
    echo $(( (shown - t0) / 1000000 ))
  done' timing "$BIN" "$RUNS" |
  sort -n |
  awk '{a[NR]=$1} END {printf "process start to main window shown: median %d ms, min %d ms, max %d ms (%d runs)\n", a[int((NR+1)/2)], a[1], a[NR], NR}'
