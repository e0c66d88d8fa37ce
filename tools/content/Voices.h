#pragma once

#include <QString>
#include <utility>
#include <vector>

// Voices spoken by espeak-ng and encoded as MP3 by lame.

// The languages of voice lists: "cmn" (Mandarin, read from pinyin with tone
// numbers) and "en". Throws ContentError for another.
QString EspeakVoice(const QString &language);

// "píng guǒ" -> "ping2 guo3": syllables without a mark keep no number
// (the neutral tone). Throws ContentError for a syllable with two marks.
QString PinyinToneNumbers(const QString &marked);

// Whether text is pinyin that espeak-ng's Mandarin voice reads: syllables of
// small letters with tone numbers 1-5 (or none), with spaces and , . ! ?
bool IsNumberedPinyin(const QString &text);

// Speaks each (name, text) into folder/<name>.mp3, one after another.
// Throws ContentError when a tool is missing or fails, naming the entry.
void SpeakAll(const QString &language, const std::vector<std::pair<QString, QString>> &texts, const QString &folder);
