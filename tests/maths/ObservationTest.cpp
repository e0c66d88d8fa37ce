#include "windows/AppState.h"
#include "windows/PatternRecord.h"
#include "media/SoundEngine.h"
#include "maths/ObservationQuestions.h"
#include "maths/ObservationWindow.h"

#include "ProgramFixture.h"
#include "ScriptedRandom.h"

#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QString text(int row)
{
    return QString::fromUtf16(ObservationTable().at(row).text);
}

// Each row's picture, key and question as the picker writes them; the rest
// of the record is left as it was.
TEST(ObservationQuestions, ThePickerWritesTheDrawnRowIntoTheRecord)
{
    struct Case {
        int row;
        const char *picture;
        const char *key;
        const char16_t *question;
    };
    const Case cases[] = {
        {0, "1", "c", u"空白部分应该填入什么部分补全？"},
        {14, "15", "d", u"如果折成正方体(左边的图形)，2的对面是几？"},
        {16, "17", "d", u"仔细观察，小红看到的图形应该是哪一个？"},
        {19, "17", "c", u"仔细观察，小明看到的图形应该是哪一个？"},
        {30, "28", "c", u"图中共有多少个三角形？"},
    };
    for (const Case &c : cases) {
        ScriptedRandom random({c.row});
        PatternRecord record;
        record.PatternOptions = {1, 2, 3, 4};
        record.PatternAnswer = 9;
        PickObservationQuestion(random, record, "file:///app/");
        EXPECT_EQ(random.calls, QStringList({"reseed", "draw(31)"}));
        EXPECT_EQ(record.PatternKey, c.key) << c.row;
        EXPECT_EQ(record.ObservationText, QString::fromUtf16(c.question)) << c.row;
        EXPECT_EQ(record.PatternPicture, QStringLiteral("file:///app/DATA/picture/GuanCha/%1.png").arg(c.picture)) << c.row;
        EXPECT_EQ(record.PatternOptions, (std::array<int, 4>{1, 2, 3, 4}));
        EXPECT_EQ(record.PatternAnswer, 9);
    }
}

// 31 rows over the 28 pictures, every picture asked, four children at one
// scene (rows 16 to 19), every key a letter of the options.
TEST(ObservationQuestions, TheTableAsksEveryPictureWithALetterKey)
{
    QSet<QString> pictures;
    for (const ObservationQuestion &row : ObservationTable()) {
        pictures.insert(QString::fromLatin1(row.picture));
        EXPECT_TRUE(QStringLiteral("abcd").contains(QLatin1String(row.key)) && qstrlen(row.key) == 1) << row.picture;
    }
    EXPECT_EQ(pictures.size(), 28);
    for (int n = 1; n <= 28; ++n)
        EXPECT_TRUE(pictures.contains(QString::number(n))) << n;
    for (int row = 16; row <= 19; ++row)
        EXPECT_STREQ(ObservationTable().at(row).picture, "17");
}

struct ObservationWindowTest : ::testing::Test {
    ProgramFixture p;
    ObservationWindow *w = nullptr;
    FakeMovie *bg = nullptr;

    ObservationWindowTest() { p.t.sound.setRecordingOpens(true); }

    // Opens the window from the maths menu; its first question is row.
    void open(int row)
    {
        p.t.random.script({row});
        w = qobject_cast<ObservationWindow *>(p.openFrom("Tfrmsxly", "btngcyxx"));
        bg = ProgramFixture::background(w);
    }

    QStringList heard() { return p.t.takeHeard(); }

    QStringList questionCalls(int row, const QString &total, const QString &right, const QString &wrong) const
    {
        const ObservationQuestion &q = ObservationTable().at(row);
        return {"SetVariable strkey=" + QLatin1String(q.key), "SetVariable str_timu=" + text(row),
                "SetVariable txta=A", "SetVariable txtb=B", "SetVariable txtc=C", "SetVariable txtd=D",
                "SetVariable txt_total=" + total, "SetVariable txt_right=" + right, "SetVariable txt_wrong=" + wrong,
                "SetVariable str_pic_guancha=" + p.t.state.MovieAppPath + "DATA/picture/GuanCha/" + QLatin1String(q.picture) + ".png"};
    }
};

} // namespace

// Shown: a question at once, read aloud, on frame 1, the music stopped.
TEST_F(ObservationWindowTest, ShowingAsksAQuestionAndReadsItAloud)
{
    open(17);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(bg->path(), p.t.programDir() + "/Data/DLL/GuanCha.dll");
    EXPECT_EQ(w->windowTitle(), "观察与想象");
    QStringList expected = questionCalls(17, "0", "0", "0");
    expected << "SetVariable bautoread=1" << "GotoFrame 1" << "TCallFrame _root 1";
    QStringList calls = bg->takeCalls();
    calls.removeIf([](const QString &call) { return call.startsWith("PutMovie"); });
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(heard(), QStringList("biaoti/" + text(17)));
    bg->send("btntopic");
    EXPECT_EQ(heard(), QStringList("biaoti/" + text(17)));
}

// A wrong answer: its voice, the popup 2000 ms later with the capital
// letter of the question answered, then the next question, read aloud
// unless the child turned reading off. Each question counts once.
TEST_F(ObservationWindowTest, AnswersCountOnceAndAWrongOneShowsTheLetter)
{
    open(2);  // key d
    heard();
    p.t.random.script({3});
    bg->send("btn_wrong");
    bg->send("btnright");
    EXPECT_EQ(heard(), QStringList("bguse/wrong_3"));
    p.t.random.script({20});
    p.t.clock.advance(1999);
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty());
    bg->takeCalls();
    p.t.clock.advance(1);
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown()[0].text, "D");
    EXPECT_EQ(bg->takeCalls(), questionCalls(20, "1", "0", "1") + QStringList({"GotoFrame 1", "TCallFrame _root 1"}));
    EXPECT_EQ(heard(), QStringList("biaoti/" + text(20)));

    bg->send("btnautoread", "0");
    EXPECT_FALSE(w->readsAloud());
    p.t.random.script({5, 7});
    bg->send("btnright");
    EXPECT_EQ(heard(), QStringList("bguse/right_5"));
    p.t.clock.advance(2000);
    EXPECT_EQ(p.t.dialogs.shown().size(), 1) << "no popup after a right answer";
    EXPECT_EQ(bg->vars().value("txt_right"), "1");
    EXPECT_EQ(bg->vars().value("txt_total"), "2");
    EXPECT_EQ(bg->vars().value("str_timu"), text(7));
    EXPECT_TRUE(heard().isEmpty()) << "reading aloud is off";
    bg->send("btnautoread", "1");
    EXPECT_TRUE(w->readsAloud());
}

// Closing with a question on its way: the long-lived window only hides,
// and neither the popup nor the next question's voice comes over the
// menu. Shown again, it starts afresh.
TEST_F(ObservationWindowTest, ClosingWithAQuestionPendingLeavesNothingBehind)
{
    open(0);
    bg->send("btnautoread", "0");
    bg->send("btn_wrong");
    AppWindow *menu = p.t.windows.find("Tfrmsxly");
    heard();
    bg->send("btnexit");
    EXPECT_FALSE(menu->isOffScreen());
    EXPECT_EQ(p.t.windows.foreground(), menu);
    bg->calls.clear();
    p.t.clock.advance(10000);
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty());
    EXPECT_TRUE(heard().isEmpty());
    EXPECT_TRUE(bg->calls.isEmpty());
    EXPECT_EQ(p.t.windows.find("TfrmGuanCha"), w) << "hidden, not freed";

    open(4);
    EXPECT_EQ(p.t.windows.find("TfrmGuanCha"), w);
    EXPECT_EQ(w->counters().total, 0);
    EXPECT_TRUE(w->readsAloud());
    EXPECT_EQ(bg->vars().value("txt_wrong"), "0");
    EXPECT_EQ(bg->vars().value("strkey"), "b");
}
