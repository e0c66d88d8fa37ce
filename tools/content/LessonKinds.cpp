#include "LessonKinds.h"

const std::vector<LessonKind> &LessonKinds()
{
    using T = FieldType;
    static const std::vector<LessonKind> kinds = {
        // Stories, idioms, knowledge: pages of text with a picture each,
        // read page by page.
        {QStringLiteral("Narrated"),
         {{QStringLiteral("title"), T::Spoken, true}, {QStringLiteral("emoji"), T::Emoji}, {QStringLiteral("picture"), T::Picture}},
         QStringLiteral("page"), QStringLiteral("pages"),
         {{QStringLiteral("emoji"), T::Emoji}, {QStringLiteral("picture"), T::Picture}}, 1, 40},
        // Poems and tongue twisters: lines revealed and read one by one.
        {QStringLiteral("Poem"),
         {{QStringLiteral("title"), T::Spoken, true}, {QStringLiteral("author"), T::Spoken},
          {QStringLiteral("emoji"), T::Emoji}, {QStringLiteral("picture"), T::Picture}},
         QStringLiteral("line"), QStringLiteral("lines"), {}, 1, 40},
        // Songs: the lines highlighted in time with the tune ("at" seconds),
        // or, without a tune, read one after another.
        {QStringLiteral("Song"),
         {{QStringLiteral("title"), T::Spoken, true}, {QStringLiteral("emoji"), T::Emoji}, {QStringLiteral("sound"), T::Sound}},
         QStringLiteral("line"), QStringLiteral("lines"), {{QStringLiteral("at"), T::Seconds}}, 1, 60},
        // Handcraft: numbered steps with a picture each.
        {QStringLiteral("Steps"),
         {{QStringLiteral("title"), T::Spoken, true}, {QStringLiteral("emoji"), T::Emoji}},
         QStringLiteral("step"), QStringLiteral("steps"),
         {{QStringLiteral("emoji"), T::Emoji}, {QStringLiteral("picture"), T::Picture}}, 1, 20},
        // Questions with three or four answers to tap.
        {QStringLiteral("Quiz"),
         {{QStringLiteral("title"), T::Spoken, true}, {QStringLiteral("emoji"), T::Emoji}},
         QStringLiteral("question"), QStringLiteral("questions"),
         {{QStringLiteral("emoji"), T::Emoji}, {QStringLiteral("picture"), T::Picture},
          {QStringLiteral("right"), T::Answer}, {QStringLiteral("wrong"), T::Answer}}, 1, 30},
        // A text recited line by line, pinyin over each character, page
        // after page: the Three-Character text, a window's own movie.
        {QStringLiteral("Recital"),
         {{QStringLiteral("title"), T::Spoken, true}, {QStringLiteral("emoji"), T::Emoji}},
         QStringLiteral("line"), QStringLiteral("lines"), {}, 1, 120},
        // A sound of pinyin: the sound big on a card, how it is read, its
        // four tones, a word with a picture, and rows of syllables to tap.
        {QStringLiteral("Pinyin"),
         {{QStringLiteral("title"), T::Spoken, true}, {QStringLiteral("sound"), T::Text, true},
          {QStringLiteral("reads"), T::Syllable, true}, {QStringLiteral("tones"), T::Syllables},
          {QStringLiteral("word"), T::Spoken, true}, {QStringLiteral("emoji"), T::Emoji, true}},
         QStringLiteral("row"), QStringLiteral("rows"), {}, 0, 3, T::Syllables},
        // A group of English sounds in phonetic symbols, each with words
        // that have it.
        {QStringLiteral("Phonetic"),
         {{QStringLiteral("title"), T::Spoken, true}},
         QStringLiteral("symbol"), QStringLiteral("symbols"), {{QStringLiteral("example"), T::Example}}, 1, 6,
         T::Phoneme},
    };
    return kinds;
}

const LessonKind *FindLessonKind(const QString &name)
{
    for (const LessonKind &kind : LessonKinds())
        if (kind.name == name)
            return &kind;
    return nullptr;
}
