#pragma once

#include <QString>
#include <QStringList>

class MandarinReadings;

// Every syllable of pinyin that a voice reads, checked against the Unihan
// readings of the character it reads. A syllable passes when it is one of
// the character's readings, or the neutral tone of one (ba in 爸爸), or the
// tone change of 一 (yi2, yi4) and 不 (bu2) before another syllable.
struct PinyinReport {
    int syllables = 0;       // checked against their characters
    int bare = 0;            // without characters: checked to be syllables
    QStringList problems;    // "file:line: ..."
    QStringList polyphonic;  // "file:line: 行 xíng (háng xíng xìng hàng héng)", for reading by a person
};

// The characters of text that are Han, against the syllables of numbered
// pinyin, one each.
void CheckReading(const MandarinReadings &readings, const QString &characters, const QString &numbered,
                  const QString &where, PinyinReport &report);

// What a content folder speaks in Mandarin:
//   voices/*.cmn.txt         name<TAB>pinyin[<TAB>characters]; a name in
//                            characters stands for them when there is no third field
//   voices/*.syllables.txt   each a syllable that some character reads
//   catalogues/**.txt        items' ChineseName with PingYin, HanZi with PinYin
//   words/*.txt              the word books' ChineseName with PingYin
//   lessons/**.txt           each field with its "say"
PinyinReport CheckContentPinyin(const MandarinReadings &readings, const QString &contentDir);
