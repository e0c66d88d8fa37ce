#!/usr/bin/env bash
# The pinyin lessons as a child reaches them: the Chinese menu, its tile;
# the first lesson reads its name, its sound and its tones, and a tap says a
# syllable; both ends with their boxes, the board's own navigation to the
# last lesson and to values that are no lesson, the matching game and back,
# and the way back to the menu.
source "$(dirname "$0")/lib.sh"

step 'command btnYWTD'
step 'advance 20'
step 'command btnxpy'                              # the pinyin tile
step 'advance 20'
step windows                   pinyin_open
step vars                      first_lesson        # its title and topic
step movies                    first_lesson_movie
step sounds                    name_read           # it reads its name,
step 'advance 6000'
step sounds                    sound_and_tones     # then its sound and its tones
step 'click FlashPlay_Main'                        # a syllable in the middle of the lesson
step sounds                    syllable_said       # says itself
step 'command btnprior'
step boxes                     box_at_first        # already the first
step 'setvar iListIndex 62'                        # the navigation's last sound
step 'command Listindex'
step vars                      last_lesson
step movies                    last_lesson_movie
step 'command btnnext'
step boxes                     box_at_last         # already the last
step 'setvar iListIndex 63'                        # no lesson
step 'command Listindex'
step 'setvar iListIndex 1.5'                       # not a whole number
step 'command Listindex'
step movies                    still_last
step boxes                     no_box              # and no box
step 'command btnddp'                              # the matching game
step 'advance 20'
step windows                   game_open
step 'command btnexit'
step 'advance 20'
step windows                   back_at_lesson
step movies                    lesson_again
step 'command btnexit'
step 'advance 20'
step windows                   back_at_menu
step quit
run_batch
expect_no_errors

expect_answer pinyin_open $'^Tfrmxpy\t学拼音\tvisible\t.*\tforeground$' "btnxpy opens the pinyin lessons"
expect_answer first_lesson '^str_biaoti=【 单韵母a 】$' "the first lesson's title"
expect_answer first_lesson '^strtopic=a$' "and its topic"
expect_answer first_lesson_movie $'^FlashPlay_Main\tData/RES/xpy/1.dat\t.*\tvisible' "the first lesson plays"
expect_answer name_read $'^found\tData/Sound/lesson/xpy/1_0.mp3$' "it reads its name"
for syllable in ā á ǎ à; do
  expect_answer sound_and_tones $'^found\tData/Sound/pinyin/'"$syllable"'.mp3$' "it says its tone $syllable"
done
[[ $(answer_of syllable_said) == $'found\tData/Sound/pinyin/bā.mp3' ]] || fail "the tapped syllable says itself: $(answer_of syllable_said)"
expect_answer box_at_first $'^\\[ 学拼音 \\] 学习说明！\twarning\t已经是第一个学习内容了！$' "the first-lesson box"
expect_answer last_lesson '^strtopic=ying$' "the navigation chose the last lesson"
expect_answer last_lesson_movie $'^FlashPlay_Main\tData/RES/xpy/63.dat\t' "which plays"
expect_answer box_at_last '已经是最后一个学习内容！\\r\\r你可以点击右侧的学习项目，进行其它内容的学习！\\r\\r也可以点击左侧的《对对碰》进行拼音小游戏噢\^_\^$' "the last-lesson box"
expect_answer still_last $'^FlashPlay_Main\tData/RES/xpy/63.dat\t' "no lesson and no number change nothing"
[[ -z $(answer_of no_box) ]] || fail "the navigation shows no box: $(answer_of no_box)"
expect_answer game_open $'^Tfrmpyddp\t拼音对对碰\t.*\tforeground$' "btnddp opens the pinyin matching game"
expect_answer back_at_lesson $'^Tfrmxpy\t.*\tforeground$' "the game returns to the lesson"
expect_answer lesson_again $'^FlashPlay_Main\tData/RES/xpy/63.dat\t' "which plays its lesson again"
expect_answer back_at_menu $'^Tfrmywtd\t.*\tvisible\t.*\tforeground$' "btnexit returns to the Chinese menu"
if answer_of back_at_menu | grep -q '^Tfrmxpy'; then fail "the pinyin window is freed on close"; fi
echo "1 passed, 0 failed"
