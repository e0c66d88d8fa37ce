#include "media/MovieSound.h"

#include "MovieFixture.h"

#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// The lessons: the boards of the lesson windows, every kind of lesson, the
// poem practice and the Three-Character text.

namespace {

// The lesson boards show one button for each command of their window.
struct MenuCommands {
    const char *movie;
    const char *target;
    QStringList commands;
};

void PrintTo(const MenuCommands &menu, std::ostream *out)
{
    *out << menu.target;
}

class LessonBoardMovie : public ::testing::TestWithParam<MenuCommands>, public MovieFixture {};

TEST_P(LessonBoardMovie, HasOneButtonForEachCommandOfItsWindow)
{
    open(dataFile(QString::fromLatin1(GetParam().target)));
    movie->GotoFrame(0);
    movie->Stop();
    settle();
    QStringList shown;
    for (QQuickItem *button : buttons())
        shown << button->property("command").toString();
    QStringList expected = GetParam().commands;
    shown.sort();
    expected.sort();
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// The lesson boards: a button for each command of their window.
INSTANTIATE_TEST_SUITE_P(
    Movies, LessonBoardMovie,
    ::testing::Values(MenuCommands{"Idioms", "DLL/SYS6.dll", {"btnexit", "btnprev", "btnnext", "btnplay", "btnmulu", "chkAuto"}},
                      MenuCommands{"Poems", "DLL/SYS7.dll", {"btnexit", "btnprev", "btnnext", "btnplay", "btnmulu", "btnexcise"}},
                      MenuCommands{"TongueTwisters", "systxt/RKL.txt", {"btnexit", "btnprev", "btnnext", "btnplay", "btnmulu"}}),
    [](const ::testing::TestParamInfo<MenuCommands> &info) { return std::string(info.param.movie); });

class Lesson : public ::testing::Test, public MovieFixture {
protected:
    void openSample(const char *kind, int n)
    {
        seeBuiltPack();
        open(dataFile(QStringLiteral("RES/samples/%1/%2.dat").arg(QLatin1String(kind)).arg(n)));
    }
};

// A song reads its words line by line, then plays its tune with the lines
// lit, and says "return" to its window once it has been praised.
TEST_F(Lesson, ASongReadsItsWordsThenSingsThemAndSaysItHasPlayed)
{
    hearSounds();
    openSample("song", 1);
    QStringList played = heard();
    for (int voice = 0; voice < 10 && !played.contains(QStringLiteral("Data/Sound/tunes/星星.mp3")); ++voice) {
        playOn(8);
        played << heard();
    }
    QStringList expected;
    for (int k = 0; k <= 6; ++k)
        expected << QStringLiteral("Data/Sound/lesson/samples/song/1_%1.mp3").arg(k);
    expected << QStringLiteral("Data/Sound/tunes/星星.mp3");
    EXPECT_EQ(played, expected) << "the title, the six lines, then the tune";
    EXPECT_EQ(movie->rootItem()->property("phase").toString(), "singing");
    EXPECT_EQ(movie->rootItem()->property("current").toInt(), 0);
    // The tune's sound ends the song; a tune this long is decoded on the
    // decoder's thread as it plays, so the test lets that thread catch up.
    for (int i = 0; i < 800 && movie->rootItem()->property("phase").toString() == "singing"; ++i) {
        playOn(0.5);
        QThread::msleep(5);
    }
    EXPECT_EQ(movie->rootItem()->property("phase").toString(), "done");
    EXPECT_TRUE(commands.isEmpty()) << "not before the praise";
    QMetaObject::invokeMethod(find(QStringLiteral("praise")), "done");
    EXPECT_EQ(commands, QStringList("return"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// A song heard again from its start says nothing when an old praise ends.
TEST_F(Lesson, ASongStartedAgainDoesNotSayItHasPlayed)
{
    openSample("song", 2);
    QMetaObject::invokeMethod(movie->rootItem(), "finish");
    click(find(QStringLiteral("restart")));
    QMetaObject::invokeMethod(find(QStringLiteral("praise")), "done");
    EXPECT_TRUE(commands.isEmpty());
    EXPECT_EQ(movie->rootItem()->property("phase").toString(), "title");
}

// Every generated lesson loads cleanly in the smallest lesson area and
// maximised on a large screen.
class LessonDocuments : public ::testing::Test, public MovieFixture {};

TEST_F(LessonDocuments, EachLoadsCleanlyInALessonAreaAndMaximised)
{
    seeBuiltPack();
    QStringList documents;
    QDirIterator found(dataFile(QStringLiteral("RES")), {QStringLiteral("*.dat")}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        documents << found.next();
    documents.sort();
    EXPECT_GE(documents.size(), 90);
    for (const QString &document : std::as_const(documents)) {
        for (const QSize area : {QSize(456, 342), QSize(1920, 1080)}) {
            open(document, area);
            EXPECT_NE(movie->rootItem(), nullptr) << document.toStdString();
        }
        EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << document.toStdString() << "\n" << warnings().toStdString();
        WarningCatcher::warnings().clear();
    }
}

// The pages turn with the buttons, not past either end, and the text shown
// is the page's.
TEST_F(Lesson, NarratedPagesTurnBackAndOn)
{
    openSample("narrated", 1);
    auto page = [&] { return find("pageText")->property("text").toString(); };
    EXPECT_EQ(page(), QString::fromUtf8("小蜗牛背着房子，慢慢地爬出了家门。"));
    EXPECT_FALSE(find("back")->isEnabled());
    click(find("next"));
    click(find("next"));
    EXPECT_EQ(page(), QString::fromUtf8("天黑了，小蜗牛在房子里睡着了。"));
    EXPECT_FALSE(find("next")->isEnabled());
    click(find("back"));
    EXPECT_EQ(page(), QString::fromUtf8("它看见了红红的花，还听见了小鸟唱歌。"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// The title is read first; when its voice ends the first page is read.
TEST_F(Lesson, NarrationReadsTheTitleThenThePages)
{
    hearSounds();
    openSample("narrated", 2);
    EXPECT_EQ(heard(), QStringList("Data/Sound/lesson/samples/narrated/2_0.mp3"));
    playOn(4);
    EXPECT_EQ(heard(), QStringList("Data/Sound/lesson/samples/narrated/2_1.mp3"));
    click(find("next"));
    EXPECT_EQ(heard(), QStringList("Data/Sound/lesson/samples/narrated/2_2.mp3"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// A wrong answer is marked and taken away; the right one is marked and
// counted once; nothing is sent to the window.
TEST_F(Lesson, QuizAnswersAreMarkedAndTheRightOnesCounted)
{
    openSample("quiz", 2);
    QMetaObject::invokeMethod(movie->rootItem(), "ask");
    settle();
    EXPECT_EQ(find("question")->property("text").toString(), QString::fromUtf8("想一想，下一个是什么？"));
    QQuickItem *grapes = find("answer0");
    QQuickItem *banana = find("answer1");
    EXPECT_EQ(click(grapes), QStringList());
    EXPECT_EQ(grapes->property("mark").toString(), "wrong");
    EXPECT_FALSE(grapes->isEnabled());
    EXPECT_EQ(click(banana), QStringList());
    EXPECT_EQ(banana->property("mark").toString(), "right");
    click(banana);
    click(find("answer2"));
    EXPECT_EQ(find("answer2")->property("mark").toString(), "");
    EXPECT_EQ(find("score")->property("value").toString(), "1");
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// The poem practice as its window drives it: the question and the answers
// are read in turn; a wrong tile says so and goes grey, the right one says
// so, and then no tile answers until the next question.
class PoemPractice : public ::testing::Test, public MovieFixture {
protected:
    void ask(const char *key)
    {
        const std::pair<const char *, const char *> vars[] = {
            {"Topic", "《咏鹅》是谁写的？"}, {"strkey", key}, {"stra", "李白"}, {"strb", "骆宾王"},
            {"strc", "杜甫"}, {"strd", "孟浩然"}, {"txt_total", "60"}, {"txt_cur", "1"}};
        for (const auto &[name, value] : vars)
            movie->SetVariable(QString::fromUtf8(name), QString::fromUtf8(value));
        movie->TCallFrame(QStringLiteral("_root"), 0);
        movie->Play();
        settle();
    }
};

TEST_F(PoemPractice, ReadsTheQuestionAndItsAnswersAndJudgesATap)
{
    seeBuiltPack();
    hearSounds();
    open(dataFile("DLL/SYS8.dll"));
    ask("b");
    EXPECT_EQ(find("Topic")->property("text").toString(), QString::fromUtf8("《咏鹅》是谁写的？"));
    EXPECT_EQ(find("txt_total")->property("value").toString(), "60");
    EXPECT_EQ(heard(), QStringList(QString::fromUtf8("Data/Sound/gushi/《咏鹅》是谁写的？.mp3")));
    playOn(5);
    EXPECT_EQ(heard(), QStringList(QString::fromUtf8("Data/Sound/gushi/李白.mp3"))) << "then the first answer";
    EXPECT_EQ(click(find("answer2")), QStringList("btn_wrong"));
    EXPECT_EQ(find("answer2")->property("mark").toString(), "wrong");
    EXPECT_EQ(click(find("answer2")), QStringList()) << "a wrong tile answers once";
    EXPECT_EQ(click(find("answer1")), QStringList("btnright"));
    EXPECT_EQ(find("answer1")->property("mark").toString(), "right");
    EXPECT_EQ(click(find("answer0")), QStringList()) << "answered";
    // The next question clears the marks; the key may be written in capitals.
    ask(" D ");
    EXPECT_EQ(find("answer2")->property("mark").toString(), "");
    EXPECT_EQ(click(find("answer3")), QStringList("btnright"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// The Three-Character text: pinyin over each character, the title read
// first, then the lines one after another; the pages turn with the reading
// and with the buttons.
TEST(ThreeCharacterText, ShowsPinyinOverTheCharactersAndReadsLineByLine)
{
    MovieFixture f;
    f.seeBuiltPack();
    f.hearSounds();
    f.open(dataFile("systxt/SZJ.dat"));
    const QStringList texts = f.shownTexts();
    for (const char *text : {"人", "rén", "之", "zhī", "善", "shàn", "不", "bú", "1 / 3"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(f.heard(), QStringList("Data/Sound/lesson/szj/1_0.mp3"));
    f.playOn(3);
    EXPECT_EQ(f.heard(), QStringList("Data/Sound/lesson/szj/1_1.mp3"));
    f.click(f.find("next"));
    EXPECT_EQ(f.heard(), QStringList("Data/Sound/lesson/szj/1_17.mp3")) << "the second page reads from its first line";
    EXPECT_TRUE(f.shownTexts().contains(QString::fromUtf8("惰"))) << "line 20, 师之惰";
    EXPECT_FALSE(f.shownTexts().contains(QString::fromUtf8("初"))) << "line 1 is on the first page";
    EXPECT_TRUE(f.shownTexts().contains("2 / 3"));
    f.click(f.find("line2"));
    EXPECT_EQ(f.heard(), QStringList("Data/Sound/lesson/szj/1_19.mp3")) << "a tap reads that line";
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << f.warnings().toStdString();
}

// A pinyin lesson reads its name, its sound and its four tones, then asks
// the child to tap; a tap says that card and ends the reading.
TEST_F(Lesson, APinyinLessonReadsItsSoundAndTonesAndEveryCardSaysItself)
{
    seeBuiltPack();
    hearSounds();
    open(dataFile("RES/xpy/4.dat"));  // 单韵母i
    settle();
    QStringList played = heard();
    for (int voice = 0; voice < 8; ++voice) {
        playOn(3);
        played << heard();
    }
    EXPECT_EQ(played, QStringList({"Data/Sound/lesson/xpy/4_0.mp3", "Data/Sound/pinyin/yī.mp3", "Data/Sound/pinyin/yī.mp3",
                                   "Data/Sound/pinyin/yí.mp3", "Data/Sound/pinyin/yǐ.mp3", "Data/Sound/pinyin/yì.mp3",
                                   QString::fromUtf8("Data/Sound/biaoti/点一点，听一听，跟我读！.mp3")}));
    EXPECT_TRUE(shownTexts().contains(QString::fromUtf8("ǐ")));
    click(find("tone2"));
    EXPECT_EQ(heard(), QStringList("Data/Sound/pinyin/yǐ.mp3"));
    click(find("row0_1"));
    EXPECT_EQ(heard(), QStringList("Data/Sound/pinyin/pí.mp3"));
    click(find("word"));
    EXPECT_EQ(heard(), QStringList("Data/Sound/lesson/xpy/4_1.mp3"));
    click(find("sound"));
    EXPECT_EQ(heard(), QStringList("Data/Sound/pinyin/yī.mp3"));
    playOn(3);
    EXPECT_TRUE(heard().isEmpty()) << "a tap ends the reading";
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

TEST_F(Lesson, APhoneticLessonReadsItsSoundsAndEveryCardSaysItself)
{
    seeBuiltPack();
    hearSounds();
    open(dataFile("RES/yb/1.dat"));
    settle();
    QStringList played = heard();
    for (int voice = 0; voice < 7; ++voice) {
        playOn(3);
        played << heard();
    }
    EXPECT_EQ(played, QStringList({"Data/Sound/lesson/yb/1_0.mp3", "Data/Sound/yinbiao/iː.mp3", "Data/Sound/yinbiao/ɪ.mp3",
                                   "Data/Sound/yinbiao/e.mp3", "Data/Sound/yinbiao/æ.mp3",
                                   QString::fromUtf8("Data/Sound/biaoti/点一点，听一听，跟我读！.mp3")}));
    click(find("example3_1"));
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/apple.mp3"));
    click(find("symbol0"));
    EXPECT_EQ(heard(), QStringList("Data/Sound/yinbiao/iː.mp3"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

} // namespace
