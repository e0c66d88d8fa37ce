#include "pictures/PictureQuestions.h"

#include "ScriptedRandom.h"

#include <QSet>
#include <gtest/gtest.h>

// Every answer of every small category gets three other pictures, all
// different, whatever the draws.
TEST(PictureQuestionsTest, ThreeOtherPicturesAllDifferent)
{
    for (int count : {4, 5, 6, 9, 20}) {
        for (int answer = 0; answer < count; ++answer) {
            for (int seed = 0; seed < 40; ++seed) {
                SeededRandom random(seed * 7919 + count);
                const PictureQuestion q = DrawPictureQuestion(random, answer, count);
                const QSet<int> all{q.answer, q.others[0], q.others[1], q.others[2]};
                ASSERT_EQ(all.size(), 4) << count << " " << answer << " " << seed;
                for (int index : all)
                    ASSERT_TRUE(index >= 0 && index < count);
                ASSERT_TRUE(q.slot >= 0 && q.slot < 4);
            }
        }
    }
}

// A draw that hits a picture taken is replaced from a whole range: above
// it in the lower half, in the lower half otherwise.
TEST(PictureQuestionsTest, ReplacesADrawThatHitsATakenPicture)
{
    // 8 pictures, answer 2, slot 1. c hits b, in the lower half: above it.
    // d hits c, at the half: above it. e hits b, then d in the upper half:
    // the lower half.
    ScriptedRandom random{1, 2, 4, 4, 6, 2, 6, 0};
    const PictureQuestion q = DrawPictureQuestion(random, 2, 8);
    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(random.calls, QStringList({"draw(4)", "draw(8)", "draw(3,8)", "draw(8)", "draw(5,8)", "draw(8)",
                                         "draw(3,8)", "draw(0,4)"}));
    EXPECT_EQ(q.slot, 1);
    EXPECT_EQ(q.others, (std::array<int, 3>{4, 6, 0}));
    EXPECT_EQ(PicturesBySlot(q), (std::array<int, 4>{4, 2, 6, 0}));
}

TEST(PictureQuestionsTest, PutsTheAnswerInItsSlot)
{
    PictureQuestion q{.answer = 9, .others = {1, 2, 3}, .slot = 0};
    const std::array<int, 4> expected[] = {{9, 1, 2, 3}, {1, 9, 2, 3}, {2, 1, 9, 3}, {3, 1, 2, 9}};
    for (int slot = 0; slot < 4; ++slot) {
        q.slot = slot;
        EXPECT_EQ(PicturesBySlot(q), expected[slot]) << slot;
    }
}
