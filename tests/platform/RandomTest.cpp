/*
 * Tests SeededRandom: draw(n) stays in [0, n), draw(a, b) stays in the half-open range between its
 * ends even when they are given in reverse, and an empty range gives its lower end. Two objects
 * with the same seed produce the same sequence.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The draws are gathered into a set, so comparing it with the expected set checks the bounds and
// that every value came up.
std::set<int> valuesOf(const std::function<int()> &draw, int times = 2000)
{
    std::set<int> seen;
    for (int i = 0; i < times; ++i)
        seen.insert(draw());
    return seen;
}

} // namespace

TEST(RandomTest, DrawsCoverTheirHalfOpenRange)
{
    SeededRandom random(7);
    struct Case {
        const char *what;
        std::function<int()> draw;
        std::set<int> expected;
    };
    const Case cases[] = {
        {"draw(0)", [&] { return random.draw(0); }, {0}},
        {"draw(1)", [&] { return random.draw(1); }, {0}},
        {"draw(4)", [&] { return random.draw(4); }, {0, 1, 2, 3}},
        {"draw(3, 6)", [&] { return random.draw(3, 6); }, {3, 4, 5}},
        {"draw(6, 3)", [&] { return random.draw(6, 3); }, {3, 4, 5}},
        {"draw(5, 5)", [&] { return random.draw(5, 5); }, {5}},
        {"draw(-2, 1)", [&] { return random.draw(-2, 1); }, {-2, -1, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(valuesOf(c.draw), c.expected) << c.what;
}

TEST(RandomTest, SameSeedSameSequence)
{
    SeededRandom a(99), b(99);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.draw(1000), b.draw(1000));
}
