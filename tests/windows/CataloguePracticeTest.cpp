/*
 * Tests CataloguePractice, which loads a catalogue XML file, shuffles its items with the random
 * service, hands them out one at a time, and at the end of a round asks through the dialog service
 * whether to go on. The fixture writes a three-item catalogue named Practice and sets the end
 * box's text before any test runs. askAll walks one round and collects each item's Topic until the
 * position reaches the size.
 */
#include "windows/CataloguePractice.h"

#include "ProgramFixture.h"

#include <gtest/gtest.h>

namespace {

struct CataloguePracticeTest : ::testing::Test {
    ProgramFixture p;
    // Pic is one of the practice's named fields but is absent from every written row, which lets a
    // test check what a missing attribute reads as.
    CataloguePractice practice{p.t.services, {"Topic", "strkey", "Pic"}};

    CataloguePracticeTest()
    {
        practice.setEndBox("again?", "[ 练习 ] 说明！");
        QList<CatalogueRow> rows;
        for (const char *topic : {"一", "二", "三"})
            rows << CatalogueRow{{"Topic", topic}, {"strkey", "b"}};
        p.writeCatalogue("Practice", rows);
    }

    QStringList askAll()
    {
        QStringList asked;
        // The cap of 10 stops the loop even if turn keeps returning Ask.
        while (practice.turn(nullptr) == CataloguePractice::Turn::Ask && asked.size() < 10) {
            asked << practice.current().value("Topic");
            practice.advance();
            // Breaking once position equals size leaves the end-of-round question for the next
            // turn call.
            if (practice.position() == practice.size())
                break;
        }
        return asked;
    }
};

} // namespace

TEST_F(CataloguePracticeTest, AsksEveryItemDecodedInAShuffledOrder)
{
    // Each draw takes a position among the topics still left: draw(3) gives 1 from [一, 二, 三],
    // which is 二; draw(2) gives 1 from [一, 三], which is 三; draw(1) gives 0, which is 一.
    p.t.random.script({1, 1, 0});
    practice.load("Data\\XML\\Practice.xml");
    EXPECT_EQ(p.t.random.calls, QStringList({"reseed", "draw(3)", "draw(2)", "draw(1)"}));
    ASSERT_EQ(practice.turn(nullptr), CataloguePractice::Turn::Ask);
    EXPECT_EQ(practice.current().value("strkey"), "b");
    EXPECT_EQ(practice.current().value("Pic"), "") << "a missing attribute is empty";
    EXPECT_EQ(askAll(), QStringList({"二", "三", "一"}));
}

TEST_F(CataloguePracticeTest, PastTheEndOKStartsAgainInTheSameOrderAndCancelEnds)
{
    p.t.random.script({2, 0, 0});
    practice.load("Data\\XML\\Practice.xml");
    const QStringList first = askAll();
    // The turn after a finished round shows the question box. The test expects Ask here, so the
    // dialog's default answer counts as OK.
    EXPECT_EQ(practice.turn(nullptr), CataloguePractice::Turn::Ask);
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown()[0].text, "again?");
    EXPECT_EQ(p.t.dialogs.shown()[0].icon, MessageIcon::Question);
    EXPECT_EQ(p.t.dialogs.shown()[0].buttons, MessageButtons::OkCancel);
    // Going on keeps the same shuffled order; the random script is not drawn from again.
    EXPECT_EQ(askAll(), first);
    // The next box is answered Cancel, so the following turn ends the practice.
    p.t.dialogs.answerPositively(false);
    EXPECT_EQ(practice.turn(nullptr), CataloguePractice::Turn::Ended);
}

TEST_F(CataloguePracticeTest, WithNothingToAskItSaysSoOnce)
{
    for (const char *catalogue : {"Data\\XML\\Missing.xml", "Data\\XML\\Empty.xml"}) {
        // The file is rewritten on every pass, and its root holds only an element that the
        // practice does not ask.
        p.t.writeFile("Data/XML/Empty.xml", "<root><other Topic=\"x\"/></root>");
        practice.load(catalogue);
        // Boxes shown while loading are dropped, so the count below holds only those from the two
        // turns.
        p.t.dialogs.takeShown();
        EXPECT_EQ(practice.turn(nullptr), CataloguePractice::Turn::Empty) << catalogue;
        EXPECT_EQ(practice.turn(nullptr), CataloguePractice::Turn::Empty) << catalogue;
        const QList<MessageBoxRecord> boxes = p.t.dialogs.takeShown();
        ASSERT_EQ(boxes.size(), 1) << catalogue;
        EXPECT_EQ(boxes[0].icon, MessageIcon::Information);
    }
}
