#!/usr/bin/env bash
# The profile card, opened from the main menu: an own picture picked from
# the disk, a name typed, saved; the main menu shows it at once and after a
# restart. A settings folder that cannot be written gives a box, keeps the
# card open and loses nothing.
source "$(dirname "$0")/lib.sh"
convert -size 96x96 xc:orange "$work/me.png"
settings=$work/Data/self/Set.ini

start_lumikid
reply=$(ask 'command btnDTT')
reply=$(ask 'advance 20')
reply=$(ask windows)
expect "$reply" $'^Tfrmdtt\t大头贴\tvisible\t.*foreground$' "the card opens from the main menu"
reply=$(ask vars)
expect "$reply" '^strpath=file:///.*Data/picture/LookRec/$' "the stickers' folder"
reply=$(ask sounds)
expect "$reply" $'^found\tData/Sound/biaoti/选一张好看的照片，写上你的名字，再点保存吧！.mp3$' "it says what to do"
reply=$(ask "pick $work/me.png")
reply=$(ask 'command btnself1')
reply=$(ask vars)
expect "$reply" "^stra=$work/me.png$" "the own picture reaches the card"
expect "$reply" '^str_tran=1$' "as the first"
reply=$(ask "command myself $work/me.png")
reply=$(ask 'command btnsave 小明$5$画画')
reply=$(ask windows)
expect "$reply" $'^TfrmMain\t.*\tforeground$' "saving returns to the main menu"
reply=$(ask vars)
expect "$reply" '^str_name=小明$' "the main menu shows the name at once"
expect "$reply" "^str_selfimg=$work/me.png$" "and the picture"
stop_lumikid
grep -q '^User_Name=小明$' "$settings" || fail "the name is in Set.ini"
grep -q '^User_Age=5$' "$settings" || fail "the age is in Set.ini"
grep -q '^User_Love=画画$' "$settings" || fail "the hobby is in Set.ini"
grep -q "^User_Picture_self1=$work/me.png$" "$settings" || fail "the own picture is in Set.ini"

# After a restart.
start_lumikid
reply=$(ask vars)
expect "$reply" '^str_name=小明$' "the name after a restart"
expect "$reply" "^str_selfimg=$work/me.png$" "the picture after a restart"

# The settings folder taken away under the running program: a box, the card
# stays, Set.ini keeps the saved profile.
reply=$(ask 'command btnDTT')
reply=$(ask 'advance 20')
mv "$work/Data/self" "$work/Data/self.kept"
: > "$work/Data/self"
reply=$(ask 'command btnsave 小红$6$跳舞')
reply=$(ask boxes)
expect "$reply" $'^大头贴说明！\twarning\t小朋友，你的大头贴这次没有保存好，你写的都还在。' "the box"
reply=$(ask windows)
expect "$reply" $'^Tfrmdtt\t.*\tforeground$' "the card stays open"
rm "$work/Data/self"
mv "$work/Data/self.kept" "$work/Data/self"
grep -q '^User_Name=小明$' "$settings" || fail "the saved profile is kept"
# Saved once the folder is back.
reply=$(ask 'command btnsave 小红$6$跳舞')
reply=$(ask vars)
expect "$reply" '^str_name=小红$' "saved once the folder can be written"
stop_lumikid
grep -q '^User_Name=小红$' "$settings" || fail "the new name is in Set.ini"
echo "1 passed, 0 failed"
