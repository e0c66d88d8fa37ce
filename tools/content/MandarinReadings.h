#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The Mandarin readings of Chinese characters from Unicode's Unihan data
// (Debian's unicode-data): the fields kMandarin, kHanyuPinyin, kXHC1983 and
// kTGHZ2013 (the 2013 standard, e.g. 卓 zhuó where older sources give zhuō),
// as numbered syllables without the neutral tone's number ("ren2", "le").
class MandarinReadings {
public:
    static QString defaultFile() { return QStringLiteral("/usr/share/unicode/Unihan_Readings.txt.bz2"); }

    // Reads Unihan_Readings.txt, or its .bz2 through bzcat. Throws
    // ContentError when it cannot.
    static MandarinReadings load(const QString &file = defaultFile());
    // From text in Unihan's form, for tests.
    static MandarinReadings parse(const QString &text);

    QStringList of(char32_t character) const { return readings_.value(character); }
    // Whether some character reads so (the neutral tone of any syllable too).
    bool isSyllable(const QString &numbered) const;
    qsizetype size() const { return readings_.size(); }

private:
    QHash<char32_t, QStringList> readings_;
    QSet<QString> syllables_;
};
