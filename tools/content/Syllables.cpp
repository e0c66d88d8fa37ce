/*
 * Reads a file of pinyin syllables separated by whitespace, several to a line if wanted, and pairs
 * each with its tone-number form. Each word must be in NFC form and use only the listed lowercase
 * letters. PinyinToneNumbers must turn it into letters followed by at most one tone digit, and it
 * must not appear twice in the file. Each entry keeps its line, the word as written and the
 * numbered form.
 */
#include "Syllables.h"

#include "ContentError.h"
#include "Pinyin.h"
#include "SourceLines.h"

#include <QHash>
#include <QRegularExpression>

std::vector<Syllable> ReadSyllableList(const QString &fileName)
{
    static const QRegularExpression letters(QStringLiteral("^[a-zāáǎàēéěèīíǐìōóǒòūúǔùüǖǘǚǜ]+$"));
    static const QRegularExpression oneSyllable(QStringLiteral("^[a-zü]+[1-4]?$"));
    std::vector<Syllable> syllables;
    QHash<QString, int> seen;
    for (const SourceLine &line : ReadSourceLines(fileName)) {
        const QString where = QStringLiteral("%1:%2").arg(fileName).arg(line.number);
        for (const QString &word : line.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            // Checked first: a decomposed ǜ (ü plus a combining mark) would fail the letters
            // class, which lists only precomposed characters, and give a less helpful message.
            if (word != word.normalized(QString::NormalizationForm_C))
                throw ContentError(QStringLiteral("%1: \"%2\" has a separate tone mark: write each marked vowel as one "
                                                  "character (ǜ, not ü and a mark)").arg(where, word));
            QString numbered;
            try {
                // A word with capitals, digits or other letters gets an empty form, which fails
                // the check below without calling PinyinToneNumbers.
                numbered = letters.match(word).hasMatch() ? PinyinToneNumbers(word) : QString();
            } catch (const ContentError &error) {
                throw ContentError(QStringLiteral("%1: %2").arg(where, error.message()));
            }
            // Accepts a–z or ü letters with an optional single digit 1–4 at the end.
            if (!oneSyllable.match(numbered).hasMatch())
                throw ContentError(QStringLiteral("%1: \"%2\" is not one pinyin syllable in small letters with at most one "
                                                  "tone mark").arg(where, word));
            // Compared as written, so "ma" and "mā" are different entries; the message gives both
            // line numbers.
            if (seen.contains(word))
                throw ContentError(QStringLiteral("%1: \"%2\" is listed twice (first on line %3)").arg(where, word).arg(seen[word]));
            seen.insert(word, line.number);
            syllables.push_back({line.number, word, numbered});
        }
    }
    return syllables;
}
