#!/usr/bin/env bash
# The category lessons as a child reaches them, from four section menus:
# each opens its own lessons under its own name, steps, reaches the last box,
# uses the directory, and comes back to the menu it was opened from.
source "$(dirname "$0")/lib.sh"

step 'command btnYWTD'                                 # the Chinese menu
step 'advance 20'
step 'command btndzg'                                  # 弟子规
step 'advance 20'
step windows                   dzg_open
step movies                    dzg_movies
step vars                      dzg_first
step sounds                    dzg_title_read
step 'command btnnext'
step vars                      dzg_second
step 'command btnexit'
step 'advance 20'
step windows                   back_at_chinese_menu
step 'command btnthgs'                                 # 童话故事 from the same menu
step 'advance 20'
step vars                      fairy_tales_first
step movies                    fairy_tales_movie
step 'command btnexit'
step 'advance 20'
step 'command btnExit'                                 # the Chinese menu closes
step 'advance 20'
step 'command btnSXLY'                                 # the maths menu
step 'advance 20'
step 'command btnsxjt'                                 # 数学讲堂
step 'advance 20'
step windows                   maths_lectures_open
step vars                      maths_lectures_first
step 'command btnnext'
step 'command btnnext'
step 'command btnnext'
step 'command btnnext'                                 # already the last
step boxes                     box_at_last
step 'command btnmulu'
step movies                    directory
step 'setvar iListIndex 1'
step 'command Listindex'
step vars                      directory_choice
step 'command btnexit'
step 'advance 20'
step windows                   back_at_maths_menu
step 'command btnexit'                                 # the maths menu closes
step 'advance 20'
step 'command btnWSQQS'                                # the handcraft menu
step 'advance 20'
step 'command gwxzz'                                   # 跟我学折纸
step 'advance 20'
step vars                      folding_first
step 'command btnprev'                                 # already the first
step boxes                     box_at_first
step 'command btnexit'
step 'advance 20'
step windows                   back_at_handcraft_menu
step 'command btnexit'
step 'advance 20'
step 'command btnYYGJ'                                 # the English menu
step 'advance 20'
step 'command btngsxs'                                 # 英语故事
step 'advance 20'
step vars                      english_stories_first
step sounds                    english_title_read
step 'command btnexit'
step 'advance 20'
step windows                   back_at_english_menu
step quit
run_batch
expect_no_errors

expect_answer dzg_open $'^Tfrmdzg\t弟子规\tvisible\t.*\tforeground$' "弟子规: the window takes the category's name"
expect_answer dzg_open $'^Tfrmywtd\t.*\toffscreen\t' "the Chinese menu slid away"
expect_answer dzg_movies $'^Flashbg\tData/systxt/DHTY.txt\t' "the category board"
expect_answer dzg_movies $'^FlashPlay_Main\tData/RES/dzg/1.dat\t' "the first lesson of 弟子规"
expect_answer dzg_first '^str_biaoti=总叙$' "its title"
expect_answer dzg_first '^str_type=dzg$' "the board is told the category"
expect_answer dzg_title_read $'^found\tData/Sound/lesson/dzg/1_0.mp3$' "the lesson reads its title"
expect_answer dzg_second '^str_biaoti=入则孝$' "btnnext"
expect_answer back_at_chinese_menu $'^Tfrmywtd\t.*\tvisible\t.*\tforeground$' "btnexit: back to the Chinese menu"
expect_answer fairy_tales_first '^str_biaoti=拔萝卜$' "童话故事 starts at its first lesson"
expect_answer fairy_tales_first '^str_type=tonghua$' "童话故事's folder"
expect_answer fairy_tales_movie $'^FlashPlay_Main\tData/RES/tonghua/1.dat\t' "童话故事's movie, not the old one"
expect_answer maths_lectures_open $'^Tfrmdzg\t数学讲堂\tvisible\t.*\tforeground$' "数学讲堂 from the maths menu"
expect_answer maths_lectures_first '^str_type=sxjt$' "数学讲堂's folder"
expect_answer box_at_last $'^\\[ 数学讲堂 \\] 说明！\twarning\t已经是最后一个学习内容！\\\\r\\\\r您可以通过右上方的［目录］按钮进行浏览学习！$' "the last box"
expect_answer directory $'strxml=file:///.*Data/XML/数学讲堂.xml' "the directory lists 数学讲堂"
expect_answer directory_choice '^str_biaoti=什么是加法$' "the directory's choice"
expect_answer back_at_maths_menu $'^Tfrmsxly\t.*\tvisible\t.*\tforeground$' "back to the maths menu"
expect_answer folding_first '^str_type=gwxzz$' "跟我学折纸 from the handcraft menu"
expect_answer folding_first '^str_biaoti=折小狗$' "its first lesson"
expect_answer box_at_first $'^\\[ 跟我学折纸 \\] 说明！\twarning\t已经是第一个学习内容！$' "the first box"
expect_answer back_at_handcraft_menu $'^Tfrmwsqqs\t.*\tvisible\t.*\tforeground$' "back to the handcraft menu"
expect_answer english_stories_first '^str_type=estory$' "英语故事 from the English menu"
expect_answer english_title_read $'^found\tData/Sound/lesson/estory/1_0.mp3$' "the English story reads its title"
expect_answer back_at_english_menu $'^Tfrmyygj\t.*\tvisible\t.*\tforeground$' "back to the English menu"
echo "1 passed, 0 failed"
