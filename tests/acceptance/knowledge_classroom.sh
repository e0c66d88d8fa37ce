#!/usr/bin/env bash
# The knowledge classroom as a child reaches it: from the main menu, the
# first topic plays with its narration; stepping, the boxes at both ends, the
# directory, the lesson's own buttons, maximising, and back to the main menu.
source "$(dirname "$0")/lib.sh"

step 'command btnZSDKT'
step 'advance 20'
step windows                   classroom_open
step movies                    first_movies
step vars                      first_topic
step frames                    first_frames
step sounds                    first_reading
step 'command btnprev'                              # already the first topic
step boxes                     box_at_first
step 'command btnnext'
step vars                      second_topic
step movies                    second_movie
step 'command btnmulu'                              # the directory
step windows                   directory_open
step 'setvar iListIndex 11'                         # the child picks the last topic
step 'command Listindex'
step movies                    last_movie
step 'command btnnext'                              # already the last
step boxes                     box_at_last
step 'item command btnprev'                         # the lesson's own command steps too
step vars                      lesson_stepped_back
step 'doubleclick FlashPlay_Main'
step widgets                   maximised
step 'click btnnotfull'
step 'command btnplay'                              # the topic again, from its start
step movies                    topic_again
step 'command btnexit'
step 'advance 20'
step windows                   back_at_main_menu
step quit
run_batch
expect_no_errors

expect_answer classroom_open $'^Tfrmzsdkt\t知识大课堂\tvisible\t.*\tforeground$' "the classroom is on screen"
expect_answer classroom_open $'^TfrmMain\t.*\toffscreen\t' "the main menu slid away"
expect_answer first_movies $'^Flashbg\tData/systxt/KNOW.dat\t' "its board"
expect_answer first_movies $'^FlashPlay_Main\tData/RES/baike/1.dat\t.*\tvisible' "the first topic plays"
expect_answer first_topic '^str_biaoti=【 天空为什么是蓝色的？ 】$' "the first topic's title"
expect_answer first_frames $'^Tfrmzsdkt/Flashbg TCallFrame _root 0$' "the board shows it"
expect_answer first_reading $'^found\tData/Sound/lesson/baike/1_0.mp3$' "the topic reads its title aloud"
expect_answer box_at_first $'^\\[ 知识大课堂 \\] 学习说明！\tinformation\t当前已经是第一个学习内容了！$' "the first-topic box"
expect_answer second_topic '^str_biaoti=【 雨是从哪里来的？ 】$' "btnnext: the second topic"
expect_answer second_movie $'^FlashPlay_Main\tData/RES/baike/2.dat\t' "btnnext: its movie"
expect_answer directory_open $'^Tfrmmulu\t.*\tforeground$' "the directory is open"
expect_answer last_movie $'^FlashPlay_Main\tData/RES/baike/12.dat\t' "the directory's choice plays"
expect_answer box_at_last $'^\\[ 知识大课堂 \\] 学习说明！\tinformation\t已经是最后一个学习内容！\\\\r\\\\r你可以通过［目录］按钮进行内容之间的快速浏览与学习！$' "the last-topic box"
expect_answer lesson_stepped_back '^str_biaoti=【 我们为什么要刷牙？ 】$' "the lesson's btnprev"
expect_answer maximised $'^FlashPlay_Main\tMovieView\t\tvisible\tenabled\t0,0 ' "double click: the topic fills the window"
expect_answer topic_again $'^FlashPlay_Main\tData/RES/baike/11.dat\t.*\tvisible' "btnplay: the same topic again, in its place"
expect_answer back_at_main_menu $'^TfrmMain\t.*\tvisible\t.*\tforeground$' "btnexit: back to the main menu"
answer_of back_at_main_menu | grep -q $'^Tfrmzsdkt\t' && fail "the classroom is freed when it closes"
echo "1 passed, 0 failed"
