#!/usr/bin/env bash
# The classical poems and their practice as a child reaches them: the
# Chinese menu, its poems tile; the first poem, both ends, the directory;
# the practice from the poem window: a question read aloud, a wrong and a
# right answer, the first question's box, the end box (OK again in the same
# order, Cancel back to the poem, which plays again), and the way back.
source "$(dirname "$0")/lib.sh"

step 'command btnYWTD'
step 'advance 20'
step 'command btnxgs'                                 # the poems tile
step 'advance 20'
step windows                   poems_open
step vars                      first_poem             # the title is the bare name
step movies                    first_lesson
step sounds                    first_reading          # the poem is read
step 'command btnprev'
step boxes                     box_at_first           # already the first
step 'command btnmulu'
step 'setvar iListIndex 19'                           # the last poem
step 'command Listindex'
step vars                      last_poem
step 'command btnnext'
step boxes                     box_at_last            # already the last: try the practice
step 'command btnexcise'                              # the practice
step 'advance 20'
step windows                   practice_open
step vars                      first_question
step sounds                    question_read          # read aloud
step 'command btn_wrong'                              # a wrong answer
step sounds                    think_again
step 'command btnright'                               # the right answer
step sounds                    praise
step 'advance 999'
step vars                      question_stays         # the question stays for a second
step 'advance 1'
step vars                      next_question
step 'command btnprev'
step 'command btnprev'
step boxes                     box_at_first_question
step vars                      first_question_again
step 'answer OK'
for _ in $(seq 60); do step 'command btnnext'; done   # past the last
step boxes                     end_box                # go on?
step vars                      second_round           # OK: the first question of the same order
step 'answer Cancel'
for _ in $(seq 60); do step 'command btnnext'; done   # past the last again
step 'advance 20'                                     # Cancel: the practice closes
step windows                   back_at_poem
step movies                    poem_again             # which plays again
step 'command btnexit'
step 'advance 20'
step windows                   back_at_menu
step quit
run_batch
expect_no_errors

expect_answer poems_open $'^Tfrmxgs\t学古诗\tvisible\t.*\tforeground$' "btnxgs opens the poems"
expect_answer first_poem '^str_biaoti=咏鹅$' "the first poem's bare name"
expect_answer first_lesson $'^FlashPlay_Main\tData/RES/gushi/1.dat\t.*\tvisible' "the first poem plays"
expect_answer first_reading $'^found\tData/Sound/lesson/gushi/1_0.mp3$' "its title is read"
expect_answer box_at_first $'^\\[ 学古诗 \\] 说明！\twarning\t已经是第一个学习内容！$' "the first-poem box"
expect_answer last_poem '^str_biaoti=惠崇春江晚景$' "the directory's choice"
expect_answer box_at_last '已经是最后一个学习内容！\\r\\r您可以通过右上方的［目录］按钮进行浏览学习！\\r\\r也可以点击［练习］按钮进入练习模式！$' "the last-poem box"
expect_answer practice_open $'^TfrmXGS_Prac\t古诗练习\tvisible\t.*\tforeground$' "btnexcise opens the practice"
expect_answer practice_open $'^Tfrmxgs\t.*\toffscreen\t' "the poem window slides away"
expect_answer first_question '^txt_total=60$' "sixty questions"
expect_answer first_question '^txt_cur=1$' "the first"
expect_answer first_question '^strkey=[abcd]$' "the right answer is a letter"
topic=$(answer_of first_question | sed -n 's/^Topic=//p')
[[ -n $topic ]] || fail "no question"
# The question is text of the catalogue: compared as it is.
expect_text() { answer_of "$1" | grep -qxF -- "$2" || fail "$3 (answer $1 has no line '$2')"; }
expect_text question_read "found	Data/Sound/gushi/$topic.mp3" "the question is read aloud"
expect_answer think_again $'^found\tData/Sound/bguse/think[0-6].mp3$' "a wrong answer: think again"
expect_answer praise $'^found\tData/Sound/bguse/right_[0-5].mp3$' "a right answer: praise"
expect_answer question_stays '^txt_cur=1$' "the praise has its second"
expect_answer next_question '^txt_cur=2$' "then the next question"
expect_answer box_at_first_question $'^\\[ 古诗练习 \\] 说明！\twarning\t当前已经是第一题！$' "the first-question box"
expect_text first_question_again "Topic=$topic" "the first question stays"
expect_answer end_box $'^\\[ 古诗练习 \\] 说明！\tquestion\t小朋友，当前已经是最后一题啦~\\\\r\\\\r是否继续练习呢？' "the end box"
expect_answer second_round '^txt_cur=1$' "OK: again from the first"
expect_text second_round "Topic=$topic" "in the same order"
expect_answer back_at_poem $'^Tfrmxgs\t.*\tvisible\t.*\tforeground$' "Cancel: back to the poems"
if answer_of back_at_poem | grep -q '^TfrmXGS_Prac'; then fail "the practice is freed"; fi
expect_answer poem_again $'^FlashPlay_Main\tData/RES/gushi/20.dat\t.*\tvisible' "the poem plays again"
expect_answer back_at_menu $'^Tfrmywtd\t.*\tvisible\t.*\tforeground$' "btnexit returns to the Chinese menu"
echo "1 passed, 0 failed"
