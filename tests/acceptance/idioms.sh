#!/usr/bin/env bash
# The idioms lesson as a child reaches it: the Chinese menu, its idioms
# tile; the first idiom with its meaning and example, both ends of the
# lessons, the directory, follow-reading on the virtual clock, the way back.
source "$(dirname "$0")/lib.sh"
catalogue_tool=$(dirname "$lumikid")/lumikid-catalogue
# Follow-reading moves on kjframe - 1 seconds after the child's choice.
last_length=$("$catalogue_tool" get "$(dirname "$lumikid")/Data/XML/学成语.xml" ChineseName 孔融让梨 kjframe)
[[ $last_length =~ ^[0-9]+$ ]] || fail "no follow-reading length for the last idiom ($last_length)"

step 'command btnYWTD'
step 'advance 20'
step 'command btnxcy'                              # the idioms tile
step 'advance 20'
step windows                   idioms_open
step vars                      first_idiom         # and what it means
step movies                    first_lesson        # its lesson
step sounds                    first_narration     # its narration begins
step 'command btnprev'                             # already the first
step boxes                     box_at_first
step 'command btnmulu'                             # the directory
step windows                   directory_open
step 'setvar iListIndex 29'                        # the child picks the last idiom
step 'command Listindex'
step vars                      last_idiom
step movies                    last_lesson
step 'command btnnext'                             # already the last
step boxes                     box_at_last
step frames                    stepping_frames
step 'command chkAuto'                             # read along
step "advance $(( (last_length - 2) * 1000 ))"     # one second before the lesson ends
step movies                    last_lesson_waits
step 'advance 1000'
step movies                    first_lesson_again  # after the last, the first
step vars                      first_idiom_again
step frames                    automatic_frames    # an automatic step calls no frame
step 'command chkNotAuto'
step 'advance 100000'
step movies                    reading_stopped
step 'command btnexit'
step 'advance 20'
step windows                   back_at_menu
step quit
run_batch
expect_no_errors

expect_answer idioms_open $'^Tfrmxcy\t学成语\tvisible\t.*\tforeground$' "btnxcy opens the idioms"
expect_answer idioms_open $'^Tfrmywtd\t.*\toffscreen\t' "the Chinese menu slides away"
expect_answer first_idiom '^str_biaoti=【画蛇添足】$' "the first idiom's title"
expect_answer first_idiom '^str_jieshi=画蛇的时候给蛇添上脚。\\n比喻做了多余的事，反而不好。$' "what it means"
expect_answer first_idiom '^str_liju=这幅画已经很好了' "an example"
expect_answer first_lesson $'^FlashPlay_Main\tData/RES/cy/1.dat\t.*\tvisible' "the first lesson plays"
expect_answer first_narration $'^found\tData/Sound/lesson/cy/1_0.mp3$' "the lesson reads its title"
expect_answer box_at_first $'^学习提示！\twarning\t当前已经是第一个学习内容了！$' "the first-lesson box"
expect_answer directory_open $'^Tfrmmulu\t.*\tforeground$' "the directory opens"
expect_answer directory_open $'^Tfrmbg\t.*\tvisible\t' "over its dark backdrop"
expect_answer last_idiom '^str_biaoti=【孔融让梨】$' "the directory's choice"
expect_answer last_lesson $'^FlashPlay_Main\tData/RES/cy/30.dat\t' "the last lesson plays"
expect_answer box_at_last $'^学习提示！\twarning\t已经是最后一个学习内容，你可以通过［目录］按钮进行内容之间的快速浏览与学习！$' "the last-lesson box"
expect_answer stepping_frames $'^Tfrmxcy/Flashbg TCallFrame _root 0$' "stepping calls frame 0"
expect_answer last_lesson_waits $'^FlashPlay_Main\tData/RES/cy/30.dat\t' "follow-reading waits for the lesson"
expect_answer first_lesson_again $'^FlashPlay_Main\tData/RES/cy/1.dat\t' "follow-reading goes on with the first"
expect_answer first_idiom_again '^str_biaoti=【画蛇添足】$' "the title follows"
if answer_of automatic_frames | grep -q 'Tfrmxcy/Flashbg TCallFrame'; then fail "an automatic step called a frame"; fi
expect_answer reading_stopped $'^FlashPlay_Main\tData/RES/cy/1.dat\t' "chkNotAuto stops follow-reading"
expect_answer back_at_menu $'^Tfrmywtd\t.*\tvisible\t.*\tforeground$' "btnexit returns to the Chinese menu"
if answer_of back_at_menu | grep -q '^Tfrmxcy'; then fail "the idioms window is freed on close"; fi
echo "1 passed, 0 failed"
