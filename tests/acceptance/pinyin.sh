#!/usr/bin/env bash
# The pinyin lessons as a child reaches them: the Chinese menu, its tile;
# the first lesson reads its name, its sound and its tones, and a tap says a
# syllable; both ends with their boxes, the board's own navigation to the
# last lesson and to values that are no lesson, the matching game and back,
# and the way back to the menu.
source "$(dirname "$0")/lib.sh"

commands=(
  'command btnYWTD'             #  1
  'advance 20'                  #  2
  'command btnxpy'              #  3 the pinyin tile
  'advance 20'                  #  4
  windows                       #  5
  vars                          #  6 the first lesson's title and topic
  movies                        #  7 its lesson movie
  sounds                        #  8 it reads its name,
  'advance 6000'                #  9
  sounds                        # 10 then its sound and its tones
  'click FlashPlay_Main'        # 11 a syllable in the middle of the lesson
  sounds                        # 12 says itself
  'command btnprior'            # 13
  boxes                         # 14 already the first
  'setvar iListIndex 62'        # 15 the navigation's last sound
  'command Listindex'           # 16
  vars                          # 17
  movies                        # 18
  'command btnnext'             # 19
  boxes                         # 20 already the last
  'setvar iListIndex 63'        # 21 no lesson
  'command Listindex'           # 22
  'setvar iListIndex 1.5'       # 23 not a whole number
  'command Listindex'           # 24
  movies                        # 25 still the last
  boxes                         # 26 and no box
  'command btnddp'              # 27 the matching game
  'advance 20'                  # 28
  windows                       # 29
  'command btnexit'             # 30
  'advance 20'                  # 31
  windows                       # 32
  movies                        # 33 the lesson again
  'command btnexit'             # 34
  'advance 20'                  # 35
  windows                       # 36
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors

expect_line 5 $'^Tfrmxpy\t学拼音\tvisible\t.*\tforeground$' "btnxpy opens the pinyin lessons"
expect_line 6 '^str_biaoti=【 单韵母a 】$' "the first lesson's title"
expect_line 6 '^strtopic=a$' "and its topic"
expect_line 7 $'^FlashPlay_Main\tData/RES/xpy/1.dat\t.*\tvisible' "the first lesson plays"
expect_line 8 $'^found\tData/Sound/lesson/xpy/1_0.mp3$' "it reads its name"
for syllable in ā á ǎ à; do
  expect_line 10 $'^found\tData/Sound/pinyin/'"$syllable"'.mp3$' "it says its tone $syllable"
done
[[ $(answer 12) == $'found\tData/Sound/pinyin/bā.mp3' ]] || fail "the tapped syllable says itself: $(answer 12)"
expect_line 14 $'^\\[ 学拼音 \\] 学习说明！\twarning\t已经是第一个学习内容了！$' "the first-lesson box"
expect_line 17 '^strtopic=ying$' "the navigation chose the last lesson"
expect_line 18 $'^FlashPlay_Main\tData/RES/xpy/63.dat\t' "which plays"
expect_line 20 '已经是最后一个学习内容！\\r\\r你可以点击右侧的学习项目，进行其它内容的学习！\\r\\r也可以点击左侧的《对对碰》进行拼音小游戏噢\^_\^$' "the last-lesson box"
expect_line 25 $'^FlashPlay_Main\tData/RES/xpy/63.dat\t' "no lesson and no number change nothing"
[[ -z $(answer 26) ]] || fail "the navigation shows no box: $(answer 26)"
expect_line 29 $'^Tfrmpyddp\t拼音对对碰\t.*\tforeground$' "btnddp opens the pinyin matching game"
expect_line 32 $'^Tfrmxpy\t.*\tforeground$' "the game returns to the lesson"
expect_line 33 $'^FlashPlay_Main\tData/RES/xpy/63.dat\t' "which plays its lesson again"
expect_line 36 $'^Tfrmywtd\t.*\tvisible\t.*\tforeground$' "btnexit returns to the Chinese menu"
if answer 36 | grep -q '^Tfrmxpy'; then fail "the pinyin window is freed on close"; fi
echo "1 passed, 0 failed"
