#!/usr/bin/env bash
# English words from the English menu: memorizing with its voices in order,
# stepping to both ends, auto-play, the sentence, speed memorizing, the
# books; spelling and happy practice opened over it with nothing left
# speaking; word completion through a whole book; the pinyin and phonetic
# matching pairs from their lessons.
source "$(dirname "$0")/lib.sh"

words=$(grep -c '^EnglishName = ' "$(dirname "$0")/../../content/words/EngLish_Word_1.txt")

commands=(
  'command btnYYGJ'             #  1 the English menu
  'advance 20'                  #  2
  sounds                        #  3
  'command btnkljdc'            #  4 memorizing
  'advance 20'                  #  5
  vars                          #  6 the first word
  movies                        #  7
  sounds                        #  8 the word at once
  'advance 3500'                #  9
  sounds                        # 10 its meaning 3.5 s later
  'command btnprev'             # 11 already the first
  boxes                         # 12
  'command btnjuzi'             # 13 the sentence
  sounds                        # 14
  'command btnnext'             # 15
  vars                          # 16
  'command btnauto 1'           # 17 auto-play
  'advance 7000'                # 18
  vars                          # 19 the next word by itself
  'advance 1000000'             # 20 to the last word
  boxes                         # 21
  vars                          # 22
  'command btnnext'             # 23 past the last
  boxes                         # 24
  'command btnauto 0'           # 25
  'command btnbcgg'             # 26 spelling
  'advance 20'                  # 27
  windows                       # 28
  vars                          # 29
  sounds                        # 30
  'advance 10000'               # 31 nothing of memorizing speaks over it
  sounds                        # 32
  'command btnexit'             # 33 back to memorizing
  windows                       # 34
  'command btnkllx'             # 35 happy practice
  'advance 20'                  # 36
  windows                       # 37
  vars                          # 38
  sounds                        # 39 its word, nothing else
  'advance 10000'               # 40
  sounds                        # 41
  'command btnChinese'          # 42
  vars                          # 43
  'command btnExit'             # 44 back to memorizing
  windows                       # 45
  'command btndcsj'             # 46 speed memorizing
  widgets                       # 47
  'advance 4000'                # 48 the first word 4 s later
  widgets                       # 49
  sounds                        # 50
  'answer Cancel'               # 51
  "advance $((words * 4000))"   # 52 to the end: its box
  boxes                         # 53
  widgets                       # 54 Cancel went back to the words
  'command btnmulu'             # 55 the books
  'command choicebook 2'        # 56
  vars                          # 57
  'command btnexit'             # 58 back to the English menu
  windows                       # 59
  'command btnbqdc'             # 60 word completion
  'advance 20'                  # 61
  windows                       # 62
  vars                          # 63 the first question
)
for ((i = 1; i < words; i++)); do
  commands+=('command btnright' 'advance 2000' vars)   # 64 ... the next questions
done
rounds=${#commands[@]}
commands+=(
  'answer OK'                   # the end box
  'command btnright'
  'advance 2000'
  boxes
  vars
  'command btnexit'
  windows
  'command btngwdyb'            # the phonetic symbols
  'advance 20'
  'command btnddp'              # their matching pairs
  'advance 20'
  windows
  vars
  'command btnexit'
  windows
  'command btnexit'
  'command btnExit'             # the main menu
  'command btnYWTD'             # the Chinese menu
  'advance 20'
  'command btnxpy'              # the pinyin lessons
  'advance 20'
  'command btnddp'              # their matching pairs
  'advance 20'
  windows
  vars
  'command btnexit'
  windows
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors

expect_line 6 '^txt_English=cat$' "the first word"
expect_line 6 '^txt_Chinese=猫$' "its meaning"
expect_line 6 '^txt_English_juzi=The cat says meow\.$' "its sentence"
expect_line 6 "^str_cur=第1词，共${words}词$" "its place"
expect_line 7 $'^FlashWord\tData/[Ss]ound/EngLish/cat.mp3\t' "its word movie"
[[ $(answer 8) == $'found\tData/Sound/word/cat.mp3' ]] || fail "the word is said at once, alone"
[[ $(answer 10) == $'found\tData/Sound/word/猫.mp3' ]] || fail "its meaning 3.5 s later"
expect_line 12 '当前已经是第一个学习内容了！' "the first-word box"
expect_line 14 $'^found\tData/systxt/sten.dat$' "the sentence is played from the sentence file"
expect_line 16 '^txt_English=dog$' "the next word"
expect_line 19 '^txt_English=pig$' "auto-play went on by itself"
expect_line 21 '已经是当前列表中最后一个学习内容' "auto-play stops at the last word with its box"
[[ $(answer 21 | grep -c .) == 1 ]] || fail "one last-word box"
expect_line 22 "^str_cur=第${words}词，共${words}词$" "on the last word"
expect_line 24 '已经是当前列表中最后一个学习内容' "next past the last word warns too"
expect_line 28 $'^Tfrmbcgg\t.*\tforeground$' "spelling"
expect_line 29 "^strkey=" "spelling has the word"
[[ -z $(answer 32) ]] || fail "nothing speaks over spelling: $(answer 32)"
expect_line 34 $'^Tfrmkljdc\t.*\tforeground$' "spelling returned to memorizing"
expect_line 37 $'^Tfrmkllx\t.*\tforeground$' "happy practice"
expect_line 38 '^strkey=[0-3]$' "the right answer's slot"
# Memorizing said its word again as spelling closed; then the practice's word.
asked=$(answer 38 | sed -n 's/^txthint=//p')
[[ $(answer 39 | tail -1) == $'found\tData/Sound/word/'"$asked.mp3" ]] || fail "happy practice says its word: $(answer 39)"
[[ -z $(answer 41) ]] || fail "nothing speaks over happy practice: $(answer 41)"
expect_line 43 '^txthint=.*[^ -~]' "the Chinese direction asks a Chinese word"
expect_line 45 $'^Tfrmkljdc\t.*\tforeground$' "happy practice returned to memorizing"
expect_line 47 $'^lblword\t.*即将开始单词快速学习' "speed memorizing starts with its notice"
expect_line 49 $'^lblword\tQLabel\tcat\t' "the first word 4 s later"
[[ $(answer 50 | tail -1) == $'found\tData/Sound/word/cat.mp3' ]] || fail "and it is said"
expect_line 53 $'^单词速记学习完毕！\tquestion\t' "the end of speed memorizing"
expect_line 54 $'^pnldcsj\t.*\thidden\t' "Cancel went back to the words"
expect_line 57 '^ichoise=2$' "book 2 chosen"
expect_line 57 '^txt_English=bag$' "from its first word"
expect_line 59 $'^Tfrmyygj\t.*\tforeground$' "back to the English menu"
expect_line 62 $'^Tfrmbqdc\t.*\tforeground$' "word completion"
expect_line 63 "^str_cur=1/${words}$" "its first question"
asked=$(for ((n = 63; n <= rounds; n += 3)); do answer "$n" | sed -n 's/^allword=//p'; done)
[[ $(sort <<<"$asked" | uniq | grep -c .) == "$words" ]] || fail "every word once: $(sort <<<"$asked" | uniq -d | head -3)"
expect_line $((rounds + 4)) '你已经完成了本类型的练习了' "the end box"
expect_line $((rounds + 5)) "^str_cur=1/${words}$" "OK starts the book again"
expect_line $((rounds + 7)) $'^Tfrmyygj\t.*\tforeground$' "word completion returned to the English menu"
expect_line $((rounds + 12)) $'^Tfrmpyddp\t音标对对碰\t.*\tforeground$' "the phonetic matching pairs"
expect_line $((rounds + 13)) '^strxml=file:///.*Data/XML/ddpYinBiao.xml$' "with their list"
expect_line $((rounds + 15)) $'^Tfrmxyb\t.*\tforeground$' "back to the phonetic symbols"
expect_line $((rounds + 24)) $'^Tfrmpyddp\t拼音对对碰\t.*\tforeground$' "the pinyin matching pairs"
expect_line $((rounds + 25)) '^strxml=file:///.*Data/XML/ddpPinYin.xml$' "with their list"
expect_line $((rounds + 27)) $'^Tfrmxpy\t.*\tforeground$' "back to the pinyin lessons"
echo "1 passed, 0 failed"
