#!/usr/bin/env bash
# The small games, reached as a child reaches them: from the main menu,
# through the brain-training and the English menus.
source "$(dirname "$0")/lib.sh"

# Brain teasers: both ends with their boxes, the number kept at close.
step 'command btnYZXLY'                              # the brain-training menu
step 'advance 20'
step 'command btnjzw'                                # brain teasers
step 'advance 20'
step windows                   teasers_open
step vars                      first_teaser
step 'command btnprio'                               # already the first
step boxes                     box_at_first
step 'select cmbnumber 199'                          # the child picks the last number
step vars                      last_teaser
step 'command btnnext'                               # already the last
step boxes                     box_at_last
step 'select cmbnumber 41'
step 'command btnexit'                               # stores 41
step windows                   back_at_menu
step 'command btncmy'                                # riddles
step 'advance 20'
step vars                      first_riddle
step 'command btnprio'
step boxes                     riddle_box_at_first
step 'command btnexit'
step quit
run_batch
expect_no_errors
expect_answer teasers_open $'^Tfrmjzw\t急转弯\tvisible\t.*\tforeground$' "the brain teasers open"
expect_answer first_teaser '^timutype=急转弯$' "brain teasers: the caption reaches the movie"
expect_answer first_teaser '^txttopic= 什么水永远用不完？ $' "brain teasers: the first question"
expect_answer first_teaser '^lblkey=【 口水 】$' "brain teasers: its answer"
expect_answer box_at_first $'^\\[ 急转弯 \\] 说明！\tinformation\t当前已经是第一题！$' "btnprio on the first"
expect_answer last_teaser '^lblkey=【 七个 】$' "the number box shows the 200th"
expect_answer box_at_last $'^\\[ 急转弯 \\] 说明！\tinformation\t当前已经是最后一题！$' "btnnext on the last"
expect_answer back_at_menu $'^Tfrmyzxly\t.*\tforeground$' "closing returns to the menu"
grep -A1 '^\[JZW\]' "$work/Data/self/Set.ini" | grep -q '^icur=41' || fail "the brain-teaser number is stored"
expect_answer first_riddle '^timutype=猜谜语$' "riddles: the caption"
expect_answer first_riddle '^lblkey=【 水 】$' "riddles: the first"
expect_answer riddle_box_at_first $'^\\[ 猜谜语 \\] 说明！\tinformation\t当前已经是第一题！$' "riddles: the caption in the box"

# After a restart the brain teasers open where the child left them.
new_batch
step 'command btnYZXLY'
step 'advance 20'
step 'command btnjzw'
step 'advance 20'
step widgets                   number_kept
step vars
step quit
run_batch
expect_no_errors
expect_answer number_kept $'^cmbnumber\tQComboBox\t42\tvisible\t' "the stored number after a restart"

# Picture riddles: 25 right answers, then the end box; Cancel leaves.
new_batch
step 'command btnYZXLY'
step 'advance 20'
step 'command btncyc'
step 'advance 20'
step windows                   picture_riddles_open
step vars                      first_picture_riddle
step 'answer Cancel'
for _ in $(seq 25); do step 'command btnright'; step 'advance 2200'; done
step boxes                     end_box
step windows                   picture_riddles_closed
step quit
run_batch
expect_no_errors
expect_answer picture_riddles_open $'^Tfrmcyc\t猜一猜\tvisible\t.*\tforeground$' "the picture riddles open"
expect_answer first_picture_riddle '^Topic=.+' "a riddle is shown"
expect_answer first_picture_riddle '^strkey=[1-4]$' "with its key"
expect_answer first_picture_riddle '^stra=.*/DATA/picture/Cyc/.+\.png$' "and its pictures"
expect_answer end_box $'^\\[ 猜一猜 \\] 说明！\tquestion\t小朋友，你已经完成了本类型的练习了。' "the end box after the last riddle"
[[ $(answer_of end_box | grep -c .) == 1 ]] || fail "one box, after the 25th riddle"
expect_answer picture_riddles_closed $'^Tfrmyzxly\t.*\tforeground$' "Cancel returned to the menu"

# Spot the difference: five scenes in an order that holds each once, then
# the same order again.
new_batch
step 'command btnYZXLY'
step 'advance 20'
step 'command btnzbt'
step 'advance 20'
step frames                    scene_1
step sounds                    instructions
for scene in $(seq 2 11); do step 'command btngood'; step frames "scene_$scene"; done
step 'command btnwrong'
step sounds                    encouraged
step 'command btnexit'
step windows                   spot_closed
step quit
run_batch
expect_no_errors
expect_answer instructions $'^found\tData/Sound/biaoti/zbt.mp3$' "the instructions are spoken"
order=$(answer_of scene_1 | sed -n 's/^Tfrmzbt\/Flashbg TCallFrame _root //p')
for scene in $(seq 2 11); do order+=" $(answer_of "scene_$scene" | sed -n 's/^Tfrmzbt\/Flashbg TCallFrame _root //p')"; done
read -ra frames <<< "$order"
[[ ${#frames[@]} == 11 ]] || fail "one scene for each step: $order"
[[ $(printf '%s\n' "${frames[@]:0:5}" | sort | tr '\n' ' ') == "1 3 5 7 9 " ]] || fail "a permutation of the five scenes: $order"
[[ "${frames[*]:5:5}" == "${frames[*]:0:5}" && ${frames[10]} == "${frames[0]}" ]] || fail "the same order again: $order"
expect_answer encouraged $'^found\tData/Sound/bguse/think[0-5].mp3$' "btnwrong encourages"
expect_answer spot_closed $'^Tfrmyzxly\t.*\tforeground$' "back to the menu"

# Memory, tangram: opened, their own voices, back to the menu.
new_batch
step 'command btnYZXLY'
step 'advance 20'
step 'command btnjyl'
step 'advance 20'
step windows                   memory_open
step sounds                    memory_instructions
step movies                    memory_movie
step 'command btnbegin'
step 'command btn_success'
step sounds                    level_cheered
step 'command btnexit'
step windows                   memory_closed
step 'command btnqqb'
step 'advance 20'
step windows                   tangram_open
step movies                    tangram_movie
step 'command btnexit'
step windows                   tangram_closed
step quit
run_batch
expect_no_errors
expect_answer memory_open $'^Tfrmjyl\t.*\tforeground$' "memory opens"
expect_answer memory_instructions $'^found\tData/Sound/biaoti/jylcgsm.mp3$' "memory speaks its instructions"
expect_answer memory_movie $'^Flashbg\tData/DLL/jyl.dll\t' "the memory movie"
expect_answer level_cheered $'^found\tData/Sound/bguse/guoguan.mp3$' "a level passed is cheered"
expect_answer memory_closed $'^Tfrmyzxly\t.*\tforeground$' "memory returns to the menu"
expect_answer tangram_open $'^Tfrmqqb\t.*\tforeground$' "the tangram opens"
expect_answer tangram_movie $'^Flashbg\tData/systxt/QQB.dat\t' "the tangram movie"
expect_answer tangram_closed $'^Tfrmyzxly\t.*\tforeground$' "the tangram returns to the menu"

# Matching seats: wrong words counted, the statistics window lists them;
# matching pairs is told where its catalogues are.
new_batch
step 'command btnYYGJ'
step 'advance 20'
step 'command btndhrz'
step 'advance 20'
step windows                   seats_open
step vars                      seats
step 'command strListCuoCi cat'
step 'command strListCuoCi dog'
step 'command strListCuoCi cat'
step 'command strListCuoCi cat'
step 'command btncuoci'
step windows                   statistics_open
step widgets                   wrong_words
step 'click btnClose'
step 'command ZeroListCuoCi'
step 'command btncuoci'
step widgets                   record_emptied
step 'click btnClose'
step 'command btnExit'
step windows                   seats_closed
step 'command btnddp'
step 'advance 20'
step windows                   pairs_open
step vars                      pairs
step 'command btnexit'
step windows                   pairs_closed
step quit
run_batch
expect_no_errors
expect_answer seats_open $'^Tfrmdhrz\t.*\tforeground$' "matching seats opens"
expect_answer seats '^strpath=.*Data/sound/dhrz/$' "matching seats: its voices"
expect_answer seats '^strxmlpath=.*Data/XML/$' "matching seats: its catalogues"
expect_answer statistics_open $'^Tfrmcuoci\t错词情况统计\tvisible\t.*\tforeground$' "the statistics window shows"
expect_answer wrong_words $'^lvList\tQTreeWidget\t1,cat,3; 2,dog,1\tvisible\t' "the wrong words with their counts, first seen first"
expect_answer record_emptied $'^lvList\tQTreeWidget\t\tvisible\t' "ZeroListCuoCi empties the record"
expect_answer record_emptied $'^lblEmpty\tQLabel\t.*\tvisible\t' "and says so"
expect_answer seats_closed $'^Tfrmyygj\t.*\tforeground$' "matching seats returns to the English menu"
expect_answer pairs_open $'^Tfrmddp\t.*\tforeground$' "matching pairs opens"
expect_answer pairs '^strxml=file:///.*Data/XML/$' "matching pairs: its catalogues"
expect_answer pairs_closed $'^Tfrmyygj\t.*\tforeground$' "matching pairs returns to the English menu"
echo "1 passed, 0 failed"
