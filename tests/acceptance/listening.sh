#!/usr/bin/env bash
# The letter listening game, reached as a child reaches it: the English
# menu, the letters menu, its practice button, the listening button.
source "$(dirname "$0")/lib.sh"

# The column (a to d) whose letter carries the mark of the spoken one.
spoken_column() { awk -F'\t' '$1 ~ /^lbl[a-d]$/ && $7 == 1 { print substr($1, 4) }' <<< "$1"; }
other_column() { awk -F'\t' '$1 ~ /^lbl[a-d]$/ && $7 == 0 { print substr($1, 4); exit }' <<< "$1"; }

start_lumikid
for command in 'command btnYYGJ' 'advance 20' 'command btnkxxzm' 'advance 20' 'command btnexcise' 'advance 20' \
  sounds 'click btn_listen' 'advance 20'; do
  ask "$command" > /dev/null
done
expect "$(ask windows)" $'^Tfrmabcgame\t开心学字母——听读音选字母\tvisible\t0,0 800x800\tforeground$' \
  "the listening game in the chooser's place"

# Four different letters, and the spoken one is among them.
widgets=$(ask widgets)
letters=$(for c in a b c d; do field "$widgets" lbl$c 3; done | sort -u)
[[ $(wc -l <<< "$letters") == 4 ]] || fail "four different letters: $letters"
column=$(spoken_column "$widgets")
[[ $(wc -w <<< "$column") == 1 ]] || fail "exactly one letter is the spoken one"
letter=$(field "$widgets" lbl$column 3)
expect "$(ask sounds)" "^found"$'\t'"Data/Sound/word/${letter,,}.mp3$" "the letter $letter is spoken"
[[ $(field "$widgets" lblstate 3) == '根据对应的发音，用鼠标选择相应的字母！' ]] || fail "the game says what to do"

# A right catch: the chime, a burst where it was, the next letter 400 ms later.
ask "click lbl$column" > /dev/null
widgets=$(ask widgets)
[[ $(field "$widgets" lblstate 3) == '已经做了[1]个字母的练习，做对[1]题，做错[0]' ]] || fail "a right catch counts"
expect "$(ask sounds)" $'^found\tData/Sound/bguse/ding.mp3$' "a right catch chimes"
expect "$(ask movies)" $'^flashword\tData/systxt/lose.txt\t.*\tvisible' "a right catch bursts"
ask 'advance 400' > /dev/null
widgets=$(ask widgets)
letter=$(field "$widgets" lbl$(spoken_column "$widgets") 3)
expect "$(ask sounds)" "^found"$'\t'"Data/Sound/word/${letter,,}.mp3$" "the next letter, $letter, is spoken"

# A wrong catch: only the right letter stays for a second, and clicks wait.
column=$(spoken_column "$widgets")
ask "click lbl$(other_column "$widgets")" > /dev/null
widgets=$(ask widgets)
[[ $(field "$widgets" lblstate 3) == '已经做了[2]个字母的练习，做对[1]题，做错[1]' ]] || fail "a wrong catch counts"
expect "$(ask sounds)" $'^found\tData/Sound/bguse/wrong.mp3$' "a wrong catch sounds wrong"
for c in a b c d; do
  want=hidden
  [[ $c == "$column" ]] && want=visible
  [[ $(field "$widgets" lbl$c 4) == "$want" && $(field "$widgets" img$c 4) == "$want" ]] || fail "column $c is $want"
done
ask "click lbl$column" > /dev/null
[[ $(field "$(ask widgets)" lblstate 3) == '已经做了[2]个字母的练习，做对[1]题，做错[1]' ]] || fail "a click in the pause counts nothing"
ask 'advance 990' > /dev/null
[[ -z $(ask sounds) ]] || fail "the pause lasts a second"
ask 'advance 10' > /dev/null
expect "$(ask sounds)" "^found"$'\t'"Data/Sound/word/[a-z].mp3$" "after the pause, the next letter"

# A miss: the fourth picture reaches the bar, once.
ask 'advance 8000' > /dev/null
[[ $(field "$(ask widgets)" lblstate 3) == '已经做了[3]个字母的练习，做对[1]题，做错[2]' ]] || fail "a miss counts once"

# Closing in the middle of a pause: nothing more is said.
widgets=$(ask widgets)
ask "click lbl$(other_column "$widgets")" > /dev/null
ask 'click btnreturn' > /dev/null
ask 'advance 20' > /dev/null
windows=$(ask windows)
expect "$windows" $'^Tfrmkxxzm\t开心学字母\tvisible\t.*\tforeground$' "return: the letters menu"
! grep -qE '^(Tfrmabcgame|TfrmABCChoise)' <<< "$windows" || fail "the game and the chooser are let go"
ask sounds > /dev/null
ask 'advance 5000' > /dev/null
[[ -z $(ask sounds) ]] || fail "a closed game says no more letters"
ask quit > /dev/null
echo "1 passed, 0 failed"
