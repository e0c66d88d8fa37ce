#!/usr/bin/env bash
# Drives the real program through its automation mode, as a person would
# through the main menu, and checks what it answers.
set -euo pipefail
lumikid=$1
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; echo "--- output"; cat "$work/out"; exit 1; }
# The line of a window in the n-th answer (one answer a command, after "ready").
window_line() { awk -v n="$1" -v class="$2" '/^ok$|^error/ {block++} block == n-1 && $1 == class' "$work/out"; }

printf '%s\n' 'command btnNotFull' windows 'command btnFull' windows \
  'command btnCloseMusic' 'command btnOpenMusic' 'command btnUnknown' windows \
  'command btnset' 'advance 100' windows quit |
  timeout 60 "$lumikid" --automation --virtual-clock > "$work/out" 2>/dev/null || fail "program failed"

grep -q '^error' "$work/out" && fail "a command was refused"
# The "windows" commands are answers 2, 4, 8 and 11.
[[ $(window_line 2 TfrmMain) == *$'\tvisible\t'*' 1138x640'$'\tforeground' ]] || fail "btnNotFull: 854:480 window"
[[ $(window_line 4 TfrmMain) == *$'\tvisible\t0,0 800x800\tforeground' ]] || fail "btnFull: the whole screen"
[[ $(window_line 8 TfrmMain) == *$'\tvisible\t0,0 800x800\tforeground' ]] || fail "music and unknown commands leave the menu as it is"
[[ $(window_line 11 TfrmMain) == *$'\tvisible\t0,0 800x800' ]] || fail "btnset leaves the menu on screen"
[[ $(window_line 11 Tfrmset) == *$'\tvisible\t'*$'\tforeground' ]] || fail "btnset shows the settings"

# btnExit ends the program; later commands are never answered.
printf '%s\n' 'command btnExit' windows | timeout 60 "$lumikid" --automation --virtual-clock > "$work/out" 2>/dev/null ||
  fail "btnExit did not end the program cleanly"
grep -q 'TfrmMain' "$work/out" && fail "the program went on after btnExit"
echo "1 passed, 0 failed"
