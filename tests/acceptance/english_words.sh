#!/usr/bin/env bash
# English words from the English menu: memorizing with its voices in order,
# stepping to both ends, auto-play, the sentence, speed memorizing, the
# books; spelling and happy practice opened over it with nothing left
# speaking; word completion through a whole book; the pinyin and phonetic
# matching pairs from their lessons.
source "$(dirname "$0")/lib.sh"

words=$(grep -c '^EnglishName = ' "$(dirname "$0")/../../content/words/EngLish_Word_1.txt")

step 'command btnYYGJ'                                   # the English menu
step 'advance 20'
step sounds
step 'command btnkljdc'                                  # memorizing
step 'advance 20'
step vars                      first_word
step movies                    word_movie
step sounds                    word_said                 # the word at once
step 'advance 3500'
step sounds                    meaning_said              # its meaning 3.5 s later
step 'command btnprev'                                   # already the first
step boxes                     box_at_first
step 'command btnjuzi'                                   # the sentence
step sounds                    sentence_said
step 'command btnnext'
step vars                      second_word
step 'command btnauto 1'                                 # auto-play
step 'advance 7000'
step vars                      third_word                # the next word by itself
step 'advance 1000000'                                   # to the last word
step boxes                     box_at_last
step vars                      last_word
step 'command btnnext'                                   # past the last
step boxes                     box_past_last
step 'command btnauto 0'
step 'command btnbcgg'                                   # spelling
step 'advance 20'
step windows                   spelling_open
step vars                      spelling_word
step sounds
step 'advance 10000'                                     # nothing of memorizing speaks over it
step sounds                    spelling_quiet
step 'command btnexit'                                   # back to memorizing
step windows                   back_from_spelling
step 'command btnkllx'                                   # happy practice
step 'advance 20'
step windows                   happy_practice_open
step vars                      happy_question
step sounds                    happy_word_said           # its word, nothing else
step 'advance 10000'
step sounds                    happy_practice_quiet
step 'command btnChinese'
step vars                      chinese_question
step 'command btnExit'                                   # back to memorizing
step windows                   back_from_happy_practice
step 'command btndcsj'                                   # speed memorizing
step widgets                   speed_notice
step 'advance 4000'                                      # the first word 4 s later
step widgets                   speed_first_word
step sounds                    speed_word_said
step 'answer Cancel'
step "advance $((words * 4000))"                         # to the end: its box
step boxes                     speed_end_box
step widgets                   back_at_words             # Cancel went back to the words
step 'command btnmulu'                                   # the books
step 'command choicebook 2'
step vars                      second_book
step 'command btnexit'                                   # back to the English menu
step windows                   back_at_english_menu
step 'command btnbqdc'                                   # word completion
step 'advance 20'
step windows                   completion_open
step vars                      question_1                # the first question
for ((i = 1; i < words; i++)); do
  step 'command btnright'; step 'advance 2000'; step vars "question_$((i + 1))"   # the next questions
done
step 'answer OK'                                         # the end box
step 'command btnright'
step 'advance 2000'
step boxes                     completion_end_box
step vars                      completion_again
step 'command btnexit'
step windows                   back_from_completion
step 'command btngwdyb'                                  # the phonetic symbols
step 'advance 20'
step 'command btnddp'                                    # their matching pairs
step 'advance 20'
step windows                   phonetic_pairs_open
step vars                      phonetic_pairs
step 'command btnexit'
step windows                   back_at_phonetic_symbols
step 'command btnexit'
step 'command btnExit'                                   # the main menu
step 'command btnYWTD'                                   # the Chinese menu
step 'advance 20'
step 'command btnxpy'                                    # the pinyin lessons
step 'advance 20'
step 'command btnddp'                                    # their matching pairs
step 'advance 20'
step windows                   pinyin_pairs_open
step vars                      pinyin_pairs
step 'command btnexit'
step windows                   back_at_pinyin
step quit
run_batch
expect_no_errors

expect_answer first_word '^txt_English=cat$' "the first word"
expect_answer first_word '^txt_Chinese=猫$' "its meaning"
expect_answer first_word '^txt_English_juzi=The cat says meow\.$' "its sentence"
expect_answer first_word "^str_cur=第1词，共${words}词$" "its place"
expect_answer word_movie $'^FlashWord\tData/[Ss]ound/EngLish/cat.mp3\t' "its word movie"
[[ $(answer_of word_said) == $'found\tData/Sound/word/cat.mp3' ]] || fail "the word is said at once, alone"
[[ $(answer_of meaning_said) == $'found\tData/Sound/word/猫.mp3' ]] || fail "its meaning 3.5 s later"
expect_answer box_at_first '当前已经是第一个学习内容了！' "the first-word box"
expect_answer sentence_said $'^found\tData/systxt/sten.dat$' "the sentence is played from the sentence file"
expect_answer second_word '^txt_English=dog$' "the next word"
expect_answer third_word '^txt_English=pig$' "auto-play went on by itself"
expect_answer box_at_last '已经是当前列表中最后一个学习内容' "auto-play stops at the last word with its box"
[[ $(answer_of box_at_last | grep -c .) == 1 ]] || fail "one last-word box"
expect_answer last_word "^str_cur=第${words}词，共${words}词$" "on the last word"
expect_answer box_past_last '已经是当前列表中最后一个学习内容' "next past the last word warns too"
expect_answer spelling_open $'^Tfrmbcgg\t.*\tforeground$' "spelling"
expect_answer spelling_word "^strkey=" "spelling has the word"
[[ -z $(answer_of spelling_quiet) ]] || fail "nothing speaks over spelling: $(answer_of spelling_quiet)"
expect_answer back_from_spelling $'^Tfrmkljdc\t.*\tforeground$' "spelling returned to memorizing"
expect_answer happy_practice_open $'^Tfrmkllx\t.*\tforeground$' "happy practice"
expect_answer happy_question '^strkey=[0-3]$' "the right answer's slot"
# Memorizing said its word again as spelling closed; then the practice's word.
asked=$(answer_of happy_question | sed -n 's/^txthint=//p')
[[ $(answer_of happy_word_said | tail -1) == $'found\tData/Sound/word/'"$asked.mp3" ]] || fail "happy practice says its word: $(answer_of happy_word_said)"
[[ -z $(answer_of happy_practice_quiet) ]] || fail "nothing speaks over happy practice: $(answer_of happy_practice_quiet)"
expect_answer chinese_question '^txthint=.*[^ -~]' "the Chinese direction asks a Chinese word"
expect_answer back_from_happy_practice $'^Tfrmkljdc\t.*\tforeground$' "happy practice returned to memorizing"
expect_answer speed_notice $'^lblword\t.*即将开始单词快速学习' "speed memorizing starts with its notice"
expect_answer speed_first_word $'^lblword\tQLabel\tcat\t' "the first word 4 s later"
[[ $(answer_of speed_word_said | tail -1) == $'found\tData/Sound/word/cat.mp3' ]] || fail "and it is said"
expect_answer speed_end_box $'^单词速记学习完毕！\tquestion\t' "the end of speed memorizing"
expect_answer back_at_words $'^pnldcsj\t.*\thidden\t' "Cancel went back to the words"
expect_answer second_book '^ichoise=2$' "book 2 chosen"
expect_answer second_book '^txt_English=bag$' "from its first word"
expect_answer back_at_english_menu $'^Tfrmyygj\t.*\tforeground$' "back to the English menu"
expect_answer completion_open $'^Tfrmbqdc\t.*\tforeground$' "word completion"
expect_answer question_1 "^str_cur=1/${words}$" "its first question"
asked=$(for ((i = 1; i <= words; i++)); do answer_of "question_$i" | sed -n 's/^allword=//p'; done)
[[ $(sort <<<"$asked" | uniq | grep -c .) == "$words" ]] || fail "every word once: $(sort <<<"$asked" | uniq -d | head -3)"
expect_answer completion_end_box '你已经完成了本类型的练习了' "the end box"
expect_answer completion_again "^str_cur=1/${words}$" "OK starts the book again"
expect_answer back_from_completion $'^Tfrmyygj\t.*\tforeground$' "word completion returned to the English menu"
expect_answer phonetic_pairs_open $'^Tfrmpyddp\t音标对对碰\t.*\tforeground$' "the phonetic matching pairs"
expect_answer phonetic_pairs '^strxml=file:///.*Data/XML/ddpYinBiao.xml$' "with their list"
expect_answer back_at_phonetic_symbols $'^Tfrmxyb\t.*\tforeground$' "back to the phonetic symbols"
expect_answer pinyin_pairs_open $'^Tfrmpyddp\t拼音对对碰\t.*\tforeground$' "the pinyin matching pairs"
expect_answer pinyin_pairs '^strxml=file:///.*Data/XML/ddpPinYin.xml$' "with their list"
expect_answer back_at_pinyin $'^Tfrmxpy\t.*\tforeground$' "back to the pinyin lessons"
echo "1 passed, 0 failed"
