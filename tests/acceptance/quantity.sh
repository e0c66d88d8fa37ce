#!/usr/bin/env bash
# Perception of quantity, reached from the main menu through the maths menu:
# the start, a question with its picture and voice, a wrong answer with the
# right option's text in the popup, the whole practice to its end box, OK to
# go round again with the counters at 0, and Cancel back to the menu.
source "$(dirname "$0")/lib.sh"

questions=24
step 'command btnSXLY'                             # the maths menu
step 'advance 20'
step 'command btnldgz'                             # quantity
step 'advance 20'
step windows                   quantity_open
step vars                      at_start
step frames                    start_frames
step 'command btn_type'                            # start
step vars                      first_question
step frames                    question_frames
step sounds                    question_read
step 'command btn_wrong'
step 'advance 1'                                   # the popup at once, then the next question
step boxes                     right_option_popup
step vars                      next_question
step 'answer OK'                                   # the end box: again
for _ in $(seq $((questions - 1))); do step 'command btnright'; step 'advance 2000'; done
step boxes                     end_box
step vars                      first_question_again  # the counters at 0
step 'answer Cancel'
for _ in $(seq "$questions"); do step 'command btnright'; step 'advance 2000'; done
step boxes                     end_box_again
step windows                   back_at_menu
step quit
run_batch
expect_no_errors

var() { answer_of "$1" | sed -n "s/^$2=//p"; }
expect_answer quantity_open $'^Tfrmldgz\t量的感知\tvisible\t.*\tforeground$' "the maths menu opens quantity"
[[ $(var at_start bautoread) == 1 && $(var at_start txt_total) == 0 ]] || fail "the start: reading on, nothing counted"
expect_answer start_frames '^Tfrmldgz/Flashbg TCallFrame _root 0$' "the start frame"
picture=$(var first_question Pic)
[[ $picture == *DATA/picture/LDGZ/*.jpg && -f "$work/Data/picture/LDGZ/$(basename "$picture")" ]] ||
  fail "a picture of the pack: $picture"
expect_answer question_frames '^Tfrmldgz/Flashbg GotoFrame 3$' "the question frame"
expect_answer question_read "^found	Data/Sound/biaoti/$(var first_question Topic).mp3$" "the question read aloud"
key=$(var first_question strkey)
expect_answer right_option_popup "^答错啦！	none	$(var first_question "str${key,,}")$" "the popup names the right option of the question answered"
[[ $(var next_question Topic) != '' && $(var next_question txt_wrong) == 1 ]] || fail "the next question follows the popup"
expect_answer end_box $'^\\[ 量的感知 \\] 说明！\tquestion\t小朋友，你已经完成本类型的练习了。' "the end box"
[[ $(var first_question_again Topic) == "$(var first_question Topic)" ]] || fail "OK: the same order again"
[[ $(var first_question_again txt_total) == 0 ]] || fail "OK: the counters start again"
expect_answer end_box_again $'^\\[ 量的感知 \\] 说明！\tquestion' "the end box again"
expect_answer back_at_menu $'^Tfrmsxly\t.*\tforeground$' "Cancel returns to the maths menu"
echo "1 passed, 0 failed"
