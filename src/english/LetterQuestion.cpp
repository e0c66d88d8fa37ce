/*
 * Builds one question as four alphabet indices 0 to 25, mapped to A to Z. Index 0 is the spoken
 * letter, and the others are kept different from the ones before them.
 */
#include "english/LetterQuestion.h"

#include "platform/Random.h"

#include <algorithm>

namespace {

constexpr int AlphabetSize = 26;

QChar letterAt(int index)
{
    return QChar(u'A' + index);
}

} // namespace

LetterQuestion DrawLetterQuestion(RandomSource &random)
{
    std::array<int, 4> drawn{};
    drawn[0] = random.draw(AlphabetSize);
    drawn[1] = random.draw(AlphabetSize);
    if (drawn[1] == drawn[0])
        drawn[1] = drawn[0] <= 10 ? random.draw(drawn[0] + 1, AlphabetSize) : random.draw(0, drawn[0]);
    for (int i = 2; i < 4; ++i) {
        do {
            drawn[i] = random.draw(AlphabetSize);
        } while (std::find(drawn.begin(), drawn.begin() + i, drawn[i]) != drawn.begin() + i);
    }

    LetterQuestion question;
    question.targetSlot = random.draw(4);
    int other = 1;
    for (int slot = 0; slot < 4; ++slot)
        question.letters[slot] = letterAt(slot == question.targetSlot ? drawn[0] : drawn[other++]);
    return question;
}
