#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Who speaks the pack's voices: a table of speakers, a line each,
// LANGUAGE<TAB>ENGINE<TAB>VOICE[<TAB>OPTIONS], "#" starting a comment. The
// first speaker of a language that is installed here speaks all its voices;
// the lines after it are its fallbacks. So another voice is a change of the
// table, never of the code.

enum class SpeechEngine { Festival, Espeak };

struct Speaker {
    QString language;      // "en", "cmn"
    SpeechEngine engine;
    QString voice;         // Festival: the voice's name (its command is voice_NAME); espeak-ng: its -v voice
    QStringList options;   // more espeak-ng options ("-s 135"); Festival takes none

    QString program() const;
    // Engine, voice and options in one line: what the record of spoken
    // voices keeps, so that a change of speaker speaks them again.
    QString describe() const;
};

class Speakers {
public:
    // Whether a speaker's engine and voice are installed here.
    using InstalledTest = std::function<bool(const Speaker &)>;

    // Throws ContentError naming the file and line.
    static Speakers read(const QString &file, InstalledTest installed = IsInstalled);
    static Speakers parse(const QString &text, const QString &file, InstalledTest installed = IsInstalled);

    // The first installed speaker of the language, asked once. When it is
    // not the first listed, says on the error stream who speaks instead.
    // Throws ContentError when the table has none or none is installed.
    const Speaker &choose(const QString &language) const;

    static bool IsInstalled(const Speaker &speaker);

private:
    std::vector<Speaker> m_speakers;
    InstalledTest m_installed;
    mutable QHash<QString, qsizetype> m_chosen;
};
