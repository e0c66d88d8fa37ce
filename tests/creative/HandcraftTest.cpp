/*
 * Tests the handcraft window, which walks the steps of projects read from a catalogue and shows
 * each step's text, picture path and spoken prompt on one background movie. The fixture writes
 * four projects: seven steps, thirteen steps, none, and two steps whose first picture name climbs
 * out of the picture folder. Commands go through the movie's send, and the contents page is
 * answered by setting iListIndex and sending Listindex.
 */
#include "creative/HandcraftWindow.h"

#include "ProgramFixture.h"
#include "windows/AppState.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A project with `steps` steps (texts "A1"...), pictures a1, a2...
CatalogueRow project(const QString &name, int steps, int pictures = -1)
{
    // Row 0 is the name, then each step adds its text and, while n is within `pictures`, its
    // picture; so in a two-step project row 2 is the first step's picture.
    CatalogueRow row{{"ChineseName", name, false}};
    for (int n = 1; n <= steps; ++n) {
        row.append({QStringLiteral("buzhou%1").arg(n), QStringLiteral("%1第%2步").arg(name).arg(n)});
        if (pictures < 0 || n <= pictures)
            row.append({QStringLiteral("buzhou%1_pic").arg(n), QStringLiteral("%1%2").arg(name).arg(n)});
    }
    return row;
}

struct HandcraftTest : ::testing::Test {
    ProgramFixture p;
    HandcraftWindow *w = nullptr;

    HandcraftTest()
    {
        CatalogueRow climbing = project("纸鹤", 2);
        // Index 2 is buzhou1_pic of the two-step project; it becomes a path that climbs two
        // folders up.
        climbing[2].value = "../../secret";
        p.writeCatalogue("一起做手工", {project("纸船", 7), project("纸帽", 13), project("空的", 0), climbing});
        // A path in movie form, a bar in place of the drive colon; the window builds picture paths
        // from it.
        p.t.state.MovieAppPath = "C|/Lumikid/";
        p.t.sound.setRecordingOpens(true);
    }
    void open()
    {
        w = qobject_cast<HandcraftWindow *>(p.openFrom("Tfrmwsqqs", "yqzsg"));
        ASSERT_NE(w, nullptr);
    }
    FakeMovie *movie() { return ProgramFixture::background(w); }
    QString shown() { return movie()->vars().value("txtneirong"); }
    QStringList boxes()
    {
        QStringList texts;
        // Takes the shown boxes, so each call reports only the boxes since the last call.
        for (const MessageBoxRecord &box : p.t.dialogs.takeShown())
            texts << box.text;
        return texts;
    }
    void choose(const QString &index)
    {
        movie()->setVariableAsMovie("iListIndex", index);
        movie()->send("Listindex");
    }
};

const QString First = QStringLiteral("这已经是本手工的第一步了！");
// The two \r mark line breaks inside the message box.
const QString Last = QStringLiteral("这已经是本手工的最后一步了！\r\r点击目录，可以学习其它手工的制作！");

} // namespace

TEST_F(HandcraftTest, OpensOnTheFirstStepOfTheFirstProjectAndReadsItAloud)
{
    open();
    EXPECT_EQ(w->windowTitle(), "一起做手工");
    EXPECT_EQ(movie()->path(), p.t.programDir() + "/Data/DLL/HandAll.dll");
    EXPECT_EQ(movie()->vars().value("txtbiaoti"), "纸船");
    // The picture path joins the project name and the step number, 纸船 and 1.
    EXPECT_EQ(movie()->vars().value("str_pic"), "C|/Lumikid/DATA/picture/yqzsg/纸船1.jpg");
    EXPECT_EQ(shown(), "纸船第1步");
    EXPECT_EQ(movie()->calls.filter("TCallFrame"), QStringList({"TCallFrame _root 1"}));
    const auto opened = p.t.sound.takeOpened();
    ASSERT_FALSE(opened.empty());
    EXPECT_TRUE(opened.back().path.endsWith("yqzsg/纸船第1步.mp3")) << opened.back().path.toStdString();
    EXPECT_EQ(w->stepCount(), 7);
}

TEST_F(HandcraftTest, StepsGoBackAndOnBetweenTheFirstAndTheLast)
{
    open();
    movie()->send("btnprev");
    EXPECT_EQ(boxes(), QStringList({First}));
    // Six Next presses from step 1 reach step 7, the last, with no box.
    for (int n = 2; n <= 7; ++n)
        movie()->send("btnnext");
    EXPECT_EQ(shown(), "纸船第7步");
    EXPECT_EQ(movie()->vars().value("str_pic"), "C|/Lumikid/DATA/picture/yqzsg/纸船7.jpg");
    EXPECT_TRUE(boxes().isEmpty());
    movie()->send("btnnext");
    EXPECT_EQ(boxes(), QStringList({Last}));
    // boxes() emptied the record, so none remain.
    EXPECT_EQ(p.t.dialogs.shown().size(), 0);
    movie()->send("btnprev");
    EXPECT_EQ(shown(), "纸船第6步");
    // Play goes back to step 1 of the same project.
    movie()->send("btnplay");
    EXPECT_EQ(shown(), "纸船第1步");
    EXPECT_EQ(w->currentStep(), 0);
}

TEST_F(HandcraftTest, TheContentsPageChoosesAProject)
{
    open();
    movie()->takeCalls();
    movie()->send("btnmulu");
    EXPECT_EQ(movie()->vars().value("strxml"), "file:///C|/Lumikid/Data/XML/一起做手工.xml");
    EXPECT_EQ(movie()->vars().value("strpath"), "file:///C|/Lumikid/Data/picture/yqzsg/");
    // The contents page moves the movie to frame 2 and calls frame 3 on the root.
    EXPECT_EQ(movie()->calls.filter(QRegularExpression("Frame")), QStringList({"GotoFrame 2", "TCallFrame _root 3"}));
    // Twelve steps at most: the thirteenth is never used.
    choose("1");
    EXPECT_EQ(w->currentProject(), 1);
    EXPECT_EQ(w->lbList->currentRow(), 1);
    EXPECT_EQ(movie()->vars().value("txtbiaoti"), "纸帽");
    // Choosing a project returns the movie to frame 1.
    EXPECT_EQ(movie()->calls.last(), "GotoFrame 1");
    EXPECT_EQ(w->stepCount(), 12);
    for (int n = 2; n <= 12; ++n)
        movie()->send("btnnext");
    EXPECT_EQ(shown(), "纸帽第12步");
    movie()->send("btnnext");
    EXPECT_EQ(boxes(), QStringList({Last}));
    // An index outside the projects changes nothing.
    for (const char *index : {"4", "-1", "x", ""}) {
        choose(index);
        EXPECT_EQ(w->currentProject(), 1) << index;
    }
}

TEST_F(HandcraftTest, AProjectWithoutStepsWarnsAtOnceAndAPictureNameCannotClimbOut)
{
    open();
    choose("2");
    EXPECT_EQ(w->stepCount(), 0);
    movie()->send("btnnext");
    EXPECT_EQ(boxes(), QStringList({Last}));
    choose("3");
    // The climbing name yields an empty picture path, while the next step's ordinary name gives
    // the usual path.
    EXPECT_EQ(movie()->vars().value("str_pic"), "");
    movie()->send("btnnext");
    EXPECT_EQ(movie()->vars().value("str_pic"), "C|/Lumikid/DATA/picture/yqzsg/纸鹤2.jpg");
}
