#include "windows/AppState.h"
#include "media/SoundEngine.h"
#include "maths/QuantityWindow.h"

#include "ProgramFixture.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

CatalogueRow question(const QString &topic, const QString &key, const QString &picture)
{
    return {{"Topic", topic}, {"strkey", key},          {"Pic", picture},      {"stra", topic + " A"},
            {"strb", topic + " B"}, {"strc", topic + " C"}, {"strd", topic + " D"}};
}

struct QuantityTest : ::testing::Test {
    ProgramFixture p;
    QuantityWindow *w = nullptr;
    FakeMovie *bg = nullptr;

    QuantityTest()
    {
        p.t.sound.setRecordingOpens(true);
        // The second question has no picture, the fourth a name that is no
        // file name: neither is asked.
        p.writeCatalogue("LDGZ_DS", {question("大", "b", "1"), question("无图", "a", ""), question("重", "D", "3"),
                                     question("坏", "a", "../x")});
        w = qobject_cast<QuantityWindow *>(p.openFrom("Tfrmsxly", "btnldgz"));
        bg = ProgramFixture::background(w);
        heard();
    }

    QStringList heard() { return p.t.takeHeard(); }

    // The shuffled order 无图, 大, 重, 坏.
    void start()
    {
        p.t.random.script({1, 0, 0, 0});
        bg->calls.clear();
        bg->send("btn_type");
    }
};

} // namespace

// Shown, it waits on its start frame; answers before the start count for
// nothing.
TEST_F(QuantityTest, ShowingWaitsForTheStart)
{
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(bg->path(), p.t.programDir() + "/Data/DLL/SYS9.dll");
    EXPECT_EQ(w->windowTitle(), "量的感知");
    QStringList calls = bg->takeCalls();
    calls.removeIf([](const QString &call) { return call.startsWith("PutMovie"); });
    EXPECT_EQ(calls, QStringList({"SetVariable txt_total=0", "SetVariable txt_right=0", "SetVariable txt_wrong=0",
                                  "SetVariable bautoread=1", "TCallFrame _root 0"}));
    bg->send("btnright");
    bg->send("btn_wrong");
    p.t.clock.advance(5000);
    EXPECT_TRUE(bg->calls.isEmpty());
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty());
    EXPECT_EQ(w->counters().total, 0);
}

// The questions with a picture, in the shuffled order; a wrong answer's
// popup names the right option of the question answered, at once, and the
// next question follows it; past the last, OK starts again in the same
// order with the counters at 0, Cancel leaves.
TEST_F(QuantityTest, APracticeGoesThroughThePicturedQuestionsAndEndsWithTheBox)
{
    start();
    EXPECT_EQ(bg->takeCalls(),
              QStringList({"SetVariable txt_total=0", "SetVariable txt_right=0", "SetVariable txt_wrong=0",
                           "SetVariable Topic=大", "SetVariable strkey=b",
                           "SetVariable Pic=" + p.t.state.MovieAppPath + "DATA/picture/LDGZ/1.jpg",
                           "SetVariable stra=大 A", "SetVariable strb=大 B", "SetVariable strc=大 C",
                           "SetVariable strd=大 D", "SetVariable bautoread=1", "GotoFrame 3", "Play"}));
    EXPECT_EQ(heard(), QStringList("biaoti/大"));

    p.t.random.script({4});
    bg->send("btn_wrong");
    bg->send("btn_wrong");
    EXPECT_EQ(heard(), QStringList("bguse/wrong_4"));
    p.t.clock.advance(1);
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown()[0].text, "大 B") << "the question answered, not the next";
    EXPECT_EQ(bg->vars().value("Topic"), "重");
    EXPECT_EQ(bg->vars().value("txt_wrong"), "1");

    bg->send("btnright");
    p.t.clock.advance(1999);
    EXPECT_EQ(p.t.dialogs.shown().size(), 1) << "2000 ms again after the popup";
    p.t.dialogs.takeShown();
    p.t.clock.advance(1);
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown()[0].title, "[ 量的感知 ] 说明！");
    EXPECT_EQ(p.t.dialogs.shown()[0].icon, MessageIcon::Question);
    EXPECT_EQ(bg->vars().value("Topic"), "大") << "OK: the same order again";
    EXPECT_EQ(bg->vars().value("txt_total"), "0");
    EXPECT_EQ(w->counters().total, 0);

    p.t.dialogs.takeShown();
    p.t.dialogs.answerPositively(false);
    bg->send("btnright");
    p.t.clock.advance(2000);
    bg->send("btnright");
    p.t.clock.advance(2000);
    EXPECT_EQ(p.t.dialogs.shown().size(), 1);
    ProgramFixture::deleteClosedWindows();
    EXPECT_EQ(p.t.windows.foreground(), p.t.windows.find("Tfrmsxly")) << "Cancel leaves";
}

// Reading aloud follows the child's switch; "btntopic" says the question.
TEST_F(QuantityTest, ReadingAloudFollowsTheSwitch)
{
    start();
    heard();
    bg->send("btnautoread", "0");
    bg->send("btntopic");
    EXPECT_EQ(heard(), QStringList("biaoti/大"));
    p.t.random.script({1});
    bg->send("btnright");
    heard();
    p.t.clock.advance(2000);
    EXPECT_EQ(bg->vars().value("bautoread"), "0");
    EXPECT_TRUE(heard().isEmpty());
}

// Nothing to ask (no catalogue, no items, none with a picture): one box,
// no question, and no box again until the child starts again.
TEST_F(QuantityTest, APracticeWithoutPicturedQuestionsSaysSoOnce)
{
    const QList<QList<CatalogueRow>> catalogues = {{}, {question("无图", "a", "")}};
    for (const QList<CatalogueRow> &rows : catalogues) {
        p.writeCatalogue("LDGZ_DS", rows);
        p.t.dialogs.takeShown();
        bg->calls.clear();
        bg->send("btn_type");
        bg->send("btnright");
        p.t.clock.advance(5000);
        const QList<MessageBoxRecord> boxes = p.t.dialogs.takeShown();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].icon, MessageIcon::Information);
        EXPECT_FALSE(bg->calls.contains("GotoFrame 3"));
    }
}
