#!/usr/bin/env bash
# Observation and imagination, reached from the main menu through the maths
# menu: a question read aloud with its picture, a wrong answer with the
# letter in the popup, the read-aloud switch, hearing the question again,
# and closing with a question on its way (nothing comes after it).
source "$(dirname "$0")/lib.sh"

step 'command btnSXLY'                             # the maths menu
step 'advance 20'
step 'command btngcyxx'                            # observation
step 'advance 20'
step windows                   observation_open
step vars                      first_question
step frames                    question_frames
step sounds                    read_aloud
step 'command btnautoread 0'                       # reading off
step 'command btn_wrong'
step sounds                    wrong_voice
step 'advance 2000'                                # the popup, then the next question
step boxes                     letter_popup
step vars                      second_question
step sounds                    not_read            # not read aloud
step 'command btnautoread 1'                       # reading on
step 'command btnright'
step 'advance 2000'
step sounds                    praise_and_reading  # praise, then the next question read aloud
step vars                      third_question
step 'command btntopic'                            # hear it again
step sounds                    heard_again
step 'command btn_wrong'                           # a question on its way...
step 'command btnexit'                             # ...and the window closes
step 'advance 5000'
step boxes                     no_popup            # no popup over the menu
step sounds                    nothing_read        # and no question read
step windows                   back_at_menu
step quit
run_batch
expect_no_errors

var() { answer_of "$1" | sed -n "s/^$2=//p"; }
# A text as a pattern that matches only itself (questions hold brackets).
literal() { sed 's/[][\\.*^$()+?{}|]/\\&/g' <<< "$1"; }
expect_answer observation_open $'^TfrmGuanCha\t观察与想象\tvisible\t.*\tforeground$' "the maths menu opens observation"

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
check_question first_question
[[ $(var first_question bautoread) == 1 ]] || fail "reading aloud starts on"
expect_answer question_frames '^TfrmGuanCha/Flashbg GotoFrame 1$' "the question frame"
expect_answer question_frames '^TfrmGuanCha/Flashbg TCallFrame _root 1$' "the question frame's call"
expect_answer read_aloud "^found	Data/Sound/biaoti/$(literal "$(var first_question str_timu)").mp3$" "the question is read aloud"
expect_answer wrong_voice $'^found\tData/Sound/bguse/wrong_[0-4].mp3$' "a wrong answer's voice"
key=$(var first_question strkey)
expect_answer letter_popup "^答错啦！	none	${key^^}$" "the popup names the letter of the question answered"
check_question second_question
[[ $(var second_question txt_wrong) == 1 && $(var second_question txt_total) == 1 ]] || fail "the wrong answer counted"
answer_of not_read | grep -q biaoti && fail "reading aloud was off"
expect_answer praise_and_reading $'^found\tData/Sound/bguse/right_[0-5].mp3$' "praise"
check_question third_question
expect_answer praise_and_reading "^found	Data/Sound/biaoti/$(literal "$(var third_question str_timu)").mp3$" "the next question read aloud again"
expect_answer heard_again "^found	Data/Sound/biaoti/$(literal "$(var third_question str_timu)").mp3$" "the question heard again"
[[ -z $(answer_of no_popup) ]] || fail "no popup after closing"
answer_of nothing_read | grep -q biaoti && fail "no question read after closing"
expect_answer back_at_menu $'^Tfrmsxly\t.*\tforeground$' "closing returns to the maths menu"
expect_answer back_at_menu $'^TfrmGuanCha\t观察与想象\thidden' "the observation window is only hidden"
echo "1 passed, 0 failed"
