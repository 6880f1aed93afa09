# Sourced by the test command and CI: `stage NAME command...` runs one stage
# and notes its time; `stage_report` prints them all. With TALLIMARK_STAGE_TIMES
# naming a file, the times gather there across scripts (CI reads them at the end).
if [ -z "${TALLIMARK_STAGE_TIMES:-}" ]; then
  # Nobody above gathers the times: this script reports its own at the end.
  TALLIMARK_STAGE_TIMES=$(mktemp)
  trap stage_report EXIT
fi
export TALLIMARK_STAGE_TIMES

stage() {
  local name=$1; shift
  local start=$SECONDS rc=0
  echo "=== ${name}"
  "$@" || rc=$?
  printf '%s\t%d\t%s\n' "$name" $((SECONDS - start)) "$([ $rc -eq 0 ] && echo ok || echo "failed ($rc)")" \
    >>"$TALLIMARK_STAGE_TIMES"
  return $rc
}

stage_report() {
  [ -s "$TALLIMARK_STAGE_TIMES" ] || return 0
  echo "=== Stage times"
  awk -F'\t' '{ printf "%-40s %4d:%02d  %s\n", $1, $2 / 60, $2 % 60, $3; total += $2 }
              END { printf "%-40s %4d:%02d\n", "total", total / 60, total % 60 }' "$TALLIMARK_STAGE_TIMES"
}
