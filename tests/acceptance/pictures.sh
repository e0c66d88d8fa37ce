#!/usr/bin/env bash
# Picture learning and its practice, from the picture menu and from the
# Chinese menu: both names said in order, browsing by itself to the last
# picture, the practice with its counts, and the way back.
source "$(dirname "$0")/lib.sh"

step 'command btnKTRW'                                 # the picture menu
step 'advance 20'
step sounds
step 'command btnDW'                                   # animals
step 'advance 20'
step vars                      first_animal
step sounds                    chinese_name
step 'advance 3000'                                    # it ends: the English name follows
step sounds                    english_name
step 'command True_autobrow'                           # browsing by itself
step 'advance 5000'
step vars                      second_picture
step 'advance 100000'                                  # to the last, then it pauses
step boxes                     box_at_last
step vars                      last_picture
step sounds                                            # what browsing said
step 'command btnpractice'
step 'advance 20'
step windows                   practice_open
step vars                      practice_question
step sounds                    practice_sounds
step 'command btnright'
step 'command btnwrong'
step vars                      practice_counts
step 'command btnexit'                                 # back to learning
step windows                   back_at_learning
step 'command btnexit'                                 # back to the picture menu
step windows                   back_at_picture_menu
step 'command btnExit'                                 # the main menu
step 'command btnYWTD'                                 # the Chinese menu
step 'advance 20'
step 'command btnbkzs'                                 # encyclopaedia pictures
step 'advance 20'
step vars                      encyclopaedia
step 'command btnpractice'
step 'advance 20'
step vars                      encyclopaedia_practice
step 'command btnexit'
step 'command btnexit'
step windows                   back_at_chinese_menu
step quit
run_batch
expect_no_errors
expect_answer first_animal '^txthanyu=小猫$' "the first animal"
expect_answer first_animal '^txtyingyu=cat$' "its English name"
expect_answer first_animal '^strbiaoti=认识动物$' "the category"
[[ $(answer_of chinese_name) == $'found\tData/Sound/zici/小猫.mp3' ]] || fail "first the Chinese name, alone"
[[ $(answer_of english_name) == $'found\tData/Sound/word/cat.mp3' ]] || fail "then the English name"
expect_answer second_picture '^txthanyu=小狗$' "five seconds later the next picture"
[[ $(answer_of box_at_last | grep -c .) == 1 ]] || fail "one last-picture box"
expect_answer box_at_last $'^\\[ 看图认物 \\] 学习说明！\tinformation\t已经是本类最后一项！' "the last-picture box"
expect_answer last_picture '^txthanyu=蝴蝶$' "browsing stopped at the last picture"
expect_answer practice_open $'^Tfrmktrw_lianxi\t.*\tforeground$' "the practice"
expect_answer practice_question '^strbiaoti=\(动物篇\)$' "with the chapter"
expect_answer practice_question '^strkey=[0-3]$' "and the slot of the right picture"
[[ $(answer_of practice_sounds | grep -c .) == 1 ]] || fail "the practice says one name, no English over it"
expect_answer practice_sounds $'^found\tData/Sound/zici/' "the practice says the name"
expect_answer practice_counts '^txttotal=2$' "two answers"
expect_answer practice_counts '^txtright=1$' "one right"
expect_answer practice_counts '^txtwrong=1$' "one wrong"
expect_answer back_at_learning $'^Tfrmktrwall\t.*\tforeground$' "the practice returned to learning"
expect_answer back_at_picture_menu $'^TfrmKtrw\t.*\tforeground$' "learning returned to the picture menu"
expect_answer encyclopaedia '^strbiaoti=百科知识$' "from the Chinese menu"
expect_answer encyclopaedia_practice '^strbiaoti=\(百科知识篇\)$' "its practice shows its chapter"
expect_answer back_at_chinese_menu $'^Tfrmywtd\t.*\tforeground$' "and it returns to the Chinese menu"

# The guessing game of the picture menu: it opens, praises with one of its
# sounds, and goes back to the menu.
new_batch
step 'command btnKTRW'
step 'advance 20'
step 'command btncyc'
step 'advance 20'
step windows                   guessing_open
step 'command nextgame'
step 'command BtnExit'
step windows                   guessing_closed
step quit
run_batch
expect_no_errors
expect_answer guessing_open $'^Tfrm_PubForm\t猜一猜\tvisible\t.*\tforeground$' "the guessing game opens"
expect_answer guessing_closed $'^TfrmKtrw\t.*\tforeground$' "and returns to the picture menu"
echo "1 passed, 0 failed"
