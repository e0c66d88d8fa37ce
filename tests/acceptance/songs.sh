#!/usr/bin/env bash
# The songs as a child reaches them: from the main menu the Chinese songs,
# one following another and round again after the last; the other lists;
# auto-continue off and on; the directory; and from the English menu the
# English songs, back to that menu.
source "$(dirname "$0")/lib.sh"

step 'command btnMusic'
step 'advance 20'
step windows                   songs_open
step movies                    first_song_movie
step vars                      first_song
step sounds                    title_read
step 'item command return'                           # each song says so when it has played
step 'item command return'
step 'item command return'
step 'item command return'
step 'item command return'
step vars                      sixth_song            # the last song
step 'item command return'                           # after the last, the first
step vars                      first_again
step 'command btnprev'                               # already the first
step boxes                     box_at_first
step 'command chktong'                               # the nursery rhymes
step vars                      first_rhyme
step movies                    rhymes_movie
step 'command chkNotAuto'
step 'item command return'                           # stays
step vars                      song_stays
step 'command chkAuto'
step 'item command return'                           # goes on again
step vars                      next_song
step 'command btnmulu'
step movies                    directory
step 'setvar iListIndex 5'
step 'command Listindex'
step vars                      directory_choice
step 'command btnnext'                               # already the last
step boxes                     box_at_last
step 'command chkzhong'
step vars                      chinese_songs
step 'command btnexit'
step 'advance 20'
step windows                   back_at_main_menu
step 'command btnYYGJ'                               # the English menu
step 'advance 20'
step 'command btnyweg'
step 'advance 20'
step vars                      english_songs
step sounds                    english_title_read
step 'command chkying'
step vars                      english_songs_again
step 'command btnexit'
step 'advance 20'
step windows                   back_at_english_menu
step quit
run_batch
expect_no_errors

expect_answer songs_open $'^Tfrmyyzzl\t音乐转转乐\tvisible\t.*\tforeground$' "the songs are on screen"
expect_answer first_song_movie $'^Flashbg\tData/systxt/ZHCT.dat\t' "the song board"
expect_answer first_song_movie $'^FlashPlay_Main\tData/RES/Music/CHsong/1.dat\t.*strdgg=1' "the first Chinese song plays"
expect_answer first_song '^str_biaoti=小星星$' "its name"
expect_answer first_song '^str_type=CHsong$' "the board is told the list"
expect_answer title_read $'^found\tData/Sound/lesson/Music/CHsong/1_0.mp3$' "the song reads its title"
expect_answer sixth_song '^str_biaoti=划小船$' "five songs later, the sixth"
expect_answer first_again '^str_biaoti=小星星$' "after the last, the first"
expect_answer box_at_first $'^音乐播放提示！\twarning\t当前已经是第一个儿歌（童谣）了！$' "the first-song box"
expect_answer first_rhyme '^str_type=TongYao$' "chktong: the nursery rhymes"
expect_answer first_rhyme '^str_biaoti=小老鼠上灯台$' "chktong: from their first"
expect_answer rhymes_movie $'^FlashPlay_Main\tData/RES/Music/TongYao/1.dat\t' "chktong: its movie"
expect_answer song_stays '^str_biaoti=小老鼠上灯台$' "chkNotAuto: the song stays"
expect_answer next_song '^str_biaoti=数数歌$' "chkAuto: the next one follows again"
expect_answer directory $'strxml=file:///.*Data/XML/童谣.xml' "the directory lists the list on show"
expect_answer directory_choice '^str_biaoti=洗手歌$' "the directory's choice"
expect_answer box_at_last $'^音乐播放提示！\twarning\t已经是最后一个儿歌（童谣），你可以通过［目录］按钮进行内容之间的快速浏览！$' "the last-song box"
expect_answer chinese_songs '^str_type=CHsong$' "chkzhong"
expect_answer back_at_main_menu $'^TfrmMain\t.*\tvisible\t.*\tforeground$' "back to the main menu"
expect_answer english_songs '^str_type=essong$' "the English menu opens the English songs"
expect_answer english_songs '^str_biaoti=Twinkle, Twinkle, Little Star$' "from their first"
expect_answer english_title_read $'^found\tData/Sound/lesson/Music/essong/1_0.mp3$' "an English song reads its title"
expect_answer english_songs_again '^str_type=essong$' "chkying"
expect_answer back_at_english_menu $'^Tfrmyygj\t.*\tvisible\t.*\tforeground$' "back to the English menu"
echo "1 passed, 0 failed"
