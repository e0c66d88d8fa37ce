/*
 * Builds a table of Mandarin readings per character from Unihan readings text, read directly or
 * through bzcat for a .bz2 file. parse keeps only lines of the four named fields and splits each
 * value into readings. It converts each reading to numbered pinyin and keeps the single-syllable
 * ones, once per character in first-seen order. It also gathers every kept syllable, with and
 * without its tone number, into the set that isSyllable consults.
 */
#include "MandarinReadings.h"

#include "ContentError.h"
#include "Pinyin.h"

#include <QFile>
#include <QProcess>

namespace {

QString withoutTone(const QString &numbered)
{
    // "ren2" gives "ren"; a reading with no trailing digit, as the neutral tone is written, comes
    // back unchanged.
    return numbered.back().isDigit() ? numbered.chopped(1) : numbered;
}

// The readings in a field's value: kMandarin "rén" or "xíng háng";
// kHanyuPinyin and kXHC1983 "10048.060:liǎo,le,liào 0684.060:le".
QStringList readingsIn(const QString &value)
{
    QStringList readings;
    // Takes what follows the last colon of each space-separated entry and splits it on commas.
    // "10048.060:liǎo,le,liào 0684.060:le" gives liǎo, le, liào, le, and parse drops the repeat.
    for (const QString &entry : value.split(u' ', Qt::SkipEmptyParts))
        for (const QString &reading : entry.section(u':', -1).split(u',', Qt::SkipEmptyParts))
            readings << reading;
    return readings;
}

}  // namespace

MandarinReadings MandarinReadings::load(const QString &file)
{
    QByteArray bytes;
    if (file.endsWith(QStringLiteral(".bz2"))) {
        QProcess bzcat;
        bzcat.start(QStringLiteral("bzcat"), {file});
        // bzcat must finish within 60 seconds, exit normally and return code 0; its stderr goes
        // into the message.
        if (!bzcat.waitForFinished(60000) || bzcat.exitStatus() != QProcess::NormalExit || bzcat.exitCode() != 0)
            throw ContentError(QStringLiteral("cannot read %1 with bzcat (Debian packages unicode-data and bzip2): %2")
                                   .arg(file, QString::fromLocal8Bit(bzcat.readAllStandardError()).trimmed()));
        bytes = bzcat.readAllStandardOutput();
    } else {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            throw ContentError(QStringLiteral("cannot read %1: %2").arg(file, in.errorString()));
        bytes = in.readAll();
    }
    MandarinReadings readings = parse(QString::fromUtf8(bytes));
    // A file with no lines of the four fields gives an empty table and is treated as unreadable.
    if (readings.size() == 0)
        throw ContentError(QStringLiteral("%1 holds no Mandarin readings").arg(file));
    return readings;
}

MandarinReadings MandarinReadings::parse(const QString &text)
{
    MandarinReadings result;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (!line.startsWith(u"U+"))
            continue;
        const QList<QStringView> fields = line.split(u'\t');
        if (fields.size() < 3 || !(fields[1] == u"kMandarin" || fields[1] == u"kHanyuPinyin" || fields[1] == u"kXHC1983" || fields[1] == u"kTGHZ2013"))
            continue;
        bool ok = false;
        // The hex after "U+" is the code point; a line whose code point does not parse is skipped.
        const char32_t character = fields[0].mid(2).toUInt(&ok, 16);
        if (!ok)
            continue;
        // The entry is created before any reading is checked, so size() also counts characters
        // whose readings were all skipped.
        QStringList &known = result.readings_[character];
        for (const QString &reading : readingsIn(fields[2].toString().trimmed())) {
            QString numbered;
            try {
                // Readings the converter rejects, or that are not one numbered syllable, are
                // skipped instead of failing the load.
                numbered = PinyinToneNumbers(reading);
            } catch (const ContentError &) {
                continue;
            }
            if (!IsNumberedPinyin(numbered) || numbered.contains(u' '))
                continue;
            if (!known.contains(numbered))
                known << numbered;
            result.syllables_.insert(numbered);
            result.syllables_.insert(withoutTone(numbered));
        }
    }
    return result;
}

bool MandarinReadings::isSyllable(const QString &numbered) const
{
    return syllables_.contains(numbered);
}
