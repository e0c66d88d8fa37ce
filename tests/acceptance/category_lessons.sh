#!/usr/bin/env bash
# The category lessons as a child reaches them, from four section menus:
# each opens its own lessons under its own name, steps, reaches the last box,
# uses the directory, and comes back to the menu it was opened from.
source "$(dirname "$0")/lib.sh"

commands=(
  'command btnYWTD'              #  1 the Chinese menu
  'advance 20'                   #  2
  'command btndzg'               #  3 弟子规
  'advance 20'                   #  4
  windows                        #  5
  movies                         #  6
  vars                           #  7
  sounds                         #  8
  'command btnnext'              #  9
  vars                           # 10
  'command btnexit'              # 11
  'advance 20'                   # 12
  windows                        # 13
  'command btnthgs'              # 14 童话故事 from the same menu
  'advance 20'                   # 15
  vars                           # 16
  movies                         # 17
  'command btnexit'              # 18
  'advance 20'                   # 19
  'command btnExit'              # 20 the Chinese menu closes
  'advance 20'                   # 21
  'command btnSXLY'              # 22 the maths menu
  'advance 20'                   # 23
  'command btnsxjt'              # 24 数学讲堂
  'advance 20'                   # 25
  windows                        # 26
  vars                           # 27
  'command btnnext'              # 28
  'command btnnext'              # 29
  'command btnnext'              # 30
  'command btnnext'              # 31 already the last
  boxes                          # 32
  'command btnmulu'              # 33
  movies                         # 34
  'setvar iListIndex 1'          # 35
  'command Listindex'            # 36
  vars                           # 37
  'command btnexit'              # 38
  'advance 20'                   # 39
  windows                        # 40
  'command btnexit'              # 41 the maths menu closes
  'advance 20'                   # 42
  'command btnWSQQS'             # 43 the handcraft menu
  'advance 20'                   # 44
  'command gwxzz'                # 45 跟我学折纸
  'advance 20'                   # 46
  vars                           # 47
  'command btnprev'              # 48 already the first
  boxes                          # 49
  'command btnexit'              # 50
  'advance 20'                   # 51
  windows                        # 52
  'command btnexit'              # 53
  'advance 20'                   # 54
  'command btnYYGJ'              # 55 the English menu
  'advance 20'                   # 56
  'command btngsxs'              # 57 英语故事
  'advance 20'                   # 58
  vars                           # 59
  sounds                         # 60
  'command btnexit'              # 61
  'advance 20'                   # 62
  windows                        # 63
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors

expect_line 5 $'^Tfrmdzg\t弟子规\tvisible\t.*\tforeground$' "弟子规: the window takes the category's name"
expect_line 5 $'^Tfrmywtd\t.*\toffscreen\t' "the Chinese menu slid away"
expect_line 6 $'^Flashbg\tData/systxt/DHTY.txt\t' "the category board"
expect_line 6 $'^FlashPlay_Main\tData/RES/dzg/1.dat\t' "the first lesson of 弟子规"
expect_line 7 '^str_biaoti=总叙$' "its title"
expect_line 7 '^str_type=dzg$' "the board is told the category"
expect_line 8 $'^found\tData/Sound/lesson/dzg/1_0.mp3$' "the lesson reads its title"
expect_line 10 '^str_biaoti=入则孝$' "btnnext"
expect_line 13 $'^Tfrmywtd\t.*\tvisible\t.*\tforeground$' "btnexit: back to the Chinese menu"
expect_line 16 '^str_biaoti=拔萝卜$' "童话故事 starts at its first lesson"
expect_line 16 '^str_type=tonghua$' "童话故事's folder"
expect_line 17 $'^FlashPlay_Main\tData/RES/tonghua/1.dat\t' "童话故事's movie, not the old one"
expect_line 26 $'^Tfrmdzg\t数学讲堂\tvisible\t.*\tforeground$' "数学讲堂 from the maths menu"
expect_line 27 '^str_type=sxjt$' "数学讲堂's folder"
expect_line 32 $'^\\[ 数学讲堂 \\] 说明！\twarning\t已经是最后一个学习内容！\\\\r\\\\r您可以通过右上方的［目录］按钮进行浏览学习！$' "the last box"
expect_line 34 $'strxml=file:///.*Data/XML/数学讲堂.xml' "the directory lists 数学讲堂"
expect_line 37 '^str_biaoti=什么是加法$' "the directory's choice"
expect_line 40 $'^Tfrmsxly\t.*\tvisible\t.*\tforeground$' "back to the maths menu"
expect_line 47 '^str_type=gwxzz$' "跟我学折纸 from the handcraft menu"
expect_line 47 '^str_biaoti=折小狗$' "its first lesson"
expect_line 49 $'^\\[ 跟我学折纸 \\] 说明！\twarning\t已经是第一个学习内容！$' "the first box"
expect_line 52 $'^Tfrmwsqqs\t.*\tvisible\t.*\tforeground$' "back to the handcraft menu"
expect_line 59 '^str_type=estory$' "英语故事 from the English menu"
expect_line 60 $'^found\tData/Sound/lesson/estory/1_0.mp3$' "the English story reads its title"
expect_line 63 $'^Tfrmyygj\t.*\tvisible\t.*\tforeground$' "back to the English menu"
echo "1 passed, 0 failed"
