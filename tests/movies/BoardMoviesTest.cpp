/*
 * Loads board movies from the data pack through MovieFixture and drives them as the host would. A
 * test sets movie variables, enters frames with TCallFrame, clicks items, and reads back FSCommand
 * strings, the sounds heard and item properties. The character-writing movie is stepped by hand:
 * its brush timer is stopped and advance is invoked with a chosen number of milliseconds. The
 * rendered frame is then counted for the ink and brush colours. Every test ends by requiring that
 * no QML warnings were caught.
 */
#include "ContentCheck.h"

#include "MovieFixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// The boards of the character, picture and sound windows, and the movie that
// writes a character stroke by stroke.

namespace {

class CharacterMovie : public ::testing::Test, public MovieFixture {
protected:
    QQuickItem *root() const { return movie->rootItem(); }
    // Read from the movie's root item; it counts strokes completed since the last Play.
    int strokesDone() const { return root()->property("strokesDone").toInt(); }
    // The brush moves as its timer would, and the canvas paints.
    void brush(int ms)
    {
        // Calls the root's QML advance function with the milliseconds as a QVariant. Processing
        // events and settling afterwards lets the canvas repaint before pixels are counted.
        QMetaObject::invokeMethod(root(), "advance", Q_ARG(QVariant, ms));
        QCoreApplication::processEvents();
        settle();
    }
    // The test moves the brush, not the clock.
    void holdTheBrush() { root()->findChild<QObject *>(QStringLiteral("brush"))->setProperty("running", false); }
    // Pixels of the written character (the ink) and of the stroke being
    // written (the brush's orange).
    int pixelsLike(QColor colour) const
    {
        // The whole rendered frame is grabbed, so everything the movie draws counts, not only the
        // canvas.
        const QImage frame = surface->grabFramebuffer();
        int count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QColor pixel = frame.pixelColor(x, y);
                // A pixel matches when its red, green and blue differences sum to under 40. For
                // example, 0x48 red against Ink's 0x40, with green and blue equal, differs by 8
                // and counts; a pixel 20 off in both red and green differs by 40 and does not.
                if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                        + std::abs(pixel.blue() - colour.blue()) < 40)
                    ++count;
            }
        return count;
    }
};

// Reference colours for pixelsLike: Ink for written strokes, Brush for the stroke in progress.
const QColor Ink(0x40, 0x38, 0x4f);
const QColor Brush(0xe8, 0x59, 0x0c);

} // namespace

// 二: the first stroke, then the second, then the character whole; the
// movie stops itself and writes it again when played again.
TEST_F(CharacterMovie, WritesItsStrokesInOrderThenStopsAndWritesAgainWhenPlayed)
{
    // The movie is opened at 304 by 304 pixels, and the file must hold exactly two strokes.
    open(dataFile("RES/xhz/1/2.dat"), {304, 304});
    ASSERT_EQ(root()->property("strokeCount").toInt(), 2);
    movie->GotoFrame(0);
    movie->Play();
    // The timer is stopped right after Play, so from here on only brush() moves the writing.
    holdTheBrush();
    EXPECT_EQ(strokesDone(), 0);
    EXPECT_GT(root()->property("strokeProgress").toDouble(), 0) << "the brush goes down at once";
    // A zero step paints the state Play left without moving the brush.
    brush(0);
    brush(120);
    EXPECT_GT(pixelsLike(Brush), 50) << "the brush is on the first stroke";
    EXPECT_EQ(pixelsLike(Ink), 0) << "nothing written yet";
    // At most 40 steps of 30 ms (1.2 s of brush time), so a movie that never finishes a stroke
    // fails instead of hanging.
    for (int i = 0; i < 40 && strokesDone() < 1; ++i)
        brush(30);
    EXPECT_EQ(strokesDone(), 1);
    const int firstStroke = pixelsLike(Ink);
    EXPECT_GT(firstStroke, 200);
    // At most 100 steps of 30 ms for the rest of the character.
    for (int i = 0; i < 100 && !root()->property("finished").toBool(); ++i)
        brush(30);
    EXPECT_TRUE(root()->property("finished").toBool());
    EXPECT_FALSE(movie->IsPlaying()) << "written, the movie stops";
    // The second stroke must add at least half as much ink as the first, e.g. more than 300 pixels
    // when the first gave 200.
    EXPECT_GT(pixelsLike(Ink), firstStroke * 3 / 2) << "both strokes written";
    EXPECT_EQ(pixelsLike(Brush), 0);
    movie->Play();
    holdTheBrush();
    EXPECT_EQ(strokesDone(), 0) << "played again, it writes again";
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// Without stroke data the character shows whole, at once.
TEST_F(CharacterMovie, WithoutStrokeDataTheCharacterShowsWhole)
{
    // The writing movie's QML source is read and its CHARACTER_DATA placeholder replaced with JSON
    // that has empty strokes and medians. The result is written into the pack as a .dat file, so
    // the movie gets no strokes to write.
    QFile source(QStringLiteral(LUMIKID_TEST_DIR "/../src/chinese/CharacterWriting.qml"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray document = source.readAll().replace("CHARACTER_DATA", R"({"character":"火","strokes":[],"medians":[]})");
    const QString path = t.writeFile(QStringLiteral("Data/RES/xhz/9/1.dat"), document);
    open(path, {304, 304});
    movie->Play();
    settle();
    EXPECT_TRUE(root()->property("finished").toBool());
    EXPECT_TRUE(find("whole")->isVisible());
    EXPECT_EQ(find("whole")->property("text").toString(), QString::fromUtf8("火"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

namespace {

class LessonWindowMovie : public ::testing::Test, public MovieFixture {
protected:
    // Each FSCommand as "command args". The fixture's click result does not carry the arguments
    // this records.
    QStringList arguments;
    void recordArguments()
    {
        // The lambda captures this and stays connected as long as the movie lives.
        QObject::connect(movie, &Movie::FSCommand, [this](const QString &command, const QString &args) {
            arguments << command + u' ' + args;
        });
    }
};

} // namespace

TEST_F(LessonWindowMovie, TheCharacterBoardShowsTheCharacterAndChoosesBooks)
{
    seeBuiltPack();
    open(dataFile("systxt/CHZ.dat"));
    recordArguments();
    // The host's variables are set before frame 1 is called, because the board reads them when the
    // frame is entered.
    movie->SetVariable("ichoise", "2");
    movie->SetVariable("chkRem", "1");
    movie->SetVariable("txt_pinyin", "shù");
    movie->SetVariable("txt_zuci", "大树");
    movie->SetVariable("txt_juzi", "大树下面好乘凉。");
    movie->SetVariable("str_hanzi", engine.appPath() + "DATA/picture/XHZ/大树.png");
    for (int k = 1; k <= 5; ++k)
        movie->SetVariable(QStringLiteral("txt_zu%1").arg(k), k <= 3 ? QStringLiteral("花草树").mid(k - 1, 1) : QString());
    movie->TCallFrame("_root", 1);
    settle();
    EXPECT_EQ(find("reading")->property("text").toString(), QString::fromUtf8("shù"));
    EXPECT_EQ(find("word")->property("text").toString(), QString::fromUtf8("大树"));
    EXPECT_EQ(find("wordPicture")->property("status").toInt(), 1) << "the word's picture is shown";
    EXPECT_TRUE(shownTexts().contains(QString::fromUtf8("学汉字 · 第2册")));
    EXPECT_EQ(find("zu3")->property("command").toString(), "btnzu3");
    EXPECT_FALSE(find("zu4")->isEnabled()) << "no fourth character in the group";
    EXPECT_EQ(find("zu4")->property("command").toString(), "");
    // chkRem is "1", so the remember box, when tapped, reports the opposite state.
    EXPECT_EQ(click(find("remember")), QStringList("chkNotRem"));
    EXPECT_EQ(click(find("btnmulu")), QStringList("btnmulu"));
    ASSERT_TRUE(find("books")->isVisible());
    QQuickItem *third = nullptr;
    // Book buttons are told apart by label; if two matched, the last would be kept.
    for (QQuickItem *button : buttons())
        if (button->property("label").toString() == QString::fromUtf8("第3册"))
            third = button;
    ASSERT_NE(third, nullptr);
    arguments.clear();
    click(third);
    // Choosing a book sends its number as the argument of choicebook and closes the list.
    EXPECT_EQ(arguments, QStringList("choicebook 3"));
    EXPECT_FALSE(find("books")->isVisible());
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

TEST_F(LessonWindowMovie, TheCharacterPracticeSaysTheReadingAndTellsRightFromWrong)
{
    seeBuiltPack();
    hearSounds();
    open(dataFile("systxt/xhz.res"));
    recordArguments();
    movie->SetVariable("strsndpath", "file:///" + engine.appPath() + "Data/sound/pinyin/");
    movie->SetVariable("strread", "yī");
    movie->SetVariable("txttopic", "yī");
    movie->SetVariable("strkey", "b");
    const QStringList options = {"二", "一", "三", "人"};
    // txta to txtd get the options in order, so choice1 is the key "b".
    for (int i = 0; i < 4; ++i)
        movie->SetVariable(QStringLiteral("txt%1").arg(QChar(u'a' + i)), options[i]);
    movie->TCallFrame("_root", 0);
    settle();
    // The reading plays as soon as the frame is entered, before any tap.
    EXPECT_EQ(heard(), QStringList("Data/Sound/pinyin/yī.mp3"));
    EXPECT_EQ(find("topic")->property("text").toString(), QString::fromUtf8("yī"));
    click(find("choice1"));
    // The second tap is ignored: only the first answer to a question is reported.
    click(find("choice0"));
    EXPECT_EQ(arguments, QStringList("btn_click 1")) << "one answer a question";
    EXPECT_EQ(find("choice1")->property("mark").toString(), "right");
    movie->SetVariable("strkey", "d");
    // A new key and a new call of the frame clear the earlier mark.
    movie->TCallFrame("_root", 0);
    settle();
    EXPECT_EQ(find("choice1")->property("mark").toString(), "");
    arguments.clear();
    click(find("choice0"));
    EXPECT_EQ(arguments, QStringList("btn_click 0"));
    // After a wrong answer the key "d" (index 3) is marked, so the child sees the right one.
    EXPECT_EQ(find("choice3")->property("mark").toString(), "right") << "the right one is shown";
    EXPECT_EQ(click(find("chkzi")), QStringList("chkzi"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

TEST_F(LessonWindowMovie, ThePicturePracticeTellsTheHostAfterItsFeedback)
{
    seeBuiltPack();
    open(dataFile("DLL/SYS4.Dll"));
    movie->SetVariable("strkey", "2");
    movie->SetVariable("txttimu", "小猫");
    const QString pictures = engine.appPath() + "DATA/picture/ktrw/";
    for (const char *slot : {"stra", "strb", "strc", "strd"})
        movie->SetVariable(QLatin1String(slot), pictures + "小猫.png");
    movie->TCallFrame("_root", 1);
    settle();
    // With key "2", choice2 is right, yet the click reports nothing until the feedback ends.
    EXPECT_EQ(click(find("choice2")), QStringList()) << "not before the praise";
    EXPECT_EQ(find("choice2")->property("mark").toString(), "right");
    commands.clear();
    // tellHost is invoked directly, so the test need not wait for the feedback to end.
    QMetaObject::invokeMethod(movie->rootItem(), "tellHost");
    EXPECT_EQ(commands, QStringList("btnright"));
    movie->TCallFrame("_root", 1);
    settle();
    click(find("choice0"));
    EXPECT_EQ(find("choice2")->property("mark").toString(), "right") << "the right picture is shown";
    commands.clear();
    QMetaObject::invokeMethod(movie->rootItem(), "tellHost");
    // A wrong choice is reported as btnwrong only when tellHost runs.
    EXPECT_EQ(commands, QStringList("btnwrong"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// The pinyin board's own navigation: each kind shows its sounds, and a
// sound chooses its lesson by its index in the window's topics.
TEST_F(LessonWindowMovie, ThePinyinBoardChoosesEachLessonByItsSound)
{
    seeBuiltPack();
    open(dataFile("DLL/WSPY.dll"));
    movie->SetVariable("str_biaoti", "【 单韵母a 】");
    movie->SetVariable("strtopic", "a");
    movie->TCallFrame("_root", 0);
    settle();
    EXPECT_TRUE(shownTexts().contains(QString::fromUtf8("学拼音 · a")));
    const QStringList topics = {"a", "o", "e", "i", "u", "ü", "ai", "ei", "ui", "ao", "ou", "iu", "ie", "üe", "er", "an",
                                "en", "in", "un", "ün", "ang", "eng", "ing", "ong", "b", "p", "m", "f", "d", "t", "n", "l",
                                "g", "k", "h", "j", "q", "x", "zh", "ch", "sh", "r", "z", "c", "s", "y", "w", "zhi", "chi",
                                "shi", "ri", "zi", "ci", "si", "yi", "wu", "yu", "ye", "yue", "yuan", "yin", "yun", "ying"};
    QStringList reached;
    // Kinds are found by objectName kind0, kind1 and so on, until the first one missing.
    for (int kind = 0; find(QStringLiteral("kind%1").arg(kind)); ++kind) {
        click(find(QStringLiteral("kind%1").arg(kind)));
        for (QQuickItem *button : buttons()) {
            if (!button->objectName().startsWith(QStringLiteral("sound_")))
                continue;
            EXPECT_EQ(click(button), QStringList("Listindex"));
            // The sound's name after the six-character "sound_" prefix is looked up in topics and
            // paired with the iListIndex the click set. A name missing from topics gives -1, and
            // the pair no longer matches.
            reached << QString::number(topics.indexOf(button->objectName().mid(6))) + u'=' + movie->GetVariable("iListIndex");
        }
    }
    QStringList expected;
    for (int i = 0; i < topics.size(); ++i)
        expected << QStringLiteral("%1=%1").arg(i);
    EXPECT_EQ(reached, expected) << "every sound once, in the window's order";
    EXPECT_EQ(click(find("ddp")), QStringList("btnddp"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

TEST_F(LessonWindowMovie, ThePhoneticBoardChoosesEachGroupAndOpensTheChart)
{
    seeBuiltPack();
    open(dataFile("systxt/XYB.txt"));
    // Setting strtopic alone, without calling a frame, must mark the current group once the movie
    // settles.
    movie->SetVariable("strtopic", QString::fromUtf8("辅音第２组"));
    settle();
    EXPECT_EQ(find("group7")->property("mark").toString(), "right") << "the current group is marked";
    // Groups 0 to 12 each send Listindex and set iListIndex to their own number; the check on
    // group13 below fixes the count at 13.
    for (int group = 0; group < 13; ++group) {
        EXPECT_EQ(click(find(QStringLiteral("group%1").arg(group))), QStringList("Listindex"));
        EXPECT_EQ(movie->GetVariable("iListIndex"), QString::number(group));
    }
    EXPECT_EQ(find(QStringLiteral("group13")), nullptr);
    EXPECT_EQ(click(find("chart")), QStringList("btndyb"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// The chart says what to do, then each sound when it is tapped.
TEST_F(LessonWindowMovie, TheChartSaysEverySoundOfTheLessons)
{
    seeBuiltPack();
    hearSounds();
    open(dataFile("systxt/DYB.txt"));
    // The instruction plays on opening, before any symbol is tapped.
    EXPECT_EQ(heard(), QStringList(QString::fromUtf8("Data/Sound/biaoti/点一点音标，听一听它怎么读！.mp3")));
    const QStringList symbols = PhoneticSymbols();
    EXPECT_EQ(symbols.size(), 48);
    for (const QString &symbol : symbols) {
        // A symbol tap sends no command; it only plays the symbol's sound.
        EXPECT_TRUE(click(find("symbol_" + symbol)).isEmpty());
        EXPECT_EQ(heard(), QStringList("Data/Sound/yinbiao/" + symbol + ".mp3")) << symbol.toStdString();
    }
    EXPECT_EQ(click(find("learn")), QStringList("btnxyb"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

