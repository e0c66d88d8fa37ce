#include "pictures/PictureQuestions.h"

#include "platform/Random.h"

#include <algorithm>

namespace {

constexpr int MaxRounds = 64;

// A draw that hit x: above x when x lies in the lower half, otherwise in
// the lower half. The ranges are whole: x + 1 to count - 1, 0 to half - 1.
int redraw(RandomSource &random, int x, int half, int count, bool below)
{
    const bool lower = below ? x < half : x <= half;
    return lower ? random.draw(x + 1, count) : random.draw(0, half);
}

// A picture apart from those taken: drawn, then replaced against each taken
// one in turn; again while it still meets one of them but the last, which
// the last replacement has just avoided. Past the bound, the first free one.
int drawApart(RandomSource &random, int count, std::initializer_list<int> taken)
{
    const int half = count / 2;
    const auto firstTaken = taken.begin();
    const auto lastTaken = taken.end() - 1;
    int picture = random.draw(count);
    for (int round = 0; round <= MaxRounds; ++round) {
        for (const int x : taken)
            if (picture == x)
                picture = redraw(random, x, half, count, false);
        if (std::find(firstTaken, lastTaken, picture) == lastTaken)
            return picture;
    }
    for (int i = 0; i < count; ++i)
        if (std::find(taken.begin(), taken.end(), i) == taken.end())
            return i;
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
    if (c == b)
        c = redraw(random, b, h, count, true);

    const int d = drawApart(random, count, {b, c});
    const int e = drawApart(random, count, {b, c, d});
    question.others = {c, d, e};
    return question;
}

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
