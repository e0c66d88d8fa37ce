#!/usr/bin/env bash
# The phonetic symbols as a child reaches them: the English menu, its tile;
# the first group reads its name and its sounds, and a tap says a word;
# both ends with their boxes, the board's own navigation; the chart of
# every sound, where stepping and the navigation only remember the group,
# and a tap says a sound; back to learning on the remembered group; closing
# from the chart; the way back to the menu.
source "$(dirname "$0")/lib.sh"

commands=(
  'command btnYYGJ'             #  1
  'advance 20'                  #  2
  'command btngwdyb'            #  3 the phonetic-symbol tile
  'advance 20'                  #  4
  windows                       #  5
  vars                          #  6
  movies                        #  7
  sounds                        #  8 it reads its name,
  'advance 6000'                #  9
  sounds                        # 10 then its sounds
  'click FlashPlay_Main'        # 11 a word in the middle of the lesson
  sounds                        # 12 says itself
  'command btnprior'            # 13
  boxes                         # 14 already the first
  'setvar iListIndex 12'        # 15 the last group
  'command Listindex'           # 16
  vars                          # 17
  movies                        # 18
  'command btnnext'             # 19
  boxes                         # 20 already the last
  'command btndyb'              # 21 the chart
  movies                        # 22
  sounds                        # 23 it says what to do
  'click Flashbg'               # 24 a sound in the middle of the chart
  sounds                        # 25
  'command btnprior'            # 26 stepping only remembers
  'command btnprior'            # 27
  movies                        # 28
  'setvar iListIndex 99'        # 29 no group
  'command Listindex'           # 30
  boxes                         # 31
  'command btnxyb'              # 32 learning again, on the remembered group
  vars                          # 33
  movies                        # 34
  'setvar iListIndex 0'         # 35
  'command Listindex'           # 36
  movies                        # 37
  'command btndyb'              # 38 the chart again,
  'command btnexit'             # 39 and closing from it
  'advance 20'                  # 40
  windows                       # 41
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors

expect_line 5 $'^Tfrmxyb\t跟我读音标\tvisible\t.*\tforeground$' "btngwdyb opens the phonetic symbols"
expect_line 6 '^str_biaoti=【 元音第一组 】$' "the first group's title"
expect_line 6 '^strtopic=元音第１组$' "and its topic"
expect_line 7 $'^Flashbg\tData/systxt/XYB.txt\t' "the learning board"
expect_line 7 $'^FlashPlay_Main\tData/RES/yb/1.dat\t.*\tvisible' "the first lesson plays"
expect_line 8 $'^found\tData/Sound/lesson/yb/1_0.mp3$' "it reads its name"
for symbol in iː ɪ e æ; do
  expect_line 10 $'^found\tData/Sound/yinbiao/'"$symbol"'.mp3$' "it says /$symbol/"
done
[[ $(answer 12) == $'found\tData/Sound/word/fish.mp3' ]] || fail "the tapped word says itself: $(answer 12)"
expect_line 14 $'^\\[ 跟我读音标 \\] 说明！\twarning\t当前已经是第一个学习内容了！$' "the first-group box"
expect_line 17 '^strtopic=辅音第７组$' "the navigation chose the last group"
expect_line 18 $'^FlashPlay_Main\tData/RES/yb/13.dat\t' "which plays"
expect_line 20 '已经是最后一个学习内容！\\r\\r你可以通过右侧的导航区，进行其它音标的学习！$' "the last-group box"
expect_line 22 $'^Flashbg\tData/systxt/DYB.txt\t' "the chart"
if answer 22 | grep -q '^FlashPlay_Main'; then fail "the chart has no lesson over it"; fi
expect_line 23 $'^found\tData/Sound/biaoti/点一点音标，听一听它怎么读！.mp3$' "the chart says what to do"
[[ $(answer 25) == $'found\tData/Sound/yinbiao/k.mp3' ]] || fail "the tapped sound says itself: $(answer 25)"
if answer 28 | grep -q '^FlashPlay_Main'; then fail "stepping makes nothing over the chart"; fi
[[ -z $(answer 31) ]] || fail "the chart's stepping and navigation show no box: $(answer 31)"
expect_line 33 '^strtopic=辅音第５组$' "learning shows the remembered group's topic"
expect_line 34 $'^Flashbg\tData/systxt/XYB.txt\t' "the learning board again"
expect_line 34 $'^FlashPlay_Main\tData/RES/yb/11.dat\t' "on the remembered group"
expect_line 37 $'^FlashPlay_Main\tData/RES/yb/1.dat\t' "the navigation works in learning again"
expect_line 41 $'^Tfrmyygj\t.*\tvisible\t.*\tforeground$' "closing from the chart returns to the English menu"
if answer 41 | grep -q '^Tfrmxyb'; then fail "the phonetic window is freed on close"; fi
echo "1 passed, 0 failed"
