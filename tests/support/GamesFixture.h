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

// The program on test services, with every sound file the windows ask for
// on record, and the music on.
struct GamesFixture {
    ProgramFixture p;

    GamesFixture()
    {
        p.t.sound.setRecordingOpens(true);
        p.t.state.MusicOn = 1;
        p.t.state.MovieAppPath = QStringLiteral("C|/Lumikid/");
    }

    // The sound files asked for since last time, as "Data/Sound/..." paths
    // (a missing file keeps the letter case it was asked in).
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

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const MessageBoxRecord &box : p.t.dialogs.shown())
            texts << box.text;
        return texts;
    }
};
