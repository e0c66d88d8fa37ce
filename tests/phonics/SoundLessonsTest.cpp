/*
 * Drives the pinyin and phonetic lesson windows through ProgramFixture, where each window's
 * background is a FakeMovie. writeLessons writes a catalogue with one row per topic. A window is
 * opened from its menu, and the tests then play the movie's side: they set iListIndex, send
 * commands, and read the variables the window set, the frames it called, the dialogs shown and the
 * item movie it made. The tests cover list selection, stepping that stops at either end with
 * warning boxes, showing the list near the left edge, and the phonetic window's reading and
 * learning modes.
 */
#include "windows/LessonList.h"
#include "windows/Windows.h"
#include "phonics/SoundTopics.h"
#include "phonics/PhoneticSymbolsWindow.h"

#include "ProgramFixture.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Each row's ChineseName is the topic prefixed with "学". The window shows that name inside its
// title, as in "【 学a 】".
void writeLessons(ProgramFixture &p, const QString &catalogue, const QStringList &topics)
{
    QList<CatalogueRow> rows;
    for (const QString &topic : topics)
        rows << CatalogueRow{{"ChineseName", "学" + topic, false}};
    p.writeCatalogue(catalogue, rows);
}

} // namespace

TEST(PinyinTest, EveryLessonShowsItsTopicAndTheMoviesNavigationChoosesLessons)
{
    ProgramFixture p;
    writeLessons(p, "学拼音", SoundTopics::pinyin());
    // The lesson is reached through the menu Tfrmywtd and its command btnxpy. The cast fails to
    // null if another window type comes back.
    auto *w = qobject_cast<LessonWindow *>(p.openFrom("Tfrmywtd", "btnxpy"));
    ASSERT_NE(w, nullptr);
    FakeMovie *bg = ProgramFixture::background(w);
    EXPECT_EQ(bg->path(), p.t.programDir() + "/Data/DLL/WSPY.dll");
    EXPECT_EQ(bg->vars().value("str_biaoti"), "【 学a 】");
    EXPECT_EQ(bg->vars().value("strtopic"), "a");
    // Clears the recorded calls, so the checks after the loop see only what the selections did.
    bg->calls.clear();
    // Each selection is made by setting iListIndex and then sending Listindex, and strtopic
    // follows the index: 62 gives "ying", 0 gives "a", 23 gives "ong".
    for (const auto &[index, topic] : {std::pair{"62", "ying"}, {"0", "a"}, {"23", "ong"}}) {
        bg->setByMovie("iListIndex", index);
        bg->send("Listindex");
        EXPECT_EQ(bg->vars().value("strtopic"), topic) << index;
    }
    // "63", "-1", "abc" and "" are each refused, and the window stays on 23, the last index
    // accepted.
    for (const char *index : {"63", "-1", "abc", ""}) {
        bg->setByMovie("iListIndex", index);
        bg->send("Listindex");
        EXPECT_EQ(w->currentIndex(), 23) << index;
    }
    EXPECT_TRUE(bg->calls.filter("TCallFrame").isEmpty()) << "the selection calls no frame";
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty()) << "the movie's navigation shows no boxes";
    // The item movie's file number is the index plus one: index 23 loads xpy/24.dat.
    EXPECT_EQ(ProgramFixture::fake(w->itemMovie())->path(), p.t.programDir() + "/Data/RES/xpy/24.dat");

    // At index 0, btnprior has no earlier lesson to step to, so it shows exactly one box with the
    // window's own title and text.
    bg->setByMovie("iListIndex", "0");
    bg->send("Listindex");
    bg->send("btnprior");
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown()[0].title, "[ 学拼音 ] 学习说明！");
    EXPECT_EQ(p.t.dialogs.shown()[0].text, "已经是第一个学习内容了！");
    bg->send("btnprev");  // not this window's word
    EXPECT_EQ(p.t.dialogs.shown().size(), 1);

    // The list shows when the pointer is at x 2 and hides at x 3.
    bg->movePointer(2, 200);
    EXPECT_TRUE(w->lbList->isVisible()) << "within 3 pixels of the edge";
    bg->movePointer(3, 200);
    EXPECT_FALSE(w->lbList->isVisible());
}

// Steps to the second lesson while learning, then switches to reading mode with btndyb.
TEST(PhoneticTest, ReadingModeRecordsTheLessonThatLearningModeThenShows)
{
    ProgramFixture p;
    writeLessons(p, "学音标", SoundTopics::phonetic());
    auto *w = qobject_cast<PhoneticSymbolsWindow *>(p.openFrom("Tfrmyygj", "btngwdyb"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ProgramFixture::background(w)->vars().value("str_biaoti"), "【 学元音第１组 】");
    EXPECT_EQ(ProgramFixture::background(w)->vars().value("strtopic"), "元音第１组");
    ProgramFixture::background(w)->send("btnnext");
    ProgramFixture::background(w)->send("btndyb");
    // deleteClosedWindows runs after each mode switch, before background(w) is read again.
    ProgramFixture::deleteClosedWindows();
    EXPECT_TRUE(w->readingMode());
    EXPECT_EQ(w->itemMovie(), nullptr);
    FakeMovie *reading = ProgramFixture::background(w);
    // In reading mode the background is DYB.txt and there is no item movie. btnnext still moves
    // the index, here to 2.
    EXPECT_EQ(reading->path(), p.t.programDir() + "/Data/systxt/DYB.txt");
    reading->send("btnnext");
    EXPECT_EQ(w->itemMovie(), nullptr) << "nothing is made over the reading movie";
    EXPECT_EQ(w->currentIndex(), 2);
    // btnxyb returns to learning mode with XYB.txt. It shows the recorded index 2, with strtopic
    // for that lesson and item file yb/3.dat (2 + 1).
    reading->send("btnxyb");
    ProgramFixture::deleteClosedWindows();
    FakeMovie *learning = ProgramFixture::background(w);
    EXPECT_EQ(learning->path(), p.t.programDir() + "/Data/systxt/XYB.txt");
    EXPECT_EQ(learning->vars().value("strtopic"), "元音第３组");
    EXPECT_EQ(ProgramFixture::fake(w->itemMovie())->path(), p.t.programDir() + "/Data/RES/yb/3.dat");
    // Unlike the pinyin window, x 0 does not show this window's list.
    learning->movePointer(0, 100);
    EXPECT_FALSE(w->lbList->isVisible()) << "this window's list never shows";
    // Exiting learning mode brings the Tfrmyygj menu back on screen.
    learning->send("btnexit");
    ProgramFixture::deleteClosedWindows();
    EXPECT_FALSE(p.t.windows.find("Tfrmyygj")->isOffScreen());
}

TEST(SoundLessonsTest, SteppingStopsAtBothEndsWithEachWindowsBoxes)
{
    // Each case names a window's menu and command, its catalogue and topics, and the box title and
    // texts it shows at the first and last lesson.
    struct Case {
        const char *menu, *command, *catalogue;
        // Bound to the lists SoundTopics returns. The loop reads it only while that case runs.
        const QStringList &topics;
        const char *title, *first, *last;
    };
    const Case cases[] = {
        {"Tfrmywtd", "btnxpy", "学拼音", SoundTopics::pinyin(), "[ 学拼音 ] 学习说明！", "已经是第一个学习内容了！",
         "已经是最后一个学习内容！\r\r你可以点击右侧的学习项目，进行其它内容的学习！\r\r也可以点击左侧的《对对碰》进行拼音小游戏噢^_^"},
        {"Tfrmyygj", "btngwdyb", "学音标", SoundTopics::phonetic(), "[ 跟我读音标 ] 说明！", "当前已经是第一个学习内容了！",
         "已经是最后一个学习内容！\r\r你可以通过右侧的导航区，进行其它音标的学习！"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.catalogue);
        ProgramFixture p;
        writeLessons(p, c.catalogue, c.topics);
        // Both windows cast to LessonWindow, so one loop drives them both.
        auto *w = qobject_cast<LessonWindow *>(p.openFrom(c.menu, c.command));
        ASSERT_NE(w, nullptr);
        FakeMovie *bg = ProgramFixture::background(w);
        // btnprior on the first lesson shows the first box. Jumping to the last index through the
        // list, then sending btnnext, shows the second box.
        bg->send("btnprior");
        bg->setByMovie("iListIndex", QString::number(c.topics.size() - 1));
        bg->send("Listindex");
        EXPECT_EQ(bg->vars().value("strtopic"), c.topics.last());
        bg->send("btnnext");
        ASSERT_EQ(p.t.dialogs.shown().size(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(p.t.dialogs.shown()[i].title, c.title);
            EXPECT_EQ(p.t.dialogs.shown()[i].icon, MessageIcon::Warning);
        }
        EXPECT_EQ(p.t.dialogs.shown()[0].text, c.first);
        EXPECT_EQ(p.t.dialogs.shown()[1].text, c.last);
        // Neither end moves the index, so it stays on the last topic.
        EXPECT_EQ(w->currentIndex(), c.topics.size() - 1);
    }
}

TEST(PhoneticTest, InReadingModeTheNavigationOnlyRecordsTheLessonAndClosingCloses)
{
    ProgramFixture p;
    writeLessons(p, "学音标", SoundTopics::phonetic());
    auto *w = qobject_cast<PhoneticSymbolsWindow *>(p.openFrom("Tfrmyygj", "btngwdyb"));
    ASSERT_NE(w, nullptr);
    ProgramFixture::background(w)->send("btndyb");
    ProgramFixture::deleteClosedWindows();
    FakeMovie *reading = ProgramFixture::background(w);
    reading->calls.clear();
    // Only the first selection, 12, is recorded. The index stays 12 through "13" and "x".
    reading->setByMovie("iListIndex", "12");
    reading->send("Listindex");
    for (const char *index : {"13", "x"}) {
        reading->setByMovie("iListIndex", index);
        reading->send("Listindex");
    }
    EXPECT_EQ(w->currentIndex(), 12);
    EXPECT_EQ(w->itemMovie(), nullptr);
    // Reading mode sets no strtopic, makes no item movie and shows no box.
    EXPECT_TRUE(reading->calls.filter("strtopic").isEmpty()) << "the chart shows no topic";
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty());

    // The QPointer turns null once the window is deleted, and that shows whether btnexit closed
    // it.
    QPointer<PhoneticSymbolsWindow> window = w;
    reading->send("btnexit");
    ProgramFixture::deleteClosedWindows();
    EXPECT_TRUE(window.isNull()) << "closing in reading mode closes the window";
    EXPECT_FALSE(p.t.windows.find("Tfrmyygj")->isOffScreen());
}
