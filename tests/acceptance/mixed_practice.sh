#!/usr/bin/env bash
# Mixed practice from the main menu (general knowledge) and from the maths
# and Chinese menus: the subject and its categories, a question with its
# voice, a wrong answer with the letter in the popup, another category from
# the box, hearing the question again, and the way back to each opener.
source "$(dirname "$0")/lib.sh"

step 'command btnzhlx'                                   # from the main menu
step 'advance 20'
step windows                   practice_open
step vars                      first_question            # of all categories
step widgets                   category_box
step sounds                    question_read
step 'command btn_wrong'
step 'advance 1'                                         # the popup at once, then the next question
step boxes                     letter_popup
step vars                      next_question
step 'select cmblist 2'                                  # the second category
step vars                      second_category_question
step 'command speak'                                     # hear it again
step sounds                    heard_again
step 'command btnexit'
step 'advance 20'
step windows                   back_at_main_menu
step 'command btnSXLY'                                   # the maths menu
step 'advance 20'
step 'command btnzhlx'
step 'advance 20'
step vars                      maths_question
step 'command btnexit'
step windows                   back_at_maths_menu
step 'command btnexit'
step 'advance 20'
step 'command btnYWTD'                                   # the Chinese menu
step 'advance 20'
step 'command btnzhlx'
step 'advance 20'
step vars                      chinese_question
step widgets                   chinese_categories
step 'command btnexit'
step windows                   back_at_chinese_menu
step quit
run_batch
expect_no_errors

var() { answer_of "$1" | sed -n "s/^$2=//p"; }
expect_answer practice_open $'^Tfrmzhlx\t综合练习\tvisible\t.*\tforeground$' "the main menu opens the mixed practice"
[[ $(var first_question strtype) == 百科 ]] || fail "the main menu's subject is general knowledge"
[[ -n $(var first_question Topic) && $(var first_question strkey) =~ ^[abcd]$ ]] || fail "a question with its key"
expect_answer category_box $'^cmblist\tQComboBox\t全部类别\tvisible' "the category box"
expect_answer question_read $'^found\tData/Sound/zhlx/' "the question read aloud"
key=$(var first_question strkey)
expect_answer letter_popup "^答错啦！	none	${key^^}$" "the popup names the letter of the question answered"
[[ $(var next_question txt_wrong) == 1 ]] || fail "the wrong answer counted"
topic=$(var second_category_question Topic)
grep -q "Topic = $topic" "$(dirname "$0")/../../content/catalogues/zhlx/百科2.txt" || fail "a question of the second category: $topic"
expect_answer heard_again $'^found\tData/Sound/' "the question heard again"
expect_answer back_at_main_menu $'^TfrmMain\t.*\tforeground$' "back to the main menu"
[[ $(var maths_question strtype) == 数学 ]] || fail "the maths menu's subject"
expect_answer back_at_maths_menu $'^Tfrmsxly\t.*\tforeground$' "back to the maths menu"
[[ $(var chinese_question strtype) == 语文 ]] || fail "the Chinese menu's subject"
expect_answer chinese_categories $'^cmblist\tQComboBox\t全部类别\tvisible' "the Chinese categories"
expect_answer back_at_chinese_menu $'^Tfrmywtd\t.*\tforeground$' "back to the Chinese menu"
echo "1 passed, 0 failed"
