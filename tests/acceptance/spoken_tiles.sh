#!/usr/bin/env bash
# A tile says its caption when pressed, through its movie's own sound, and
# still does what it did: the tile in the middle of the main menu.
source "$(dirname "$0")/lib.sh"

printf '%s\n' sounds 'click Flashbg' sounds 'advance 20' windows quit | run_lumikid
expect_no_errors
expect_line 3 $'^found\tData/Sound/tiles/益智训练营.mp3$' "the tile said its caption"
expect_line 5 $'^Tfrmyzxly\t.*\tforeground$' "the tile opened its section"
echo "1 passed, 0 failed"
