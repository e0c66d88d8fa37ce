/*
 * Drives the pinyin lesson window and the phonetic Tfrmxyb window through their background movies.
 * Each test writes a catalogue with one row per topic, opens the window from a menu button, then
 * sets movie variables, sends movie events and moves the pointer. It checks what the window writes
 * back, which dialogs appear and whether the list shows. After each event that swaps or closes a
 * window, deleteClosedWindows runs before the background movie is fetched again.
 */
#include "app/LessonList.h"
#include "app/Windows.h"
#include "lessons/SoundTopics.h"
#include "lessons/Tfrmxyb.h"

#include "ProgramFixture.h"

#include <gtest/gtest.h>

namespace {

// Rows follow the order of topics, so catalogue row i belongs to topic i, and each ChineseName is
// the topic prefixed with 学.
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
    auto *w = qobject_cast<LessonWindow *>(p.openFrom("Tfrmywtd", "btnxpy"));
    ASSERT_NE(w, nullptr);
    FakeMovie *bg = ProgramFixture::background(w);
    EXPECT_EQ(bg->path(), p.t.programDir() + "/Data/DLL/WSPY.dll");
    EXPECT_EQ(bg->vars().value("str_biaoti"), "【 学a 】");
    EXPECT_EQ(bg->vars().value("strtopic"), "a");
    bg->calls.clear();
    // iListIndex is a zero-based index into the topic list: 0 selects the first topic, a, and the
    // last selection, 23, stays current for the checks below.
    for (const auto &[index, topic] : {std::pair{"62", "ying"}, {"0", "a"}, {"23", "ong"}}) {
        bg->setByMovie("iListIndex", index);
        bg->send("Listindex");
        EXPECT_EQ(bg->vars().value("strtopic"), topic) << index;
    }
    // 63 lies one past the highest index accepted above; it, a negative, a non-number and an empty
    // value are all ignored.
    for (const char *index : {"63", "-1", "abc", ""}) {
        bg->setByMovie("iListIndex", index);
        bg->send("Listindex");
        EXPECT_EQ(w->currentIndex(), 23) << index;
    }
    EXPECT_TRUE(bg->calls.filter("TCallFrame").isEmpty()) << "the selection calls no frame";
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty()) << "the movie's navigation shows no boxes";
    // Item files count from 1: index 23 loads 24.dat.
    EXPECT_EQ(ProgramFixture::fake(w->itemMovie())->path(), p.t.programDir() + "/Data/RES/xpy/24.dat");

    bg->setByMovie("iListIndex", "0");
    bg->send("Listindex");
    bg->send("btnprior");
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown()[0].title, "[ 学拼音 ] 学习说明！");
    EXPECT_EQ(p.t.dialogs.shown()[0].text, "已经是第一个学习内容了！");
    bg->send("btnprev");  // not this window's word
    EXPECT_EQ(p.t.dialogs.shown().size(), 1);

    // x = 2 shows the list and x = 3 hides it, so the edge band ends at x = 2.
    bg->movePointer(2, 200);
    EXPECT_TRUE(w->lbList->isVisible()) << "within 3 pixels of the edge";
    bg->movePointer(3, 200);
    EXPECT_FALSE(w->lbList->isVisible());
}

TEST(PhoneticTest, ReadingModeRecordsTheLessonThatLearningModeThenShows)
{
    ProgramFixture p;
    writeLessons(p, "学音标", SoundTopics::phonetic());
    auto *w = qobject_cast<Tfrmxyb *>(p.openFrom("Tfrmyygj", "btngwdyb"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ProgramFixture::background(w)->vars().value("strtopic"), "元音第１组");
    // btnnext moves to index 1 before btndyb switches to the reading movie, whose own btnnext then
    // reaches index 2.
    ProgramFixture::background(w)->send("btnnext");
    ProgramFixture::background(w)->send("btndyb");
    ProgramFixture::deleteClosedWindows();
    EXPECT_TRUE(w->readingMode());
    EXPECT_EQ(w->itemMovie(), nullptr);
    FakeMovie *reading = ProgramFixture::background(w);
    EXPECT_EQ(reading->path(), p.t.programDir() + "/Data/systxt/DYB.txt");
    reading->send("btnnext");
    EXPECT_EQ(w->itemMovie(), nullptr) << "nothing is made over the reading movie";
    EXPECT_EQ(w->currentIndex(), 2);
    reading->send("btnxyb");
    ProgramFixture::deleteClosedWindows();
    FakeMovie *learning = ProgramFixture::background(w);
    EXPECT_EQ(learning->path(), p.t.programDir() + "/Data/systxt/XYB.txt");
    // The learning movie shows index 2, the third topic, and its item file again counts from 1:
    // 3.dat.
    EXPECT_EQ(learning->vars().value("strtopic"), "元音第３组");
    EXPECT_EQ(ProgramFixture::fake(w->itemMovie())->path(), p.t.programDir() + "/Data/RES/yb/3.dat");
    learning->movePointer(0, 100);
    EXPECT_FALSE(w->lbList->isVisible()) << "this window's list never shows";
    learning->send("btnexit");
    ProgramFixture::deleteClosedWindows();
    EXPECT_FALSE(p.t.windows.find("Tfrmyygj")->isOffScreen());
}
