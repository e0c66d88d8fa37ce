#!/usr/bin/env bash
# The classical poems and their practice as a child reaches them: the
# Chinese menu, its poems tile; the first poem, both ends, the directory;
# the practice from the poem window: a question read aloud, a wrong and a
# right answer, the first question's box, the end box (OK again in the same
# order, Cancel back to the poem, which plays again), and the way back.
source "$(dirname "$0")/lib.sh"

commands=(
  'command btnYWTD'             #  1
  'advance 20'                  #  2
  'command btnxgs'              #  3 the poems tile
  'advance 20'                  #  4
  windows                       #  5
  vars                          #  6 the title is the bare name
  movies                        #  7
  sounds                        #  8 the poem is read
  'command btnprev'             #  9
  boxes                         # 10 already the first
  'command btnmulu'             # 11
  'setvar iListIndex 19'        # 12 the last poem
  'command Listindex'           # 13
  vars                          # 14
  'command btnnext'             # 15
  boxes                         # 16 already the last: try the practice
  'command btnexcise'           # 17 the practice
  'advance 20'                  # 18
  windows                       # 19
  vars                          # 20 the first question
  sounds                        # 21 read aloud
  'command btn_wrong'           # 22 a wrong answer
  sounds                        # 23 think again
  'command btnright'            # 24 the right answer
  sounds                        # 25 praise
  'advance 999'                 # 26
  vars                          # 27 the question stays for a second
  'advance 1'                   # 28
  vars                          # 29 the next question
  'command btnprev'             # 30
  'command btnprev'             # 31
  boxes                         # 32 already the first question
  vars                          # 33 the first question again
  'answer OK'                   # 34
)
for _ in $(seq 60); do commands+=('command btnnext'); done   # 35-94: past the last
commands+=(
  boxes                         # 95 go on?
  vars                          # 96 OK: the first question of the same order
  'answer Cancel'               # 97
)
for _ in $(seq 60); do commands+=('command btnnext'); done   # 98-157: past the last again
commands+=(
  'advance 20'                  # 158 Cancel: the practice closes
  windows                       # 159 back at the poem
  movies                        # 160 which plays again
  'command btnexit'             # 161
  'advance 20'                  # 162
  windows                       # 163
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors

expect_line 5 $'^Tfrmxgs\t学古诗\tvisible\t.*\tforeground$' "btnxgs opens the poems"
expect_line 6 '^str_biaoti=咏鹅$' "the first poem's bare name"
expect_line 7 $'^FlashPlay_Main\tData/RES/gushi/1.dat\t.*\tvisible' "the first poem plays"
expect_line 8 $'^found\tData/Sound/lesson/gushi/1_0.mp3$' "its title is read"
expect_line 10 $'^\\[ 学古诗 \\] 说明！\twarning\t已经是第一个学习内容！$' "the first-poem box"
expect_line 14 '^str_biaoti=惠崇春江晚景$' "the directory's choice"
expect_line 16 '已经是最后一个学习内容！\\r\\r您可以通过右上方的［目录］按钮进行浏览学习！\\r\\r也可以点击［练习］按钮进入练习模式！$' "the last-poem box"
expect_line 19 $'^TfrmXGS_Prac\t古诗练习\tvisible\t.*\tforeground$' "btnexcise opens the practice"
expect_line 19 $'^Tfrmxgs\t.*\toffscreen\t' "the poem window slides away"
expect_line 20 '^txt_total=60$' "sixty questions"
expect_line 20 '^txt_cur=1$' "the first"
expect_line 20 '^strkey=[abcd]$' "the right answer is a letter"
topic=$(answer 20 | sed -n 's/^Topic=//p')
[[ -n $topic ]] || fail "no question"
# The question is text of the catalogue: compared as it is.
expect_text() { answer "$1" | grep -qxF -- "$2" || fail "$3 (answer $1 has no line '$2')"; }
expect_text 21 "found	Data/Sound/gushi/$topic.mp3" "the question is read aloud"
expect_line 23 $'^found\tData/Sound/bguse/think[0-6].mp3$' "a wrong answer: think again"
expect_line 25 $'^found\tData/Sound/bguse/right_[0-5].mp3$' "a right answer: praise"
expect_line 27 '^txt_cur=1$' "the praise has its second"
expect_line 29 '^txt_cur=2$' "then the next question"
expect_line 32 $'^\\[ 古诗练习 \\] 说明！\twarning\t当前已经是第一题！$' "the first-question box"
expect_text 33 "Topic=$topic" "the first question stays"
expect_line 95 $'^\\[ 古诗练习 \\] 说明！\tquestion\t小朋友，当前已经是最后一题啦~\\\\r\\\\r是否继续练习呢？' "the end box"
expect_line 96 '^txt_cur=1$' "OK: again from the first"
expect_text 96 "Topic=$topic" "in the same order"
expect_line 159 $'^Tfrmxgs\t.*\tvisible\t.*\tforeground$' "Cancel: back to the poems"
if answer 159 | grep -q '^TfrmXGS_Prac'; then fail "the practice is freed"; fi
expect_line 160 $'^FlashPlay_Main\tData/RES/gushi/20.dat\t.*\tvisible' "the poem plays again"
expect_line 163 $'^Tfrmywtd\t.*\tvisible\t.*\tforeground$' "btnexit returns to the Chinese menu"
echo "1 passed, 0 failed"
