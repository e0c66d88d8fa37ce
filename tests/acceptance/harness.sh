#!/usr/bin/env bash
# The automation verbs themselves, on the main menu, the settings window and
# the idioms lesson, as a test from outside would use them.
source "$(dirname "$0")/lib.sh"

commands=(
  sounds                        #  1 the music started at start-up
  frames                        #  2 the main menu's first frame
  movies                        #  3 its background movie
  'command btnset'              #  4 the settings window, which has no movie
  widgets                       #  5
  'drag CheckBox1 5 5'          #  6 pressed, dragged off and let go: no change
  widgets                       #  7
  'click CheckBox1'             #  8
  'click btnSave'               #  9 saves and closes
  windows                       # 10
  'command btnYWTD'             # 11
  'advance 20'                  # 12
  'command btnxcy'              # 13 the idioms lesson
  'advance 20'                  # 14
  'select lbList 2'             # 15 the third idiom from the list
  movies                        # 16
  'doubleclick FlashPlay_Main'  # 17 maximised
  widgets                       # 18
  'click btnnotfull'            # 19
  'item command btnnext'        # 20 a command of the lesson movie
  vars                          # 21
  'command btnmulu'             # 22 the directory
  'setvar iListIndex 0'         # 23 the child picks the first entry
  'command Listindex'           # 24
  vars                          # 25
  'command btnprev'             # 26 already the first
  boxes                         # 27
  'key {Space}'                 # 28
  'pick none'                   # 29
  'click NoSuchButton'          # 30 refused
  'select lbList 99'            # 31 refused
  'bogus'                       # 32 refused
  frames                        # 33
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid

expect_line 1 $'^found\tData/Sound/bguse/bg.mp3$' "sounds: the music"
expect_line 2 $'^TfrmMain/Flashbg TCallFrame _root 1$' "frames: the main menu's frame 1"
expect_line 3 $'^Flashbg\tData/DLL/DFS.dll\t0,0 800x800\tvisible\t.*bFullScreen=true' "movies: the menu movie"
expect_line 5 $'^CheckBox1\tQCheckBox\t.*\tvisible\tenabled\t.*\tchecked$' "widgets: the settings' check box"
expect_line 7 $'^CheckBox1\t.*\tchecked$' "drag: dragging off a check box leaves it"
grep -q 'bFullScreen=0' "$work/Data/self/Set.ini" || fail "click: Save wrote the full-screen choice to Set.ini"
expect_line 10 $'^Tfrmset\t.*\thidden\t' "click: Save closed the settings"
expect_line 16 $'^FlashPlay_Main\tData/RES/cy/3.dat\t' "select: the list chose lesson 3"
expect_line 18 $'^FlashPlay_Main\tMovieView\t\tvisible\tenabled\t0,0 800x800\t' "doubleclick: the lesson fills the window"
expect_line 18 $'^btnnotfull\tQPushButton\t退出最大化\tvisible\t' "doubleclick: the button to come back shows"
expect_line 21 '^str_biaoti=【拔苗助长】$' "item command: the lesson movie stepped on"
expect_line 25 '^str_biaoti=【画蛇添足】$' "setvar: the directory's choice reached the lesson"
expect_line 27 $'^学习提示！\twarning\t当前已经是第一个学习内容了！$' "boxes: the first-lesson box"
for n in 30 31 32; do verdict "$n" | grep -q '^error: ' || fail "answer $n should be an error"; done
for n in 28 29; do [[ $(verdict "$n") == ok ]] || fail "answer $n should be ok"; done
expect_line 33 $'^Tfrmmulu/Flashbg TCallFrame _root 0$' "frames: the directory's frame"
[[ ! -e "$(dirname "$lumikid")/Data/self/Set.ini" ]] || fail "--data: the build's own Data/self was written"
echo "1 passed, 0 failed"
