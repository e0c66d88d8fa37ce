/*
 * Builds a word-completion question by blanking one letter position of the word and placing the
 * missing letter among three random, distinct distractors in four slots.
 */
#include "english/CompletionQuestion.h"

#include "platform/Random.h"

#include <QList>

namespace {
const QString Alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
} // namespace

CompletionQuestion DrawCompletionQuestion(RandomSource &random, const QString &word)
{
    CompletionQuestion question;
    QList<int> letters;
    for (int i = 0; i < word.size(); ++i)
        if (word.at(i).isLetter())
            letters << i;
    // With no letters, choices is four empty strings and missing stays empty, so callers still get
    // four slots.
    if (letters.isEmpty()) {
        question.gapped = word;
        question.choices = QStringList(4, QString());
        return question;
    }
    // For "ice-cream", letters holds 8 indices (0 to 2 and 4 to 8, skipping the hyphen), and one
    // of them is drawn.
    const int gap = letters.at(random.draw(int(letters.size())));
    question.missing = word.at(gap);
    question.gapped = word.left(gap) + QStringLiteral("__") + word.mid(gap + 1);

    question.right = random.draw(4);
    QStringList distractors;
    // Draws until three distinct letters differ from missing; the test is case-sensitive, so an
    // upper-case missing letter excludes nothing.
    while (distractors.size() < 3) {
        const QString letter = Alphabet.at(random.draw(26));
        if (letter != question.missing && !distractors.contains(letter))
            distractors << letter;
    }
    // takeFirst fills the non-right slots with the distractors in the order they were drawn.
    for (int slot = 0; slot < 4; ++slot)
        question.choices << (slot == question.right ? question.missing : distractors.takeFirst());
    return question;
}
