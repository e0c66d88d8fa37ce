#!/usr/bin/env bash
# Learning characters, reached from the main menu through the Chinese menu:
# the book and character remembered in Set.ini, stepping across groups, a
# book that is not there, both practices with right and wrong answers and
# the popup, and the place written back at close; then a first run.
source "$(dirname "$0")/lib.sh"

# Remembered: book 2, its eighth character (树, group 2).
printf '[XHZSet]\nibooksel=2\nRemChinese=7\n' > "$work/Data/self/Set.ini"
commands=(
  'command btnYWTD'             #  1 the Chinese menu
  'advance 20'                  #  2
  sounds                        #  3
  'command btnxhz'              #  4 learning characters
  'advance 20'                  #  5
  vars                          #  6
  movies                        #  7
  sounds                        #  8 its reading
  'command btnnext'             #  9 树 -> 叶
  'command btnnext'             # 10 -> 果
  'command btnnext'             # 11 -> 猫: group 3
  vars                          # 12
  'command btnprior'            # 13 back to 果, group 2
  'command btnnextzu'           # 14 the next group's first, 猫
  vars                          # 15
  'command choicebook 9'        # 16 a book that is not there
  boxes                         # 17
  vars                          # 18
  'command btnexcise'           # 19 practice of group 3
  'advance 20'                  # 20
  windows                       # 21
  vars                          # 22
  'command btn_click 1'         # 23 a right answer
  vars                          # 24
  'advance 1500'                # 25 the next question
  vars                          # 26
  'command btn_click 0'         # 27 a wrong answer
  'advance 1500'                # 28 the popup names the right one
  boxes                         # 29
  'command chkzi'               # 30 character questions
  vars                          # 31
  'command btnexit'             # 32 back to the characters
  windows                       # 33
  'command btnzonghe'           # 34 the whole book
  'advance 20'                  # 35
  vars                          # 36
  'command btnexit'             # 37
  'command btnexit'             # 38 closes the characters
  windows                       # 39
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors
expect_line 6 '^ichoise=2$' "the remembered book"
expect_line 6 '^chkRem=1$' "remembering is on"
expect_line 6 '^txt_zu=2$' "the remembered character's group"
expect_line 6 '^txt_pinyin=shù$' "the remembered character's reading"
expect_line 6 '^txt_zuci=大树$' "its word"
expect_line 6 '^str_hanzi=.*/DATA/picture/XHZ/大树\.png$' "its word's picture"
expect_line 7 $'^FlashPlay_Main\tData/RES/xhz/2/8.dat\t.*\tvisible' "the character movie of 树"
expect_line 8 $'^found\tData/Sound/pinyin/shù.mp3$' "its reading is said"
expect_line 12 '^txt_zu=3$' "stepping crossed into group 3"
expect_line 12 '^txt_zu1=猫$' "group 3 starts with 猫"
expect_line 15 '^txt_zuci=小猫$' "the next group from 果 starts at 猫"
expect_line 17 $'^学汉字___提示！\twarning\t没有找到所学的汉字内容！' "a missing book is reported"
expect_line 18 '^ichoise=2$' "and the book stays"
expect_line 18 '^txt_zuci=小猫$' "with its character"
expect_line 21 $'^Tfrmhanzilianxi\t.*\tforeground$' "the practice is on screen"
expect_line 21 $'^Tfrmxhz\t.*\toffscreen\t' "the characters slid away"
expect_line 22 '^strread=(māo|gǒu|jī|yā|tù)$' "a reading question of group 3"
expect_line 24 '^txttotal=1$' "one answer"
expect_line 24 '^txtright=1$' "counted right at once"
# The answer of the question asked before the wrong answer: its key's option.
key=$(answer 26 | sed -n 's/^strkey=//p')
right=$(answer 26 | sed -n "s/^txt$key=//p")
[[ -n "$right" ]] || fail "the second question has a key and its option"
expect_line 29 $'^答错啦！\tnone\t'"$right"'$' "the popup names the right answer"
expect_line 31 '^txttopic=[猫狗鸡鸭兔]$' "a character question shows a character"
expect_line 33 $'^Tfrmxhz\t.*\tforeground$' "the practice returned to the characters"
expect_line 36 '^txttotal=0$' "the whole-book practice starts at 0"
expect_line 39 $'^Tfrmywtd\t.*\tforeground$' "closing returned to the Chinese menu"
grep -A2 '^\[XHZSet\]' "$work/Data/self/Set.ini" | grep -q '^ibooksel=2' || fail "the book is written back"
grep -A2 '^\[XHZSet\]' "$work/Data/self/Set.ini" | grep -q '^RemChinese=10' || fail "the character is written back"

# A first run, without Set.ini: book 1, its first character.
rm -f "$work/Data/self/Set.ini"
printf '%s\n' 'command btnYWTD' 'advance 20' 'command btnxhz' 'advance 20' vars 'command btnexit' quit | run_lumikid
expect_no_errors
expect_line 5 '^ichoise=1$' "book 1"
expect_line 5 '^chkRem=1$' "remembering on"
expect_line 5 '^txt_pinyin=yī$' "the first character"
expect_line 5 '^txt_zu1=一$' "group 1"
grep -q '^RemChinese=0' "$work/Data/self/Set.ini" || fail "the first run writes its place"
echo "1 passed, 0 failed"
