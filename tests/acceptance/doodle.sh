#!/usr/bin/env bash
# The doodle board, reached from the main menu through the handcraft menu:
# a stroke drawn on the paper, the drawing saved as a PNG in the user's
# pictures folder, closed.
source "$(dirname "$0")/lib.sh"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"
drawings=$HOME/Pictures/Lumikid

start_lumikid
reply=$(ask 'command btnWSQQS')
reply=$(ask 'advance 20')
reply=$(ask 'command xsty')
reply=$(ask 'advance 20')
reply=$(ask windows)
expect "$reply" $'^Tfrmxsty\t小手涂鸦\tvisible\t.*foreground$' "the doodle board opens"
reply=$(ask sounds)
expect "$reply" $'^found\tData/Sound/biaoti/拿起画笔，画一画吧！.mp3$' "it says what to do"
# A stroke: pressed in the middle of the paper, drawn up and to the left.
reply=$(ask 'drag Flashbg 300 200')
reply=$(ask 'advance 100')

# Saved: a new PNG in the pictures folder holding the paper with the stroke.
reply=$(ask 'command btnsave')
reply=$(ask vars)
expect "$reply" '^str_saved=1$' "the movie is told the drawing is kept"
saved=("$drawings"/涂鸦*.png)
[[ ${#saved[@]} == 1 && -f ${saved[0]} ]] || fail "one drawing in $drawings"
(( $(identify -format '%k' "${saved[0]}") > 1 )) || fail "the file holds the stroke, not a blank paper"
reply=$(ask sounds)
expect "$reply" $'^found\tData/Sound/biaoti/真好看！你的画保存好了。.mp3$' "praise for the saved drawing"

# Leaving with a drawing not yet kept keeps it on the way out.
reply=$(ask 'command btnexit unsaved')
reply=$(ask windows)
expect "$reply" $'^Tfrmwsqqs\t.*\tforeground$' "back to the handcraft menu"
saved=("$drawings"/涂鸦*.png)
[[ ${#saved[@]} == 2 ]] || fail "the drawing left unsaved was kept (${#saved[@]} files)"
stop_lumikid
echo "1 passed, 0 failed"
