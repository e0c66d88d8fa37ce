/*
 * Checks the mixed practice window opened from each subject menu through a ProgramFixture.
 * Catalogue files written before opening supply the questions, and scripted random values fix
 * which question comes and which voice answers. The fake movie records the variables and frame
 * calls the window makes, and button names sent to it stand for the child's clicks. Advancing the
 * clock fires the delayed popup and the next question, and heard() drains the voices asked for
 * since the last call. The catalogue and random script must therefore be in place before open().
 */
#include "windows/AppState.h"
#include "media/SoundEngine.h"
#include "maths/MixedPracticeWindow.h"

#include "ProgramFixture.h"

#include <QComboBox>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Builds one catalogue row whose four options are derived from the topic: question("一", "c") gives
// stra "一 A" up to strd "一 D". The sndpath field names the folder the voice is read from, as
// "word/m" shows in the second test.
CatalogueRow question(const QString &topic, const QString &key, const QString &picture = {},
                      const QString &speak = {}, const QString &folder = "zhlx")
{
    return {{"Topic", topic},       {"strkey", key},        {"Pic", picture},       {"stra", topic + " A"},
            {"strb", topic + " B"}, {"strc", topic + " C"}, {"strd", topic + " D"}, {"speak", speak},
            {"sndpath", folder}};
}

// Fixture shared by the tests below. w and bg stay null until open() runs.
struct MixedPracticeTest : ::testing::Test {
    ProgramFixture p;
    MixedPracticeWindow *w = nullptr;
    FakeMovie *bg = nullptr;

    // Recording must be on before open(), or the first question's voice would be missing from
    // heard().
    MixedPracticeTest() { p.t.sound.setRecordingOpens(true); }

    void open(const QString &menu)
    {
        // The cast yields null if the button opened another kind of window, which the first test's
        // ASSERT_NE catches.
        w = qobject_cast<MixedPracticeWindow *>(p.openFrom(menu, "btnzhlx"));
        bg = ProgramFixture::background(w);
    }

    QStringList heard() { return p.t.takeHeard(); }
};

} // namespace

// Each menu opens the practice of its subject, with that subject's
// categories in the box; closing brings back the menu that opened it.
TEST_F(MixedPracticeTest, TheOpenerNamesTheSubjectAndTheWayBack)
{
    struct Case {
        const char *menu;
        const char *subject;
        const char *category;
    };
    const Case cases[] = {{"TfrmMain", "百科", "动物"},
                          {"Tfrmsxly", "数学", "数一数"},
                          {"Tfrmywtd", "语文", "汉语拼音"},
                          {"Tfrmyygj", "英语", "字母"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.menu);
        p.writeCatalogue(QStringLiteral("zhlx/%1%2").arg(QString::fromUtf8(c.subject)).arg(0),
                         {question(QString::fromUtf8(c.subject), "a")});
        open(c.menu);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "综合练习");
        EXPECT_EQ(bg->path(), p.t.programDir() + "/Data/DLL/BAS5.dll");
        EXPECT_EQ(bg->vars().value("strtype"), QString::fromUtf8(c.subject));
        // The same count holds for every subject: the all-categories item first, then the
        // subject's categories.
        EXPECT_EQ(w->cmblist->count(), 4);
        EXPECT_EQ(w->cmblist->itemText(0), "全部类别");
        EXPECT_EQ(w->cmblist->itemText(1), QString::fromUtf8(c.category));
        EXPECT_EQ(bg->vars().value("Topic"), QString::fromUtf8(c.subject)) << "the first category asked";
        // The menu is looked up before exit, since deleteClosedWindows then frees the practice
        // window.
        AppWindow *menu = p.t.windows.find(c.menu);
        bg->send("btnexit");
        ProgramFixture::deleteClosedWindows();
        EXPECT_EQ(p.t.windows.foreground(), menu);
        EXPECT_FALSE(menu->isOffScreen());
    }
}

// A question: its variables, frame 0, its voice from its own folder (a
// name that is no file name plays nothing); a wrong answer's popup names
// the key of the question answered, at once, then the next question; the
// box chooses another category; past the end OK starts again.
TEST_F(MixedPracticeTest, QuestionsSpeakCountAndFollowTheCategoryBox)
{
    p.writeCatalogue("zhlx/语文0", {question("一", "c", "p1", "一"), question("二", "B", "", "../二")});
    p.writeCatalogue("zhlx/语文2", {question("字", "d", "", "m", "word")});
    // Two zeros pick the first row of the first category.
    p.t.random.script({0, 0});
    open("Tfrmywtd");
    const QStringList calls = bg->takeCalls();
    const QStringList expected = {"SetVariable Topic=一", "SetVariable strkey=c",
                                  "SetVariable Pic=" + p.t.state.MovieAppPath + "DATA/picture/zhlx/p1.jpg",
                                  "SetVariable stra=一 A", "SetVariable strb=一 B", "SetVariable strc=一 C",
                                  "SetVariable strd=一 D", "SetVariable speak=一", "TCallFrame _root 0", "Play"};
    // Guards the mid() below, which compares only the tail because earlier calls set other
    // variables first.
    ASSERT_GE(calls.size(), expected.size());
    EXPECT_EQ(calls.mid(calls.size() - expected.size()), expected);
    EXPECT_EQ(heard(), QStringList("zhlx/一"));

    // 3 picks the wrong-answer voice, as "wrong_3" shows.
    p.t.random.script({3});
    bg->send("btn_wrong");
    // A second answer to the same question is neither voiced nor counted.
    bg->send("btnright");
    EXPECT_EQ(heard(), QStringList("bguse/wrong_3"));
    // One millisecond is enough: the popup and the next question come on the next clock tick.
    p.t.clock.advance(1);
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    // The popup shows the key "c" of the answered question in capitals.
    EXPECT_EQ(p.t.dialogs.shown()[0].text, "C");
    EXPECT_EQ(bg->vars().value("Topic"), "二");
    EXPECT_EQ(bg->vars().value("Pic"), "") << "no picture";
    EXPECT_EQ(bg->vars().value("txt_wrong"), "1");
    // "../二" leaves its folder, so neither the question nor the speak button plays it.
    EXPECT_TRUE(heard().isEmpty()) << "a voice name that climbs out of its folder";
    bg->send("speak");
    EXPECT_TRUE(heard().isEmpty());

    p.t.random.script({0});
    // setCurrentIndex alone does not emit activated, so the test emits it to act as the child's
    // choice. Index 2 reads "zhlx/语文2".
    w->cmblist->setCurrentIndex(2);
    emit w->cmblist->activated(2);
    EXPECT_EQ(bg->vars().value("Topic"), "字");
    EXPECT_EQ(heard(), QStringList("word/m"));
    EXPECT_EQ(bg->vars().value("txt_wrong"), "1") << "the counters go on";

    p.t.random.script({1});
    bg->send("btnright");
    // The next question is due 1000 ms after a right answer, so 999 shows nothing yet.
    p.t.clock.advance(999);
    EXPECT_EQ(p.t.dialogs.shown().size(), 1);
    p.t.clock.advance(1);
    ASSERT_EQ(p.t.dialogs.shown().size(), 2);
    // Category 2 held one question. Past its end a notice comes, the same row is asked again and
    // the counters restart at 0.
    EXPECT_EQ(p.t.dialogs.shown()[1].title, "[ 综合练习 ] 说明！");
    EXPECT_EQ(bg->vars().value("Topic"), "字");
    EXPECT_EQ(bg->vars().value("txt_total"), "0");
}

// A category without questions says so once and asks nothing; the window
// can still be left.
TEST_F(MixedPracticeTest, AnEmptyCategorySaysSoOnce)
{
    // No catalogue was written, so the first category is empty.
    open("Tfrmsxly");
    const QList<MessageBoxRecord> boxes = p.t.dialogs.takeShown();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, MessageIcon::Information);
    bg->send("btnright");
    bg->send("btn_wrong");
    // A long wait proves no popup or question was left pending.
    p.t.clock.advance(5000);
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty());
    EXPECT_EQ(w->counters().total, 0);
    bg->send("btnexit");
    ProgramFixture::deleteClosedWindows();
    EXPECT_EQ(p.t.windows.foreground(), p.t.windows.find("Tfrmsxly"));
}
