#!/usr/bin/env bash
# Mixed practice from the main menu (general knowledge) and from the maths
# and Chinese menus: the subject and its categories, a question with its
# voice, a wrong answer with the letter in the popup, another category from
# the box, hearing the question again, and the way back to each opener.
source "$(dirname "$0")/lib.sh"

commands=(
  'command btnzhlx'          #  1 from the main menu
  'advance 20'               #  2
  windows                    #  3
  vars                       #  4 the first question of all categories
  widgets                    #  5 the category box
  sounds                     #  6
  'command btn_wrong'        #  7
  'advance 1'                #  8 the popup at once, then the next question
  boxes                      #  9
  vars                       # 10
  'select cmblist 2'         # 11 the second category
  vars                       # 12
  'command speak'            # 13 hear it again
  sounds                     # 14
  'command btnexit'          # 15
  'advance 20'               # 16
  windows                    # 17 the main menu again
  'command btnSXLY'          # 18 the maths menu
  'advance 20'               # 19
  'command btnzhlx'          # 20
  'advance 20'               # 21
  vars                       # 22
  'command btnexit'          # 23
  windows                    # 24 the maths menu again
  'command btnexit'          # 25
  'advance 20'               # 26
  'command btnYWTD'          # 27 the Chinese menu
  'advance 20'               # 28
  'command btnzhlx'          # 29
  'advance 20'               # 30
  vars                       # 31
  widgets                    # 32
  'command btnexit'          # 33
  windows                    # 34 the Chinese menu again
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors

var() { answer "$1" | sed -n "s/^$2=//p"; }
expect_line 3 $'^Tfrmzhlx\t综合练习\tvisible\t.*\tforeground$' "the main menu opens the mixed practice"
[[ $(var 4 strtype) == 百科 ]] || fail "the main menu's subject is general knowledge"
[[ -n $(var 4 Topic) && $(var 4 strkey) =~ ^[abcd]$ ]] || fail "a question with its key"
expect_line 5 $'^cmblist\tQComboBox\t全部类别\tvisible' "the category box"
expect_line 6 $'^found\tData/Sound/zhlx/' "the question read aloud"
key=$(var 4 strkey)
expect_line 9 "^答错啦！	none	${key^^}$" "the popup names the letter of the question answered"
[[ $(var 10 txt_wrong) == 1 ]] || fail "the wrong answer counted"
topic=$(var 12 Topic)
grep -q "Topic = $topic" "$(dirname "$0")/../../content/catalogues/zhlx/百科2.txt" || fail "a question of the second category: $topic"
expect_line 14 $'^found\tData/Sound/' "the question heard again"
expect_line 17 $'^TfrmMain\t.*\tforeground$' "back to the main menu"
[[ $(var 22 strtype) == 数学 ]] || fail "the maths menu's subject"
expect_line 24 $'^Tfrmsxly\t.*\tforeground$' "back to the maths menu"
[[ $(var 31 strtype) == 语文 ]] || fail "the Chinese menu's subject"
expect_line 32 $'^cmblist\tQComboBox\t全部类别\tvisible' "the Chinese categories"
expect_line 34 $'^Tfrmywtd\t.*\tforeground$' "back to the Chinese menu"
echo "1 passed, 0 failed"
