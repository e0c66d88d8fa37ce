#pragma once

#include <QString>
#include <vector>

// The kinds of lesson documents, each with its template
// (src/lessons/templates/<name>.qml) and the fields its lessons take. A new
// kind is a new row here and a new template.
enum class FieldType {
    Spoken,   // text with a "say" line: shown, and read by a voice
    Text,     // shown only
    Emoji,    // an emoji, written as it is or as code points (1F40D)
    Picture,  // a file in Data, "Data/picture/..." (png, jpg or bmp)
    Sound,    // a file in Data, "Data/Sound/..." (mp3 or wav)
    Seconds,  // a time into the lesson's sound, e.g. 12.5
    Answer,   // a choice of a question, right or wrong; may be said
    Syllable, // a tone-marked syllable, said by its voice Data/Sound/pinyin/<syllable>.mp3
    Syllables,// syllables apart by spaces, each said by its voice; "ī=yī" shows
              // one form and says another (a final alone, spelled as a syllable)
    Phoneme,  // a sound of English in phonetic symbols, said by Data/Sound/yinbiao/<symbol>.mp3
    Example,  // an English word with its picture, "tree 1F333", said by
              // Data/Sound/word/<word>.mp3; repeats within a part
};

struct FieldRule {
    QString name;
    FieldType type;
    bool required = false;
};

struct LessonKind {
    QString name;
    std::vector<FieldRule> head;  // once each, before the first part
    QString part;                 // the field that starts each part: "page"
    QString parts;                // their list in the data: "pages"
    std::vector<FieldRule> partFields;  // once each within a part (answers repeat)
    int minParts = 1;
    int maxParts = 60;
    FieldType partType = FieldType::Spoken;  // what the part's own field holds
};

const std::vector<LessonKind> &LessonKinds();
// Nullptr for a name no kind has.
const LessonKind *FindLessonKind(const QString &name);
