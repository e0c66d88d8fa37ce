#pragma once

#include <array>

class RandomSource;

// A question of the picture practice: the picture asked for, three others,
// and the slot (0 to 3, a to d) where the right one goes.
struct PictureQuestion {
    int answer = 0;
    std::array<int, 3> others{};  // c, d, e in drawing order
    int slot = 0;
};

// Draws the slot, then three other pictures among count (at least 4), all
// different from the answer and from one another. A draw that hits one
// taken is replaced by a draw above it (when it lies in the lower half) or
// in the lower half; every range is whole, so none is ever empty. The
// repeats are bounded: past the bound the first free picture is taken.
PictureQuestion DrawPictureQuestion(RandomSource &random, int answer, int count);

// The pictures of slots a, b, c and d: the answer in its slot, the others
// in their order around it (slot 2: c, d, answer, e... as the table goes).
std::array<int, 4> PicturesBySlot(const PictureQuestion &question);
