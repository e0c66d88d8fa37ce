#!/usr/bin/env bash
# The README's table of windows names every window of src/activities.tsv
# with its class.
set -euo pipefail
top=$1
missing=()
while read -r interface file; do
  grep -qF "| \`$interface\` | \`${file##*/}\` (\`$file\`) |" "$top/README.md" || missing+=("$interface")
done < <(awk '!/^[[:space:]]*(#|$)/ { print $1, $2 }' "$top/src/activities.tsv" | sort -u)
if ((${#missing[@]})); then
  echo "FAIL: the README's table lacks ${missing[*]}"
  exit 1
fi
echo "readme: every window is in the table"
