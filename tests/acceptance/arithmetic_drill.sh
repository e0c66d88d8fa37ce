#!/usr/bin/env bash
# The arithmetic drill, reached from the main menu through the maths menu:
# the chooser starts subtraction within 20, a right answer counts and the
# next equation comes 2 s later, a wrong one shows the popup with that
# equation's answer before the next, and the window returns to the menu.
source "$(dirname "$0")/lib.sh"

commands=(
  'command btnSXLY'             #  1 the maths menu
  'advance 20'                  #  2
  'command btnsdys'             #  3 the drill
  'advance 20'                  #  4
  windows                       #  5
  'command btn_fanwei 减法,20'  #  6 the chooser: subtraction within 20
  'advance 20'                  #  7
  vars                          #  8 the first equation
  frames                        #  9
  'advance 780'                 # 10
  sounds                        # 11 the title voice at 800 ms
  'command btnright'            # 12
  'advance 1999'                # 13
  frames                        # 14 not yet
  'advance 1'                   # 15
  vars                          # 16 the second, one right
  'command btn_wrong'           # 17
  'advance 1'                   # 18 the popup, then the third
  boxes                         # 19
  vars                          # 20
  'command btn_fanwei 取模,20'  # 21 not an operation: nothing changes
  'advance 2000'                # 22
  vars                          # 23
  'command btnexit'             # 24
  windows                       # 25
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors

var() { answer "$1" | sed -n "s/^$2=//p"; }
expect_line 5 $'^Tfrmsdys\t数的运算\tvisible\t.*\tforeground$' "the maths menu opens the drill"

first=$(var 8 txt_timu)
[[ $first == *－* && $first == *'(     )'* ]] || fail "a subtraction with its blank: $first"
[[ $(var 8 str_input) == "" && $(var 8 txt_total) == 0 ]] || fail "the first equation starts clean"
expect_line 9 '^Tfrmsdys/Flashbg GotoFrame ([2-9]|1[0-9]|20)$' "the equation's frame"
expect_line 11 $'^found\tData/Sound/biaoti/sdys.mp3$' "the title voice"
[[ -z $(answer 14) ]] || fail "the next equation waits 2 s"
[[ $(var 16 txt_total) == 1 && $(var 16 txt_right) == 1 && $(var 16 txt_wrong) == 0 ]] || fail "one right answer counted"

# The popup names the answer of the equation answered wrongly.
second_key=$(var 16 strkey)
expect_line 19 "^答错啦！	none	$second_key$" "the popup shows the answer of that equation"
[[ $(var 20 txt_total) == 2 && $(var 20 txt_wrong) == 1 ]] || fail "the next equation shows the wrong answer counted"
[[ $(var 23 txt_timu) == *－* || $(var 23 txt_timu) == $(var 20 txt_timu) ]] || fail "still subtraction"
(( $(var 23 txt_total) == 2 )) || fail "an unknown choice starts nothing"

expect_line 25 $'^Tfrmsxly\t.*\tforeground$' "closing returns to the maths menu"
echo "1 passed, 0 failed"
