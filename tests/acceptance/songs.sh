#!/usr/bin/env bash
# The songs as a child reaches them: from the main menu the Chinese songs,
# one following another and round again after the last; the other lists;
# auto-continue off and on; the directory; and from the English menu the
# English songs, back to that menu.
source "$(dirname "$0")/lib.sh"

commands=(
  'command btnMusic'             #  1
  'advance 20'                   #  2
  windows                        #  3
  movies                         #  4
  vars                           #  5
  sounds                         #  6
  'item command return'          #  7 each song says so when it has played
  'item command return'          #  8
  'item command return'          #  9
  'item command return'          # 10
  'item command return'          # 11
  vars                           # 12 the last song
  'item command return'          # 13 after the last, the first
  vars                           # 14
  'command btnprev'              # 15 already the first
  boxes                          # 16
  'command chktong'              # 17 the nursery rhymes
  vars                           # 18
  movies                         # 19
  'command chkNotAuto'           # 20
  'item command return'          # 21 stays
  vars                           # 22
  'command chkAuto'              # 23
  'item command return'          # 24 goes on again
  vars                           # 25
  'command btnmulu'              # 26
  movies                         # 27
  'setvar iListIndex 5'          # 28
  'command Listindex'            # 29
  vars                           # 30
  'command btnnext'              # 31 already the last
  boxes                          # 32
  'command chkzhong'             # 33
  vars                           # 34
  'command btnexit'              # 35
  'advance 20'                   # 36
  windows                        # 37
  'command btnYYGJ'              # 38 the English menu
  'advance 20'                   # 39
  'command btnyweg'              # 40
  'advance 20'                   # 41
  vars                           # 42
  sounds                         # 43
  'command chkying'              # 44
  vars                           # 45
  'command btnexit'              # 46
  'advance 20'                   # 47
  windows                        # 48
  quit
)
printf '%s\n' "${commands[@]}" | run_lumikid
expect_no_errors

expect_line 3 $'^Tfrmyyzzl\t音乐转转乐\tvisible\t.*\tforeground$' "the songs are on screen"
expect_line 4 $'^Flashbg\tData/systxt/ZHCT.dat\t' "the song board"
expect_line 4 $'^FlashPlay_Main\tData/RES/Music/CHsong/1.dat\t.*strdgg=1' "the first Chinese song plays"
expect_line 5 '^str_biaoti=小星星$' "its name"
expect_line 5 '^str_type=CHsong$' "the board is told the list"
expect_line 6 $'^found\tData/Sound/lesson/Music/CHsong/1_0.mp3$' "the song reads its title"
expect_line 12 '^str_biaoti=划小船$' "five songs later, the sixth"
expect_line 14 '^str_biaoti=小星星$' "after the last, the first"
expect_line 16 $'^音乐播放提示！\twarning\t当前已经是第一个儿歌（童谣）了！$' "the first-song box"
expect_line 18 '^str_type=TongYao$' "chktong: the nursery rhymes"
expect_line 18 '^str_biaoti=小老鼠上灯台$' "chktong: from their first"
expect_line 19 $'^FlashPlay_Main\tData/RES/Music/TongYao/1.dat\t' "chktong: its movie"
expect_line 22 '^str_biaoti=小老鼠上灯台$' "chkNotAuto: the song stays"
expect_line 25 '^str_biaoti=数数歌$' "chkAuto: the next one follows again"
expect_line 27 $'strxml=file:///.*Data/XML/童谣.xml' "the directory lists the list on show"
expect_line 30 '^str_biaoti=洗手歌$' "the directory's choice"
expect_line 32 $'^音乐播放提示！\twarning\t已经是最后一个儿歌（童谣），你可以通过［目录］按钮进行内容之间的快速浏览！$' "the last-song box"
expect_line 34 '^str_type=CHsong$' "chkzhong"
expect_line 37 $'^TfrmMain\t.*\tvisible\t.*\tforeground$' "back to the main menu"
expect_line 42 '^str_type=essong$' "the English menu opens the English songs"
expect_line 42 '^str_biaoti=Twinkle, Twinkle, Little Star$' "from their first"
expect_line 43 $'^found\tData/Sound/lesson/Music/essong/1_0.mp3$' "an English song reads its title"
expect_line 45 '^str_type=essong$' "chkying"
expect_line 48 $'^Tfrmyygj\t.*\tvisible\t.*\tforeground$' "back to the English menu"
echo "1 passed, 0 failed"
