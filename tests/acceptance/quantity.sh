#!/usr/bin/env bash
# Perception of quantity, reached from the main menu through the maths menu:
# the start, a question with its picture and voice, a wrong answer with the
# right option's text in the popup, the whole practice to its end box, OK to
# go round again with the counters at 0, and Cancel back to the menu.
source "$(dirname "$0")/lib.sh"

questions=24
commands=(
  'command btnSXLY'          #  1 the maths menu
  'advance 20'               #  2
  'command btnldgz'          #  3 quantity
  'advance 20'               #  4
  windows                    #  5
  vars                       #  6 the start
  frames                     #  7
  'command btn_type'         #  8 start
  vars                       #  9 the first question
  frames                     # 10
  sounds                     # 11
  'command btn_wrong'        # 12
  'advance 1'                # 13 the popup at once, then the next question
  boxes                      # 14
  vars                       # 15
  'answer OK'                # 16 the end box: again
)
for _ in $(seq $((questions - 1))); do commands+=('command btnright' 'advance 2000'); done
commands+=(
  boxes                      # the end box
  vars                       # the first question again, the counters at 0
)
again=${#commands[@]}
commands+=('answer Cancel')
for _ in $(seq "$questions"); do commands+=('command btnright' 'advance 2000'); done
commands+=(boxes windows quit)
last=${#commands[@]}
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors

var() { answer "$1" | sed -n "s/^$2=//p"; }
expect_line 5 $'^Tfrmldgz\t量的感知\tvisible\t.*\tforeground$' "the maths menu opens quantity"
[[ $(var 6 bautoread) == 1 && $(var 6 txt_total) == 0 ]] || fail "the start: reading on, nothing counted"
expect_line 7 '^Tfrmldgz/Flashbg TCallFrame _root 0$' "the start frame"
picture=$(var 9 Pic)
[[ $picture == *DATA/picture/LDGZ/*.jpg && -f "$work/Data/picture/LDGZ/$(basename "$picture")" ]] ||
  fail "a picture of the pack: $picture"
expect_line 10 '^Tfrmldgz/Flashbg GotoFrame 3$' "the question frame"
expect_line 11 "^found	Data/Sound/biaoti/$(var 9 Topic).mp3$" "the question read aloud"
key=$(var 9 strkey)
expect_line 14 "^答错啦！	none	$(var 9 "str${key,,}")$" "the popup names the right option of the question answered"
[[ $(var 15 Topic) != '' && $(var 15 txt_wrong) == 1 ]] || fail "the next question follows the popup"
expect_line $((again - 1)) $'^\\[ 量的感知 \\] 说明！\tquestion\t小朋友，你已经完成本类型的练习了。' "the end box"
[[ $(var "$again" Topic) == "$(var 9 Topic)" ]] || fail "OK: the same order again"
[[ $(var "$again" txt_total) == 0 ]] || fail "OK: the counters start again"
expect_line $((last - 2)) $'^\\[ 量的感知 \\] 说明！\tquestion' "the end box again"
expect_line $((last - 1)) $'^Tfrmsxly\t.*\tforeground$' "Cancel returns to the maths menu"
echo "1 passed, 0 failed"
