#!/usr/bin/env bash
# The automation verbs themselves, on the main menu, the settings window and
# the idioms lesson, as a test from outside would use them.
source "$(dirname "$0")/lib.sh"

step sounds                    music_started     # at start-up
step frames                    first_frame       # the main menu's first frame
step movies                    menu_movie        # its background movie
step 'command btnset'                            # the settings window, which has no movie
step widgets                   settings_widgets
step 'drag CheckBox1 5 5'                        # pressed, dragged off and let go: no change
step widgets                   after_drag
step 'click CheckBox1'
step 'click btnSave'                             # saves and closes
step windows                   settings_closed
step 'command btnYWTD'
step 'advance 20'
step 'command btnxcy'                            # the idioms lesson
step 'advance 20'
step 'select lbList 2'                           # the third idiom from the list
step movies                    third_lesson
step 'doubleclick FlashPlay_Main'                # maximised
step widgets                   maximised
step 'click btnnotfull'
step 'item command btnnext'                      # a command of the lesson movie
step vars                      lesson_stepped
step 'command btnmulu'                           # the directory
step 'setvar iListIndex 0'                       # the child picks the first entry
step 'command Listindex'
step vars                      directory_choice
step 'command btnprev'                           # already the first
step boxes                     first_lesson_box
step 'key {Space}'             space_key
step 'pick none'               pick_none
step 'click NoSuchButton'      no_such_button    # refused
step 'select lbList 99'        list_past_end     # refused
step 'bogus'                   bogus_verb        # refused
step frames                    directory_frame
step quit
run_batch

expect_answer music_started $'^found\tData/Sound/bguse/bg.mp3$' "sounds: the music"
expect_answer first_frame $'^TfrmMain/Flashbg TCallFrame _root 1$' "frames: the main menu's frame 1"
expect_answer menu_movie $'^Flashbg\tData/DLL/DFS.dll\t0,0 800x800\tvisible\t.*bFullScreen=true' "movies: the menu movie"
expect_answer settings_widgets $'^CheckBox1\tQCheckBox\t.*\tvisible\tenabled\t.*\tchecked$' "widgets: the settings' check box"
expect_answer after_drag $'^CheckBox1\t.*\tchecked$' "drag: dragging off a check box leaves it"
grep -q 'bFullScreen=0' "$work/Data/self/Set.ini" || fail "click: Save wrote the full-screen choice to Set.ini"
expect_answer settings_closed $'^Tfrmset\t.*\thidden\t' "click: Save closed the settings"
expect_answer third_lesson $'^FlashPlay_Main\tData/RES/cy/3.dat\t' "select: the list chose lesson 3"
expect_answer maximised $'^FlashPlay_Main\tMovieView\t\tvisible\tenabled\t0,0 800x800\t' "doubleclick: the lesson fills the window"
expect_answer maximised $'^btnnotfull\tQPushButton\t退出最大化\tvisible\t' "doubleclick: the button to come back shows"
expect_answer lesson_stepped '^str_biaoti=【拔苗助长】$' "item command: the lesson movie stepped on"
expect_answer directory_choice '^str_biaoti=【画蛇添足】$' "setvar: the directory's choice reached the lesson"
expect_answer first_lesson_box $'^学习提示！\twarning\t当前已经是第一个学习内容了！$' "boxes: the first-lesson box"
for name in no_such_button list_past_end bogus_verb; do verdict_of "$name" | grep -q '^error: ' || fail "answer $name should be an error"; done
for name in space_key pick_none; do [[ $(verdict_of "$name") == ok ]] || fail "answer $name should be ok"; done
expect_answer directory_frame $'^Tfrmmulu/Flashbg TCallFrame _root 0$' "frames: the directory's frame"
[[ ! -e "$(dirname "$lumikid")/Data/self/Set.ini" ]] || fail "--data: the build's own Data/self was written"
echo "1 passed, 0 failed"
