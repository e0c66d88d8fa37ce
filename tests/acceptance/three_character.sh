#!/usr/bin/env bash
# The Three-Character text as a child reaches it: the Chinese menu, its
# tile; one movie that recites by itself, deaf to everything but its exit;
# closing stops it and brings the menu back; it opens again the next time.
source "$(dirname "$0")/lib.sh"

step 'command btnYWTD'
step 'advance 20'
step 'command btnszj'                          # the Three-Character tile
step 'advance 20'
step windows                   text_open
step movies                    own_movie
step frames                    first_frames    # from frame 0, playing
step sounds                    recital_begins
step 'command btnnext'                         # not its commands
step 'command btnprev'
step 'command btnmulu'
step 'command btnplay'
step windows                   still_in_front
step boxes                     no_box
step 'command btnexit'
step 'advance 20'
step windows                   back_at_menu
step 'command btnszj'                          # again
step 'advance 20'
step windows                   open_again
step movies                    movie_again
step 'command btnexit'
step 'advance 20'
step quit
run_batch
expect_no_errors

expect_answer text_open $'^Tfrmszj\t三字经\tvisible\t.*\tforeground$' "btnszj shows the Three-Character text"
expect_answer text_open $'^Tfrmywtd\t.*\toffscreen\t' "the Chinese menu slides away"
expect_answer own_movie $'^Flashbg\tData/systxt/SZJ.dat\t.*\tvisible\tstr_banquan=\u3000$' "SZJ.dat with str_banquan one ideographic space"
expect_answer first_frames $'^Tfrmszj/Flashbg GotoFrame 0$' "frame 0"
expect_answer first_frames $'^Tfrmszj/Flashbg Play$' "playing"
expect_answer recital_begins $'^found\tData/Sound/lesson/szj/1_0.mp3$' "the title is read"
expect_answer still_in_front $'^Tfrmszj\t.*\tforeground$' "stepping and the directory are not its commands"
[[ -z $(answer_of no_box) ]] || fail "no box: $(answer_of no_box)"
expect_answer back_at_menu $'^Tfrmywtd\t.*\tvisible\t.*\tforeground$' "btnexit returns to the Chinese menu"
expect_answer back_at_menu $'^Tfrmszj\t.*\thidden\t' "the window is hidden, not freed"
expect_answer open_again $'^Tfrmszj\t.*\tforeground$' "it opens again"
expect_answer movie_again $'^Flashbg\tData/systxt/SZJ.dat\t' "from its beginning"
echo "1 passed, 0 failed"
