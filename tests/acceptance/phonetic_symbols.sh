#!/usr/bin/env bash
# The phonetic symbols as a child reaches them: the English menu, its tile;
# the first group reads its name and its sounds, and a tap says a word;
# both ends with their boxes, the board's own navigation; the chart of
# every sound, where stepping and the navigation only remember the group,
# and a tap says a sound; back to learning on the remembered group; closing
# from the chart; the way back to the menu.
source "$(dirname "$0")/lib.sh"

step 'command btnYYGJ'
step 'advance 20'
step 'command btngwdyb'                              # the phonetic-symbol tile
step 'advance 20'
step windows                   symbols_open
step vars                      first_group
step movies                    first_movies
step sounds                    name_read             # it reads its name,
step 'advance 6000'
step sounds                    sounds_said           # then its sounds
step 'click FlashPlay_Main'                          # a word in the middle of the lesson
step sounds                    word_said             # says itself
step 'command btnprior'
step boxes                     box_at_first          # already the first
step 'setvar iListIndex 12'                          # the last group
step 'command Listindex'
step vars                      last_group
step movies                    last_group_movie
step 'command btnnext'
step boxes                     box_at_last           # already the last
step 'command btndyb'                                # the chart
step movies                    chart
step sounds                    chart_instructions    # it says what to do
step 'click Flashbg'                                 # a sound in the middle of the chart
step sounds                    sound_said
step 'command btnprior'                              # stepping only remembers
step 'command btnprior'
step movies                    chart_after_stepping
step 'setvar iListIndex 99'                          # no group
step 'command Listindex'
step boxes                     no_box
step 'command btnxyb'                                # learning again, on the remembered group
step vars                      remembered_group
step movies                    remembered_movies
step 'setvar iListIndex 0'
step 'command Listindex'
step movies                    first_group_movie
step 'command btndyb'                                # the chart again,
step 'command btnexit'                               # and closing from it
step 'advance 20'
step windows                   back_at_menu
step quit
run_batch
expect_no_errors

expect_answer symbols_open $'^Tfrmxyb\t跟我读音标\tvisible\t.*\tforeground$' "btngwdyb opens the phonetic symbols"
expect_answer first_group '^str_biaoti=【 元音第一组 】$' "the first group's title"
expect_answer first_group '^strtopic=元音第１组$' "and its topic"
expect_answer first_movies $'^Flashbg\tData/systxt/XYB.txt\t' "the learning board"
expect_answer first_movies $'^FlashPlay_Main\tData/RES/yb/1.dat\t.*\tvisible' "the first lesson plays"
expect_answer name_read $'^found\tData/Sound/lesson/yb/1_0.mp3$' "it reads its name"
for symbol in iː ɪ e æ; do
  expect_answer sounds_said $'^found\tData/Sound/yinbiao/'"$symbol"'.mp3$' "it says /$symbol/"
done
[[ $(answer_of word_said) == $'found\tData/Sound/word/fish.mp3' ]] || fail "the tapped word says itself: $(answer_of word_said)"
expect_answer box_at_first $'^\\[ 跟我读音标 \\] 说明！\twarning\t当前已经是第一个学习内容了！$' "the first-group box"
expect_answer last_group '^strtopic=辅音第７组$' "the navigation chose the last group"
expect_answer last_group_movie $'^FlashPlay_Main\tData/RES/yb/13.dat\t' "which plays"
expect_answer box_at_last '已经是最后一个学习内容！\\r\\r你可以通过右侧的导航区，进行其它音标的学习！$' "the last-group box"
expect_answer chart $'^Flashbg\tData/systxt/DYB.txt\t' "the chart"
if answer_of chart | grep -q '^FlashPlay_Main'; then fail "the chart has no lesson over it"; fi
expect_answer chart_instructions $'^found\tData/Sound/biaoti/点一点音标，听一听它怎么读！.mp3$' "the chart says what to do"
[[ $(answer_of sound_said) == $'found\tData/Sound/yinbiao/k.mp3' ]] || fail "the tapped sound says itself: $(answer_of sound_said)"
if answer_of chart_after_stepping | grep -q '^FlashPlay_Main'; then fail "stepping makes nothing over the chart"; fi
[[ -z $(answer_of no_box) ]] || fail "the chart's stepping and navigation show no box: $(answer_of no_box)"
expect_answer remembered_group '^strtopic=辅音第５组$' "learning shows the remembered group's topic"
expect_answer remembered_movies $'^Flashbg\tData/systxt/XYB.txt\t' "the learning board again"
expect_answer remembered_movies $'^FlashPlay_Main\tData/RES/yb/11.dat\t' "on the remembered group"
expect_answer first_group_movie $'^FlashPlay_Main\tData/RES/yb/1.dat\t' "the navigation works in learning again"
expect_answer back_at_menu $'^Tfrmyygj\t.*\tvisible\t.*\tforeground$' "closing from the chart returns to the English menu"
if answer_of back_at_menu | grep -q '^Tfrmxyb'; then fail "the phonetic window is freed on close"; fi
echo "1 passed, 0 failed"
