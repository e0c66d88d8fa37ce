/*
 * Tests the LessonWindow family and two windows near it: the three-character-text window and
 * PoemPracticeWindow. lessons() builds catalogue rows holding only a ChineseName; each test writes
 * catalogues through ProgramFixture, opens a window by sending a command from a menu, and drives
 * it through its fake movies' send() and variables. The members table lists, for each of the seven
 * family members, where it opens from, the files it loads, the texts it shows and the menu it
 * returns to, so one loop checks them all the same way. The poem fixture adds a question catalogue
 * and enters practice from the poem window.
 */
#include "windows/AppState.h"
#include "windows/LessonList.h"
#include "windows/Windows.h"
#include "windows/LessonWindow.h"
#include "chinese/PoemPracticeWindow.h"
#include "lessons/SongsWindow.h"

#include "ProgramFixture.h"

#include <gtest/gtest.h>

namespace {

QList<CatalogueRow> lessons(const QStringList &names)
{
    QList<CatalogueRow> rows;
    for (const QString &name : names)
        rows << CatalogueRow{{"ChineseName", name, false}};
    return rows;
}

// How each member of the family opens and what it shows.
struct Member {
    // The menu window class and the command that open the member.
    const char *menu;
    const char *command;
    // The class name the opened window must report.
    const char *className;
    // Catalogue name passed to writeCatalogue.
    const char *catalogue;
    // Background movie path, relative to the program directory.
    const char *background;
    const char *lessons;  // the folder of the first lesson movie
    const char *title;    // str_biaoti of the lesson "甲"
    // Title and text of the box shown on stepping past the last lesson.
    const char *boxTitle;
    const char *lastBox;
    // Window class that must be back on screen after btnexit.
    const char *returnsTo;
};

// One class can serve several members: Tfrmdzg and Tfrmyyzzl each appear twice, told apart by the
// command that opens them and by their lesson folder.
const Member members[] = {
    {"Tfrmywtd", "btnxgs", "Tfrmxgs", "学古诗", "Data/DLL/SYS7.dll", "Data/RES/gushi", "甲", "[ 学古诗 ] 说明！",
     "已经是最后一个学习内容！\r\r您可以通过右上方的［目录］按钮进行浏览学习！\r\r也可以点击［练习］按钮进入练习模式！", "Tfrmywtd"},
    {"Tfrmywtd", "btnrkl", "Tfrmrkl", "绕口令", "Data/systxt/RKL.txt", "Data/RES/rkl", "【 甲 】", "[ 绕口令 ] 说明！",
     "已经是最后一个学习内容！\r\r您可以通过右上方的［目录］按钮进行浏览学习！", "Tfrmywtd"},
    {"TfrmMain", "btnZSDKT", "Tfrmzsdkt", "知识大课堂", "Data/systxt/KNOW.dat", "Data/RES/baike", "【 甲 】",
     "[ 知识大课堂 ] 学习说明！", "已经是最后一个学习内容！\r\r你可以通过［目录］按钮进行内容之间的快速浏览与学习！", "TfrmMain"},
    {"Tfrmywtd", "btnthgs", "Tfrmdzg", "童话故事", "Data/systxt/DHTY.txt", "Data/RES/tonghua", "甲", "[ 童话故事 ] 说明！",
     "已经是最后一个学习内容！\r\r您可以通过右上方的［目录］按钮进行浏览学习！", "Tfrmywtd"},
    {"Tfrmsxly", "btnsxjt", "Tfrmdzg", "数学讲堂", "Data/systxt/DHTY.txt", "Data/RES/sxjt", "甲", "[ 数学讲堂 ] 说明！",
     "已经是最后一个学习内容！\r\r您可以通过右上方的［目录］按钮进行浏览学习！", "Tfrmsxly"},
    {"TfrmMain", "btnMusic", "Tfrmyyzzl", "中文儿歌", "Data/systxt/ZHCT.dat", "Data/RES/Music/CHsong", "甲", "音乐播放提示！",
     "已经是最后一个儿歌（童谣），你可以通过［目录］按钮进行内容之间的快速浏览！", "TfrmMain"},
    {"Tfrmyygj", "btnyweg", "Tfrmyyzzl", "英文儿歌", "Data/systxt/ZHCT.dat", "Data/RES/Music/essong", "甲", "音乐播放提示！",
     "已经是最后一个儿歌（童谣），你可以通过［目录］按钮进行内容之间的快速浏览！", "Tfrmyygj"},
};

} // namespace

TEST(LessonFamilyTest, EachMemberOpensStepsAndReturnsToItsMenu)
{
    for (const Member &m : members) {
        // A fresh fixture per member keeps catalogues, windows and dialogs from carrying over.
        ProgramFixture p;
        // Two lessons: the first btnnext reaches the last one and the second shows the box.
        p.writeCatalogue(m.catalogue, lessons({"甲", "乙"}));
        auto *w = qobject_cast<LessonWindow *>(p.openFrom(m.menu, m.command));
        ASSERT_NE(w, nullptr) << m.className;
        EXPECT_EQ(w->className(), m.className);
        FakeMovie *bg = ProgramFixture::background(w);
        EXPECT_EQ(bg->path(), p.t.programDir() + "/" + m.background) << m.className;
        ASSERT_NE(w->itemMovie(), nullptr) << m.className;
        // Lesson movies are numbered from 1 inside the member's folder.
        EXPECT_EQ(ProgramFixture::fake(w->itemMovie())->path(), p.t.programDir() + "/" + m.lessons + "/1.dat");
        EXPECT_EQ(bg->vars().value("str_biaoti"), m.title) << m.className;
        EXPECT_EQ(bg->calls.last(), "TCallFrame _root 0") << m.className;
        bg->send("btnnext");
        EXPECT_EQ(ProgramFixture::fake(w->itemMovie())->path(), p.t.programDir() + "/" + m.lessons + "/2.dat");
        bg->send("btnnext");
        ASSERT_EQ(p.t.dialogs.shown().size(), 1) << m.className;
        EXPECT_EQ(p.t.dialogs.shown()[0].title, m.boxTitle);
        EXPECT_EQ(p.t.dialogs.shown()[0].text, m.lastBox);
        bg->send("btnexit");
        // Windows closed by btnexit are deleted before the menu is checked.
        ProgramFixture::deleteClosedWindows();
        AppWindow *menu = p.t.windows.find(m.returnsTo);
        EXPECT_FALSE(menu->isOffScreen()) << m.className << " returns to " << m.returnsTo;
        EXPECT_TRUE(menu->isVisible()) << m.className;
    }
}

TEST(LessonFamilyTest, TongueTwistersPlayOnTheirOwnAndTheirCommandsReachNoOne)
{
    ProgramFixture p;
    p.writeCatalogue("绕口令", lessons({"甲", "乙"}));
    auto *w = qobject_cast<LessonWindow *>(p.openFrom("Tfrmywtd", "btnrkl"));
    FakeMovie *item = ProgramFixture::fake(w->itemMovie());
    // After the first recorded call, the lesson movie is given a blank str_banquan, sent to frame
    // 0 and played with no user step.
    EXPECT_EQ(item->calls.mid(1), QStringList({"SetVariable str_banquan=\u3000", "GotoFrame 0", "Play"}));
    // btnnext is sent to the lesson movie itself, not the background, and must not advance.
    item->send("btnnext");
    EXPECT_EQ(w->currentIndex(), 0);
}

TEST(LessonFamilyTest, TheCategoryWindowKeepsNoLessonsOfAnotherCategory)
{
    ProgramFixture p;
    p.writeCatalogue("童话故事", lessons({"甲", "乙"}));
    auto *w = qobject_cast<LessonWindow *>(p.openFrom("Tfrmywtd", "btnthgs"));
    // str_type names the category's resource folder.
    EXPECT_EQ(ProgramFixture::background(w)->vars().value("str_type"), "tonghua");
    EXPECT_EQ(w->windowTitle(), "童话故事");
    ProgramFixture::background(w)->send("btnexit");
    // A category without a catalogue: no lessons, not the old ones.
    w = qobject_cast<LessonWindow *>(p.openFrom("Tfrmywtd", "btnyygs"));
    EXPECT_EQ(w->lessonCount(), 0);
    ProgramFixture::background(w)->send("btnexit");
    // Closing swaps the lesson movie to key.swf, which stops the old lesson.
    EXPECT_EQ(ProgramFixture::fake(w->itemMovie())->path(), p.t.programDir() + "/Data/systxt/key.swf")
        << "the old lesson is stopped on close";
    // A category the window does not know shows nothing either.
    p.t.state.LessonCategory = "不知道";
    // Even with a catalogue written, an unknown category gives no lessons.
    p.writeCatalogue("不知道", lessons({"甲"}));
    w->showWindow();
    EXPECT_EQ(w->lessonCount(), 0);
}

TEST(LessonFamilyTest, SongsContinueAfterEachOtherAndWrapAround)
{
    ProgramFixture p;
    p.writeCatalogue("中文儿歌", lessons({"一", "二", "三"}));
    // The second list's catalogue, used after chktong.
    p.writeCatalogue("童谣", lessons({"四"}));
    auto *w = qobject_cast<SongsWindow *>(p.openFrom("TfrmMain", "btnMusic"));
    auto send = [&](const char *command) { ProgramFixture::fake(w->itemMovie())->send(command); };
    EXPECT_EQ(ProgramFixture::fake(w->itemMovie())->vars().value("strdgg"), "1");
    // "return" from the song's movie moves to the next song.
    send("return");
    send("return");
    EXPECT_EQ(w->currentIndex(), 2);
    send("return");
    // Three songs: after index 2 comes index 0.
    EXPECT_EQ(w->currentIndex(), 0) << "after the last, the first";
    send("btnexit");  // the song's own movie speaks only "return"
    EXPECT_TRUE(w->isVisible());
    // With continuation off, "return" leaves the index unchanged.
    ProgramFixture::background(w)->send("chkNotAuto");
    send("return");
    EXPECT_EQ(w->currentIndex(), 0);
    Movie *before = w->itemMovie();
    // Turning it on again restarts the current song in a new movie object.
    ProgramFixture::background(w)->send("chkAuto");
    EXPECT_NE(w->itemMovie(), before) << "the song starts again";
    EXPECT_EQ(w->currentIndex(), 0);
    send("return");
    EXPECT_EQ(w->currentIndex(), 1) << "and the next one follows again";
    // Switching to the second list records its name and loads its first song and title.
    ProgramFixture::background(w)->send("chktong");
    EXPECT_EQ(p.t.state.SongListName, "童谣");
    EXPECT_EQ(ProgramFixture::fake(w->itemMovie())->path(), p.t.programDir() + "/Data/RES/Music/TongYao/1.dat");
    EXPECT_EQ(ProgramFixture::background(w)->vars().value("str_biaoti"), "四");
    ProgramFixture::background(w)->send("btnmulu");
    // Opening the directory hands it the current list's name.
    EXPECT_EQ(p.t.state.DirectoryTitle, "童谣") << "the directory shows the list on show";
}

// One movie that recites by itself; closing stops it and brings the
// Chinese menu back; the window stays for the next time.
TEST(LessonFamilyTest, TheThreeCharacterTextPlaysItsMovieUntilClosed)
{
    ProgramFixture p;
    // The window for this command, opened from the Chinese menu.
    AppWindow *w = p.openFrom("Tfrmywtd", "btnszj");
    ASSERT_EQ(w->className(), "Tfrmszj");
    FakeMovie *bg = ProgramFixture::background(w);
    EXPECT_EQ(bg->path(), p.t.programDir() + "/Data/systxt/SZJ.dat");
    // The three calls right after loading SZJ.dat show the movie playing by itself.
    EXPECT_EQ(bg->calls.mid(bg->calls.indexOf("PutMovie " + bg->path()) + 1, 3),
              QStringList({"SetVariable str_banquan=\u3000", "GotoFrame 0", "Play"}));
    // Stepping, play and directory commands do nothing here: no other window, no box.
    for (const char *ignored : {"btnprev", "btnnext", "btnplay", "btnmulu"})
        bg->send(ignored);
    EXPECT_EQ(p.t.windows.foreground(), w);
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty());
    bg->send("btnexit");
    ProgramFixture::deleteClosedWindows();
    // Closing swaps the background to key.swf, which stops the recital.
    EXPECT_EQ(bg->path(), p.t.programDir() + "/Data/systxt/key.swf") << "the recital stops";
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(p.t.windows.find("Tfrmywtd")->isOffScreen());
    // Opening again returns the same window object and reloads the recital.
    EXPECT_EQ(p.openFrom("Tfrmywtd", "btnszj"), w);
    EXPECT_EQ(bg->path(), p.t.programDir() + "/Data/systxt/SZJ.dat");
}

namespace {

struct PoemPracticeTest : ::testing::Test {
    ProgramFixture p;
    LessonWindow *poems = nullptr;

    // Writes one poem and the given number of questions, each with a topic, strkey "a" and one
    // answer, then enters practice from the poem.
    void openWith(int questions)
    {
        p.writeCatalogue("学古诗", lessons({"静夜思"}));
        QList<CatalogueRow> rows;
        for (int i = 0; i < questions; ++i)
            rows << CatalogueRow{{"Topic", QString("题%1").arg(i)}, {"strkey", "a"}, {"stra", "甲"}};
        p.writeCatalogue("学古诗练习", rows);
        poems = qobject_cast<LessonWindow *>(p.openFrom("Tfrmywtd", "btnxgs"));
        ProgramFixture::background(poems)->send("btnexcise");
        // 20 ms lets the practice window finish opening before tests look at it.
        p.t.clock.advance(20);
    }
    // Null when the foreground window is not the practice window.
    PoemPracticeWindow *practice() { return qobject_cast<PoemPracticeWindow *>(p.t.windows.foreground()); }
    FakeMovie *movie() { return ProgramFixture::background(practice()); }
};

} // namespace

TEST_F(PoemPracticeTest, AsksEveryQuestionAndPraisesBeforeTheNext)
{
    openWith(12);
    ASSERT_NE(practice(), nullptr);
    // While practising, the poem's movie is swapped to key.swf.
    EXPECT_EQ(ProgramFixture::fake(poems->itemMovie())->path(), p.t.programDir() + "/Data/systxt/key.swf");
    EXPECT_TRUE(poems->isOffScreen());
    EXPECT_EQ(movie()->vars().value("txt_total"), "12");
    EXPECT_EQ(movie()->vars().value("txt_cur"), "1");
    EXPECT_EQ(movie()->vars().value("strkey"), "a");
    movie()->send("btnright");
    // The second right answer falls in the praise pause and is ignored.
    movie()->send("btnright");  // during the pause: nothing
    EXPECT_EQ(practice()->position(), 1);
    // The pause lasts exactly 1000 ms: at 999 the first question is still shown, at 1000 the
    // second.
    p.t.clock.advance(999);
    EXPECT_EQ(movie()->vars().value("txt_cur"), "1");
    p.t.clock.advance(1);
    EXPECT_EQ(movie()->vars().value("txt_cur"), "2");
    movie()->send("btn_wrong");
    EXPECT_EQ(movie()->vars().value("txt_cur"), "2") << "a wrong answer keeps the question";
}

// "Next" while the praise plays shows the question that was on its way,
// without skipping one; "back" returns to the one just answered.
TEST_F(PoemPracticeTest, NextDuringThePraiseSkipsNoQuestion)
{
    openWith(5);
    movie()->send("btnright");
    // Next during the praise shows question 2 at once.
    movie()->send("btnnext");
    EXPECT_EQ(movie()->vars().value("txt_cur"), "2");
    // When the pause ends it does not advance a second time.
    p.t.clock.advance(1000);
    EXPECT_EQ(movie()->vars().value("txt_cur"), "2") << "the pause is over";
    movie()->send("btnright");
    // Answered right, then back: the question just answered, 2, stays shown.
    movie()->send("btnprev");
    EXPECT_EQ(movie()->vars().value("txt_cur"), "2");
}

TEST_F(PoemPracticeTest, BothEndsAndTheWayBackToThePoem)
{
    openWith(2);
    // Back on the first question shows a box and stays on question 1.
    movie()->send("btnprev");
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown()[0].text, "当前已经是第一题！");
    EXPECT_EQ(movie()->vars().value("txt_cur"), "1");
    const QString first = movie()->vars().value("Topic");
    movie()->send("btnnext");
    // With two questions the second next goes past the last; the default positive answer restarts
    // from the first question.
    movie()->send("btnnext");  // past the last: OK starts again in the same order
    EXPECT_EQ(p.t.dialogs.shown().size(), 2);
    EXPECT_EQ(movie()->vars().value("Topic"), first);
    // The next box is answered negatively, which leaves practice.
    p.t.dialogs.answerPositively(false);
    // Next to question 2, then past the end, where the negative answer closes practice.
    movie()->send("btnnext");
    movie()->send("btnnext");
    ProgramFixture::deleteClosedWindows();
    EXPECT_EQ(p.t.windows.foreground(), poems);
    EXPECT_FALSE(poems->isOffScreen());
    // Back at the poem, its lesson movie is loaded and plays again.
    EXPECT_EQ(ProgramFixture::fake(poems->itemMovie())->path(), p.t.programDir() + "/Data/RES/gushi/1.dat")
        << "the poem plays again";
}

TEST_F(PoemPracticeTest, WithoutQuestionsItSaysSoAndTheLessonStays)
{
    openWith(0);
    // With no questions the practice window closes after its box.
    ProgramFixture::deleteClosedWindows();
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown()[0].icon, MessageIcon::Information);
    // The poem window is back in front and on screen.
    p.t.clock.advance(100);
    EXPECT_EQ(p.t.windows.foreground(), poems);
    EXPECT_FALSE(poems->isOffScreen());
}
