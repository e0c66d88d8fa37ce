#!/usr/bin/env bash
# The Three-Character text as a child reaches it: the Chinese menu, its
# tile; one movie that recites by itself, deaf to everything but its exit;
# closing stops it and brings the menu back; it opens again the next time.
source "$(dirname "$0")/lib.sh"

commands=(
  'command btnYWTD'             #  1
  'advance 20'                  #  2
  'command btnszj'              #  3 the Three-Character tile
  'advance 20'                  #  4
  windows                       #  5
  movies                        #  6 its own movie
  frames                        #  7 from frame 0, playing
  sounds                        #  8 the recital begins
  'command btnnext'             #  9 not its commands
  'command btnprev'             # 10
  'command btnmulu'             # 11
  'command btnplay'             # 12
  windows                       # 13
  boxes                         # 14
  'command btnexit'             # 15
  'advance 20'                  # 16
  windows                       # 17
  'command btnszj'              # 18 again
  'advance 20'                  # 19
  windows                       # 20
  movies                        # 21
  'command btnexit'             # 22
  'advance 20'                  # 23
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors

expect_line 5 $'^Tfrmszj\t三字经\tvisible\t.*\tforeground$' "btnszj shows the Three-Character text"
expect_line 5 $'^Tfrmywtd\t.*\toffscreen\t' "the Chinese menu slides away"
expect_line 6 $'^Flashbg\tData/systxt/SZJ.dat\t.*\tvisible\tstr_banquan=\u3000$' "SZJ.dat with str_banquan one ideographic space"
expect_line 7 $'^Tfrmszj/Flashbg GotoFrame 0$' "frame 0"
expect_line 7 $'^Tfrmszj/Flashbg Play$' "playing"
expect_line 8 $'^found\tData/Sound/lesson/szj/1_0.mp3$' "the title is read"
expect_line 13 $'^Tfrmszj\t.*\tforeground$' "stepping and the directory are not its commands"
[[ -z $(answer 14) ]] || fail "no box: $(answer 14)"
expect_line 17 $'^Tfrmywtd\t.*\tvisible\t.*\tforeground$' "btnexit returns to the Chinese menu"
expect_line 17 $'^Tfrmszj\t.*\thidden\t' "the window is hidden, not freed"
expect_line 20 $'^Tfrmszj\t.*\tforeground$' "it opens again"
expect_line 21 $'^Flashbg\tData/systxt/SZJ.dat\t' "from its beginning"
echo "1 passed, 0 failed"
