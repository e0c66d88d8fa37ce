#!/usr/bin/env bash
# Every window of the table of activities (src/activities.tsv) is checked by
# an acceptance script that names it: it opened, or the way back led to it.
set -euo pipefail
here=$(dirname "$0")
table=$here/../../src/activities.tsv
# Windows a script cannot name, and what the scripts check instead.
declare -A seen_otherwise=(
  [Tfrmsplash]="it is gone before the automation answers; the tour pictures it"
  [Tfrminfo]="the wrong-answer popup answers as the box 答错啦！, which the practices' scripts check"
)
missing=()
for window in $(awk '!/^[[:space:]]*(#|$)/ { print $1 }' "$table" | sort -u); do
  [[ -n ${seen_otherwise[$window]:-} ]] && continue
  grep -q -- "$window" $(ls "$here"/*.sh | grep -v -e '/lib.sh$' -e '/coverage.sh$') || missing+=("$window")
done
if (( ${#missing[@]} )); then
  echo "FAIL: no acceptance script names ${missing[*]}"
  exit 1
fi
grep -q '答错啦' "$here"/*.sh || { echo "FAIL: no script checks the wrong-answer popup"; exit 1; }
echo "1 passed, 0 failed"
