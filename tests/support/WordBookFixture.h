#pragma once

#include "windows/AppState.h"
#include "windows/AppWindow.h"
#include "media/SoundEngine.h"

#include "ProgramFixture.h"

#include <QRegularExpression>
#include <QStringList>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// One word of a test book: word, meaning, sentence, translation, snd_juzi.
struct TestWord {
    const char *english;
    const char *chinese;
    const char *sentence;
    const char *translation;
    const char *clip;
};

// Five words: one with a space, one with a hyphen, one without a readable
// sentence clip.
inline const TestWord FiveWords[] = {
    {"cat", "猫", "The cat says meow.", "小猫喵喵叫。", "0:00,0:02.5"},
    {"ice cream", "冰淇淋", "I like ice cream.", "我喜欢冰淇淋。", "0:02.5,0:05"},
    {"T-shirt", "T恤", "My T-shirt is red.", "我的T恤是红色的。", "0:05,0:07"},
    {"dog", "狗", "The dog runs.", "小狗在跑。", "soon"},
    {"apple", "苹果", "I like apples.", "我喜欢苹果。", "1:05,0:00"},
};

// The program on test services with word book 1 of the five words, every
// sound file the windows ask for on record, and the music on.
struct WordBookFixture {
    ProgramFixture p;

    WordBookFixture()
    {
        writeBook(1, std::size(FiveWords));
        p.t.sound.setRecordingOpens(true);
        p.t.state.MusicOn = 1;
        p.t.state.MovieAppPath = QStringLiteral("C|/Lumikid/");
    }

    // Book n with the first `count` words of FiveWords.
    void writeBook(int number, std::size_t count)
    {
        QList<CatalogueRow> rows;
        for (std::size_t i = 0; i < count; ++i) {
            const TestWord &word = FiveWords[i];
            rows.append(CatalogueRow{{"EnglishName", word.english}, {"ChineseName", word.chinese}, {"EngJuzi", word.sentence},
                         {"ChJuzi", word.translation}, {"snd_juzi", word.clip}});
        }
        p.writeCatalogue(QStringLiteral("EngLish_Word_%1").arg(number), rows);
        p.t.data.refresh();
    }

    // The sound files asked for since last time, as "Data/Sound/..." paths.
    QStringList heard()
    {
        static const QRegularExpression sounds(QStringLiteral("^data/sound/"), QRegularExpression::CaseInsensitiveOption);
        QStringList names;
        for (const SoundEngine::Opened &opened : p.t.sound.takeOpened())
            names << p.t.data.shortName(opened.path).replace(sounds, QStringLiteral("Data/Sound/"));
        return names;
    }

    template <typename Window>
    Window *open(const char *menu, const char *command)
    {
        return qobject_cast<Window *>(p.openFrom(QString::fromLatin1(menu), QString::fromLatin1(command)));
    }

    static FakeMovie *bg(AppWindow *window) { return ProgramFixture::background(window); }
    static QString var(AppWindow *window, const char *name) { return bg(window)->vars().value(QLatin1String(name)); }

    // The boxes shown since last time, as "title|text".
    QStringList boxes()
    {
        QStringList texts;
        for (const MessageBoxRecord &box : p.t.dialogs.takeShown())
            texts << box.title + u'|' + box.text;
        return texts;
    }
};
