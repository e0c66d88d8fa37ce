#pragma once

#include <QString>
#include <QStringList>

// Pinyin in its two written forms: tone marks for reading ("píng guǒ") and
// tone numbers for espeak-ng's Mandarin voice ("ping2 guo3").

// "píng guǒ" -> "ping2 guo3": syllables without a mark keep no number
// (the neutral tone). Throws ContentError for a syllable with two marks.
QString PinyinToneNumbers(const QString &marked);

// "ping2 guo3" -> "píng guǒ"; "lv4" and "lü4" -> "lǜ"; 5 or no number is
// the neutral tone, unmarked.
QString PinyinToneMarks(const QString &numbered);

// Whether text is pinyin that espeak-ng's Mandarin voice reads: syllables of
// small letters with tone numbers 1-5 (or none), with spaces and , . ! ?
bool IsNumberedPinyin(const QString &text);

// Pinyin in either form as tone numbers: numbered text as it is, marked
// text converted. Throws ContentError for text that is neither.
QString NumberedPinyin(const QString &text);

// The syllables of numbered pinyin without punctuation, "v" written "ü"
// and the neutral tone without a number: "ni3 hao3, ma5?" -> ni3 hao3 ma.
QStringList PinyinSyllables(const QString &numbered);
