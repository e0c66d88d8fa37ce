/*
 * Turns texts into WAV files by running Festival or espeak-ng as child processes. SpeakToWav picks
 * the engine. The Festival path writes one Scheme script that selects the voice and then
 * synthesises and saves each text, and runs it in one process. espeak-ng runs once per text.
 * Success needs both a clean exit and a WAV on disk that is longer than its header, and failure
 * builds the message from stderr.
 */
#include "SpeechEngines.h"

#include "ContentError.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

namespace {

QString failure(QProcess &process)
{
    // Prefers the engine's own stderr, keeping its last 600 characters, then Qt's process error
    // (for example, program not found), then the exit code.
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (!said.isEmpty())
        return said.right(600);
    if (process.error() != QProcess::UnknownError)
        return process.errorString();
    return QStringLiteral("exit code %1").arg(process.exitCode());
}

bool finished(QProcess &process, int milliseconds)
{
    // False on timeout, crash or a non-zero exit.
    return process.waitForFinished(milliseconds) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool spoken(const SpokenText &text)
{
    // More than a WAV header.
    return QFileInfo(text.wav).size() > 44;
}

QString quoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

QString festivalScript(const Speaker &speaker, const std::vector<SpokenText> &texts)
{
    QString script = QStringLiteral("(voice_%1)\n").arg(speaker.voice);
    for (const SpokenText &text : texts) {
        QString string;
        try {
            string = quoted(FestivalString(text.text));
        } catch (const ContentError &error) {
            throw ContentError(QStringLiteral("\"%1\": %2").arg(text.name, error.message()));
        }
        // A path that FestivalString would alter, such as one with non-ASCII characters, is
        // refused rather than written somewhere else.
        if (FestivalString(text.wav) != text.wav)
            throw ContentError(QStringLiteral("Festival cannot write to %1: keep the temporary folder's path plain").arg(text.wav));
        script += QStringLiteral("(utt.save.wave (utt.synth (Utterance Text %1)) %2 'riff)\n").arg(string, quoted(text.wav));
    }
    return script;
}

void speakWithFestival(const Speaker &speaker, const std::vector<SpokenText> &texts)
{
    // The script goes beside the first WAV, which needs a non-empty list. It is ASCII by
    // construction, so toLatin1 loses nothing.
    QTemporaryFile script(QStringLiteral("%1/lumikid-festival-XXXXXX.scm").arg(QFileInfo(texts.front().wav).absolutePath()));
    if (!script.open())
        throw ContentError(QStringLiteral("cannot write Festival's script: %1").arg(script.errorString()));
    script.write(festivalScript(speaker, texts).toLatin1());
    script.close();
    QProcess festival;
    festival.start(speaker.program(), {QStringLiteral("--batch"), script.fileName()});
    // A short word takes a few hundredths of a second, a sentence a few
    // tenths: generous, but a hung engine does not hold the build for ever.
    const bool ok = finished(festival, 60000 + 20000 * int(texts.size()));
    // A Festival that is still running is killed and waited for before the QProcess goes out of
    // scope.
    if (!ok && festival.state() != QProcess::NotRunning) {
        festival.kill();
        festival.waitForFinished();
    }
    // Checked before the exit status, so the message names the first text that is missing; a run
    // that wrote every file but failed still throws below.
    for (const SpokenText &text : texts)
        if (!spoken(text))
            throw ContentError(QStringLiteral("\"%1\": festival did not speak \"%2\": %3").arg(text.name, text.text, failure(festival)));
    if (!ok)
        throw ContentError(QStringLiteral("festival failed: %1").arg(failure(festival)));
}

void speakWithEspeak(const Speaker &speaker, const std::vector<SpokenText> &texts)
{
    for (const SpokenText &text : texts) {
        QProcess espeak;
        // Arguments run -v voice, the table's options, -w wav, then the text as the last argument,
        // with no shell between.
        espeak.start(speaker.program(), QStringList{QStringLiteral("-v"), speaker.voice} + speaker.options
                                            + QStringList{QStringLiteral("-w"), text.wav, text.text});
        if (!finished(espeak, 60000) || !spoken(text))
            throw ContentError(QStringLiteral("\"%1\": espeak-ng failed: %2").arg(text.name, failure(espeak)));
    }
}

} // namespace

QString FestivalString(const QString &text)
{
    QString plain;
    // NFKD splits "é" into "e" plus a non-spacing mark, which is dropped, so "café" becomes
    // "cafe"; compatibility forms such as fullwidth letters also become ASCII.
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.unicode() < 0x80)
            plain += c;
        else if (c.category() == QChar::Mark_NonSpacing)
            continue;
        else if (c == u'\u2018' || c == u'\u2019')
            plain += u'\'';
        else if (c == u'\u201C' || c == u'\u201D')
            plain += u'"';
        else if (c == u'\u2013' || c == u'\u2014')
            plain += QStringLiteral(", ");
        else if (c.isSpace())
            plain += u' ';
        else
            throw ContentError(QStringLiteral("Festival reads plain English letters, not \"%1\"").arg(c));
    }
    // CR and LF are ASCII, so the loop keeps them, and they become spaces here.
    plain.replace(u'\n', u' ').replace(u'\r', u' ');
    return plain;
}

void SpeakToWav(const Speaker &speaker, const std::vector<SpokenText> &texts)
{
    // Returns early for an empty list, which speakWithFestival's use of front() needs.
    if (texts.empty())
        return;
    if (speaker.engine == SpeechEngine::Festival)
        speakWithFestival(speaker, texts);
    else
        speakWithEspeak(speaker, texts);
}
