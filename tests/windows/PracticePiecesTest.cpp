/*
 * Unit tests for ShuffledOrder, which builds a permutation by drawing one position among the
 * indexes not yet taken, and for AnswerCounters, which tallies right and wrong answers and writes
 * total, right and wrong into a movie's variables.
 */
#include "windows/AnswerCounters.h"
#include "windows/PracticeOrder.h"

#include "FakeMovie.h"
#include "ScriptedRandom.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(PracticeOrderTest, EachDrawTakesOneOfTheIndexesLeft)
{
    ScriptedRandom random{2, 0, 1, 0};
    // Traced: draw 2 from [0,1,2,3] gives 2; draw 0 from [0,1,3] gives 0; draw 1 from [1,3] gives
    // 3; draw 0 from [1] gives 1.
    EXPECT_EQ(ShuffledOrder(random, 4), QList<int>({2, 0, 3, 1}));
    EXPECT_EQ(random.calls, QStringList({"draw(4)", "draw(3)", "draw(2)", "draw(1)"}));
    EXPECT_TRUE(ShuffledOrder(random, 0).isEmpty());
}

TEST(PracticeOrderTest, EveryIndexComesOnce)
{
    SeededRandom random(7);
    for (int count : {1, 2, 12, 120}) {
        const QList<int> order = ShuffledOrder(random, count);
        EXPECT_EQ(order.size(), count);
        // A set as large as the list means no index repeats.
        EXPECT_EQ(QSet<int>(order.begin(), order.end()).size(), count);
    }
}

TEST(AnswerCountersTest, ShowsTheCountsUnderTheMoviesNames)
{
    FakeMovie movie;
    AnswerCounters counters;
    counters.countRight();
    counters.countWrong();
    counters.countRight();
    // Without names, show writes to txt_total, txt_right and txt_wrong. The total is the sum of
    // right and wrong.
    counters.show(movie);
    counters.show(movie, "txttotal", "txtright", "txtwrong");
    EXPECT_EQ(movie.calls, QStringList({"SetVariable txt_total=3", "SetVariable txt_right=2", "SetVariable txt_wrong=1",
                                        "SetVariable txttotal=3", "SetVariable txtright=2", "SetVariable txtwrong=1"}));
}
