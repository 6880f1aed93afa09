#!/usr/bin/env bash
# Times the whole process start: from launching the program's start-up path
# to its main window shown with the first ruler, several runs, under Xvfb.
#   bash bench/app/startup.sh [build folder]   (default build/dev)
set -euo pipefail
cd "$(dirname "$0")/../.."
BIN="${1:-build/dev}/bin/app_startup_bench"
RUNS=${RUNS:-10}
run() {
  for _ in $(seq "$RUNS"); do
    t0=$(date +%s%N)
    shown=$("$BIN" --shown-time | awk '/^shown-at-ns/ {print $2}')
    echo $(( (shown - t0) / 1000000 ))
  done
}
export -f run
export BIN RUNS
xvfb-run -a bash -c run | sort -n | awk '{a[NR]=$1} END {printf "process start to main window shown: median %d ms, min %d ms, max %d ms (%d runs)\n", a[int((NR+1)/2)], a[1], a[NR], NR}'
