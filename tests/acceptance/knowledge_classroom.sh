#!/usr/bin/env bash
# The knowledge classroom as a child reaches it: from the main menu, the
# first topic plays with its narration; stepping, the boxes at both ends, the
# directory, the lesson's own buttons, maximising, and back to the main menu.
source "$(dirname "$0")/lib.sh"

commands=(
  'command btnZSDKT'             #  1
  'advance 20'                   #  2
  windows                        #  3
  movies                         #  4
  vars                           #  5
  frames                         #  6
  sounds                         #  7
  'command btnprev'              #  8 already the first topic
  boxes                          #  9
  'command btnnext'              # 10
  vars                           # 11
  movies                         # 12
  'command btnmulu'              # 13 the directory
  windows                        # 14
  'setvar iListIndex 11'         # 15 the child picks the last topic
  'command Listindex'            # 16
  movies                         # 17
  'command btnnext'              # 18 already the last
  boxes                          # 19
  'item command btnprev'         # 20 the lesson's own command steps too
  vars                           # 21
  'doubleclick FlashPlay_Main'   # 22
  widgets                        # 23
  'click btnnotfull'             # 24
  'command btnplay'              # 25 the topic again, from its start
  movies                         # 26
  'command btnexit'              # 27
  'advance 20'                   # 28
  windows                        # 29
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors

expect_line 3 $'^Tfrmzsdkt\t知识大课堂\tvisible\t.*\tforeground$' "the classroom is on screen"
expect_line 3 $'^TfrmMain\t.*\toffscreen\t' "the main menu slid away"
expect_line 4 $'^Flashbg\tData/systxt/KNOW.dat\t' "its board"
expect_line 4 $'^FlashPlay_Main\tData/RES/baike/1.dat\t.*\tvisible' "the first topic plays"
expect_line 5 '^str_biaoti=【 天空为什么是蓝色的？ 】$' "the first topic's title"
expect_line 6 $'^Tfrmzsdkt/Flashbg TCallFrame _root 0$' "the board shows it"
expect_line 7 $'^found\tData/Sound/lesson/baike/1_0.mp3$' "the topic reads its title aloud"
expect_line 9 $'^\\[ 知识大课堂 \\] 学习说明！\tinformation\t当前已经是第一个学习内容了！$' "the first-topic box"
expect_line 11 '^str_biaoti=【 雨是从哪里来的？ 】$' "btnnext: the second topic"
expect_line 12 $'^FlashPlay_Main\tData/RES/baike/2.dat\t' "btnnext: its movie"
expect_line 14 $'^Tfrmmulu\t.*\tforeground$' "the directory is open"
expect_line 17 $'^FlashPlay_Main\tData/RES/baike/12.dat\t' "the directory's choice plays"
expect_line 19 $'^\\[ 知识大课堂 \\] 学习说明！\tinformation\t已经是最后一个学习内容！\\\\r\\\\r你可以通过［目录］按钮进行内容之间的快速浏览与学习！$' "the last-topic box"
expect_line 21 '^str_biaoti=【 我们为什么要刷牙？ 】$' "the lesson's btnprev"
expect_line 23 $'^FlashPlay_Main\tMovieView\t\tvisible\tenabled\t0,0 ' "double click: the topic fills the window"
expect_line 26 $'^FlashPlay_Main\tData/RES/baike/11.dat\t.*\tvisible' "btnplay: the same topic again, in its place"
expect_line 29 $'^TfrmMain\t.*\tvisible\t.*\tforeground$' "btnexit: back to the main menu"
answer 29 | grep -q $'^Tfrmzsdkt\t' && fail "the classroom is freed when it closes"
echo "1 passed, 0 failed"
