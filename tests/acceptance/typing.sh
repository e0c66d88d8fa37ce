#!/usr/bin/env bash
# Typing practice, reached as a child reaches it: the English menu, the
# letters menu, its practice button, the keyboard button of the chooser.
source "$(dirname "$0")/lib.sh"

# The letters in view (top edge below -50) in a widgets answer, in order.
letters_in_view() {
  awk -F'\t' '$1 ~ /^lbl[0-9]+$/ && $3 != "" { split($6, place, /[, x]/); if (place[2] > -50) printf "%s", $3 }' <<< "$1"
}

start_lumikid
for command in 'command btnYYGJ' 'advance 20' 'command btnkxxzm' 'advance 20' 'command btnexcise' 'advance 20'; do
  ask "$command" > /dev/null
done
expect "$(ask windows)" $'^TfrmABCChoise\t.*\tforeground$' "the practice button shows the chooser"
ask 'click btn_keyboard' > /dev/null
ask 'advance 20' > /dev/null
expect "$(ask windows)" $'^TfrmABCKeyboard\t键盘练习\tvisible\t0,0 800x800\tforeground$' "typing practice covers the screen"
expect "$(ask sounds)" $'^found\tData/Sound/abc/typing.mp3$' "it says what to do"

# A shown letter, typed in lower case.
ask 'advance 4000' > /dev/null
widgets=$(ask widgets)
shown=$(letters_in_view "$widgets")
[[ -n $shown ]] || fail "letters fall into view"
[[ $(field "$widgets" lblstate 3) == '转换字母下落速度为：[一般]，重新记录数据。' ]] || fail "a medium round"
letter=${shown:0:1}
ask "key ${letter,,}" > /dev/null
widgets=$(ask widgets)
[[ $(field "$widgets" lbltotal 3)/$(field "$widgets" lblright 3)/$(field "$widgets" lblwrong 3) == 1/1/0 ]] ||
  fail "typing $letter counts a hit"
[[ $(field "$widgets" lblstate 3) == '共输入：[1]个字母，有[0]个不正确，正确率：【100%】' ]] || fail "accuracy 100%"
expect "$(ask sounds)" $'^found\tData/Sound/bguse/ding.wav$' "a hit dings"

# A letter that is not in view.
absent=$(grep -o . <<< "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789" | grep -vF -f <(grep -o . <<< "$(letters_in_view "$widgets")") | head -1)
ask "key $absent" > /dev/null
widgets=$(ask widgets)
[[ $(field "$widgets" lblstate 3) == '共输入：[2]个字母，有[1]个不正确，正确率：【50%】' ]] || fail "typing $absent: accuracy 50%"
expect "$(ask sounds)" $'^found\tData/Sound/bguse/wrong.WAV$' "a wrong press sounds wrong"

# Keys that are not letters or digits do nothing.
ask 'key !' > /dev/null
ask 'key {Space}' > /dev/null
ask 'key {Escape}' > /dev/null
[[ $(field "$(ask widgets)" lbltotal 3) == 2 ]] || fail "other keys count nothing"
[[ -z $(ask sounds) ]] || fail "other keys are silent"

# A one-minute round runs out on the clock, into its box.
ask 'select cmb_timer 1' > /dev/null
[[ $(field "$(ask widgets)" lbltotal 3) == 0 ]] || fail "a new time limit starts a new round"
ask 'advance 60000' > /dev/null
[[ -z $(ask boxes) ]] || fail "no box before the time is up"
ask 'advance 1000' > /dev/null
expect "$(ask boxes)" $'^键盘练习提示！\tinformation\t【 １分钟练习 】键盘字母的水平：\\\\r\\\\r(共输入：\\[[0-9]+\\]个字母|转换字母)' \
  "the time-out box gives the result"
widgets=$(ask widgets)
[[ -z $(letters_in_view "$widgets") ]] || fail "the letters are gone after the time is up"
ask 'key a' > /dev/null
[[ $(field "$(ask widgets)" lblstate 3) == "$(field "$widgets" lblstate 3)" ]] || fail "keys after the time-out count nothing"

# A level change starts a new round.
ask 'select pnl_bottom 0' > /dev/null
widgets=$(ask widgets)
[[ $(field "$widgets" rb1 8) == checked ]] || fail "slow chosen"
[[ $(field "$widgets" lblstate 3) == '转换字母下落速度为：[较慢]，重新记录数据。' ]] || fail "a slow round"
[[ $(field "$widgets" lbltotal 3) == 0 ]] || fail "the counters start again"
[[ -n $(field "$widgets" lbl1 3) ]] || fail "letters fall again"

# Back to the letters menu, which rests on its first frame.
ask frames > /dev/null
ask 'click btnreturn' > /dev/null
ask 'advance 20' > /dev/null
windows=$(ask windows)
expect "$windows" $'^Tfrmkxxzm\t开心学字母\tvisible\t.*\tforeground$' "return: the letters menu"
! grep -qE '^(TfrmABCKeyboard|TfrmABCChoise)' <<< "$windows" || fail "the typing window and the chooser are let go"
frames=$(ask frames)
expect "$frames" $'^Tfrmkxxzm/Flashbg GotoFrame 0$' "the letters menu on frame 0"
expect "$frames" $'^Tfrmkxxzm/Flashbg Stop$' "and stopped"
ask quit > /dev/null
echo "1 passed, 0 failed"
