/*
 * Converts pinyin between tone marks and tone numbers, checks that text is numbered pinyin, and
 * splits numbered pinyin into syllables. The ToneRows table drives both directions.
 * PinyinToneNumbers turns it into a lookup from a marked vowel to its plain vowel and tone.
 * PinyinToneMarks uses markPosition to pick the vowel and marked to look up its marked form.
 * NumberedPinyin accepts either form: it tests the text as numbered pinyin, converts it if needed,
 * then tests it again.
 */
#include "Pinyin.h"

#include "ContentError.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Each vowel with its four tone marks.
const QString ToneRows[] = {QStringLiteral("aāáǎà"), QStringLiteral("eēéěè"), QStringLiteral("iīíǐì"),
                            QStringLiteral("oōóǒò"), QStringLiteral("uūúǔù"), QStringLiteral("üǖǘǚǜ")};

// Returns the row entry at index tone, so tone must be 1 to 4 (the only caller checks this); a
// character that starts no row comes back unmarked. Example: marked('o', 3) gives ǒ.
QChar marked(QChar vowel, int tone)
{
    for (const QString &row : ToneRows)
        if (row[0] == vowel)
            return row[tone];
    return vowel;
}

// The vowel that carries the mark: a or e when there is one, the o of
// "ou", otherwise the last vowel.
qsizetype markPosition(const QString &syllable)
{
    // The list is searched in order, so a wins over e: "hao" marks the a, and "xue" has no a and
    // marks the e at index 2.
    for (QChar first : {QChar(u'a'), QChar(u'e')})
        if (const qsizetype at = syllable.indexOf(first); at >= 0)
            return at;
    if (const qsizetype at = syllable.indexOf(QStringLiteral("ou")); at >= 0)
        return at;
    // Searching from the end picks the second vowel of a pair: "gui" marks the i and "liu" marks
    // the u. A syllable with none of these vowels gives -1, and the caller leaves it unmarked.
    for (qsizetype i = syllable.size() - 1; i >= 0; --i)
        if (QStringLiteral("iouü").contains(syllable[i]))
            return i;
    return -1;
}

}  // namespace

QString PinyinToneNumbers(const QString &marked)
{
    // Built once from ToneRows: each marked vowel maps to its plain vowel and its tone number.
    static const QHash<QChar, std::pair<QChar, int>> marks = [] {
        QHash<QChar, std::pair<QChar, int>> table;
        for (const QString &row : ToneRows)
            for (int tone = 1; tone <= 4; ++tone)
                table.insert(row[tone], {row[0], tone});
        return table;
    }();
    QStringList syllables;
    // NFC joins a vowel and a combining mark into the single character the table holds.
    // Apostrophes split words too, so "xī'ān" becomes two syllables.
    for (const QString &word : marked.normalized(QString::NormalizationForm_C).toLower()
                                   .split(QRegularExpression(QStringLiteral("[\\s']+")), Qt::SkipEmptyParts)) {
        QString plain;
        int tone = 0;
        for (QChar c : word) {
            const auto found = marks.constFind(c);
            if (found == marks.constEnd()) {
                plain += c;
                continue;
            }
            if (tone != 0)
                throw ContentError(QStringLiteral("\"%1\" in \"%2\" has two tone marks: put a space between its syllables")
                                       .arg(word, marked));
            plain += found->first;
            tone = found->second;
        }
        // Punctuation stays after the tone number.
        qsizetype end = plain.size();
        // Example: "hǎo," becomes "hao" with tone 3; end stops before the comma, giving "hao3,".
        while (end > 0 && QStringLiteral(",.!?").contains(plain[end - 1]))
            --end;
        syllables << plain.left(end) + (tone ? QString::number(tone) : QString()) + plain.mid(end);
    }
    return syllables.join(u' ');
}

QString PinyinToneMarks(const QString &numbered)
{
    static const QRegularExpression syllable(QStringLiteral("([a-zü]+)([1-5]?)"));
    QString text = numbered;
    // Every v in the text becomes ü before matching, so "lv4" is marked like "lü4".
    text.replace(u'v', u'ü');
    QString result;
    qsizetype last = 0;
    for (auto it = syllable.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result += text.mid(last, m.capturedStart() - last);
        QString letters = m.captured(1);
        const int tone = m.captured(2).toInt();
        // Tone 5 and a missing digit (toInt of an empty capture gives 0) both leave the letters
        // unmarked.
        if (tone >= 1 && tone <= 4)
            if (const qsizetype at = markPosition(letters); at >= 0)
                letters[at] = marked(letters[at], tone);
        result += letters;
        last = m.capturedEnd();
    }
    return result + text.mid(last);
}

bool IsNumberedPinyin(const QString &text)
{
    // Anchored at both ends, so capital letters, marked vowels or digits other than 1-5 anywhere
    // make the whole text fail.
    static const QRegularExpression form(QStringLiteral("^\\s*([a-zü]+[1-5]?[\\s,.!?]*)+$"));
    return form.match(text).hasMatch();
}

QString NumberedPinyin(const QString &text)
{
    QString numbered = text.trimmed();
    // Example: "píng guǒ" fails the test, becomes "ping2 guo3" and passes the second test.
    if (!IsNumberedPinyin(numbered))
        numbered = PinyinToneNumbers(numbered);
    if (!IsNumberedPinyin(numbered))
        throw ContentError(QStringLiteral("\"%1\" is not pinyin (tone marks or numbers; , . ! ? between words)").arg(text));
    return numbered;
}

QStringList PinyinSyllables(const QString &numbered)
{
    QStringList syllables;
    // Splitting on punctuation as well as spaces drops it, so the count matches the number of
    // spoken syllables.
    for (QString word : numbered.split(QRegularExpression(QStringLiteral("[\\s,.!?]+")), Qt::SkipEmptyParts)) {
        word.replace(u'v', u'ü');
        if (word.endsWith(u'5'))
            word.chop(1);
        syllables << word;
    }
    return syllables;
}
