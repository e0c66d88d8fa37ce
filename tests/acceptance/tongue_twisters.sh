#!/usr/bin/env bash
# The tongue twisters as a child reaches them: the Chinese menu, its tile;
# the first twister plays by itself and its own buttons reach no one; both
# ends, the directory, the list at the left edge, the maximised lesson, and
# the way back.
source "$(dirname "$0")/lib.sh"

commands=(
  'command btnYWTD'             #  1
  'advance 20'                  #  2
  'command btnrkl'              #  3 the tongue-twister tile
  'advance 20'                  #  4
  windows                       #  5
  vars                          #  6 the title in its brackets
  movies                        #  7 the lesson and its variable
  frames                        #  8 it starts from frame 0 and plays
  sounds                        #  9 and is read
  'item command btnnext'        # 10 the lesson's own commands reach no one
  vars                          # 11
  'command btnprev'             # 12
  boxes                         # 13 already the first
  'command btnmulu'             # 14
  'setvar iListIndex 11'        # 15 the last twister
  'command Listindex'           # 16
  vars                          # 17
  movies                        # 18
  'command btnnext'             # 19
  boxes                         # 20 already the last
  'select lbList 3'             # 21 the fourth, from the list
  movies                        # 22
  'doubleclick FlashPlay_Main'  # 23 the lesson fills the window
  widgets                       # 24
  'click btnnotfull'            # 25
  'command btnexit'             # 26
  'advance 20'                  # 27
  windows                       # 28
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors

expect_line 5 $'^Tfrmrkl\t绕口令\tvisible\t.*\tforeground$' "btnrkl opens the tongue twisters"
expect_line 6 '^str_biaoti=【 四和十 】$' "the first twister's title"
expect_line 7 $'^FlashPlay_Main\tData/RES/rkl/1.dat\t.*\tvisible\tstr_banquan=\u3000$' "the lesson, its str_banquan one ideographic space"
expect_line 8 $'^Tfrmrkl/FlashPlay_Main GotoFrame 0$' "the lesson goes to frame 0"
expect_line 8 $'^Tfrmrkl/FlashPlay_Main Play$' "and plays"
expect_line 9 $'^found\tData/Sound/lesson/rkl/1_0.mp3$' "the twister is read"
expect_line 11 '^str_biaoti=【 四和十 】$' "the lesson's own btnnext changes nothing"
expect_line 13 $'^\\[ 绕口令 \\] 说明！\twarning\t已经是第一个学习内容！$' "the first-twister box"
expect_line 17 '^str_biaoti=【 小花猫画画 】$' "the directory's choice"
expect_line 18 $'^FlashPlay_Main\tData/RES/rkl/12.dat\t' "the last twister plays"
expect_line 20 '已经是最后一个学习内容！\\r\\r您可以通过右上方的［目录］按钮进行浏览学习！$' "the last-twister box"
expect_line 22 $'^FlashPlay_Main\tData/RES/rkl/4.dat\t' "the list picks a twister"
expect_line 24 $'^btnnotfull\tQPushButton\t退出最大化\tvisible\t' "maximised, with the way back"
expect_line 28 $'^Tfrmywtd\t.*\tvisible\t.*\tforeground$' "btnexit returns to the Chinese menu"
if answer 28 | grep -q '^Tfrmrkl'; then fail "the tongue-twister window is freed on close"; fi
echo "1 passed, 0 failed"
