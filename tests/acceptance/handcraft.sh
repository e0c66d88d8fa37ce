#!/usr/bin/env bash
# Handcraft together, reached from the main menu through the handcraft menu:
# the first craft step by step with its voices and both end boxes, the
# contents page choosing another craft, back to the menu.
source "$(dirname "$0")/lib.sh"

step 'command btnWSQQS'                           # the handcraft menu
step 'advance 20'
step 'command yqzsg'                              # handcraft together
step 'advance 20'
step vars                      first_craft
step sounds                    step_read
step 'command btnprev'                            # already the first step
step boxes                     box_at_first
step 'command btnnext'
step 'command btnnext'
step 'command btnnext'
step 'command btnnext'
step 'command btnnext'                            # the sixth and last step
step vars                      last_step
step 'command btnnext'
step boxes                     box_at_last
step 'command btnplay'                            # from the start again
step vars                      first_step_again
step 'command btnmulu'                            # the contents page
step vars                      contents_page
step frames                    contents_frames
step 'setvar iListIndex 3'                        # the child taps the fourth craft
step 'command Listindex'
step vars                      fourth_craft
step sounds                    fourth_craft_read
step 'command btnexit'
step windows                   back_at_menu
step quit
run_batch
expect_no_errors
expect_answer first_craft '^txtbiaoti=纸杯$' "the first craft"
expect_answer first_craft '^txtneirong=准备一张正方形的纸。$' "its first step"
expect_answer first_craft '^str_pic=.*/DATA/picture/yqzsg/bei1\.jpg$' "with its picture"
expect_answer step_read $'^found\tData/Sound/yqzsg/准备一张正方形的纸。.mp3$' "the step is read aloud"
expect_answer box_at_first $'^\\[ 一起做手工 \\] 学习说明！\twarning\t这已经是本手工的第一步了！$' "btnprev on the first step"
expect_answer last_step '^txtneirong=打开杯口，纸杯做好啦！$' "the last step"
expect_answer box_at_last $'^\\[ 一起做手工 \\] 学习说明！\twarning\t这已经是本手工的最后一步了！' "btnnext on the last step"
expect_answer first_step_again '^txtneirong=准备一张正方形的纸。$' "btnplay shows the first step again"
expect_answer contents_page '^strxml=file:///.*Data/XML/一起做手工.xml$' "the contents page reads the catalogue"
expect_answer contents_frames $'^Tfrmyqzsg/Flashbg GotoFrame 2$' "the movie shows its contents page"
expect_answer contents_frames $'^Tfrmyqzsg/Flashbg TCallFrame _root 3$' "and fills it"
expect_answer fourth_craft '^txtbiaoti=纸盘笑脸$' "the craft chosen on the contents page"
expect_answer fourth_craft '^txtneirong=准备一个纸盘和彩笔。$' "from its first step"
expect_answer fourth_craft_read $'^found\tData/Sound/yqzsg/准备一个纸盘和彩笔。.mp3$' "read aloud"
expect_answer back_at_menu $'^Tfrmwsqqs\t.*\tforeground$' "back to the handcraft menu"
echo "1 passed, 0 failed"
