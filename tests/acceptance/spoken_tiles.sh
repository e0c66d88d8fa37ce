#!/usr/bin/env bash
# A tile says its caption when pressed, through its movie's own sound, and
# still does what it did: the tile in the middle of the main menu.
source "$(dirname "$0")/lib.sh"

step sounds
step 'click Flashbg'
step sounds                    caption_said
step 'advance 20'
step windows                   section_open
step quit
run_batch
expect_no_errors
expect_answer caption_said $'^found\tData/Sound/tiles/益智训练营.mp3$' "the tile said its caption"
expect_answer section_open $'^Tfrmyzxly\t.*\tforeground$' "the tile opened its section"
echo "1 passed, 0 failed"
