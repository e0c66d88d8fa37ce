/*
 * Draws a four-picture question: the answer index, three other indices c, d and e below count, and
 * a slot for the answer. A draw that hits an earlier index is redrawn into the half of the range
 * away from that index. On a normal exit each pick differs from the ones before it. PicturesBySlot
 * then orders the four pictures so the answer stands at its slot.
 */
#include "lessons/PictureQuestions.h"

#include "platform/Random.h"

#include <algorithm>

namespace {

// After this many rounds, firstFree takes the lowest index that has not been taken yet.
constexpr int MaxRounds = 64;

// A draw that hit x: above x when x lies in the lower half, otherwise in
// the lower half. The ranges are whole: x + 1 to count - 1, 0 to half - 1.
int redraw(RandomSource &random, int x, int half, int count, bool below)
{
    // The choice at x == half depends on below. With count 10, half 5, x 5: when below is true the
    // redraw is draw(0, 5); when below is false it is draw(6, 10). Both ranges leave out x.
    const bool lower = below ? x < half : x <= half;
    return lower ? random.draw(x + 1, count) : random.draw(0, half);
}

int firstFree(int count, std::initializer_list<int> taken)
{
    for (int i = 0; i < count; ++i)
        if (std::find(taken.begin(), taken.end(), i) == taken.end())
            return i;
    // When every index is taken, the result is 0.
    return 0;
}

} // namespace

PictureQuestion DrawPictureQuestion(RandomSource &random, int answer, int count)
{
    PictureQuestion question;
    question.answer = answer;
    question.slot = random.draw(4);
    const int h = count / 2;
    const int b = answer;

    int c = random.draw(count);
    // A single redraw is enough here, because the new range always leaves out b.
    if (c == b)
        c = redraw(random, b, h, count, true);

    int d = random.draw(count);
    for (int round = 0;; ++round) {
        if (d == b)
            d = redraw(random, b, h, count, false);
        if (d == c)
            d = redraw(random, c, h, count, false);
        if (d != b)
            break;
        if (round == MaxRounds) {
            d = firstFree(count, {b, c});
            break;
        }
    }

    int e = random.draw(count);
    for (int round = 0;; ++round) {
        if (e == b)
            e = redraw(random, b, h, count, false);
        if (e == c)
            e = redraw(random, c, h, count, false);
        if (e == d)
            e = redraw(random, d, h, count, false);
        if (e != b && e != c)
            break;
        if (round == MaxRounds) {
            e = firstFree(count, {b, c, d});
            break;
        }
    }
    question.others = {c, d, e};
    return question;
}

// The answer moves to its slot. For example, slot 2 gives {d, c, b, e}. Any slot other than 1, 2
// or 3 puts the answer first.
std::array<int, 4> PicturesBySlot(const PictureQuestion &question)
{
    const int b = question.answer;
    const auto [c, d, e] = question.others;
    switch (question.slot) {
    case 1:
        return {c, b, d, e};
    case 2:
        return {d, c, b, e};
    case 3:
        return {e, c, d, b};
    default:
        return {b, c, d, e};
    }
}
