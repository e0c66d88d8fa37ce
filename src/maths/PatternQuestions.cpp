/*
 * Makes pattern questions into the shared pattern record. A picture question only sets a key and a
 * picture path. A number question draws the key slot, fills terms T1..T8 with one place holding
 * Gap and saves the answer, then draws the other three options. Range 20 rows come from the stored
 * rows; ranges 100 and 1000 come from one of four generators chosen by level and range, each
 * ending in placeGap. gap_ is set by tableRow or placeGap and read by showable, so it is valid
 * only after a row is made.
 */
#include "maths/PatternQuestions.h"

#include "windows/PatternRecord.h"
#include "platform/Random.h"
#include "maths/PatternRows.h"

#include <algorithm>
#include <functional>

namespace {

// Bounds the redraws of the wrong options and of a row that cannot be
// shown. Within the window's ranges a good draw comes in a few passes.
constexpr int PassLimit = 10'000;

QString letter(int index)
{
    return QString(QChar(u'a' + index));
}

// The largest value from drawn down to floor that meets the condition, or
// drawn when none does.
int lowered(int drawn, int floor, const std::function<bool(int)> &meets)
{
    // Example: drawn 12, floor 1 and the test first + 5 * s <= 100 with first 60 try 12, 11, 10
    // and 9, then return 8. When no value meets the test, drawn comes back unchanged.
    for (int value = drawn; value >= floor; --value)
        if (meets(value))
            return value;
    return drawn;
}

// A zigzag from the place `from` (T1 going right, step 1, or T8 going
// left, step -1): first, first + a, first + 1, first + a - 1, ...
void zigzag(std::array<int, 8> &t, int first, int a, int from, int step)
{
    t[from] = first;
    for (int i = 1; i < 8; ++i)
        t[from + step * i] = i % 2 == 1 ? first + a - (i - 1) / 2 : first + i / 2;
}

bool pairwiseDifferent(const std::array<int, 4> &values)
{
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (values[i] == values[j])
                return false;
    return true;
}

} // namespace

PatternQuestions::PatternQuestions(RandomSource &random, PatternRecord &record, QString movieAppPath)
    : random_(random), record_(record), movieAppPath_(std::move(movieAppPath))
{
}

void PatternQuestions::MakePatternQuestion(int level, int range)
{
    for (int pass = 0; pass < PassLimit; ++pass) {
        // Rows of range 20 and pictures are kept after one pass. Rows of 100 and 1000 are redrawn
        // until showable, and after PassLimit passes the last one stays.
        makeOnce(level, range);
        if ((range != 100 && range != 1000) || showable(range))
            return;
    }
}

void PatternQuestions::makeOnce(int level, int range)
{
    random_.reseed();
    if (range == 0) {
        const int n = random_.draw(20) + 1;
        // n is a picture number from 1 on, and its key letter is looked up at n - 1. Level 1 uses
        // the Easy folder; any other level uses Hard.
        record_.PatternKey = QString(QChar(PictureKeys(level)[n - 1]));
        record_.PatternPicture = QStringLiteral("%1DATA/picture/ZhaoGuilu/%2/%3.png")
                                     .arg(movieAppPath_, level == 1 ? QStringLiteral("Easy") : QStringLiteral("Hard"))
                                     .arg(n);
        // For picture questions, terms and options keep their previous values.
        return;
    }
    const int key = random_.draw(4);
    // The right answer goes into the key slot before the other options are drawn around it.
    record_.PatternKey = letter(key);
    if (range == 20) {
        tableRow(level);
        record_.PatternOptions[key] = record_.PatternAnswer;
        drawWrongOptions(key, 11, 21, 21);
    } else if (range == 100 || range == 1000) {
        auto &t = record_.PatternTerms;
        // Marked hidden first because the six-term generators leave T7 and T8 alone; the
        // eight-term ones overwrite them.
        t[6] = t[7] = PatternRecord::Hidden;
        MakePatternRow(level, range);
        record_.PatternOptions[key] = record_.PatternAnswer;
        // Bounds for 100 are 25, 25 to 50 and 100; for 1000 they are 250, 250 to 500 and 1000.
        drawWrongOptions(key, range / 4, range / 2, range);
        // Terms past the range are hidden, and T7 takes T8 with it; a gap in a place hidden here
        // makes showable reject the row.
        if (t[6] > range)
            t[6] = t[7] = PatternRecord::Hidden;
        if (t[7] > range)
            t[7] = PatternRecord::Hidden;
    }
}

void PatternQuestions::tableRow(int level)
{
    const std::span<const StoredRow> rows = StoredRows(level);
    const StoredRow &row = rows[random_.draw(int(rows.size()))];
    const bool reversed = random_.draw(2) == 1;
    auto &t = record_.PatternTerms;
    for (int k = 0; k < 6; ++k) {
        // Reversed reads the stored row from its end: a Gap stored at index 1 lands at T5, so gap_
        // becomes 5.
        t[k] = row.terms[reversed ? 5 - k : k];
        if (t[k] == PatternRecord::Gap)
            gap_ = k + 1;
    }
    // Stored rows have six places, so T7 and T8 are always hidden.
    t[6] = t[7] = PatternRecord::Hidden;
    record_.PatternAnswer = row.answer;
}

// The three options other than the key, in slot order: the first below
// low, the second from low up to middle, the third below whole; all three
// again until the four differ.
void PatternQuestions::drawWrongOptions(int key, int low, int middle, int whole)
{
    auto &options = record_.PatternOptions;
    std::array<int, 3> others{};
    // Example: key slot 1 gives the other slots 0, 2 and 3.
    for (int slot = 0, n = 0; slot < 4; ++slot)
        if (slot != key)
            others[n++] = slot;
    for (int pass = 0; pass < PassLimit; ++pass) {
        options[others[0]] = random_.draw(low);
        options[others[1]] = random_.draw(low, middle);
        options[others[2]] = random_.draw(whole);
        // The key slot takes part in the check, so no wrong option equals the answer; after
        // PassLimit passes the last draw stays.
        if (pairwiseDifferent(options))
            return;
    }
}

// Shown: six places when T7 is below -1, seven when T8 is, else eight. A
// row can be shown when its gap is in a shown place and every other shown
// term lies within 0..range; its hidden places are then marked so.
bool PatternQuestions::showable(int range)
{
    auto &t = record_.PatternTerms;
    const int shown = t[6] < PatternRecord::Gap ? 6 : t[7] < PatternRecord::Gap ? 7 : 8;
    // The answer counts as a shown term, so it too must lie within 0..range.
    if (gap_ > shown || record_.PatternAnswer < 0 || record_.PatternAnswer > range)
        return false;
    for (int k = 1; k <= shown; ++k)
        if (k != gap_ && (t[k - 1] < 0 || t[k - 1] > range))
            return false;
    // Example: seven shown places set T8 to Hidden; eight shown places change nothing.
    for (int k = shown + 1; k <= 8; ++k)
        t[k - 1] = PatternRecord::Hidden;
    return true;
}

void PatternQuestions::MakePatternRow(int level, int range)
{
    random_.reseed();
    // Level 1 takes the level 1 generators; any other level takes level 2.
    if (level == 1)
        range == 100 ? level1Within100() : level1Within1000();
    else
        range == 100 ? level2Within100() : level2Within1000();
}

// The gap among T1..Tn; the missing number is the term it replaces.
void PatternQuestions::placeGap(int among)
{
    gap_ = random_.draw(1, among + 1);
    auto &t = record_.PatternTerms;
    // Saved before the Gap marker overwrites the term.
    record_.PatternAnswer = t[gap_ - 1];
    t[gap_ - 1] = PatternRecord::Gap;
}

void PatternQuestions::level1Within100()
{
    auto &t = record_.PatternTerms;
    // Pairs of terms with one sum: n terms from v.
    auto constantSum = [&](int v, int n) {
        t[0] = random_.draw(0, 10);
        t[1] = v - t[0];
        for (int k = 2; k < n; k += 2) {
            t[k] = t[k - 2] + random_.draw(1, 5);
            // Example: v 50, T1 3 and steps 2 and 4 give 3, 47, 5, 45, 9, 41, so each pair sums to
            // v.
            t[k + 1] = v - t[k];
        }
    };
    switch (random_.draw(8)) {
    case 0:
    case 2: {
        t[0] = random_.draw(0, 70);
        const int first = t[0];
        const int s = lowered(random_.draw(1, 12), 1, [first](int s) { return first + 5 * s <= 100; });
        for (int k = 1; k < 8; ++k)
            t[k] = t[k - 1] + s;
        // Example: T1 60 with the step lowered to 8 gives 60 up to 116. T8 and T7 exceed 100, so
        // the gap falls among the first six and makeOnce hides T7 and T8.
        placeGap(t[7] <= 100 ? 8 : t[6] <= 100 ? 7 : 6);
        return;
    }
    case 1: {
        t[0] = random_.draw(25, 101);
        const int first = t[0];
        const int s = lowered(random_.draw(1, 12), 1, [first](int s) { return first - 5 * s >= 0; });
        for (int k = 1; k < 8; ++k)
            t[k] = t[k - 1] - s;
        // The falling mirror: the step keeps T6 at 0 or above, and the gap stays among the terms
        // that are not below 0.
        placeGap(t[7] >= 0 ? 8 : t[6] >= 0 ? 7 : 6);
        return;
    }
    case 3: {
        const int v = random_.draw(30, 101);
        constantSum(v, 8);
        placeGap(8);
        return;
    }
    case 4:
        t[0] = random_.draw(0, 21);
        if (random_.draw(0, 2) == 1) {
            for (int k = 1; k < 6; ++k)
                t[k] = t[k - 1] + k + 1;
        } else {
            t[0] = random_.draw(80, 101);
            for (int k = 1; k < 6; ++k)
                t[k] = t[k - 1] - k - 1;
        }
        placeGap(6);
        return;
    case 5: {
        const int v = random_.draw(20, 90);
        constantSum(v, 6);
        placeGap(6);
        return;
    }
    case 6:
        t[0] = random_.draw(0, 21);
        if (random_.draw(0, 2) == 1) {
            const int d = random_.draw(1, 13);
            for (int k = 2; k <= 6; ++k)
                t[k - 1] = t[0] + d + k - 1;
        } else {
            t[0] = random_.draw(80, 101);
            const int d = random_.draw(1, 10);
            for (int k = 2; k <= 6; ++k)
                t[k - 1] = t[0] - d - k + 1;
        }
        placeGap(6);
        return;
    default: {
        t[0] = random_.draw(40, 101);
        const int first = t[0];
        // Six falling terms whose step keeps T6 at 0 or above.
        const int s = lowered(random_.draw(1, 10), 1, [first](int s) { return first - 5 * s >= 0; });
        for (int k = 1; k < 6; ++k)
            t[k] = t[k - 1] - s;
        placeGap(6);
        return;
    }
    }
}

void PatternQuestions::level1Within1000()
{
    auto &t = record_.PatternTerms;
    // Each case writes six terms and leaves T7 and T8 hidden, as makeOnce marked them before the
    // call.
    switch (random_.draw(9)) {
    case 0: {
        const int m = random_.draw(1, 10);
        // Multiples: m 7 gives 7, 14, 21, 28, 35, 42.
        for (int k = 1; k <= 6; ++k)
            t[k - 1] = m * k;
        break;
    }
    case 1:
    case 3: {
        t[0] = random_.draw(50, 200);
        const int s = random_.draw(1, 10);
        for (int k = 1; k < 6; ++k)
            t[k] = t[k - 1] - s;
        break;
    }
    case 2: {
        t[0] = random_.draw(0, 120);
        const int s = random_.draw(1, 30);
        for (int k = 1; k < 6; ++k)
            t[k] = t[k - 1] + s;
        break;
    }
    case 4:
    case 6: {
        const int v = random_.draw(80, 250);
        t[0] = random_.draw(0, 40);
        t[1] = v - t[0];
        t[2] = t[0] + random_.draw(1, 15);
        t[3] = v - t[2];
        t[4] = t[2] + random_.draw(1, 20);
        t[5] = v - t[4];
        break;
    }
    case 5:
    case 7:
        t[0] = random_.draw(25, 150);
        if (random_.draw(0, 2) == 1) {
            const int d = random_.draw(1, 51);
            for (int k = 2; k <= 6; ++k)
                t[k - 1] = t[k - 2] + d + k - 1;
        } else {
            t[0] = random_.draw(130, 450);
            const int d = random_.draw(1, 40);
            for (int k = 2; k <= 6; ++k)
                t[k - 1] = t[0] - d - k + 1;
        }
        break;
    default: {
        t[0] = random_.draw(1, 10);
        const int r = random_.draw(2, 5);
        for (int k = 1; k < 6; ++k)
            t[k] = t[k - 1] * r;
        break;
    }
    }
    placeGap(6);
}

void PatternQuestions::level2Within100()
{
    auto &t = record_.PatternTerms;
    // Each term the sum of the two before it (or, mirrored, after it).
    auto sums = [&](bool rightwards) {
        const int seed = random_.draw(1, 9);
        const int a = lowered(random_.draw(0, 10), 0, [seed](int a) { return 3 * a + 7 * seed <= 100; });
        if (rightwards) {
            t[1] = seed;
            t[0] = a;
            for (int k = 2; k < 8; ++k)
                t[k] = t[k - 1] + t[k - 2];
        } else {
            t[6] = seed;
            t[7] = a;
            for (int k = 5; k >= 0; --k)
                t[k] = t[k + 1] + t[k + 2];
        }
    };
    switch (random_.draw(5)) {
    case 0:
        if (random_.draw(0, 2) == 0) {
            t[0] = random_.draw(0, 85);
            const int first = t[0];
            const int s = lowered(random_.draw(1, 19), 1, [first](int s) { return first + 7 * (s + 2) <= 100; });
            for (int k = 2; k <= 8; ++k)
                t[k - 1] = t[k - 2] + s + k - 2;
        } else {
            t[0] = random_.draw(20, 85);
            const int first = t[0];
            const int s = lowered(random_.draw(7, 20), 5, [first](int s) { return first - 7 * (s + 2) >= 0; });
            for (int k = 2; k <= 8; ++k)
                t[k - 1] = t[k - 2] - s + k - 2;
        }
        break;
    case 1:
        sums(random_.draw(0, 2) == 1);
        break;
    case 2: {
        const int first = random_.draw(0, 94);
        const int a = lowered(random_.draw(6, 101), 6, [first](int a) { return first + a <= 100; });
        zigzag(t, first, a, 0, 1);
        break;
    }
    case 3: {
        const int last = random_.draw(0, 94);
        const int a = lowered(random_.draw(6, 101), 6, [last](int a) { return last + a <= 100; });
        zigzag(t, last, a, 7, -1);
        break;
    }
    default:
        if (random_.draw(0, 2) == 1) {
            t[0] = random_.draw(0, 60);
            const int d = random_.draw(5, 31);
            t[1] = t[0] + d;
            t[2] = random_.draw(8, 71);
            t[3] = t[2] + d;
            t[4] = random_.draw(20, 68);
            t[5] = t[4] + d;
            t[6] = random_.draw(13, 59);
            // Four pairs share one difference d, and each pair starts at its own draw.
            t[7] = t[6] + d;
        } else {
            t[0] = 5 * random_.draw(1, 7);
            for (int k = 2; k <= 8; ++k)
                t[k - 1] = t[k - 2] + (k - 1) * (k - 1);
        }
        break;
    }
    placeGap(8);
}

void PatternQuestions::level2Within1000()
{
    auto &t = record_.PatternTerms;
    // A product of two draws, the left one first.
    auto product = [&](int a0, int a1, int b0, int b1) {
        const int left = random_.draw(a0, a1);
        // The left draw is stored first because C++ leaves the order of evaluating the two
        // operands of * unspecified; this fixes which draw comes first.
        return left * random_.draw(b0, b1);
    };
    switch (random_.draw(5)) {
    case 0:
        switch (random_.draw(0, 3)) {
        case 0: {
            t[0] = random_.draw(15, 75);
            const int s = random_.draw(5, 16);
            for (int k = 2; k <= 8; ++k)
                t[k - 1] = t[k - 2] + s * (k - 1);
            break;
        }
        case 1: {
            t[0] = random_.draw(256, 1000);
            const int s = random_.draw(2, 12);
            for (int k = 2; k <= 8; ++k)
                t[k - 1] = t[k - 2] - s * (k - 1);
            break;
        }
        default: {
            t[0] = product(1, 4, 1, 7);
            const int r = random_.draw(2, 4);
            const int c = random_.draw(1, 5);
            for (int k = 1; k < 8; ++k)
                t[k] = t[k - 1] * r + c;
            break;
        }
        }
        break;
    case 1:
        if (random_.draw(0, 2) == 1) {
            t[0] = random_.draw(10, 50);
            t[1] = random_.draw(20, 70);
            for (int k = 2; k < 8; ++k)
                t[k] = t[k - 1] + t[k - 2];
        } else {
            t[7] = random_.draw(10, 100);
            t[6] = random_.draw(60, 200);
            for (int k = 5; k >= 0; --k)
                t[k] = t[k + 1] + t[k + 2];
        }
        break;
    case 2:
        if (random_.draw(0, 3) != 0) {
            const int first = random_.draw(40, 1000);
            zigzag(t, first, random_.draw(12, 100), 0, 1);
        } else {
            int r = random_.draw(2, 5);
            t[7] = random_.draw(1, 20);
            if (t[7] > 8)
                r = random_.draw(2, 4);
            for (int k = 6; k >= 0; --k)
                t[k] = t[k + 1] * r;
        }
        break;
    case 3:
        if (random_.draw(0, 3) != 0) {
            const int last = random_.draw(120, 500);
            zigzag(t, last, random_.draw(6, 30), 7, -1);
        } else {
            t[0] = product(1, 4, 2, 7);
            const int r = random_.draw(2, 4);
            const int c = random_.draw(1, 5);
            for (int k = 1; k < 8; ++k)
                t[k] = t[k - 1] * r - c;
        }
        break;
    default:
        if (random_.draw(0, 2) == 1) {
            t[0] = random_.draw(10, 70);
            const int d = random_.draw(5, 30);
            t[1] = t[0] + d;
            t[2] = random_.draw(20, 150);
            t[3] = t[2] + d;
            t[4] = random_.draw(30, 200);
            t[5] = t[4] + d;
            t[6] = random_.draw(10, 300);
            t[7] = t[6] + d;
        } else {
            t[0] = 10 * random_.draw(5, 25);
            t[1] = 20 * random_.draw(8, 50);
            const int x = 5 * random_.draw(1, 9);
            t[2] = t[0] + x;
            t[4] = t[2] + x;
            t[6] = t[4] + x;
            t[3] = t[1] - x;
            t[5] = t[3] - x;
            // Odd places rise by x from T1 and even places fall by x from T2: T1 100, T2 400 and x
            // 20 give 100, 400, 120, 380, 140, 360, 160, 340.
            t[7] = t[5] - x;
        }
        break;
    }
    // Every case writes all eight terms, so the gap may land in any of them; makeOnce and showable
    // then deal with terms past 1000.
    placeGap(8);
}
