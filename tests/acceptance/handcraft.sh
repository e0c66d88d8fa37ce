#!/usr/bin/env bash
# Handcraft together, reached from the main menu through the handcraft menu:
# the first craft step by step with its voices and both end boxes, the
# contents page choosing another craft, back to the menu.
source "$(dirname "$0")/lib.sh"

commands=(
  'command btnWSQQS'            #  1 the handcraft menu
  'advance 20'                  #  2
  'command yqzsg'               #  3 handcraft together
  'advance 20'                  #  4
  vars                          #  5
  sounds                        #  6
  'command btnprev'             #  7 already the first step
  boxes                         #  8
  'command btnnext'             #  9
  'command btnnext'             # 10
  'command btnnext'             # 11
  'command btnnext'             # 12
  'command btnnext'             # 13 the sixth and last step
  vars                          # 14
  'command btnnext'             # 15
  boxes                         # 16
  'command btnplay'             # 17 from the start again
  vars                          # 18
  'command btnmulu'             # 19 the contents page
  vars                          # 20
  frames                        # 21
  'setvar iListIndex 3'         # 22 the child taps the fourth craft
  'command Listindex'           # 23
  vars                          # 24
  sounds                        # 25
  'command btnexit'             # 26
  windows                       # 27
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors
expect_line 5 '^txtbiaoti=纸杯$' "the first craft"
expect_line 5 '^txtneirong=准备一张正方形的纸。$' "its first step"
expect_line 5 '^str_pic=.*/DATA/picture/yqzsg/bei1\.jpg$' "with its picture"
expect_line 6 $'^found\tData/Sound/yqzsg/准备一张正方形的纸。.mp3$' "the step is read aloud"
expect_line 8 $'^\\[ 一起做手工 \\] 学习说明！\twarning\t这已经是本手工的第一步了！$' "btnprev on the first step"
expect_line 14 '^txtneirong=打开杯口，纸杯做好啦！$' "the last step"
expect_line 16 $'^\\[ 一起做手工 \\] 学习说明！\twarning\t这已经是本手工的最后一步了！' "btnnext on the last step"
expect_line 18 '^txtneirong=准备一张正方形的纸。$' "btnplay shows the first step again"
expect_line 20 '^strxml=file:///.*Data/XML/一起做手工.xml$' "the contents page reads the catalogue"
expect_line 21 $'^Tfrmyqzsg/Flashbg GotoFrame 2$' "the movie shows its contents page"
expect_line 21 $'^Tfrmyqzsg/Flashbg TCallFrame _root 3$' "and fills it"
expect_line 24 '^txtbiaoti=纸盘笑脸$' "the craft chosen on the contents page"
expect_line 24 '^txtneirong=准备一个纸盘和彩笔。$' "from its first step"
expect_line 25 $'^found\tData/Sound/yqzsg/准备一个纸盘和彩笔。.mp3$' "read aloud"
expect_line 27 $'^Tfrmwsqqs\t.*\tforeground$' "back to the handcraft menu"
echo "1 passed, 0 failed"
