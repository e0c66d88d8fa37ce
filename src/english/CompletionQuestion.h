#pragma once

#include <QString>
#include <QStringList>

class RandomSource;

// A word-completion question: the word with one letter taken out, and four
// letters to choose from.
struct CompletionQuestion {
    QString gapped;       // the word with "__" where the letter was
    QString missing;      // the letter taken out
    int right = 0;        // the slot (0 = a ... 3 = d) that holds it
    QStringList choices;  // the four letters, slots a to d

    // "a", "b", "c" or "d".
    QString rightSlotName() const { return QString(QChar(u'a' + right)); }
};

// The gap falls on one of the word's letters, each as likely (never on a
// space or a hyphen); the right letter goes to a random slot, and three
// different lower-case letters, each unlike the missing one as written (a
// missing "A" may stand beside an "a"), fill the others in slot order. A word
// without a letter gets no gap: gapped is the word itself and missing empty.
CompletionQuestion DrawCompletionQuestion(RandomSource &random, const QString &word);
