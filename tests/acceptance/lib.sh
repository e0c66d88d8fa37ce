# Sourced by every acceptance script: runs the real program in automation
# mode on the virtual clock, with a Data folder of its own (the pack's
# folders linked, an empty self/), so that no test writes into the build.
#   run_lumikid < commands       answers in $work/out
#   answer N                     the N-th answer (one a command), without its ok line
#   expect_line N PATTERN WHAT   the N-th answer has a line matching the grep pattern
#   fail WHAT
# or, where the next command depends on what the program drew (a letter that
# happens to fall, the card that was spoken), one command at a time:
#   start_lumikid                the program in the background
#   ask COMMAND                  prints its answer without the ok line; an
#                                error answer fails the test
#   expect ANSWER PATTERN WHAT   the answer has a line matching the grep pattern
#   field ANSWER NAME COLUMN     a column (1-based) of a named line of a
#                                widgets answer: 3 text, 4 visible, 6 place,
#                                7 tag, 8 value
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

start_lumikid() {
  coproc LUMIKID { exec timeout 120 "$lumikid" --automation --virtual-clock --data "$work/Data" "$@" 2> "$work/err"; }
  : > "$work/out"
  local line
  IFS= read -r -t 60 line <&"${LUMIKID[0]}" && [[ $line == ready ]] ||
    fail "the program did not start ($(tail -3 "$work/err"))"
}

# Runs in $(...): the transcript goes to $work/out, and a failure goes out on
# stderr, because stdout is the caller's value.
ask() {
  local line answer=""
  printf '%s\n' "$1" >&"${LUMIKID[1]}"
  printf '> %s\n' "$1" >> "$work/out"
  while IFS= read -r -t 60 line <&"${LUMIKID[0]}"; do
    printf '%s\n' "$line" >> "$work/out"
    if [[ $line == ok ]]; then
      printf '%s' "$answer"
      return 0
    fi
    [[ $line == error* ]] && { fail "$1: $line" >&2; exit 1; }
    answer+="$line"$'\n'
  done
  fail "$1: no answer ($(tail -3 "$work/err"))" >&2
  exit 1
}

expect() {
  grep -qE -- "$2" <<< "$1" || fail "$3 (no line like '$2')"
}

field() {
  awk -F'\t' -v name="$2" -v column="$3" '$1 == name { print $column }' <<< "$1"
}

# Quits the program started by start_lumikid and waits for its end.
stop_lumikid() {
  local pid=$LUMIKID_PID
  printf 'quit\n' >&"${LUMIKID[1]}"
  wait "$pid" || fail "the program failed at its end ($(tail -3 "$work/err"))"
}
