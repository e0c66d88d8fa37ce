#!/usr/bin/env bash
# Observation and imagination, reached from the main menu through the maths
# menu: a question read aloud with its picture, a wrong answer with the
# letter in the popup, the read-aloud switch, hearing the question again,
# and closing with a question on its way (nothing comes after it).
source "$(dirname "$0")/lib.sh"

commands=(
  'command btnSXLY'          #  1 the maths menu
  'advance 20'               #  2
  'command btngcyxx'         #  3 observation
  'advance 20'               #  4
  windows                    #  5
  vars                       #  6 the first question
  frames                     #  7
  sounds                     #  8 read aloud
  'command btnautoread 0'    #  9 reading off
  'command btn_wrong'        # 10
  sounds                     # 11
  'advance 2000'             # 12 the popup, then the next question
  boxes                      # 13
  vars                       # 14
  sounds                     # 15 not read aloud
  'command btnautoread 1'    # 16 reading on
  'command btnright'         # 17
  'advance 2000'             # 18
  sounds                     # 19 praise, then the next question read aloud
  vars                       # 20
  'command btntopic'         # 21 hear it again
  sounds                     # 22
  'command btn_wrong'        # 23 a question on its way...
  'command btnexit'          # 24 ...and the window closes
  'advance 5000'             # 25
  boxes                      # 26 no popup over the menu
  sounds                     # 27 and no question read
  windows                    # 28
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors

var() { answer "$1" | sed -n "s/^$2=//p"; }
# A text as a pattern that matches only itself (questions hold brackets).
literal() { sed 's/[][\\.*^$()+?{}|]/\\&/g' <<< "$1"; }
expect_line 5 $'^TfrmGuanCha\t观察与想象\tvisible\t.*\tforeground$' "the maths menu opens observation"

# A question: its picture in the pack, the letters, a key; read aloud by
# its own voice.
check_question() {  # vars-answer
  local picture
  picture=$(var "$1" str_pic_guancha)
  [[ $picture == *DATA/picture/GuanCha/*.png && -f "$work/Data/picture/GuanCha/$(basename "$picture")" ]] ||
    fail "a picture of the pack: $picture"
  [[ $(var "$1" txta) == A && $(var "$1" txtd) == D ]] || fail "the options are the letters"
  [[ $(var "$1" strkey) =~ ^[abcd]$ ]] || fail "a key a to d"
  [[ -n $(var "$1" str_timu) ]] || fail "a question"
}
check_question 6
[[ $(var 6 bautoread) == 1 ]] || fail "reading aloud starts on"
expect_line 7 '^TfrmGuanCha/Flashbg GotoFrame 1$' "the question frame"
expect_line 7 '^TfrmGuanCha/Flashbg TCallFrame _root 1$' "the question frame's call"
expect_line 8 "^found	Data/Sound/biaoti/$(literal "$(var 6 str_timu)").mp3$" "the question is read aloud"
expect_line 11 $'^found\tData/Sound/bguse/wrong_[0-4].mp3$' "a wrong answer's voice"
key=$(var 6 strkey)
expect_line 13 "^答错啦！	none	${key^^}$" "the popup names the letter of the question answered"
check_question 14
[[ $(var 14 txt_wrong) == 1 && $(var 14 txt_total) == 1 ]] || fail "the wrong answer counted"
answer 15 | grep -q biaoti && fail "reading aloud was off"
expect_line 19 $'^found\tData/Sound/bguse/right_[0-5].mp3$' "praise"
check_question 20
expect_line 19 "^found	Data/Sound/biaoti/$(literal "$(var 20 str_timu)").mp3$" "the next question read aloud again"
expect_line 22 "^found	Data/Sound/biaoti/$(literal "$(var 20 str_timu)").mp3$" "the question heard again"
[[ -z $(answer 26) ]] || fail "no popup after closing"
answer 27 | grep -q biaoti && fail "no question read after closing"
expect_line 28 $'^Tfrmsxly\t.*\tforeground$' "closing returns to the maths menu"
expect_line 28 $'^TfrmGuanCha\t观察与想象\thidden' "the observation window is only hidden"
echo "1 passed, 0 failed"
