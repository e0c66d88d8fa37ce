#pragma once

#include <QString>
#include <vector>

// A list of pinyin syllables with tone marks, for voices named by the
// syllable itself ("rén" -> rén.mp3, spoken "ren2"). Any number of
// syllables a line, apart by spaces; "#" starts a comment line:
//
//   # a o e
//   ā á ǎ à
//   rén lǜ nǚ
struct Syllable {
    int line = 0;
    QString marked;    // as written, the file name
    QString numbered;  // what espeak-ng reads
};

// Throws ContentError naming the file and line for a word that is not one
// syllable of small letters with at most one tone mark, or is listed twice.
std::vector<Syllable> ReadSyllableList(const QString &fileName);
