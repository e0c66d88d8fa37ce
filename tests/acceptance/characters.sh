#!/usr/bin/env bash
# Learning characters, reached from the main menu through the Chinese menu:
# the book and character remembered in Set.ini, stepping across groups, a
# book that is not there, both practices with right and wrong answers and
# the popup, and the place written back at close; then a first run.
source "$(dirname "$0")/lib.sh"

# Remembered: book 2, its eighth character (树, group 2).
printf '[XHZSet]\nibooksel=2\nRemChinese=7\n' > "$work/Data/self/Set.ini"
step 'command btnYWTD'                             # the Chinese menu
step 'advance 20'
step sounds
step 'command btnxhz'                              # learning characters
step 'advance 20'
step vars                      remembered
step movies                    character_movie
step sounds                    reading_said        # its reading
step 'command btnnext'                             # 树 -> 叶
step 'command btnnext'                             # -> 果
step 'command btnnext'                             # -> 猫: group 3
step vars                      across_groups
step 'command btnprior'                            # back to 果, group 2
step 'command btnnextzu'                           # the next group's first, 猫
step vars                      next_group
step 'command choicebook 9'                        # a book that is not there
step boxes                     missing_book_box
step vars                      book_kept
step 'command btnexcise'                           # practice of group 3
step 'advance 20'
step windows                   practice_open
step vars                      first_question
step 'command btn_click 1'                         # a right answer
step vars                      right_counted
step 'advance 1500'                                # the next question
step vars                      second_question
step 'command btn_click 0'                         # a wrong answer
step 'advance 1500'                                # the popup names the right one
step boxes                     wrong_popup
step 'command chkzi'                               # character questions
step vars                      character_question
step 'command btnexit'                             # back to the characters
step windows                   back_at_characters
step 'command btnzonghe'                           # the whole book
step 'advance 20'
step vars                      whole_book
step 'command btnexit'
step 'command btnexit'                             # closes the characters
step windows                   back_at_menu
step quit
run_batch
expect_no_errors
expect_answer remembered '^ichoise=2$' "the remembered book"
expect_answer remembered '^chkRem=1$' "remembering is on"
expect_answer remembered '^txt_zu=2$' "the remembered character's group"
expect_answer remembered '^txt_pinyin=shù$' "the remembered character's reading"
expect_answer remembered '^txt_zuci=大树$' "its word"
expect_answer remembered '^str_hanzi=.*/DATA/picture/XHZ/大树\.png$' "its word's picture"
expect_answer character_movie $'^FlashPlay_Main\tData/RES/xhz/2/8.dat\t.*\tvisible' "the character movie of 树"
expect_answer reading_said $'^found\tData/Sound/pinyin/shù.mp3$' "its reading is said"
expect_answer across_groups '^txt_zu=3$' "stepping crossed into group 3"
expect_answer across_groups '^txt_zu1=猫$' "group 3 starts with 猫"
expect_answer next_group '^txt_zuci=小猫$' "the next group from 果 starts at 猫"
expect_answer missing_book_box $'^学汉字___提示！\twarning\t没有找到所学的汉字内容！' "a missing book is reported"
expect_answer book_kept '^ichoise=2$' "and the book stays"
expect_answer book_kept '^txt_zuci=小猫$' "with its character"
expect_answer practice_open $'^Tfrmhanzilianxi\t.*\tforeground$' "the practice is on screen"
expect_answer practice_open $'^Tfrmxhz\t.*\toffscreen\t' "the characters slid away"
expect_answer first_question '^strread=(māo|gǒu|jī|yā|tù)$' "a reading question of group 3"
expect_answer right_counted '^txttotal=1$' "one answer"
expect_answer right_counted '^txtright=1$' "counted right at once"
# The answer of the question asked before the wrong answer: its key's option.
key=$(answer_of second_question | sed -n 's/^strkey=//p')
right=$(answer_of second_question | sed -n "s/^txt$key=//p")
[[ -n "$right" ]] || fail "the second question has a key and its option"
expect_answer wrong_popup $'^答错啦！\tnone\t'"$right"'$' "the popup names the right answer"
expect_answer character_question '^txttopic=[猫狗鸡鸭兔]$' "a character question shows a character"
expect_answer back_at_characters $'^Tfrmxhz\t.*\tforeground$' "the practice returned to the characters"
expect_answer whole_book '^txttotal=0$' "the whole-book practice starts at 0"
expect_answer back_at_menu $'^Tfrmywtd\t.*\tforeground$' "closing returned to the Chinese menu"
grep -A2 '^\[XHZSet\]' "$work/Data/self/Set.ini" | grep -q '^ibooksel=2' || fail "the book is written back"
grep -A2 '^\[XHZSet\]' "$work/Data/self/Set.ini" | grep -q '^RemChinese=10' || fail "the character is written back"

# A first run, without Set.ini: book 1, its first character.
rm -f "$work/Data/self/Set.ini"
new_batch
step 'command btnYWTD'
step 'advance 20'
step 'command btnxhz'
step 'advance 20'
step vars                      first_run
step 'command btnexit'
step quit
run_batch
expect_no_errors
expect_answer first_run '^ichoise=1$' "book 1"
expect_answer first_run '^chkRem=1$' "remembering on"
expect_answer first_run '^txt_pinyin=yī$' "the first character"
expect_answer first_run '^txt_zu1=一$' "group 1"
grep -q '^RemChinese=0' "$work/Data/self/Set.ini" || fail "the first run writes its place"
echo "1 passed, 0 failed"
