/*
 * Parses the speaker table into Speaker records and picks, for each language, the first speaker
 * that is installed. read loads the file and hands the text to parse, which keeps the table's
 * order, because choose relies on that order for fallbacks. The installed test is stored with the
 * table, so a caller can pass its own. choose remembers a successful pick as an index in m_chosen,
 * so each language is tested only until one speaker passes. IsInstalled may start Festival itself
 * when a voice is not in its usual folder.
 */
#include "Speakers.h"

#include "ContentError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>

QString Speaker::program() const
{
    // Any engine other than Festival maps to espeak-ng.
    return engine == SpeechEngine::Festival ? QStringLiteral("festival") : QStringLiteral("espeak-ng");
}

QString Speaker::describe() const
{
    // Program, then voice, then each option, space-separated: for example "espeak-ng en+f3 -s
    // 135".
    QStringList parts{program(), voice};
    parts << options;
    return parts.join(u' ');
}

namespace {

Speaker parseLine(const QString &line, const QString &where)
{
    // Doubled tabs make no empty fields; a line needs 3 or 4 fields.
    const QStringList fields = line.split(u'\t', Qt::SkipEmptyParts);
    if (fields.size() < 3 || fields.size() > 4)
        throw ContentError(QStringLiteral("%1: expected LANGUAGE<TAB>ENGINE<TAB>VOICE[<TAB>OPTIONS], got \"%2\"").arg(where, line));
    Speaker speaker;
    speaker.language = fields[0].trimmed();
    // Lowercase ASCII letters only: "cmn" passes, "EN" or "zh-CN" fail.
    if (!QRegularExpression(QStringLiteral("^[a-z]+$")).match(speaker.language).hasMatch())
        throw ContentError(QStringLiteral("%1: \"%2\" is not a language (cmn, en)").arg(where, speaker.language));
    const QString engine = fields[1].trimmed();
    speaker.voice = fields[2].trimmed();
    // Options split at spaces, so "-s 135" becomes two separate arguments for espeak-ng.
    if (fields.size() == 4)
        speaker.options = fields[3].split(u' ', Qt::SkipEmptyParts);
    if (engine == u"festival") {
        speaker.engine = SpeechEngine::Festival;
        // The name becomes a command in Festival's own language: letters,
        // digits and underscores only.
        if (!QRegularExpression(QStringLiteral("^[A-Za-z0-9_]+$")).match(speaker.voice).hasMatch())
            throw ContentError(QStringLiteral("%1: \"%2\" is not the name of a Festival voice (cmu_us_slt_arctic_hts)").arg(where, speaker.voice));
        if (!speaker.options.isEmpty())
            throw ContentError(QStringLiteral("%1: Festival takes no options").arg(where));
    } else if (engine == u"espeak-ng") {
        speaker.engine = SpeechEngine::Espeak;
        if (!QRegularExpression(QStringLiteral("^[A-Za-z0-9_+-]+$")).match(speaker.voice).hasMatch())
            throw ContentError(QStringLiteral("%1: \"%2\" is not the name of an espeak-ng voice (en+f3)").arg(where, speaker.voice));
        // SpeechEngines passes -w and the text itself, so options that set output or input are
        // refused; "-f" and the others match as prefixes.
        for (const QString &option : speaker.options)
            if (option == u"-w" || option.startsWith(u"--stdout") || option.startsWith(u"-f") || option.startsWith(u"--stdin"))
                throw ContentError(QStringLiteral("%1: the option %2 is the content tool's to give").arg(where, option));
    } else {
        throw ContentError(QStringLiteral("%1: \"%2\" is not a speech engine (festival or espeak-ng)").arg(where, engine));
    }
    return speaker;
}

} // namespace

Speakers Speakers::read(const QString &file, InstalledTest installed)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("cannot read the speakers %1: %2").arg(file, in.errorString()));
    return parse(QString::fromUtf8(in.readAll()), file, std::move(installed));
}

Speakers Speakers::parse(const QString &text, const QString &file, InstalledTest installed)
{
    Speakers speakers;
    speakers.m_installed = std::move(installed);
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Everything from the first '#' is dropped, even mid-line, so no field can contain '#';
        // numbers count blank and comment lines.
        const QString line = lines[i].section(u'#', 0, 0);
        if (line.trimmed().isEmpty())
            continue;
        speakers.m_speakers.push_back(parseLine(line, QStringLiteral("%1:%2").arg(file).arg(i + 1)));
    }
    return speakers;
}

const Speaker &Speakers::choose(const QString &language) const
{
    // The index stays valid because m_speakers is only filled in parse.
    if (const auto known = m_chosen.constFind(language); known != m_chosen.cend())
        return m_speakers[*known];
    QStringList tried;
    for (qsizetype i = 0; i < qsizetype(m_speakers.size()); ++i) {
        const Speaker &speaker = m_speakers[i];
        if (speaker.language != language)
            continue;
        // Speakers are tested in table order. If the table lists a Festival voice before
        // "espeak-ng en+f3" and the Festival voice fails, stderr names it and says en is spoken by
        // espeak-ng en+f3.
        if (m_installed(speaker)) {
            if (!tried.isEmpty())
                QTextStream(stderr) << "lumikid-content: " << tried.join(QStringLiteral(", ")) << " not installed; "
                                    << language << " is spoken by " << speaker.describe() << "\n";
            m_chosen.insert(language, i);
            return speaker;
        }
        tried << speaker.describe();
    }
    // Separates "no line for the language" from "none installed". Failures are not cached, so a
    // later call tests the speakers again.
    if (tried.isEmpty())
        throw ContentError(QStringLiteral("no speaker for the language \"%1\"").arg(language));
    throw ContentError(QStringLiteral("no speaker of \"%1\" is installed (%2)").arg(language, tried.join(QStringLiteral(", "))));
}

namespace {

// Debian's Festival keeps its voices in voices/<language>/<name> of its
// library folder.
bool festivalVoiceInItsPlace(const QString &voice)
{
    const QDir voices(QStringLiteral("/usr/share/festival/voices"));
    for (const QString &language : voices.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo(voices.filePath(language + u'/' + voice)).isDir())
            return true;
    return false;
}

} // namespace

bool Speakers::IsInstalled(const Speaker &speaker)
{
    // The engine's program must be found on PATH.
    if (QStandardPaths::findExecutable(speaker.program()).isEmpty())
        return false;
    // espeak-ng counts as installed once its program is found; Festival needs its voice folder or
    // the check below.
    if (speaker.engine != SpeechEngine::Festival || festivalVoiceInItsPlace(speaker.voice))
        return true;
    // Festival may be there without the voice, or keep it elsewhere: asking
    // it to select the voice takes a second or two, each step that speaks.
    QProcess festival;
    // The voice name is limited by parseLine to letters, digits and underscores, so "(voice_NAME)"
    // is one Scheme call. An exit code of 0 within two minutes counts as installed.
    festival.start(speaker.program(), {QStringLiteral("--batch"), QStringLiteral("(voice_%1)").arg(speaker.voice)});
    return festival.waitForFinished(120000) && festival.exitStatus() == QProcess::NormalExit && festival.exitCode() == 0;
}
