#pragma once

#include <QStringList>

// The topic of each lesson of the sound windows, by list index: what the
// background movie shows beside the lesson (strtopic).
namespace SoundTopics {

// 63 pinyin lessons: simple, compound and back-nasal finals, initials, and
// the whole syllables.
const QStringList &pinyin();
// 13 phonetic-symbol lessons: six groups of vowels, seven of consonants.
const QStringList &phonetic();

} // namespace SoundTopics
