#!/usr/bin/env bash
# Pattern puzzles, reached from the main menu through the maths menu: a row
# within 20, within 100 and within 1000 with its options and the right key,
# picture patterns at both levels, a wrong answer with the missing number
# in the popup, a wrong picture answer with its letter, and the way back.
source "$(dirname "$0")/lib.sh"

commands=(
  'command btnSXLY'                #  1 the maths menu
  'advance 20'                     #  2
  'command btnzzgl'                #  3 pattern puzzles
  'advance 20'                     #  4
  windows                          #  5
  'command btn_fanwei 20以内'      #  6
  'advance 500'                    #  7
  vars                             #  8 a row within 20
  frames                           #  9
  'advance 300'                    # 10
  sounds                           # 11 the title of number rows
  'command btn_wrong'              # 12
  'advance 500'                    # 13 the popup, then the next row
  boxes                            # 14
  vars                             # 15
  'command btn_fanwei 100以内'     # 16
  'advance 500'                    # 17
  vars                             # 18 a row within 100
  'command btn_fanwei 1000以内'    # 19
  'advance 500'                    # 20
  vars                             # 21 a row within 1000
  'command btnright'               # 22
  sounds                           # 23 praise
  'command btn_fanwei 图形找规律'  # 24 pictures, the easier level
  'advance 500'                    # 25
  vars                             # 26
  frames                           # 27
  'command btn_nandu 2'            # 28 the harder level
  'command btn_wrong'              # 29
  'advance 500'                    # 30 the popup with the letter, then a harder picture
  boxes                            # 31
  vars                             # 32
  'command btnexit'                # 33
  windows                          # 34
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors

var() { answer "$1" | sed -n "s/^$2=//p"; }
expect_line 5 $'^Tfrmzgl\t找规律\tvisible\t.*\tforeground$' "the maths menu opens pattern puzzles"

# A row: its shown terms within the range, one gap, the key's option the
# missing number, which the popup names after a wrong answer.
check_row() {  # answer-number range
  local gaps=0 k value
  for k in 1 2 3 4 5 6 7 8; do
    value=$(var "$1" "txt$k")
    if [[ $value == '？' ]]; then ((gaps++)) || true
    elif [[ $value != -100 ]]; then (( value >= 0 && value <= $2 )) || fail "term $k of a row within $2: $value"
    fi
  done
  (( gaps == 1 )) || fail "one gap in the row within $2"
  local letters="abcd" options=() i
  for i in 0 1 2 3; do options+=("$(var "$1" "txt${letters:i:1}")"); done
  (( $(printf '%s\n' "${options[@]}" | sort -u | wc -l) == 4 )) || fail "four different options within $2"
}
check_row 8 20
expect_line 9 '^Tfrmzgl/Flashbg GotoFrame [2-8]$' "a row's frame"
expect_line 11 $'^found\tData/Sound/biaoti/zgl_wz.mp3$' "the title of number rows"
key=$(var 8 strkey)
expect_line 14 "^答错啦！	none	$(var 8 "txt$key")$" "the popup names the missing number"
check_row 15 20
check_row 18 100
check_row 21 1000
expect_line 23 $'^found\tData/Sound/bguse/right_[0-5].mp3$' "a right answer praises"

picture=$(var 26 str_pic_Zhaoguilu)
[[ $picture == *DATA/picture/ZhaoGuilu/Easy/*.png && -f "$work/Data/picture/ZhaoGuilu/Easy/$(basename "$picture")" ]] ||
  fail "an easier picture of the pack: $picture"
[[ $(var 26 txta) == A && $(var 26 txtd) == D ]] || fail "the options are the letters"
expect_line 27 '^Tfrmzgl/Flashbg GotoFrame 11$' "the picture frame"
key=$(var 26 strkey)
expect_line 31 "^答错啦！	none	${key^^}$" "the popup names the letter"
[[ $(var 32 str_pic_Zhaoguilu) == *DATA/picture/ZhaoGuilu/Hard/*.png ]] || fail "the harder level from the next question on"
[[ $(var 32 txt_wrong) == 1 && $(var 32 txt_total) == 1 ]] || fail "a new topic counts afresh"
expect_line 34 $'^Tfrmsxly\t.*\tforeground$' "closing returns to the maths menu"
echo "1 passed, 0 failed"
