#!/usr/bin/env bash
# Picture learning and its practice, from the picture menu and from the
# Chinese menu: both names said in order, browsing by itself to the last
# picture, the practice with its counts, and the way back.
source "$(dirname "$0")/lib.sh"

commands=(
  'command btnKTRW'             #  1 the picture menu
  'advance 20'                  #  2
  sounds                        #  3
  'command btnDW'               #  4 animals
  'advance 20'                  #  5
  vars                          #  6
  sounds                        #  7 the Chinese name
  'advance 3000'                #  8 it ends: the English name follows
  sounds                        #  9
  'command True_autobrow'       # 10 browsing by itself
  'advance 5000'                # 11
  vars                          # 12 the second picture
  'advance 100000'              # 13 to the last, then it pauses
  boxes                         # 14
  vars                          # 15
  sounds                        # 16 what browsing said
  'command btnpractice'         # 17
  'advance 20'                  # 18
  windows                       # 19
  vars                          # 20
  sounds                        # 21
  'command btnright'            # 22
  'command btnwrong'            # 23
  vars                          # 24
  'command btnexit'             # 25 back to learning
  windows                       # 26
  'command btnexit'             # 27 back to the picture menu
  windows                       # 28
  'command btnExit'             # 29 the main menu
  'command btnYWTD'             # 30 the Chinese menu
  'advance 20'                  # 31
  'command btnbkzs'             # 32 encyclopaedia pictures
  'advance 20'                  # 33
  vars                          # 34
  'command btnpractice'         # 35
  'advance 20'                  # 36
  vars                          # 37
  'command btnexit'             # 38
  'command btnexit'             # 39
  windows                       # 40
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors
expect_line 6 '^txthanyu=小猫$' "the first animal"
expect_line 6 '^txtyingyu=cat$' "its English name"
expect_line 6 '^strbiaoti=认识动物$' "the category"
[[ $(answer 7) == $'found\tData/Sound/zici/小猫.mp3' ]] || fail "first the Chinese name, alone"
[[ $(answer 9) == $'found\tData/Sound/word/cat.mp3' ]] || fail "then the English name"
expect_line 12 '^txthanyu=小狗$' "five seconds later the next picture"
[[ $(answer 14 | grep -c .) == 1 ]] || fail "one last-picture box"
expect_line 14 $'^\\[ 看图认物 \\] 学习说明！\tinformation\t已经是本类最后一项！' "the last-picture box"
expect_line 15 '^txthanyu=蝴蝶$' "browsing stopped at the last picture"
expect_line 19 $'^Tfrmktrw_lianxi\t.*\tforeground$' "the practice"
expect_line 20 '^strbiaoti=\(动物篇\)$' "with the chapter"
expect_line 20 '^strkey=[0-3]$' "and the slot of the right picture"
[[ $(answer 21 | grep -c .) == 1 ]] || fail "the practice says one name, no English over it"
expect_line 21 $'^found\tData/Sound/zici/' "the practice says the name"
expect_line 24 '^txttotal=2$' "two answers"
expect_line 24 '^txtright=1$' "one right"
expect_line 24 '^txtwrong=1$' "one wrong"
expect_line 26 $'^Tfrmktrwall\t.*\tforeground$' "the practice returned to learning"
expect_line 28 $'^TfrmKtrw\t.*\tforeground$' "learning returned to the picture menu"
expect_line 34 '^strbiaoti=百科知识$' "from the Chinese menu"
expect_line 37 '^strbiaoti=\(百科知识篇\)$' "its practice shows its chapter"
expect_line 40 $'^Tfrmywtd\t.*\tforeground$' "and it returns to the Chinese menu"
echo "1 passed, 0 failed"
