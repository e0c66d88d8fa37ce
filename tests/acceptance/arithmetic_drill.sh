#!/usr/bin/env bash
# The arithmetic drill, reached from the main menu through the maths menu:
# the chooser starts subtraction within 20, a right answer counts and the
# next equation comes 2 s later, a wrong one shows the popup with that
# equation's answer before the next, and the window returns to the menu.
source "$(dirname "$0")/lib.sh"

step 'command btnSXLY'                            # the maths menu
step 'advance 20'
step 'command btnsdys'                            # the drill
step 'advance 20'
step windows                   drill_open
step 'command btn_fanwei 减法,20'                   # the chooser: subtraction within 20
step 'advance 20'
step vars                      first_equation
step frames                    equation_frames
step 'advance 780'
step sounds                    title_voice        # at 800 ms
step 'command btnright'
step 'advance 1999'
step frames                    no_frame_yet
step 'advance 1'
step vars                      second_equation    # one right
step 'command btn_wrong'
step 'advance 1'                                  # the popup, then the third
step boxes                     wrong_popup
step vars                      third_equation
step 'command btn_fanwei 取模,20'                   # not an operation: nothing changes
step 'advance 2000'
step vars                      still_subtraction
step 'command btnexit'
step windows                   back_at_menu
step quit
run_batch
expect_no_errors

var() { answer_of "$1" | sed -n "s/^$2=//p"; }
expect_answer drill_open $'^Tfrmsdys\t数的运算\tvisible\t.*\tforeground$' "the maths menu opens the drill"

first=$(var first_equation txt_timu)
[[ $first == *－* && $first == *'(     )'* ]] || fail "a subtraction with its blank: $first"
[[ $(var first_equation str_input) == "" && $(var first_equation txt_total) == 0 ]] || fail "the first equation starts clean"
expect_answer equation_frames '^Tfrmsdys/Flashbg GotoFrame ([2-9]|1[0-9]|20)$' "the equation's frame"
expect_answer title_voice $'^found\tData/Sound/biaoti/sdys.mp3$' "the title voice"
[[ -z $(answer_of no_frame_yet) ]] || fail "the next equation waits 2 s"
[[ $(var second_equation txt_total) == 1 && $(var second_equation txt_right) == 1 && $(var second_equation txt_wrong) == 0 ]] || fail "one right answer counted"

# The popup names the answer of the equation answered wrongly.
second_key=$(var second_equation strkey)
expect_answer wrong_popup "^答错啦！	none	$second_key$" "the popup shows the answer of that equation"
[[ $(var third_equation txt_total) == 2 && $(var third_equation txt_wrong) == 1 ]] || fail "the next equation shows the wrong answer counted"
[[ $(var still_subtraction txt_timu) == *－* || $(var still_subtraction txt_timu) == $(var third_equation txt_timu) ]] || fail "still subtraction"
(( $(var still_subtraction txt_total) == 2 )) || fail "an unknown choice starts nothing"

expect_answer back_at_menu $'^Tfrmsxly\t.*\tforeground$' "closing returns to the maths menu"
echo "1 passed, 0 failed"
