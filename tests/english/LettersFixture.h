#pragma once

#include "windows/Windows.h"
#include "english/LettersPracticeChooser.h"

#include "ProgramFixture.h"

#include <QCoreApplication>
#include <QPushButton>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// The letters corner reached as a child reaches it: the English menu, the
// letters menu, its practice button, then a button of the chooser.
struct LettersFixture : ProgramFixture {
    LettersFixture() { t.sound.setRecordingOpens(true); }

    AppWindow *lettersMenu() const { return t.windows.findShown(QStringLiteral("Tfrmkxxzm")); }

    LettersPracticeChooser *openChooser()
    {
        AppWindow *letters = openFrom(QStringLiteral("Tfrmyygj"), QStringLiteral("btnkxxzm"));
        background(letters)->send(QStringLiteral("btnexcise"));
        t.clock.advance(20);
        return qobject_cast<LettersPracticeChooser *>(t.windows.foreground());
    }

    template <typename Exercise>
    Exercise *openExercise(QPushButton *LettersPracticeChooser::*button)
    {
        LettersPracticeChooser *chooser = openChooser();
        if (!chooser)
            return nullptr;
        (chooser->*button)->click();
        t.clock.advance(20);
        return qobject_cast<Exercise *>(t.windows.foreground());
    }

    // The sound files opened since last asked, by their short names in
    // lower case (a file that is not there keeps the case it was asked in).
    QStringList sounds()
    {
        QStringList names;
        for (const SoundEngine::Opened &opened : t.sound.takeOpened())
            names << t.data.shortName(opened.path).toLower();
        return names;
    }
};
