#!/usr/bin/env bash
# The small games, reached as a child reaches them: from the main menu,
# through the brain-training and the English menus.
source "$(dirname "$0")/lib.sh"

# Brain teasers: both ends with their boxes, the number kept at close.
commands=(
  'command btnYZXLY'            #  1 the brain-training menu
  'advance 20'                  #  2
  'command btnjzw'              #  3 brain teasers
  'advance 20'                  #  4
  vars                          #  5
  'command btnprio'             #  6 already the first
  boxes                         #  7
  'select cmbnumber 199'        #  8 the child picks the last number
  vars                          #  9
  'command btnnext'             # 10 already the last
  boxes                         # 11
  'select cmbnumber 41'         # 12
  'command btnexit'             # 13 stores 41
  windows                       # 14
  'command btncmy'              # 15 riddles
  'advance 20'                  # 16
  vars                          # 17
  'command btnprio'             # 18
  boxes                         # 19
  'command btnexit'             # 20
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors
expect_line 5 '^timutype=急转弯$' "brain teasers: the caption reaches the movie"
expect_line 5 '^txttopic= 什么水永远用不完？ $' "brain teasers: the first question"
expect_line 5 '^lblkey=【 口水 】$' "brain teasers: its answer"
expect_line 7 $'^\\[ 急转弯 \\] 说明！\tinformation\t当前已经是第一题！$' "btnprio on the first"
expect_line 9 '^lblkey=【 七个 】$' "the number box shows the 200th"
expect_line 11 $'^\\[ 急转弯 \\] 说明！\tinformation\t当前已经是最后一题！$' "btnnext on the last"
expect_line 14 $'^Tfrmyzxly\t.*\tforeground$' "closing returns to the menu"
grep -A1 '^\[JZW\]' "$work/Data/self/Set.ini" | grep -q '^icur=41' || fail "the brain-teaser number is stored"
expect_line 17 '^timutype=猜谜语$' "riddles: the caption"
expect_line 17 '^lblkey=【 水 】$' "riddles: the first"
expect_line 19 $'^\\[ 猜谜语 \\] 说明！\tinformation\t当前已经是第一题！$' "riddles: the caption in the box"

# After a restart the brain teasers open where the child left them.
printf '%s\n' 'command btnYZXLY' 'advance 20' 'command btnjzw' 'advance 20' widgets vars quit | run_lumikid
expect_no_errors
expect_line 5 $'^cmbnumber\tQComboBox\t42\tvisible\t' "the stored number after a restart"

# Picture riddles: 25 right answers, then the end box; Cancel leaves.
commands=('command btnYZXLY' 'advance 20' 'command btncyc' 'advance 20' vars 'answer Cancel')
for _ in $(seq 25); do commands+=('command btnright' 'advance 2200'); done
commands+=(boxes windows quit)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors
expect_line 5 '^Topic=.+' "a riddle is shown"
expect_line 5 '^strkey=[1-4]$' "with its key"
expect_line 5 '^stra=.*/DATA/picture/Cyc/.+\.png$' "and its pictures"
expect_line 57 $'^\\[ 猜一猜 \\] 说明！\tquestion\t小朋友，你已经完成了本类型的练习了。' "the end box after the last riddle"
[[ $(answer 57 | grep -c .) == 1 ]] || fail "one box, after the 25th riddle"
expect_line 58 $'^Tfrmyzxly\t.*\tforeground$' "Cancel returned to the menu"

# Spot the difference: five scenes in an order that holds each once, then
# the same order again.
commands=('command btnYZXLY' 'advance 20' 'command btnzbt' 'advance 20' frames sounds)
for _ in $(seq 10); do commands+=('command btngood' frames); done
commands+=('command btnwrong' sounds 'command btnexit' windows quit)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors
expect_line 6 $'^found\tData/Sound/biaoti/zbt.mp3$' "the instructions are spoken"
order=$(answer 5 | sed -n 's/^Tfrmzbt\/Flashbg TCallFrame _root //p')
for n in $(seq 8 2 26); do order+=" $(answer "$n" | sed -n 's/^Tfrmzbt\/Flashbg TCallFrame _root //p')"; done
read -ra frames <<< "$order"
[[ ${#frames[@]} == 11 ]] || fail "one scene for each step: $order"
[[ $(printf '%s\n' "${frames[@]:0:5}" | sort | tr '\n' ' ') == "1 3 5 7 9 " ]] || fail "a permutation of the five scenes: $order"
[[ "${frames[*]:5:5}" == "${frames[*]:0:5}" && ${frames[10]} == "${frames[0]}" ]] || fail "the same order again: $order"
expect_line 28 $'^found\tData/Sound/bguse/think[0-5].mp3$' "btnwrong encourages"
expect_line 30 $'^Tfrmyzxly\t.*\tforeground$' "back to the menu"

# Memory, tangram: opened, their own voices, back to the menu.
commands=('command btnYZXLY' 'advance 20' 'command btnjyl' 'advance 20' sounds movies 'command btnbegin'
          'command btn_success' sounds 'command btnexit' windows
          'command btnqqb' 'advance 20' movies 'command btnexit' windows quit)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors
expect_line 5 $'^found\tData/Sound/biaoti/jylcgsm.mp3$' "memory speaks its instructions"
expect_line 6 $'^Flashbg\tData/DLL/jyl.dll\t' "the memory movie"
expect_line 9 $'^found\tData/Sound/bguse/guoguan.mp3$' "a level passed is cheered"
expect_line 11 $'^Tfrmyzxly\t.*\tforeground$' "memory returns to the menu"
expect_line 14 $'^Flashbg\tData/systxt/QQB.dat\t' "the tangram movie"
expect_line 16 $'^Tfrmyzxly\t.*\tforeground$' "the tangram returns to the menu"

# Matching seats: wrong words counted, the statistics window lists them;
# matching pairs is told where its catalogues are.
commands=('command btnYYGJ' 'advance 20' 'command btndhrz' 'advance 20' vars
          'command strListCuoCi cat' 'command strListCuoCi dog' 'command strListCuoCi cat' 'command strListCuoCi cat'
          'command btncuoci' windows widgets 'click btnClose' 'command ZeroListCuoCi' 'command btncuoci' widgets
          'click btnClose' 'command btnExit' windows 'command btnddp' 'advance 20' vars 'command btnexit' windows quit)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors
expect_line 5 '^strpath=.*Data/sound/dhrz/$' "matching seats: its voices"
expect_line 5 '^strxmlpath=.*Data/XML/$' "matching seats: its catalogues"
expect_line 11 $'^Tfrmcuoci\t错词情况统计\tvisible\t.*\tforeground$' "the statistics window shows"
expect_line 12 $'^lvList\tQTreeWidget\t1,cat,3; 2,dog,1\tvisible\t' "the wrong words with their counts, first seen first"
expect_line 16 $'^lvList\tQTreeWidget\t\tvisible\t' "ZeroListCuoCi empties the record"
expect_line 16 $'^lblEmpty\tQLabel\t.*\tvisible\t' "and says so"
expect_line 19 $'^Tfrmyygj\t.*\tforeground$' "matching seats returns to the English menu"
expect_line 22 '^strxml=file:///.*Data/XML/$' "matching pairs: its catalogues"
expect_line 24 $'^Tfrmyygj\t.*\tforeground$' "matching pairs returns to the English menu"
echo "1 passed, 0 failed"
