#pragma once

#include <QChar>
#include <array>

class RandomSource;

// One question of the letter listening game: four different capital
// letters in four slots, one of them the letter that is spoken.
struct LetterQuestion {
    std::array<QChar, 4> letters;
    int targetSlot = 0;

    QChar target() const { return letters[targetSlot]; }
};

// Draws the spoken letter, a second one (redrawn once, away from the first,
// when it came out the same), a third and fourth until each differs from
// those before it, then the slot of the spoken letter; the other three fill
// the other slots in order.
LetterQuestion DrawLetterQuestion(RandomSource &random);
