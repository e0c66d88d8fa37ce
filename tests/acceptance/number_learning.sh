#!/usr/bin/env bash
# Number learning, reached from the main menu through the maths menu: a
# counting question with its picture, key and title voice, a wrong and a
# right answer on the virtual clock, listening to a number, fifty mixed
# questions, and the way back.
source "$(dirname "$0")/lib.sh"

step 'command btnSXLY'                               # the maths menu
step 'advance 20'
step 'command btnsdxx'                               # number learning
step 'advance 20'
step windows                   number_learning_open
step sounds                                          # what was heard so far
step 'command btn_lian_xueshuzi'                     # counting
step vars                      counting_question
step frames                    counting_frames
step sounds                    question_voice
step 'command btn_wrong'
step sounds                    encouragement         # and the question stays
step 'command btnright'
step sounds                    praise
step 'advance 1499'
step frames                    no_frame_yet
step 'advance 1'
step frames                    next_question_frames  # the next counting question
step 'command btn_lian_100'                          # listening
step vars                      listening_question
step sounds                    number_spoken
step 'command btn_zonghe'                            # the mixed practice
for ((i = 0; i < 50; i++)); do step 'command btn_zonghe_right'; done
step frames                    mixed_frames
step sounds                    mixed_sounds
step 'command speak 42'                              # the listening button says its number
step sounds                    speak_sounds
step 'command btnexit'
step windows                   back_at_menu
step quit
run_batch
expect_no_errors

expect_answer number_learning_open $'^Tfrmsdxx\t数的学习\tvisible\t.*\tforeground$' "the maths menu opens number learning"

# The counting question: its picture shows the number its key names.
var() { answer_of "$1" | sed -n "s/^$2=//p"; }
picture=$(var counting_question str_pic_shuzi)
key=$(var counting_question strkey)
count=$(basename "$picture" .png | cut -d_ -f1)
[[ $picture == *DATA/picture/xueshu/* && -f "$work/Data/picture/xueshu/$(basename "$picture")" ]] ||
  fail "the counting picture $picture is in the pack"
[[ $(var counting_question "str$key") == "$count" ]] || fail "option $key is the number of things in $picture"
(( count <= 9 )) || fail "counting within 10 asks up to 9"
expect_answer counting_frames '^Tfrmsdxx/Flashbg GotoFrame 23$' "the counting frame"
expect_answer counting_frames '^Tfrmsdxx/Flashbg TCallFrame _root 23$' "the counting frame is called"
title=$(var counting_question txt_timu)
expect_answer question_voice "^found	Data/Sound/biaoti/$title.mp3$" "the question says itself"

expect_answer encouragement $'^found\tData/Sound/bguse/think[0-6].mp3$' "a wrong answer encourages"
expect_answer praise $'^found\tData/Sound/bguse/right_[0-5].mp3$' "a right answer praises"
[[ -z $(answer_of no_frame_yet) ]] || fail "the next question waits 1.5 s"
expect_answer next_question_frames '^Tfrmsdxx/Flashbg GotoFrame 23$' "the next counting question after 1.5 s"

number=$(var listening_question str_number)
expect_answer number_spoken "^found	Data/Sound/Number/$number.mp3$" "the number to find is spoken"
for n in 1 2 3 4; do [[ -n $(var listening_question "txt$n") ]] || fail "four numbers to choose from"; done

# Fifty mixed questions, each on the frame of its kind, each with its voice.
frames=$(answer_of mixed_frames | grep -c 'GotoFrame' || true)
(( frames == 51 )) || fail "51 mixed questions shown, not $frames"
answer_of mixed_frames | grep 'GotoFrame' | grep -vqE 'GotoFrame (27|29|31)$' && fail "mixed questions compare, count or show a row"
(( $(answer_of mixed_sounds | grep -c 'bguse/right_') == 50 )) || fail "each right answer praised"
answer_of mixed_sounds | grep -q 'biaoti/TY1' && fail "every mixed question has a voice of its own"
answer_of mixed_sounds | grep -q '^missing' && fail "no voice is missing: $(answer_of mixed_sounds | grep '^missing' | head -1)"

expect_answer speak_sounds $'^found\tData/Sound/Number/42.mp3$' "speak says the number"
expect_answer back_at_menu $'^Tfrmsxly\t.*\tforeground$' "closing returns to the maths menu"
echo "1 passed, 0 failed"
