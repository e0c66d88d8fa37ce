#!/usr/bin/env bash
# Drives the real program through its automation mode, as a person would
# through the main menu, and checks what it answers.
source "$(dirname "$0")/lib.sh"

# The line of a window in a named windows answer.
window_line() { answer_of "$1" | awk -v class="$2" '$1 == class'; }

step 'command btnNotFull'
step windows                   not_full
step 'command btnFull'
step windows                   full_screen
step 'command btnCloseMusic'
step 'command btnOpenMusic'
step 'command btnUnknown'
step windows                   after_music_and_unknown
step 'command btnset'
step 'advance 100'
step windows                   settings_open
step quit
batch_commands | timeout 60 "$lumikid" --automation --virtual-clock > "$work/out" 2>/dev/null || fail "program failed"

grep -q '^error' "$work/out" && fail "a command was refused"
[[ $(window_line not_full TfrmMain) == *$'\tvisible\t'*' 1138x640'$'\tforeground' ]] || fail "btnNotFull: 854:480 window"
[[ $(window_line full_screen TfrmMain) == *$'\tvisible\t0,0 800x800\tforeground' ]] || fail "btnFull: the whole screen"
[[ $(window_line after_music_and_unknown TfrmMain) == *$'\tvisible\t0,0 800x800\tforeground' ]] || fail "music and unknown commands leave the menu as it is"
[[ $(window_line settings_open TfrmMain) == *$'\tvisible\t0,0 800x800' ]] || fail "btnset leaves the menu on screen"
[[ $(window_line settings_open Tfrmset) == *$'\tvisible\t'*$'\tforeground' ]] || fail "btnset shows the settings"

# btnExit ends the program; later commands are never answered.
printf '%s\n' 'command btnExit' windows | timeout 60 "$lumikid" --automation --virtual-clock > "$work/out" 2>/dev/null ||
  fail "btnExit did not end the program cleanly"
grep -q 'TfrmMain' "$work/out" && fail "the program went on after btnExit"
echo "1 passed, 0 failed"
