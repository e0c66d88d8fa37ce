#!/usr/bin/env bash
# The tongue twisters as a child reaches them: the Chinese menu, its tile;
# the first twister plays by itself and its own buttons reach no one; both
# ends, the directory, the list at the left edge, the maximised lesson, and
# the way back.
source "$(dirname "$0")/lib.sh"

step 'command btnYWTD'
step 'advance 20'
step 'command btnrkl'                             # the tongue-twister tile
step 'advance 20'
step windows                   twisters_open
step vars                      first_twister      # the title in its brackets
step movies                    first_lesson       # the lesson and its variable
step frames                    first_frames       # it starts from frame 0 and plays
step sounds                    first_reading      # and is read
step 'item command btnnext'                       # the lesson's own commands reach no one
step vars                      twister_unchanged
step 'command btnprev'
step boxes                     box_at_first       # already the first
step 'command btnmulu'
step 'setvar iListIndex 11'                       # the last twister
step 'command Listindex'
step vars                      last_twister
step movies                    last_lesson
step 'command btnnext'
step boxes                     box_at_last        # already the last
step 'select lbList 3'                            # the fourth, from the list
step movies                    fourth_lesson
step 'doubleclick FlashPlay_Main'                 # the lesson fills the window
step widgets                   maximised
step 'click btnnotfull'
step 'command btnexit'
step 'advance 20'
step windows                   back_at_menu
step quit
run_batch
expect_no_errors

expect_answer twisters_open $'^Tfrmrkl\t绕口令\tvisible\t.*\tforeground$' "btnrkl opens the tongue twisters"
expect_answer first_twister '^str_biaoti=【 四和十 】$' "the first twister's title"
expect_answer first_lesson $'^FlashPlay_Main\tData/RES/rkl/1.dat\t.*\tvisible\tstr_banquan=\u3000$' "the lesson, its str_banquan one ideographic space"
expect_answer first_frames $'^Tfrmrkl/FlashPlay_Main GotoFrame 0$' "the lesson goes to frame 0"
expect_answer first_frames $'^Tfrmrkl/FlashPlay_Main Play$' "and plays"
expect_answer first_reading $'^found\tData/Sound/lesson/rkl/1_0.mp3$' "the twister is read"
expect_answer twister_unchanged '^str_biaoti=【 四和十 】$' "the lesson's own btnnext changes nothing"
expect_answer box_at_first $'^\\[ 绕口令 \\] 说明！\twarning\t已经是第一个学习内容！$' "the first-twister box"
expect_answer last_twister '^str_biaoti=【 小花猫画画 】$' "the directory's choice"
expect_answer last_lesson $'^FlashPlay_Main\tData/RES/rkl/12.dat\t' "the last twister plays"
expect_answer box_at_last '已经是最后一个学习内容！\\r\\r您可以通过右上方的［目录］按钮进行浏览学习！$' "the last-twister box"
expect_answer fourth_lesson $'^FlashPlay_Main\tData/RES/rkl/4.dat\t' "the list picks a twister"
expect_answer maximised $'^btnnotfull\tQPushButton\t退出最大化\tvisible\t' "maximised, with the way back"
expect_answer back_at_menu $'^Tfrmywtd\t.*\tvisible\t.*\tforeground$' "btnexit returns to the Chinese menu"
if answer_of back_at_menu | grep -q '^Tfrmrkl'; then fail "the tongue-twister window is freed on close"; fi
echo "1 passed, 0 failed"
