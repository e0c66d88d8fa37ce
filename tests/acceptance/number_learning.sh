#!/usr/bin/env bash
# Number learning, reached from the main menu through the maths menu: a
# counting question with its picture, key and title voice, a wrong and a
# right answer on the virtual clock, listening to a number, fifty mixed
# questions, and the way back.
source "$(dirname "$0")/lib.sh"

commands=(
  'command btnSXLY'             #  1 the maths menu
  'advance 20'                  #  2
  'command btnsdxx'             #  3 number learning
  'advance 20'                  #  4
  windows                       #  5
  sounds                        #  6 what was heard so far
  'command btn_lian_xueshuzi'   #  7 counting
  vars                          #  8
  frames                        #  9
  sounds                        # 10 the question's own voice
  'command btn_wrong'           # 11
  sounds                        # 12 encouragement, and the question stays
  'command btnright'            # 13
  sounds                        # 14 praise
  'advance 1499'                # 15
  frames                        # 16 not yet
  'advance 1'                   # 17
  frames                        # 18 the next counting question
  'command btn_lian_100'        # 19 listening
  vars                          # 20
  sounds                        # 21 the number
  'command btn_zonghe'          # 22 the mixed practice
)
for ((i = 0; i < 50; i++)); do commands+=('command btn_zonghe_right'); done  # 23 .. 72
commands+=(
  frames                        # 73
  sounds                        # 74
  'command speak 42'            # 75 the listening button says its number
  sounds                        # 76
  'command btnexit'             # 77
  windows                       # 78
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors

expect_line 5 $'^Tfrmsdxx\t数的学习\tvisible\t.*\tforeground$' "the maths menu opens number learning"

# The counting question: its picture shows the number its key names.
var() { answer "$1" | sed -n "s/^$2=//p"; }
picture=$(var 8 str_pic_shuzi)
key=$(var 8 strkey)
count=$(basename "$picture" .png | cut -d_ -f1)
[[ $picture == *DATA/picture/xueshu/* && -f "$work/Data/picture/xueshu/$(basename "$picture")" ]] ||
  fail "the counting picture $picture is in the pack"
[[ $(var 8 "str$key") == "$count" ]] || fail "option $key is the number of things in $picture"
(( count <= 9 )) || fail "counting within 10 asks up to 9"
expect_line 9 '^Tfrmsdxx/Flashbg GotoFrame 23$' "the counting frame"
expect_line 9 '^Tfrmsdxx/Flashbg TCallFrame _root 23$' "the counting frame is called"
title=$(var 8 txt_timu)
expect_line 10 "^found	Data/Sound/biaoti/$title.mp3$" "the question says itself"

expect_line 12 $'^found\tData/Sound/bguse/think[0-6].mp3$' "a wrong answer encourages"
expect_line 14 $'^found\tData/Sound/bguse/right_[0-5].mp3$' "a right answer praises"
[[ -z $(answer 16) ]] || fail "the next question waits 1.5 s"
expect_line 18 '^Tfrmsdxx/Flashbg GotoFrame 23$' "the next counting question after 1.5 s"

number=$(var 20 str_number)
expect_line 21 "^found	Data/Sound/Number/$number.mp3$" "the number to find is spoken"
for n in 1 2 3 4; do [[ -n $(var 20 "txt$n") ]] || fail "four numbers to choose from"; done

# Fifty mixed questions, each on the frame of its kind, each with its voice.
frames=$(answer 73 | grep -c 'GotoFrame' || true)
(( frames == 51 )) || fail "51 mixed questions shown, not $frames"
answer 73 | grep 'GotoFrame' | grep -vqE 'GotoFrame (27|29|31)$' && fail "mixed questions compare, count or show a row"
(( $(answer 74 | grep -c 'bguse/right_') == 50 )) || fail "each right answer praised"
answer 74 | grep -q 'biaoti/TY1' && fail "every mixed question has a voice of its own"
answer 74 | grep -q '^missing' && fail "no voice is missing: $(answer 74 | grep '^missing' | head -1)"

expect_line 76 $'^found\tData/Sound/Number/42.mp3$' "speak says the number"
expect_line 78 $'^Tfrmsxly\t.*\tforeground$' "closing returns to the maths menu"
echo "1 passed, 0 failed"
