#pragma once

#include <QStringList>
#include <array>

class RandomSource;

// The four answers of a happy-practice question: the right entry t and
// three others of the catalogue, by their index, in the order of the
// answer slots a to d; the right one is in slot `right`.
struct PracticeChoices {
    int right = 0;
    std::array<int, 4> entries{};
};

// Whether the answers can give four different choices: at least four
// different texts.
bool CanOfferFourChoices(const QStringList &answers);

// Draws the choices for the right entry t among answers (the texts the
// child chooses from, one per entry). Another entry is redrawn while it
// clashes with one drawn before it: from above the clashing entry when that
// lies in the lower half (by its index), else from the lower half. Entries
// of the same text clash too, so the four choices always read differently.
// Needs CanOfferFourChoices(answers).
PracticeChoices DrawPracticeChoices(RandomSource &random, int t, const QStringList &answers);
