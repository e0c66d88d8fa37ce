/*
 * Holds the topic strings of the pinyin and phonetic-symbol lessons as function-local static
 * lists. Each list is built on the first call and returned by reference afterwards. A topic's
 * position in its list is the lesson index the windows use.
 */
#include "phonics/SoundTopics.h"

namespace SoundTopics {

const QStringList &pinyin()
{
    // The groups add up to 6 + 14 + 4 + 23 + 16 = 63 entries.
    static const QStringList topics = {
        // simple finals
        "a", "o", "e", "i", "u", "ü",
        // compound finals
        "ai", "ei", "ui", "ao", "ou", "iu", "ie", "üe", "er", "an", "en", "in", "un", "ün",
        // back-nasal finals
        "ang", "eng", "ing", "ong",
        // initials
        "b", "p", "m", "f", "d", "t", "n", "l", "g", "k", "h", "j", "q", "x", "zh", "ch", "sh", "r", "z", "c", "s", "y", "w",
        // whole syllables
        "zhi", "chi", "shi", "ri", "zi", "ci", "si", "yi", "wu", "yu", "ye", "yue", "yuan", "yin", "yun", "ying",
    };
    return topics;
}

const QStringList &phonetic()
{
    static const QStringList topics = {
        "元音第１组", "元音第２组", "元音第３组", "元音第４组", "元音第５组", "元音第６组", "辅音第１组",
        "辅音第２组", "辅音第３组", "辅音第４组", "辅音第５组", "辅音第６组", "辅音第７组",
    };
    return topics;
}

} // namespace SoundTopics
