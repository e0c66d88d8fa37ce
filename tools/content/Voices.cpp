/*
 * Turns lists of (name, text) into voice files in a folder. Every name and text is checked first.
 * The language's speaker then renders the whole list into numbered WAVs in a temporary folder in
 * one pass. finishVoice levels and trims each WAV with sox, piping into lame for MP3, and writes a
 * hidden partial file that is renamed over the target. SpeakChanged sits in front of SpeakAll: it
 * records in folder/.spoken.txt the speaker and text each name was last spoken with, and passes on
 * only the entries that differ or whose file is gone.
 */
#include "Voices.h"

#include "ContentError.h"
#include "Pinyin.h"
#include "SpeechEngines.h"

#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <filesystem>

void CheckVoiceName(const QString &name)
{
    // A leading dot is refused because hidden names are where the partial files and the
    // .spoken.txt record live beside the voices.
    if (!DataFolder::isPlainName(name) || name.startsWith(u'.') || name != name.trimmed())
        throw ContentError(QStringLiteral("\"%1\" is not a plain file name").arg(name));
    // Most file systems take 255 bytes; the partial file adds a little.
    if (name.toUtf8().size() > 200)
        throw ContentError(QStringLiteral("\"%1\" is too long for a file name (at most 200 bytes, 66 characters)").arg(name));
    // Example: "ré" typed as "e" followed by a combining acute accent is not equal to its NFC
    // form, a single precomposed character, so it is refused.
    if (name != name.normalized(QString::NormalizationForm_C))
        throw ContentError(QStringLiteral("\"%1\" has decomposed letters: write each with its tone mark as one character").arg(name));
}

namespace {

QString extensionOf(VoiceFormat format)
{
    return format == VoiceFormat::Wav ? QStringLiteral(".wav") : QStringLiteral(".mp3");
}

// Runs over the whole list before any tool starts, so one bad entry stops the list with nothing
// spoken. A blank text is refused in every language; only "cmn" texts must also be pinyin with
// tone numbers.
void checkTexts(const QString &language, const std::vector<std::pair<QString, QString>> &texts)
{
    for (const auto &[name, text] : texts) {
        CheckVoiceName(name);
        if (text.trimmed().isEmpty())
            throw ContentError(QStringLiteral("\"%1\" has nothing to say").arg(name));
        if (language == u"cmn" && !IsNumberedPinyin(text))
            throw ContentError(QStringLiteral("\"%1\": \"%2\" is not pinyin with tone numbers").arg(name, text));
    }
}

// The engine's WAV into the pack's file. Engines differ in level (and
// espeak-ng's Mandarin voice can clip), and Festival leaves a fifth of a
// second of silence at each end: every voice is brought to the same peak,
// 3 dB below full scale, and starts and stops with its sound, so that a
// tap is answered at once and voices in a row follow on.
void finishVoice(const SpokenText &spoken, const QString &folder, VoiceFormat format)
{
    const bool mp3 = format == VoiceFormat::Mp3;
    // Written aside and renamed: two catalogues may name the same English
    // word, and their steps may run at the same time.
    const QString target = folder + u'/' + spoken.name + extensionOf(format);
    // The dot hides the partial file, and the process id keeps two runs writing the same voice
    // from sharing one.
    const QString partial = folder + QStringLiteral("/.") + spoken.name + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    QProcess leveller, encoder;
    // For MP3, sox writes WAV to its standard output ("-") and lame reads that pipe. For WAV, sox
    // writes the partial file itself.
    if (mp3)
        leveller.setStandardOutputProcess(&encoder);
    const QString quiet = QStringLiteral("-50d");
    // In order: "gain -n -3" scales the peak to -3 dBFS; "silence 1 0.005 -50d" drops the start up
    // to the first 5 ms above -50 dB; "reverse", the same trim and "reverse" again drop the quiet
    // tail; "pad" adds 0.01 s before and 0.08 s after.
    leveller.start(QStringLiteral("sox"), {QStringLiteral("-V1"), spoken.wav, QStringLiteral("-t"), QStringLiteral("wav"),
                                           mp3 ? QStringLiteral("-") : partial, QStringLiteral("gain"), QStringLiteral("-n"),
                                           QStringLiteral("-3"), QStringLiteral("silence"), QStringLiteral("1"),
                                           QStringLiteral("0.005"), quiet, QStringLiteral("reverse"), QStringLiteral("silence"),
                                           QStringLiteral("1"), QStringLiteral("0.005"), quiet, QStringLiteral("reverse"),
                                           QStringLiteral("pad"), QStringLiteral("0.01"), QStringLiteral("0.08")});
    if (mp3)
        encoder.start(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-V"), QStringLiteral("6"),
                                               QStringLiteral("-"), partial});
    QList<QProcess *> steps = {&leveller};
    if (mp3)
        steps << &encoder;
    QProcess *failed = nullptr;
    // Every step is waited for, up to 60 s each, even after one has failed, and the first failure
    // in pipe order is the one reported. When the tool wrote nothing to stderr, as when it could
    // not start, its errorString is used.
    for (QProcess *step : steps) {
        const bool ok = step->waitForFinished(60000) && step->exitStatus() == QProcess::NormalExit && step->exitCode() == 0;
        if (!ok && !failed)
            failed = step;
    }
    if (failed) {
        const QString said = QString::fromLocal8Bit(failed->readAllStandardError()).trimmed();
        QFile::remove(partial);
        throw ContentError(QStringLiteral("\"%1\": %2 failed: %3")
                               .arg(spoken.name, failed->program(), said.isEmpty() ? failed->errorString() : said));
    }
    std::error_code error;
    // The finished file replaces any older voice by rename, so the target is never written in
    // place.
    std::filesystem::rename(partial.toStdString(), target.toStdString(), error);
    if (error)
        throw ContentError(QStringLiteral("cannot write %1: %2").arg(target, QString::fromStdString(error.message())));
}

} // namespace

void SpeakAll(const Speakers &speakers, const QString &language, const std::vector<std::pair<QString, QString>> &texts,
              const QString &folder, VoiceFormat format)
{
    checkTexts(language, texts);
    // An empty list returns here, after the checks, without choosing a speaker, making the folder
    // or starting an engine.
    if (texts.empty())
        return;
    const Speaker &speaker = speakers.choose(language);
    QDir().mkpath(folder);
    QTemporaryDir raw;
    if (!raw.isValid())
        throw ContentError(QStringLiteral("cannot make a temporary folder: %1").arg(raw.errorString()));
    std::vector<SpokenText> spoken;
    spoken.reserve(texts.size());
    // Each raw file is named by its index read before the push ("0.wav", "1.wav", ...), so the
    // engine never sees the voice names.
    for (const auto &[name, text] : texts)
        spoken.push_back({name, text, raw.filePath(QString::number(spoken.size()) + QStringLiteral(".wav"))});
    SpeakToWav(speaker, spoken);
    for (const SpokenText &voice : spoken)
        finishVoice(voice, folder, format);
}

void SpeakChanged(const Speakers &speakers, const QString &language, const std::vector<std::pair<QString, QString>> &texts, const QString &folder,
                  VoiceFormat format)
{
    // Each record line is "name<TAB>speaker description and text". section(…, 1) takes everything
    // after the first tab, so only the name must be free of tabs. A record that is missing or
    // unreadable counts as empty.
    const QString recordFile = folder + QStringLiteral("/.spoken.txt");
    QHash<QString, QString> spoken;
    QFile record(recordFile);
    if (record.open(QIODevice::ReadOnly)) {
        for (const QString &line : QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts))
            spoken.insert(line.section(u'\t', 0, 0), line.section(u'\t', 1));
        record.close();
    }
    QDir().mkpath(folder);
    auto save = [&] {
        QSaveFile out(recordFile);
        if (!out.open(QIODevice::WriteOnly))
            return;
        for (auto it = spoken.cbegin(); it != spoken.cend(); ++it)
            out.write((it.key() + u'\t' + it.value() + u'\n').toUtf8());
        out.commit();
    };
    // The speaker's description is part of every recorded entry, so changing who speaks a language
    // makes every entry differ and the whole folder is spoken again.
    const QString speaker = speakers.choose(language).describe();
    try {
        // Those to speak again go in one list: one engine process for all.
        std::vector<std::pair<QString, QString>> changed;
        for (const auto &[name, text] : texts) {
            const QString said = speaker + u' ' + text;
            if (spoken.value(name) == said && QFile::exists(folder + u'/' + name + extensionOf(format)))
                continue;
            // The entry is dropped before speaking. If SpeakAll throws, the saved record no longer
            // claims it, and the next run speaks it again, including voices that did finish in the
            // failed run.
            spoken.remove(name);
            changed.emplace_back(name, text);
        }
        SpeakAll(speakers, language, changed, folder, format);
        for (const auto &[name, text] : changed)
            spoken.insert(name, speaker + u' ' + text);
    } catch (...) {
        save();
        throw;
    }
    save();
}
