#!/usr/bin/env bash
# The idioms lesson as a child reaches it: the Chinese menu, its idioms
# tile; the first idiom with its meaning and example, both ends of the
# lessons, the directory, follow-reading on the virtual clock, the way back.
source "$(dirname "$0")/lib.sh"
catalogue_tool=$(dirname "$lumikid")/lumikid-catalogue
# Follow-reading moves on kjframe - 1 seconds after the child's choice.
last_length=$("$catalogue_tool" get "$(dirname "$lumikid")/Data/XML/学成语.xml" ChineseName 孔融让梨 kjframe)
[[ $last_length =~ ^[0-9]+$ ]] || fail "no follow-reading length for the last idiom ($last_length)"

commands=(
  'command btnYWTD'             #  1
  'advance 20'                  #  2
  'command btnxcy'              #  3 the idioms tile
  'advance 20'                  #  4
  windows                       #  5
  vars                          #  6 the first idiom and what it means
  movies                        #  7 its lesson
  sounds                        #  8 its narration begins
  'command btnprev'             #  9 already the first
  boxes                         # 10
  'command btnmulu'             # 11 the directory
  windows                       # 12
  'setvar iListIndex 29'        # 13 the child picks the last idiom
  'command Listindex'           # 14
  vars                          # 15
  movies                        # 16
  'command btnnext'             # 17 already the last
  boxes                         # 18
  frames                        # 19
  'command chkAuto'             # 20 read along
  "advance $(( (last_length - 2) * 1000 ))"  # 21 one second before the lesson ends
  movies                        # 22
  'advance 1000'                # 23
  movies                        # 24 after the last, the first
  vars                          # 25
  frames                        # 26 an automatic step calls no frame
  'command chkNotAuto'          # 27
  'advance 100000'              # 28
  movies                        # 29
  'command btnexit'             # 30
  'advance 20'                  # 31
  windows                       # 32
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors

expect_line 5 $'^Tfrmxcy\t学成语\tvisible\t.*\tforeground$' "btnxcy opens the idioms"
expect_line 5 $'^Tfrmywtd\t.*\toffscreen\t' "the Chinese menu slides away"
expect_line 6 '^str_biaoti=【画蛇添足】$' "the first idiom's title"
expect_line 6 '^str_jieshi=画蛇的时候给蛇添上脚。\\n比喻做了多余的事，反而不好。$' "what it means"
expect_line 6 '^str_liju=这幅画已经很好了' "an example"
expect_line 7 $'^FlashPlay_Main\tData/RES/cy/1.dat\t.*\tvisible' "the first lesson plays"
expect_line 8 $'^found\tData/Sound/lesson/cy/1_0.mp3$' "the lesson reads its title"
expect_line 10 $'^学习提示！\twarning\t当前已经是第一个学习内容了！$' "the first-lesson box"
expect_line 12 $'^Tfrmmulu\t.*\tforeground$' "the directory opens"
expect_line 15 '^str_biaoti=【孔融让梨】$' "the directory's choice"
expect_line 16 $'^FlashPlay_Main\tData/RES/cy/30.dat\t' "the last lesson plays"
expect_line 18 $'^学习提示！\twarning\t已经是最后一个学习内容，你可以通过［目录］按钮进行内容之间的快速浏览与学习！$' "the last-lesson box"
expect_line 19 $'^Tfrmxcy/Flashbg TCallFrame _root 0$' "stepping calls frame 0"
expect_line 22 $'^FlashPlay_Main\tData/RES/cy/30.dat\t' "follow-reading waits for the lesson"
expect_line 24 $'^FlashPlay_Main\tData/RES/cy/1.dat\t' "follow-reading goes on with the first"
expect_line 25 '^str_biaoti=【画蛇添足】$' "the title follows"
if answer 26 | grep -q 'Tfrmxcy/Flashbg TCallFrame'; then fail "an automatic step called a frame"; fi
expect_line 29 $'^FlashPlay_Main\tData/RES/cy/1.dat\t' "chkNotAuto stops follow-reading"
expect_line 32 $'^Tfrmywtd\t.*\tvisible\t.*\tforeground$' "btnexit returns to the Chinese menu"
if answer 32 | grep -q '^Tfrmxcy'; then fail "the idioms window is freed on close"; fi
echo "1 passed, 0 failed"
