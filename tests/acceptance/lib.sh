# Sourced by every acceptance script: runs the real program in automation
# mode on the virtual clock, with a Data folder of its own (the pack's
# folders linked, an empty self/), so that no test writes into the build.
# A batch of commands, where a step whose answer is checked has a name (a
# name given twice, or checked and never given, fails the test):
#   step COMMAND [NAME]          appends a command to the batch; NAME, new in
#                                the batch, stands for its answer
#   run_batch                    answers in $work/out
#   new_batch                    an empty batch, the last one's names gone
#   answer_of NAME               the named answer, without its ok line
#   verdict_of NAME              its last line: ok or error: ...
#   expect_answer NAME PATTERN WHAT  the named answer has a line matching the
#                                grep pattern
#   expect_no_errors             no command was refused
#   batch_commands               the batch, one command a line, for a run of
#                                a script's own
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
: > "$work/out"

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

batch=()
declare -A step_number=()
batch_run=0

new_batch() {
  batch=()
  step_number=()
  batch_run=0
}

step() {
  (( batch_run == 0 )) || fail "step '$1' after run_batch: begin with new_batch"
  batch+=("$1")
  (( $# > 1 )) || return 0
  [[ $2 =~ ^[a-z][a-z0-9_]*$ ]] || fail "step '$1': '$2' is no step name"
  [[ -z ${step_number[$2]-} ]] || fail "step '$1': $2 already names step ${step_number[$2]}"
  step_number[$2]=${#batch[@]}
}

batch_commands() {
  printf '%s\n' "${batch[@]}"
}

run_batch() {
  batch_run=1
  batch_commands | run_lumikid
}

# A check of a name not given in this batch ends the whole test, also from
# $(...) or a pipeline, where a plain exit would only end the subshell and a
# negated check would pass.
trap 'exit 1' USR1
known_step() {
  [[ -n ${step_number[$1]-} ]] && return 0
  if (( BASHPID != $$ )); then
    kill -USR1 $$
    fail "no step of this batch is named $1" >&2
  fi
  fail "no step of this batch is named $1"
}

answer_of() {
  known_step "$1"
  awk -v n="${step_number[$1]}" 'NR == 1 && $0 == "ready" {next} /^ok$|^error/ {block++; next} block == n-1' "$work/out"
}

verdict_of() {
  known_step "$1"
  awk -v n="${step_number[$1]}" 'NR == 1 && $0 == "ready" {next} /^ok$|^error/ {block++; if (block == n) print}' "$work/out"
}

expect_answer() {
  known_step "$1"
  answer_of "$1" | grep -qE -- "$2" || fail "$3 (answer $1 has no line like '$2')"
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
