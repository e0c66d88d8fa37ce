# Sourced by every acceptance script: runs the real program in automation
# mode on the virtual clock, with a Data folder of its own (the pack's
# folders linked, an empty self/), so that no test writes into the build.
#   run_lumikid < commands       answers in $work/out
#   answer N                     the N-th answer (one a command), without its ok line
#   expect_line N PATTERN WHAT   the N-th answer has a line matching the grep pattern
#   fail WHAT
set -euo pipefail
lumikid=$1
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/Data"
for entry in "$(dirname "$lumikid")"/Data/*; do
  [[ $(basename "$entry") == self ]] || ln -s "$(realpath "$entry")" "$work/Data/"
done
mkdir "$work/Data/self"

fail() {
  echo "FAIL: $*"
  echo "--- output"
  cat "$work/out"
  exit 1
}

run_lumikid() {
  timeout 120 "$lumikid" --automation --virtual-clock --data "$work/Data" "$@" > "$work/out" 2> "$work/err" ||
    fail "the program failed ($(tail -3 "$work/err"))"
}

answer() {
  awk -v n="$1" 'NR == 1 && $0 == "ready" {next} /^ok$|^error/ {block++; next} block == n-1' "$work/out"
}

# The terminating line of the N-th answer: "ok" or "error: ...".
verdict() {
  awk -v n="$1" 'NR == 1 && $0 == "ready" {next} /^ok$|^error/ {block++; if (block == n) print}' "$work/out"
}

expect_line() {
  answer "$1" | grep -qE -- "$2" || fail "$3 (answer $1 has no line like '$2')"
}

expect_no_errors() {
  if grep -q '^error' "$work/out"; then fail "a command was refused: $(grep '^error' "$work/out" | head -1)"; fi
}
