#!/usr/bin/env bash
# Pattern puzzles, reached from the main menu through the maths menu: a row
# within 20, within 100 and within 1000 with its options and the right key,
# picture patterns at both levels, a wrong answer with the missing number
# in the popup, a wrong picture answer with its letter, and the way back.
source "$(dirname "$0")/lib.sh"

step 'command btnSXLY'                               # the maths menu
step 'advance 20'
step 'command btnzzgl'                               # pattern puzzles
step 'advance 20'
step windows                   puzzles_open
step 'command btn_fanwei 20以内'
step 'advance 500'
step vars                      row_within_20
step frames                    row_frames
step 'advance 300'
step sounds                    rows_title            # the title of number rows
step 'command btn_wrong'
step 'advance 500'                                   # the popup, then the next row
step boxes                     missing_number_popup
step vars                      next_row_within_20
step 'command btn_fanwei 100以内'
step 'advance 500'
step vars                      row_within_100
step 'command btn_fanwei 1000以内'
step 'advance 500'
step vars                      row_within_1000
step 'command btnright'
step sounds                    praise
step 'command btn_fanwei 图形找规律'                      # pictures, the easier level
step 'advance 500'
step vars                      easy_picture
step frames                    picture_frames
step 'command btn_nandu 2'                           # the harder level
step 'command btn_wrong'
step 'advance 500'                                   # the popup with the letter, then a harder picture
step boxes                     letter_popup
step vars                      hard_picture
step 'command btnexit'
step windows                   back_at_menu
step quit
run_batch
expect_no_errors

var() { answer_of "$1" | sed -n "s/^$2=//p"; }
expect_answer puzzles_open $'^Tfrmzgl\t找规律\tvisible\t.*\tforeground$' "the maths menu opens pattern puzzles"

# A row: its shown terms within the range, one gap, the key's option the
# missing number, which the popup names after a wrong answer.
check_row() {  # vars-step range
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
check_row row_within_20 20
expect_answer row_frames '^Tfrmzgl/Flashbg GotoFrame [2-8]$' "a row's frame"
expect_answer rows_title $'^found\tData/Sound/biaoti/zgl_wz.mp3$' "the title of number rows"
key=$(var row_within_20 strkey)
expect_answer missing_number_popup "^答错啦！	none	$(var row_within_20 "txt$key")$" "the popup names the missing number"
check_row next_row_within_20 20
check_row row_within_100 100
check_row row_within_1000 1000
expect_answer praise $'^found\tData/Sound/bguse/right_[0-5].mp3$' "a right answer praises"

picture=$(var easy_picture str_pic_Zhaoguilu)
[[ $picture == *DATA/picture/ZhaoGuilu/Easy/*.png && -f "$work/Data/picture/ZhaoGuilu/Easy/$(basename "$picture")" ]] ||
  fail "an easier picture of the pack: $picture"
[[ $(var easy_picture txta) == A && $(var easy_picture txtd) == D ]] || fail "the options are the letters"
expect_answer picture_frames '^Tfrmzgl/Flashbg GotoFrame 11$' "the picture frame"
key=$(var easy_picture strkey)
expect_answer letter_popup "^答错啦！	none	${key^^}$" "the popup names the letter"
[[ $(var hard_picture str_pic_Zhaoguilu) == *DATA/picture/ZhaoGuilu/Hard/*.png ]] || fail "the harder level from the next question on"
[[ $(var hard_picture txt_wrong) == 1 && $(var hard_picture txt_total) == 1 ]] || fail "a new topic counts afresh"
expect_answer back_at_menu $'^Tfrmsxly\t.*\tforeground$' "closing returns to the maths menu"
echo "1 passed, 0 failed"
