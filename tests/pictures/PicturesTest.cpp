/*
 * Tests PicturesWindow, the picture-naming window, and its practice window. The PicturesTest
 * fixture writes a five-animal catalogue, with tone files standing for each animal's Chinese and
 * English name, and a three-row catalogue for the case of too few pictures. heard drains the
 * sounds opened, as short names. The mixer moves on only when playOn renders samples, and the
 * clock moves only when advanced, so each test sets out the timing itself. boxes drains the
 * message boxes as "title|text".
 */
#include "windows/AppState.h"
#include "windows/Windows.h"
#include "pictures/PicturePracticeWindow.h"
#include "pictures/PicturesWindow.h"

#include "ProgramFixture.h"
#include "SoundFixtures.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

struct Picture {
    const char *name;
    const char *english;
    const char *pinyin;
};

// The order matters: the practice test's scripted draws pick pictures by these indices, 0 to 4.
const Picture Animals[] = {
    {"小猫", "cat", "xiǎo māo"}, {"小狗", "dog", "xiǎo gǒu"}, {"兔子", "rabbit", "tù zi"},
    {"老虎", "tiger", "lǎo hǔ"}, {"狮子", "lion", "shī zi"},
};

// The animals' category with voices of our own making: every Chinese name
// is a 0.5 s tone, every English one 0.3 s.
struct PicturesTest : ::testing::Test {
    ProgramFixture p;

    PicturesTest()
    {
        QList<CatalogueRow> rows;
        for (const Picture &picture : Animals) {
            rows.append({{"ChineseName", picture.name, false}, {"EnglishName", picture.english},
                         {"PingYin", picture.pinyin}, {"JianJie", QString::fromUtf8(picture.name) + "真可爱。"}});
            // writeFile first makes the file under the program folder, then writeTone writes the
            // timed tone to that same path.
            p.t.writeFile(QStringLiteral("Data/Sound/zici/%1.mp3").arg(QString::fromUtf8(picture.name)), "");
            writeTone(p.t.programDir() + QStringLiteral("/Data/Sound/zici/%1.mp3").arg(QString::fromUtf8(picture.name)),
                      {.seconds = 0.5});
            p.t.writeFile(QStringLiteral("Data/Sound/word/%1.mp3").arg(QLatin1String(picture.english)), "");
            writeTone(p.t.programDir() + QStringLiteral("/Data/Sound/word/%1.mp3").arg(QLatin1String(picture.english)),
                      {.seconds = 0.3});
        }
        p.writeCatalogue("认识动物", rows);
        // Holds the first three rows only, too few for a four-picture practice.
        p.writeCatalogue("两样", rows.mid(0, 3));
        // Only 小狗 has a .png. The window asks for .jpg for the others, as the paths below show.
        p.t.writeFile("Data/picture/ktrw/小狗.png", "png");
        p.t.data.refresh();
        // Makes the sound engine record each open, so takeOpened can report it.
        p.t.sound.setRecordingOpens(true);
    }

    // Opens the animals window by default, from menu TfrmKtrw with command btnDW.
    PicturesWindow *open(const char *command = "btnDW", const char *menu = "TfrmKtrw")
    {
        return qobject_cast<PicturesWindow *>(p.openFrom(menu, command));
    }
    static FakeMovie *bg(AppWindow *w) { return ProgramFixture::background(w); }
    static QString var(AppWindow *w, const char *name) { return bg(w)->vars().value(QLatin1String(name)); }
    QStringList heard()
    {
        QStringList names;
        for (const SoundEngine::Opened &opened : p.t.sound.takeOpened())
            names << p.t.data.shortName(opened.path);
        return names;
    }
    // Lets the sound play on: the mixer runs only when a test renders.
    void playOn(double seconds)
    {
        // Renders at 44100 frames a second with two samples per frame. playOn(0.6) gives 26460
        // frames, or 52920 samples.
        std::vector<std::int16_t> out(std::size_t(44100 * seconds) * 2);
        p.t.sound.render(out.data(), int(out.size() / 2));
    }
    QStringList boxes()
    {
        QStringList texts;
        // Each box becomes its title, a "|" and its text.
        for (const MessageBoxRecord &box : p.t.dialogs.takeShown())
            texts << box.title + u'|' + box.text;
        return texts;
    }
};

} // namespace

TEST_F(PicturesTest, ShowsTheFirstPictureAndSaysItsNamesInChineseThenEnglish)
{
    p.t.state.MusicOn = 1;
    PicturesWindow *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(bg(w)->path(), p.t.programDir() + "/Data/DLL/SYS2.Dll");
    EXPECT_EQ(var(w, "strbiaoti"), "认识动物");
    EXPECT_EQ(var(w, "strpath"), p.t.state.MovieAppPath);
    EXPECT_EQ(var(w, "txthanyu"), "小猫");
    EXPECT_EQ(var(w, "txtpingyin"), "xiǎo māo");
    EXPECT_EQ(var(w, "txtyingyu"), "cat");
    EXPECT_EQ(var(w, "str_jianjie"), "小猫真可爱。");
    EXPECT_EQ(var(w, "str"), p.t.state.MovieAppPath + "DATA/picture/ktrw/小猫.jpg");
    // The first picture is shown on frame 0, and later pictures on frame 1.
    EXPECT_EQ(bg(w)->calls.filter("TCallFrame"), QStringList("TCallFrame _root 0"));
    EXPECT_EQ(heard(), QStringList("Data/Sound/zici/小猫.mp3"));
    // The clock moves but nothing renders, so the 0.5 s Chinese tone has not finished and the
    // English name waits.
    p.t.clock.advance(100);
    EXPECT_TRUE(heard().isEmpty()) << "the Chinese name is still being said";
    // Rendering 0.6 s plays past the 0.5 s tone. The next 10 ms of clock then starts cat.mp3.
    playOn(0.6);
    p.t.clock.advance(10);
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/cat.mp3"));
    p.t.clock.advance(1000);
    EXPECT_TRUE(heard().isEmpty()) << "once";

    // The next picture during its Chinese name: the wait stops, and the
    // English name that follows is the new picture's.
    bg(w)->send("btnnext");
    EXPECT_EQ(var(w, "str"), p.t.state.MovieAppPath + "DATA/picture/ktrw/小狗.png");
    EXPECT_EQ(bg(w)->calls.last(), "TCallFrame _root 1");
    // After 0.2 s, 小狗 is still being said. Stepping on says 兔子 instead, and dog.mp3 is never
    // heard.
    playOn(0.2);
    bg(w)->send("btnnext");
    EXPECT_EQ(heard(), QStringList({"Data/Sound/zici/小狗.mp3", "Data/Sound/zici/兔子.mp3"}));
    playOn(0.6);
    p.t.clock.advance(10);
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/rabbit.mp3"));
    // These buttons say the current picture's names at once, in the order they are sent.
    bg(w)->send("btnchinese");
    bg(w)->send("btnenglish");
    EXPECT_EQ(heard(), QStringList({"Data/Sound/zici/兔子.mp3", "Data/Sound/word/rabbit.mp3"}));
}

TEST_F(PicturesTest, TheSwitchesChooseWhichNamesAreSaid)
{
    PicturesWindow *w = open();
    heard();
    const std::tuple<const char *, const char *, QStringList> cases[] = {
        {"0", "1", {"Data/Sound/word/dog.mp3"}},
        {"1", "0", {"Data/Sound/zici/小狗.mp3"}},
        {"0", "0", {}},
    };
    // Each case sets both switches, steps to 小狗 and lets a second play. It then steps back and
    // drains what that step said.
    for (const auto &[chinese, english, expected] : cases) {
        bg(w)->send("str_read", chinese);
        bg(w)->send("str_engread", english);
        bg(w)->send("btnnext");
        playOn(1);
        p.t.clock.advance(100);
        EXPECT_EQ(heard(), expected) << chinese << english;
        bg(w)->send("btnPrior");
        heard();
    }
    // Shown again, both are on.
    bg(w)->send("btnexit");
    open();
    EXPECT_EQ(heard(), QStringList("Data/Sound/zici/小猫.mp3"));
    playOn(0.6);
    p.t.clock.advance(10);
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/cat.mp3"));
}

TEST_F(PicturesTest, AutoBrowseStepsEveryFiveSecondsAndPausesAtTheLast)
{
    PicturesWindow *w = open();
    // The wait is 5000 ms: one step after 5000 ms lands on picture 1.
    bg(w)->send("True_autobrow");
    p.t.clock.advance(5000);
    EXPECT_EQ(w->currentIndex(), 1);
    // The command sent at 3000 ms restarts the wait, so 4000 ms later the index is still 1, and
    // 1000 ms more reaches 2.
    p.t.clock.advance(3000);
    bg(w)->send("str_read", "1");  // any command starts the five seconds again
    p.t.clock.advance(4000);
    EXPECT_EQ(w->currentIndex(), 1);
    p.t.clock.advance(1000);
    EXPECT_EQ(w->currentIndex(), 2);
    // 10000 ms is two more steps, which reaches the last picture, 4.
    p.t.clock.advance(10000);
    EXPECT_EQ(w->currentIndex(), 4);
    EXPECT_TRUE(boxes().isEmpty());
    // The step past the last picture shows the end box once. Browsing then stays on, but it moves
    // no further.
    p.t.clock.advance(5000);
    EXPECT_EQ(boxes(), QStringList("[ 看图认物 ] 学习说明！|已经是本类最后一项！\r\r您可以通过左下方的［目录］按钮进行浏览！\r\r"
                                   "也可以点击［练习］按钮进入有趣的练习模式！"));
    p.t.clock.advance(20000);
    EXPECT_TRUE(boxes().isEmpty()) << "browsing pauses at the last picture";
    EXPECT_TRUE(w->autoBrowsing());
    // btnPrior moves back to 3. The restarted wait steps forward again 5000 ms later, so the index
    // reads 4.
    bg(w)->send("btnPrior");
    p.t.clock.advance(5000);
    EXPECT_EQ(w->currentIndex(), 4) << "the next command started the wait again";
    // With browsing off, btnPrior's move to 3 holds.
    bg(w)->send("False_autobrow");
    bg(w)->send("btnPrior");
    p.t.clock.advance(20000);
    EXPECT_EQ(w->currentIndex(), 3);
}

TEST_F(PicturesTest, TheDirectoryShowsThePictureChosen)
{
    PicturesWindow *w = open();
    // btnmulu shows the Tfrmmulu window. The category name is put in state.DirectoryTitle, and
    // strpath is the folder as a file URL.
    bg(w)->send("btnmulu");
    AppWindow *directory = p.t.windows.findShown("Tfrmmulu");
    ASSERT_NE(directory, nullptr);
    EXPECT_EQ(p.t.state.DirectoryTitle, "认识动物");
    EXPECT_EQ(var(directory, "strpath"), "file:///" + p.t.state.MovieAppPath + "Data/picture/ktrw/");
    // Picking index 3 in the directory shows 老虎 on frame 1.
    bg(directory)->setByMovie("iListIndex", "3");
    bg(directory)->send("Listindex");
    EXPECT_EQ(w->currentIndex(), 3);
    EXPECT_EQ(var(w, "txthanyu"), "老虎");
    EXPECT_EQ(bg(w)->calls.last(), "TCallFrame _root 1");
    // Neither setCurrentIndex(99) nor reading iListIndex through Getrec moves the window off
    // picture 3.
    w->setCurrentIndex(99);
    w->Getrec("iListIndex");
    EXPECT_EQ(w->currentIndex(), 3) << "an index of no picture changes nothing";
}

TEST_F(PicturesTest, PracticeAsksForOneOfFourPicturesAndCounts)
{
    PicturesWindow *w = open();
    bg(w)->send("True_autobrow");
    heard();
    // The answer 狮子 (4), slot 2; the others 0, 1, 2; praise and comfort.
    p.t.random.script({4, 2, 0, 1, 2, 1, 2});
    bg(w)->send("btnpractice");
    p.t.clock.advance(20);
    auto *practice = qobject_cast<PicturePracticeWindow *>(p.t.windows.foreground());
    ASSERT_NE(practice, nullptr);
    // Opening the practice moves the window off screen, stops auto browsing and disables its
    // movie.
    EXPECT_TRUE(w->isOffScreen());
    EXPECT_FALSE(w->autoBrowsing());
    EXPECT_FALSE(bg(w)->isEnabled());
    FakeMovie *movie = bg(practice);
    EXPECT_EQ(movie->path(), p.t.programDir() + "/Data/DLL/SYS4.Dll");
    EXPECT_EQ(var(practice, "strbiaoti"), "(动物篇)");
    EXPECT_EQ(var(practice, "txttimu"), "狮子");
    EXPECT_EQ(var(practice, "strkey"), "2");
    const QString pictures = p.t.state.MovieAppPath + "DATA/picture/ktrw/";
    EXPECT_EQ(var(practice, "stra"), pictures + "小狗.png") << "the third picture drawn";
    EXPECT_EQ(var(practice, "strb"), pictures + "小猫.jpg");
    EXPECT_EQ(var(practice, "strc"), pictures + "狮子.jpg");
    EXPECT_EQ(var(practice, "strd"), pictures + "兔子.jpg");
    EXPECT_EQ(var(practice, "sndok"), "mysoundOK");
    EXPECT_EQ(var(practice, "sndwrong"), "wrong");
    EXPECT_EQ(movie->calls.filter("TCallFrame"), QStringList("TCallFrame _root 1"));
    EXPECT_EQ(heard(), QStringList("Data/Sound/zici/狮子.mp3"));
    EXPECT_TRUE(p.t.random.calls.contains("reseed"));

    // Counts go up per answer: two right and one wrong give 3, 2 and 1.
    movie->send("btnright");
    movie->send("btnwrong");
    movie->send("btnright");
    EXPECT_EQ(QStringList({var(practice, "txttotal"), var(practice, "txtright"), var(practice, "txtwrong")}),
              QStringList({"3", "2", "1"}));
    heard();
    // btnenglish switches txttimu to the English name and says it. btnchinese switches back and
    // says the Chinese name. btnread says the name it is given.
    movie->send("btnenglish");
    const QString english = var(practice, "txttimu");
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/" + english + ".mp3"));
    movie->send("btnread", english);
    movie->send("btnchinese");
    const QString chinese = var(practice, "txttimu");
    movie->send("btnread", chinese);
    EXPECT_EQ(heard(), QStringList({"Data/Sound/word/" + english + ".mp3", "Data/Sound/zici/" + chinese + ".mp3",
                                    "Data/Sound/zici/" + chinese + ".mp3"}));

    // Leaving the practice restores the window and its movie and resumes auto browsing. So 5000 ms
    // later the window steps from 0 to 1.
    movie->send("btnexit");
    EXPECT_FALSE(practice->isVisible());
    EXPECT_FALSE(w->isOffScreen());
    EXPECT_TRUE(bg(w)->isEnabled());
    EXPECT_TRUE(w->autoBrowsing()) << "browsing goes on after the practice";
    p.t.clock.advance(5000);
    EXPECT_EQ(w->currentIndex(), 1);
}

// The English name that follows the Chinese one never sounds over the
// practice; counts start again at every showing.
TEST_F(PicturesTest, PracticeIsQuietAndStartsAgainEachTime)
{
    // Quiet here means the English name that follows never sounds while the practice is shown.
    PicturesWindow *w = open();
    heard();
    bg(w)->send("btnpractice");
    AppWindow *practice = p.t.windows.findShown("Tfrmktrw_lianxi");
    bg(practice)->send("btnright");
    heard();
    playOn(1);
    p.t.clock.advance(100);
    EXPECT_TRUE(heard().isEmpty());
    bg(practice)->send("btnexit");
    // Opening the practice again resets its counts to 0.
    bg(w)->send("btnpractice");
    EXPECT_EQ(var(practice, "txttotal"), "0");
    EXPECT_EQ(var(practice, "txtright"), "0");
}

TEST_F(PicturesTest, FewerThanFourPicturesOrNoCatalogueLeaveNothingToPractise)
{
    // The window is taken directly and shown with the category set beforehand, without going
    // through a menu.
    auto *w = qobject_cast<PicturesWindow *>(p.t.windows.find("Tfrmktrwall"));
    p.t.state.PictureCategory = "两样";
    w->showWindow();
    EXPECT_EQ(w->pictureCount(), 3);
    // With 3 pictures the practice does not open, and the window stays on screen.
    bg(w)->send("btnpractice");
    p.t.clock.advance(20);
    EXPECT_FALSE(p.t.windows.find("Tfrmktrw_lianxi")->isVisible());
    EXPECT_FALSE(w->isOffScreen());
    bg(w)->send("btnexit");

    // A catalogue that cannot be read: no pictures, not the ones before.
    p.t.state.PictureCategory = "没有这一类";
    // For a catalogue that cannot be read, pictureCount is 0. Stepping, practice, browsing and
    // saying a name all do nothing, and no box shows even after 20000 ms.
    w->showWindow();
    EXPECT_EQ(w->pictureCount(), 0);
    for (const char *command : {"btnnext", "btnPrior", "btnpractice", "True_autobrow", "btnchinese"})
        bg(w)->send(command);
    p.t.clock.advance(20000);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(PicturesTest, ReturnsToTheMenuThatOpenedIt)
{
    PicturesWindow *w = open();
    // After exit the window is hidden, its background holds key.swf, and the TfrmKtrw menu is back
    // on screen.
    bg(w)->send("btnexit");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(bg(w)->path(), p.t.programDir() + "/Data/systxt/key.swf");
    EXPECT_FALSE(p.t.windows.find("TfrmKtrw")->isOffScreen());

    // From the Chinese menu: a window of its own, the chapter for its
    // practice, and back to the Chinese menu.
    p.writeCatalogue("动动脑", {{{"ChineseName", "拼图", false}, {"EnglishName", "puzzle"}},
                                {{"ChineseName", "骰子", false}, {"EnglishName", "dice"}},
                                {{"ChineseName", "天平", false}, {"EnglishName", "scales"}},
                                {{"ChineseName", "齿轮", false}, {"EnglishName", "gear"}}});
    // btnddn on the Chinese menu opens a Tfrmktrwall window other than w. Its first picture is the
    // new catalogue's first row.
    AppWindow *chinese = p.openMenu("Tfrmywtd");
    bg(chinese)->send("btnddn");
    auto *fresh = qobject_cast<PicturesWindow *>(p.t.windows.findShown("Tfrmktrwall"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, w);
    EXPECT_EQ(var(fresh, "txthanyu"), "拼图");
    bg(fresh)->send("btnpractice");
    // The practice title is the catalogue name in brackets.
    EXPECT_EQ(var(p.t.windows.find("Tfrmktrw_lianxi"), "strbiaoti"), "(动动脑篇)");
    bg(p.t.windows.find("Tfrmktrw_lianxi"))->send("btnexit");
    QPointer<PicturesWindow> gone = fresh;
    // This window is deleted on exit, as the null QPointer shows, and the Chinese menu is visible
    // and on screen again.
    bg(fresh)->send("btnexit");
    ProgramFixture::deleteClosedWindows();
    EXPECT_TRUE(gone.isNull());
    EXPECT_TRUE(chinese->isVisible());
    EXPECT_FALSE(chinese->isOffScreen());
}
