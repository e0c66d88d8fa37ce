#include "Voices.h"

#include "ContentError.h"
#include "Pinyin.h"

#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QSaveFile>
#include <QRegularExpression>

#include <filesystem>

QString EspeakVoice(const QString &language)
{
    // Female variants at a gentle pace sound friendlier to a small child.
    if (language == u"cmn")
        return QStringLiteral("cmn-latn-pinyin+f2");
    if (language == u"en")
        return QStringLiteral("en+f3");
    throw ContentError(QStringLiteral("no voice for the language \"%1\" (cmn or en)").arg(language));
}

void CheckVoiceName(const QString &name)
{
    if (!DataFolder::isPlainName(name) || name.startsWith(u'.') || name != name.trimmed())
        throw ContentError(QStringLiteral("\"%1\" is not a plain file name").arg(name));
    // Most file systems take 255 bytes; the partial file adds a little.
    if (name.toUtf8().size() > 200)
        throw ContentError(QStringLiteral("\"%1\" is too long for a file name (at most 200 bytes, 66 characters)").arg(name));
    if (name != name.normalized(QString::NormalizationForm_C))
        throw ContentError(QStringLiteral("\"%1\" has decomposed letters: write each with its tone mark as one character").arg(name));
}

namespace {

QString extensionOf(VoiceFormat format)
{
    return format == VoiceFormat::Wav ? QStringLiteral(".wav") : QStringLiteral(".mp3");
}

} // namespace

void SpeakAll(const QString &language, const std::vector<std::pair<QString, QString>> &texts, const QString &folder,
              VoiceFormat format)
{
    const QString voice = EspeakVoice(language);
    QDir().mkpath(folder);
    for (const auto &[name, text] : texts) {
        if (language == u"cmn" && !IsNumberedPinyin(text))
            throw ContentError(QStringLiteral("\"%1\": \"%2\" is not pinyin with tone numbers").arg(name, text));
        CheckVoiceName(name);
        // espeak-ng's level varies and its Mandarin voice can clip: every
        // voice is brought to the same peak, 3 dB below full scale.
        const bool mp3 = format == VoiceFormat::Mp3;
        QProcess speaker, leveller, encoder;
        speaker.setStandardOutputProcess(&leveller);
        if (mp3)
            leveller.setStandardOutputProcess(&encoder);
        // Written aside and renamed: two catalogues may name the same English
        // word, and their steps may run at the same time.
        const QString target = folder + u'/' + name + extensionOf(format);
        const QString partial = folder + QStringLiteral("/.") + name + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
        speaker.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), voice, QStringLiteral("-s"), QStringLiteral("135"),
                                                   QStringLiteral("-p"), QStringLiteral("55"), QStringLiteral("--stdout"), text});
        leveller.start(QStringLiteral("sox"), {QStringLiteral("-V1"), QStringLiteral("-t"), QStringLiteral("wav"), QStringLiteral("-"),
                                               QStringLiteral("-t"), QStringLiteral("wav"), mp3 ? QStringLiteral("-") : partial,
                                               QStringLiteral("gain"), QStringLiteral("-n"), QStringLiteral("-3")});
        if (mp3)
            encoder.start(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-V"), QStringLiteral("6"),
                                                   QStringLiteral("-"), partial});
        QList<QProcess *> steps = {&speaker, &leveller};
        if (mp3)
            steps << &encoder;
        QProcess *failed = nullptr;
        for (QProcess *step : steps) {
            const bool ok = step->waitForFinished(60000) && step->exitStatus() == QProcess::NormalExit && step->exitCode() == 0;
            if (!ok && !failed)
                failed = step;
        }
        if (failed) {
            const QString said = QString::fromLocal8Bit(failed->readAllStandardError()).trimmed();
            QFile::remove(partial);
            throw ContentError(QStringLiteral("\"%1\": %2 failed: %3")
                                   .arg(name, failed->program(), said.isEmpty() ? failed->errorString() : said));
        }
        std::error_code error;
        std::filesystem::rename(partial.toStdString(), target.toStdString(), error);
        if (error)
            throw ContentError(QStringLiteral("cannot write %1: %2").arg(target, QString::fromStdString(error.message())));
    }
}

void SpeakChanged(const QString &language, const std::vector<std::pair<QString, QString>> &texts, const QString &folder,
                  VoiceFormat format)
{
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
    const QString voice = EspeakVoice(language);
    try {
        for (const auto &[name, text] : texts) {
            const QString said = voice + u' ' + text;
            if (spoken.value(name) == said && QFile::exists(folder + u'/' + name + extensionOf(format)))
                continue;
            spoken.remove(name);
            SpeakAll(language, {{name, text}}, folder, format);
            spoken.insert(name, said);
        }
    } catch (...) {
        save();
        throw;
    }
    save();
}
