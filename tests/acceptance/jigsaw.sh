#!/usr/bin/env bash
# The jigsaw, reached as a child reaches it (main menu, brain-training menu):
# a wrong drop goes back, whole pictures dragged home piece by piece, the
# level box, the time-out on the virtual clock and the game that follows
# without the clock, all twelve pictures and the end box.
source "$(dirname "$0")/lib.sh"

# Drags every piece on the board to its cell: piece k to the middle of cell
# k (the drag takes a piece by its middle).
solve_picture() {
  reply=$(ask widgets)
  local cells k x y w h
  cells=$(awk -F'\t' '$1 ~ /^pimg[0-9]+$/ && $4 == "visible" {sub("pimg", "", $1); print $1, $6}' <<< "$reply")
  pieces=0
  while IFS=', x' read -r k x y w h; do
    reply=$(ask "drag pnl$k $((x + (w - 1) / 2)) $((y + (h - 1) / 2))")
    pieces=$((pieces + 1))
  done <<< "$cells"
}

geometry_of() {
  awk -F'\t' -v name="$1" '$1 == name {print $6}' <<< "$reply"
}

start_lumikid
reply=$(ask 'command btnYZXLY')
reply=$(ask 'advance 20')
reply=$(ask 'command btnptx')
reply=$(ask 'advance 20')
reply=$(ask windows)
expect "$reply" $'^Tfrmptx\t拼图形\tvisible\t.*foreground$' "the jigsaw opens from the brain-training menu"
reply=$(ask sounds)
expect "$reply" $'^found\tData/Sound/biaoti/小朋友，点开始' "it says what to do"
reply=$(ask vars)
expect "$reply" '^txtgk=0$' "no level before the start"
reply=$(ask 'command btnbegin')
reply=$(ask vars)
expect "$reply" '^txtgk=1$' "level 1"
expect "$reply" '^txt_total=300$' "a game from the start button runs against the clock"

# A wrong drop: piece 1 onto cell 2 goes back to where it was.
reply=$(ask widgets)
before=$(geometry_of pnl1)
IFS=', x' read -r x y w h <<< "$(geometry_of pimg2)"
reply=$(ask "drag pnl1 $((x + w / 2)) $((y + h / 2))")
reply=$(ask widgets)
[[ $(geometry_of pnl1) == "$before" ]] || fail "a wrong drop returns the piece ($before, now $(geometry_of pnl1))"
reply=$(ask 'screenshot '"${JIGSAW_SCREENSHOT:-$work/jigsaw.png}")

# Three pictures of level 1, each dragged home piece by piece.
reply=$(ask frames)
for picture in 1 2 3; do
  solve_picture
  [[ $pieces == 9 ]] || fail "picture $picture has 9 pieces, not $pieces"
  reply=$(ask frames)
  expect "$reply" '^Tfrmptx/Flashbg TCallFrame _root 2$' "picture $picture: finished and praised"
  [[ $(grep -c '_root 3$' <<< "$reply") == 9 ]] || fail "picture $picture: each piece clicks home"
  reply=$(ask 'advance 1500')
done
reply=$(ask boxes)
expect "$reply" $'^过关提示！\twarning\t小朋友，你真聪明，本关中的各小关你已经顺利通过！.*第【 2 】关！$' "the level box"
reply=$(ask vars)
expect "$reply" '^txtgk=2$' "level 2"

# The time-out: OK starts again without the clock.
reply=$(ask 'advance 299000')
reply=$(ask boxes)
[[ -z $reply ]] || fail "no box before the time is up: $reply"
reply=$(ask 'advance 1000')
reply=$(ask boxes)
expect "$reply" $'^\\[拼图形\\]说明！\tquestion\t小朋友，在本次拼图形中，你没有在规定的时间内完成任务噢。' "the time-out box"
reply=$(ask vars)
expect "$reply" '^txt_total=$' "no clock after the time-out"
expect "$reply" '^txtgk=1$' "from picture 1"
reply=$(ask 'advance 400000')
reply=$(ask boxes)
[[ -z $reply ]] || fail "no time-out without the clock: $reply"

# All twelve pictures, then the end box; OK plays again from picture 1.
for picture in $(seq 12); do
  solve_picture
  expected=(9 9 9 12 12 12 16 16 16 20 20 20)
  [[ $pieces == "${expected[picture - 1]}" ]] || fail "picture $picture has ${expected[picture - 1]} pieces, not $pieces"
  reply=$(ask 'advance 1500')
done
reply=$(ask boxes)
[[ $(grep -c '^过关提示！' <<< "$reply") == 3 ]] || fail "three level boxes: $reply"
expect "$reply" $'^\\[拼图游戏\\]说明！\tquestion\t小朋友，你真聪明，拼图游戏你已经通关了！.*\\(不再计时\\)！$' "the end box"
reply=$(ask vars)
expect "$reply" '^txtgk=1$' "again from level 1"
expect "$reply" '^txt_total=$' "and without the clock"

# The hint shows the whole picture over the right board.
reply=$(ask 'command btnkeyin true')
reply=$(ask widgets)
expect "$reply" $'^pnlright\tQWidget\t\tvisible\t' "the hint picture"
reply=$(ask 'command btnkeyin false')
reply=$(ask 'command btnexit')
reply=$(ask windows)
expect "$reply" $'^Tfrmyzxly\t.*\tforeground$' "back to the brain-training menu"
stop_lumikid
echo "1 passed, 0 failed"
