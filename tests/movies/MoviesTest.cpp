/*
 * Runs the built movies and lesson documents under MovieFixture. Parameterised suites load every
 * movie at several stage sizes and check where its buttons sit, that nothing endless runs while it
 * is hidden, what its buttons send and which voices they play. Other fixtures drive one movie as
 * its host window does: they set its variables, call a frame, then click items, move the sound
 * clock with playOn or call root functions directly, and compare the commands, sounds and
 * properties that follow. Pictures and voices from the pack are seen only after seeBuiltPack, and
 * sounds are heard only after hearSounds, so tests call these before open. Most tests end by
 * requiring that no warning was caught.
 */
#include "ContentCheck.h"
#include "media/MovieEngine.h"
#include "media/MovieSound.h"
#include "media/MovieSurface.h"
#include "media/MovieView.h"

#include "MovieFixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJSValue>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>


namespace {

// A QML movie kept with the tests; it runs with every movie and is used by the Toolkit tests.
const QString toolkitFixture = QStringLiteral(LUMIKID_TEST_DIR "/movies/fixtures/Toolkit.qml");

// name becomes the gtest name of the case, and path is the file that open loads.
struct MovieFile {
    QString name;
    QString path;
};

// Lets gtest print a parameter by its path.
void PrintTo(const MovieFile &file, std::ostream *out)
{
    *out << file.path.toStdString();
}

// The generated lesson documents: every sample (one or two of each kind),
// and the first of each other folder, so that a template and its data meet
// here without loading hundreds of documents that differ only in text.
std::vector<MovieFile> lessonFiles()
{
    std::vector<MovieFile> files;
    const QString root = dataFile(QStringLiteral("RES"));
    // Every folder under RES at any depth; they are sorted below so that the test names come in
    // the same order each run.
    QDirIterator folders(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList found;
    while (folders.hasNext())
        found << folders.next();
    found.sort();
    for (const QString &folder : found) {
        const QString relative = QDir(root).relativeFilePath(folder);
        const bool sample = relative.startsWith(QStringLiteral("samples/"));
        // Counts 1.dat, 2.dat and so on until one is missing; outside samples/ the condition stops
        // it after 1. With 1.dat and 2.dat in both samples/song and xhz/1, the first gives two
        // files and the second gives one.
        for (int n = 1; QFileInfo::exists(QStringLiteral("%1/%2.dat").arg(folder).arg(n)) && (sample || n == 1); ++n) {
            // Test names take letters, digits and "_" only.
            QString name = QStringLiteral("Lesson_");
            // Any character that is not an ASCII letter or digit becomes "_" and its hex code:
            // "samples/song" gives Lesson_samples_2fsong, since "/" is 0x2f, and the document
            // number is added after it as _1.
            for (const uint c : relative.toUcs4())
                name += c < 128 && QChar::isLetterOrNumber(c) ? QString(QChar(c)) : QStringLiteral("_%1").arg(c, 0, 16);
            name += QStringLiteral("_%1").arg(n);
            files.push_back({name, QStringLiteral("%1/%2.dat").arg(folder).arg(n)});
        }
    }
    return files;
}

// Every movie the manifest copies into Data.
std::vector<MovieFile> manifestFiles()
{
    // Each line is cut at "#" and its spaces simplified; only lines with exactly two fields count,
    // the source and its name in Data.
    std::vector<MovieFile> files;
    QStringList sources;
    QFile manifest(QStringLiteral(LUMIKID_MOVIE_MANIFEST));
    if (manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!manifest.atEnd()) {
            const QString line = QString::fromUtf8(manifest.readLine()).section(u'#', 0, 0).simplified();
            const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
            // A movie copied under two names (one per variant of its window)
            // is the same document: it is tested once.
            if (fields.size() == 2 && !sources.contains(fields[0])) {
                sources << fields[0];
                // The test name is the source's file name without its last suffix.
                files.push_back({QFileInfo(fields[0]).completeBaseName(), dataFile(fields[1])});
            }
        }
    }
    return files;
}

// Movies the content build writes from lesson sources ("@movie").
std::vector<MovieFile> lessonMovies()
{
    // The one movie written from lesson sources, named for the test by hand.
    return {{QStringLiteral("ThreeCharacterText"), dataFile(QStringLiteral("systxt/SZJ.dat"))}};
}

// The manifest's movies, the lesson movies and documents, and the toolkit
// fixture.
std::vector<MovieFile> movieFiles()
{
    // The manifest's movies come first, then the lesson movies, the lesson documents and the
    // toolkit fixture last.
    std::vector<MovieFile> files = manifestFiles();
    for (MovieFile &movie : lessonMovies())
        files.push_back(std::move(movie));
    for (MovieFile &lesson : lessonFiles())
        files.push_back(std::move(lesson));
    files.push_back({QStringLiteral("ToolkitFixture"), toolkitFixture});
    return files;
}

class EveryMovie : public ::testing::TestWithParam<MovieFile>, public MovieFixture {};

// At five stage sizes, from 427 x 240 to 1920 x 1080, the movie is reopened, frames 0, 1, 2 and 30
// are called, it goes back to frame 0, and every visible button must lie inside the stage. The
// seam check below runs on the items of the last size opened, 427 x 240.
TEST_P(EveryMovie, LoadsCleanlyAndKeepsItsButtonsInsideAnyArea)
{
    // Links each entry of the built Data into the test's program folder so that pictures,
    // catalogues and voices load.
    seeBuiltPack();
    for (const QSize area : {QSize(1280, 800), QSize(854, 480), QSize(768, 457), QSize(1920, 1080), QSize(427, 240)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()).toStdString());
        // open replaces the movie of the previous size.
        open(GetParam().path, area);
        ASSERT_NE(movie->rootItem(), nullptr);
        // The first frames, and 30, where the letters menu rests while its
        // practice is open.
        for (int frame : {0, 1, 2, 30})
            movie->TCallFrame(QStringLiteral("_root"), frame);
        movie->GotoFrame(0);
        settle();
        const QRectF shown(QPointF(0, 0), QSizeF(area));
        for (QQuickItem *button : buttons())
            EXPECT_TRUE(shown.contains(onScreen(button))) << button->objectName().toStdString();
    }
    // isSeamedBox flags a visible Rectangle with a radius, a plain fill that is not transparent,
    // and that is not a circle: a 100 x 40 box with radius 8 is flagged, and a 40 x 40 one with
    // radius 20 is not, since 2 x 20 reaches the larger side.
    for (QQuickItem *item : items())
        EXPECT_FALSE(isSeamedBox(item)) << "a rounded Rectangle with a plain fill at "
                                        << onScreen(item).topLeft().x() << "," << onScreen(item).topLeft().y();
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// What loops for ever (an endless animation, a repeating timer) rests while
// the movie is off screen, so that a window left behind costs nothing.
TEST_P(EveryMovie, RunsNothingEndlessWhileHidden)
{
    // The movie is opened at 854 x 480, frames 0 and 1 are called, and the window is hidden; no
    // settle runs after hiding.
    seeBuiltPack();
    open(GetParam().path, QSize(854, 480));
    ASSERT_NE(movie->rootItem(), nullptr);
    for (int frame : {0, 1})
        movie->TCallFrame(QStringLiteral("_root"), frame);
    window.hide();
    // A set, so that an object reached both as an item and as a child of another item is checked
    // once.
    QSet<QObject *> objects;
    for (QQuickItem *item : items()) {
        objects << item;
        for (QObject *child : item->findChildren<QObject *>())
            objects << child;
    }
    for (QObject *object : std::as_const(objects)) {
        // An object without one of these properties reads it as an invalid variant, giving false
        // or 0, so only a running object with loops at -1 (QML's Animation.Infinite) or with
        // repeat and an interval property fails.
        const bool running = object->property("running").toBool();
        const bool endlessAnimation = object->property("loops").toInt() == -1;
        const bool repeatingTimer = object->property("repeat").toBool() && object->property("interval").isValid();
        EXPECT_FALSE(running && (endlessAnimation || repeatingTimer))
            << object->metaObject()->className() << " " << object->objectName().toStdString()
            << " runs on while the movie is hidden";
    }
}

// At 1280 x 800 a finger finds every button, and each sends the command it
// shows (none when it shows none, as a wrong answer); a button under another
// item would send nothing.
TEST_P(EveryMovie, EveryButtonIsBigAndAnswersAClickAtItsCentre)
{
    // After frame 1 at 1280 x 800, every visible button must be at least 96 pixels tall on screen,
    // and a click at its centre must send its command property alone, or nothing when that is
    // empty.
    seeBuiltPack();
    open(GetParam().path);
    movie->TCallFrame(QStringLiteral("_root"), 1);
    settle();
    for (QQuickItem *button : buttons()) {
        const QString name = button->objectName();
        EXPECT_GE(onScreen(button).height(), 96.0) << name.toStdString();
        const QString command = button->property("command").toString();
        // Buttons are clicked in tree order and a click can change the movie, so each later button
        // is tested in whatever state the earlier clicks left.
        EXPECT_EQ(click(button), command.isEmpty() ? QStringList() : QStringList(command)) << name.toStdString();
    }
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// A child who cannot read hears each button of the menus: every caption
// has its voice in the pack, and the content checker asks for it.
class MenuCaptions : public ::testing::TestWithParam<MovieFile>, public MovieFixture {};

TEST_P(MenuCaptions, EachHasItsVoice)
{
    const QStringList known = TileLabels();
    // The folder above the build's Data, so that names written as "Data\\Sound\\..." resolve
    // inside the built pack.
    const DataFolder pack(QFileInfo(QStringLiteral(LUMIKID_BUILD_DATA_DIR)).absolutePath());
    seeBuiltPack();
    hearSounds();
    open(GetParam().path);
    movie->TCallFrame(QStringLiteral("_root"), 1);
    settle();
    QStringList labels;
    for (QQuickItem *button : buttons()) {
        const QString label = button->property("label").toString();
        labels << label;
        // Pressed, it says its caption, whatever it sends; what the movie
        // said before (its own greeting, the answer to the tap before) is
        // not the button's.
        heard();
        // The voice must play on the press itself, before the release.
        QTest::mousePress(surface, Qt::LeftButton, {}, onScreen(button).center().toPoint());
        // A button with caption X must play exactly Data/Sound/tiles/X.mp3 and nothing else; a
        // button with no caption must play nothing.
        EXPECT_EQ(heard(), label.isEmpty() ? QStringList() : QStringList(QStringLiteral("Data/Sound/tiles/") + label + ".mp3"));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, onScreen(button).center().toPoint());
        settle();
        heard();  // what a tap plays once let go (a keypad's digit) is the movie's own
        // Some buttons change their caption once tapped (full screen, read along).
        labels << button->property("label").toString();
    }
    // Buttons without a caption need no voice, and a caption shared by several buttons is checked
    // once.
    labels.removeAll(QString());
    labels.removeDuplicates();
    for (const QString &label : std::as_const(labels)) {
        // Each caption must be known to the content checker and have its mp3 in the pack.
        EXPECT_TRUE(known.contains(label)) << label.toStdString() << " is not in TileLabels()";
        EXPECT_TRUE(pack.exists(QStringLiteral("Data\\Sound\\tiles\\%1.mp3").arg(label))) << label.toStdString();
    }
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// Captions are checked for the manifest's movies only, not for the lesson movies, documents or the
// toolkit fixture.
INSTANTIATE_TEST_SUITE_P(Movies, MenuCaptions, ::testing::ValuesIn(manifestFiles()),
                         [](const ::testing::TestParamInfo<MovieFile> &info) { return info.param.name.toStdString(); });

INSTANTIATE_TEST_SUITE_P(Movies, EveryMovie, ::testing::ValuesIn(movieFiles()),
                         [](const ::testing::TestParamInfo<MovieFile> &info) { return info.param.name.toStdString(); });

class Toolkit : public ::testing::Test, public MovieFixture {};

// Calling frame 1 of _root sets ran to 1, going to frame 2 sets it to 2, and calling frame 1 of
// the timeline "other" must leave it at 2.
TEST_F(Toolkit, FramesRunTheirActionsForTheirTimelineOnly)
{
    open(toolkitFixture);
    movie->TCallFrame("_root", 1);
    EXPECT_EQ(movie->GetVariable("ran"), "1");
    movie->GotoFrame(2);
    EXPECT_EQ(movie->GetVariable("ran"), "2");
    movie->TCallFrame("other", 1);
    EXPECT_EQ(movie->GetVariable("ran"), "2");
}

// Each piece's own actions run without a warning, and counters follow the
// variables the host sets.
TEST_F(Toolkit, PiecesPlayTheirEffectsAndCountersFollowTheHost)
{
    // The host's txt_right shows as the value of the right counter, while the wrong counter, never
    // set, shows 0.
    open(toolkitFixture);
    movie->SetVariable("txt_right", "4");
    settle();
    EXPECT_EQ(find("right")->property("value").toString(), "4");
    EXPECT_EQ(find("wrong")->property("value").toString(), "0");

    // Each piece's function is called directly, and its result is read after a single settle.
    QMetaObject::invokeMethod(find("three"), "showRight");
    QMetaObject::invokeMethod(find("word"), "showWrong");
    QMetaObject::invokeMethod(find("countdown"), "start", Q_ARG(QVariant, 5));
    QMetaObject::invokeMethod(find("praise"), "start", Q_ARG(QVariant, QStringLiteral("好！")));
    settle();
    EXPECT_EQ(find("three")->property("mark").toString(), "right");
    EXPECT_EQ(find("word")->property("mark").toString(), "wrong");
    // Right after start with 5 and one settle, the countdown has not ticked yet.
    EXPECT_EQ(find("countdown")->property("remaining").toInt(), 5);
    EXPECT_TRUE(find("countdown")->property("running").toBool());
    EXPECT_TRUE(find("praise")->isVisible());
    EXPECT_TRUE(shownTexts().contains("好！"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

class HitEffect : public ::testing::Test, public MovieFixture {};

// Laid over a window's own drawing, the effect shows nothing but its burst:
// it bursts when the host plays it, and stops itself when the burst is over.
TEST_F(HitEffect, BurstsWhenPlayedAndStopsByItselfSeeThroughMeanwhile)
{
    // A 178 x 152 stage with a transparent background: stopped, its corner pixel must be fully
    // transparent and the burst hidden; Play shows the burst, and the burst's own done call must
    // stop the movie.
    open(dataFile("systxt/lose.txt"), QSize(178, 152));
    movie->PutTransparent(true);
    movie->Stop();
    settle();
    EXPECT_EQ(qAlpha(surface->grabFramebuffer().pixel(5, 5)), 0) << "see-through while it rests";
    QQuickItem *burst = find("burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->isVisible());
    movie->Play();
    settle();
    EXPECT_TRUE(burst->isVisible());
    EXPECT_TRUE(movie->IsPlaying());
    QMetaObject::invokeMethod(burst, "done");
    // Checked at once, without a settle.
    EXPECT_FALSE(movie->IsPlaying()) << "so the next hit may take it";
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// openAsTheMainWindowDoes sets each variable frame 1 reads, with an empty profile and a fixed
// slogan, then calls frame 1 and settles.
class MainMenu : public ::testing::Test, public MovieFixture {
protected:
    // What the main window sets before it calls frame 1.
    void openAsTheMainWindowDoes(const QString &fullScreen = QStringLiteral("true"))
    {
        // open deletes any earlier movie, so each call starts the toggles again.
        open(dataFile("DLL/DFS.dll"));
        movie->SetVariable("str_selfimg", "");
        movie->SetVariable("bFullScreen", fullScreen);
        movie->SetVariable("str_name", "");
        movie->SetVariable("str_age", "");
        movie->SetVariable("str_love", "");
        movie->SetVariable("strbq", "无广告，精品启蒙学习平台");
        // The variables come before this call; without the frame call they are not drawn.
        movie->TCallFrame("_root", 1);
        settle();
    }
};

// Each button of the table must exist and send exactly its one command. card, music and screen
// send commands other than their names; music and screen send the one for their first state, with
// bFullScreen true.
TEST_F(MainMenu, EachButtonSendsTheCommandOfTheMenuTable)
{
    const struct {
        const char *button;
        const char *command;
    } table[] = {
        {"btnKTRW", "btnKTRW"},   {"btnYWTD", "btnYWTD"},   {"btnSXLY", "btnSXLY"},
        {"btnYYGJ", "btnYYGJ"},   {"btnYZXLY", "btnYZXLY"}, {"btnWSQQS", "btnWSQQS"},
        {"btnZSDKT", "btnZSDKT"}, {"btnMusic", "btnMusic"}, {"btnzhlx", "btnzhlx"},
        {"card", "btnDTT"},       {"btnset", "btnset"},     {"btnWeb", "btnWeb"},
        {"btnExit", "btnExit"},   {"music", "btnCloseMusic"}, {"screen", "btnNotFull"},
    };
    openAsTheMainWindowDoes();
    for (const auto &row : table) {
        QQuickItem *button = find(QString::fromLatin1(row.button));
        ASSERT_NE(button, nullptr) << row.button;
        // click clears the commands first, so each row sees only what its own button sent.
        EXPECT_EQ(click(button), QStringList(QString::fromLatin1(row.command))) << row.button;
    }
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// Each click toggles: with bFullScreen true the screen button sends btnNotFull, btnFull,
// btnNotFull, and with false it starts at btnFull. The music button is checked with bFullScreen
// true only.
TEST_F(MainMenu, MusicAndScreenButtonsFollowTheirState)
{
    const struct {
        const char *fullScreen;
        const char *button;
        QStringList commands;  // one click each
    } cases[] = {
        {"true", "music", {"btnCloseMusic", "btnOpenMusic", "btnCloseMusic"}},
        {"true", "screen", {"btnNotFull", "btnFull", "btnNotFull"}},
        {"false", "screen", {"btnFull", "btnNotFull"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.button) + " bFullScreen=" + c.fullScreen);
        // Reopening for each case resets the toggles.
        openAsTheMainWindowDoes(QString::fromLatin1(c.fullScreen));
        // The commands of every click of this case, in order.
        QStringList sent;
        for (int i = 0; i < c.commands.size(); ++i)
            sent += click(find(QString::fromLatin1(c.button)));
        EXPECT_EQ(sent, c.commands);
    }
}

// The profile must not show before frame 1; after it, each value shows as a text and the portrait
// loads the PNG written into the test's Data folder.
TEST_F(MainMenu, FrameOneShowsTheProfileAndTheSlogan)
{
    // A 40 x 40 PNG made in memory, so the portrait has a real file to load.
    QImage face(40, 40, QImage::Format_RGB32);
    face.fill(Qt::magenta);
    QByteArray png;
    QBuffer buffer(&png);
    face.save(&buffer, "PNG");
    t.writeFile("Data/self/me.png", png);
    const QString picture = engine.appPath() + "Data/self/me.png";

    open(dataFile("DLL/DFS.dll"));
    movie->SetVariable("str_selfimg", picture);
    movie->SetVariable("bFullScreen", "true");
    movie->SetVariable("str_name", "小明");
    movie->SetVariable("str_age", "5岁");
    movie->SetVariable("str_love", "画画");
    movie->SetVariable("strbq", "快乐学习");
    settle();
    EXPECT_FALSE(shownTexts().contains("小明"));

    movie->TCallFrame("_root", 1);
    settle();
    const QStringList texts = shownTexts();
    for (const char *expected : {"小明", "5岁", "画画", "快乐学习"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.join(u'|').toStdString();
    QQuickItem *portrait = find("portrait");
    ASSERT_NE(portrait, nullptr);
    // The movie must turn the path into the URL that engine.localUrl gives.
    EXPECT_EQ(portrait->property("source").toUrl(), engine.localUrl(picture));
    EXPECT_EQ(portrait->property("status").toInt(), 1);  // Image.Ready
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// With an empty profile, no shown text may contain "undefined" or "null".
TEST_F(MainMenu, AnEmptyProfileShowsNoStrayText)
{
    openAsTheMainWindowDoes();
    for (const QString &text : shownTexts())
        EXPECT_FALSE(text.contains("undefined") || text.contains("null")) << text.toStdString();
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// Each section menu shows one button for each command of its window's table
// and its exit; EveryMovie checks that each button sends its command.
struct MenuCommands {
    // Used only for the test's name.
    const char *movie;
    // Path of the movie under the build's Data.
    const char *target;
    // The commands its visible buttons must carry, in any order.
    QStringList commands;
};

// Lets gtest print a parameter by its target path.
void PrintTo(const MenuCommands &menu, std::ostream *out)
{
    *out << menu.target;
}

class SectionMenuMovie : public ::testing::TestWithParam<MenuCommands>, public MovieFixture {};

// Both lists are sorted before they are compared, so order does not count but a missing, extra or
// repeated command does; a visible button without a command shows as an empty entry.
TEST_P(SectionMenuMovie, HasOneButtonForEachCommandOfItsWindow)
{
    open(dataFile(QString::fromLatin1(GetParam().target)));
    // Frame 0 with the timeline stopped shows the menu at rest.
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

// Test names come from the movie field; both instantiations share the SectionMenuMovie suite,
// under the prefixes Movies and LessonBoards.
INSTANTIATE_TEST_SUITE_P(
    Movies, SectionMenuMovie,
    ::testing::Values(
        MenuCommands{"Pictures", "DLL/SYS1.Dll",
                     {"btnYSXZ", "btnRW", "btnYW", "btnSHYP", "btnWHYP", "btnJTGJ", "btnMLZR", "btnCJSC", "btnMWSW",
                      "btnJYDQ", "btnDW", "btnMusic", "btnQT", "btncyc", "btnExit"}},
        MenuCommands{"Chinese", "systxt/ywtd.dat",
                     {"btnxpy", "btnxhz", "btnxcy", "btnxgs", "btnddn", "btnszj", "btndzg", "btnrkl", "btnthgs",
                      "btnyygs", "btnbkzs", "btnywyx", "btnzhlx", "btnExit"}},
        MenuCommands{"English", "DLL/GJENG.dll",
                     {"btndhrz", "btngwdyb", "btnkxxzm", "btnzhlx", "btnkljdc", "btnyweg", "btnbqdc", "btnqssky",
                      "btnqwyx", "btnddp", "btngsxs", "btnExit"}},
        MenuCommands{"Maths", "systxt/sxly.dat",
                     {"btnsdxx", "btnsdys", "btnzzgl", "btngcyxx", "btnsxjt", "btntxtd", "btnldgz", "btnkjyfw",
                      "btnsxyx", "btnzhlx", "btnexit"}},
        MenuCommands{"Brain", "DLL/YZXL.dll",
                     {"btnjyl", "btnptx", "btnzbt", "btncyc", "btnjzw", "btncmy", "btnqqb", "btnexit"}},
        MenuCommands{"Handcraft", "DLL/WSQQS.dll", {"xsty", "qwts", "bzyzb", "gwxzz", "kllx", "yqzsg", "btnexit"}},
        MenuCommands{"Letters", "systxt/XZM.txt", {"btnexcise", "btnexit"}}),
    [](const ::testing::TestParamInfo<MenuCommands> &info) { return std::string(info.param.movie); });

// The lesson boards: a button for each command of their window.
INSTANTIATE_TEST_SUITE_P(
    LessonBoards, SectionMenuMovie,
    ::testing::Values(MenuCommands{"Idioms", "DLL/SYS6.dll", {"btnexit", "btnprev", "btnnext", "btnplay", "btnmulu", "chkAuto"}},
                      MenuCommands{"Poems", "DLL/SYS7.dll", {"btnexit", "btnprev", "btnnext", "btnplay", "btnmulu", "btnexcise"}},
                      MenuCommands{"TongueTwisters", "systxt/RKL.txt", {"btnexit", "btnprev", "btnnext", "btnplay", "btnmulu"}}),
    [](const ::testing::TestParamInfo<MenuCommands> &info) { return std::string(info.param.movie); });

class Directory : public ::testing::Test, public MovieFixture {
protected:
    // What the directory window does: the catalogue and picture folder in
    // movie form, then frame 0.
    void openAsTheDirectoryWindowDoes(const QString &title)
    {
        open(dataFile("systxt/ML.txt"));
        // Both variables are file URLs built on the program folder.
        const QString root = QStringLiteral("file:///") + engine.appPath();
        movie->SetVariable("strxml", root + "Data/XML/" + title + ".xml");
        movie->SetVariable("strpath", root + "Data/picture/LookRec/");
        movie->TCallFrame("_root", 0);
        settle();
    }

    // Reads the count from the cards item, then finds item0 onward by name; an index with no item
    // is skipped. A cards item must exist.
    QStringList names() const
    {
        QStringList found;
        const int count = find("cards")->property("count").toInt();
        for (int i = 0; i < count; ++i)
            if (QQuickItem *card = find(QStringLiteral("item%1").arg(i)))
                found << card->property("name").toString();
        return found;
    }
};

// Three cases: the fixture catalogue, no file, and a catalogue cut off after its first list tag.
// The title must always show, and the empty-content text must show exactly when no names were
// found.
TEST_F(Directory, ShowsTheListItemsInOrderWithTheirNamesDecoded)
{
    QFile fixture(QStringLiteral(LUMIKID_TEST_DIR "/movies/fixtures/Catalogue.xml"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const struct {
        const char *title;
        QByteArray xml;  // none: no file
        QStringList names;
    } cases[] = {
        {"学古诗", fixture.readAll(), {"小白兔", "画", "Kids"}},
        {"弟子规", {}, {}},
        {"童谣", "<lessons><list ChineseName=\"5bCP\">", {}},
    };
    for (const auto &c : cases) {
        const QString title = QString::fromUtf8(c.title);
        SCOPED_TRACE(c.title);
        // With no xml no file is written, so strxml names a file that does not exist.
        if (!c.xml.isEmpty())
            t.writeFile("Data/XML/" + title + ".xml", c.xml);
        openAsTheDirectoryWindowDoes(title);
        EXPECT_EQ(names(), c.names);
        const QStringList texts = shownTexts();
        EXPECT_TRUE(texts.contains(title)) << texts.join(u'|').toStdString();
        EXPECT_EQ(texts.contains(QString::fromUtf8("这里还没有内容")), c.names.isEmpty());
    }
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// Only the first item has a picture in LookRec under its name, so item0 is pictured and item1 is
// not; a tap sends Listindex and leaves the tapped index in iListIndex.
TEST_F(Directory, ShowsAPictureWhereTheItemHasOneAndATapChoosesTheItem)
{
    QFile fixture(QStringLiteral(LUMIKID_TEST_DIR "/movies/fixtures/Catalogue.xml"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    t.writeFile(QString::fromUtf8("Data/XML/学古诗.xml"), fixture.readAll());
    QImage face(40, 40, QImage::Format_RGB32);
    face.fill(Qt::magenta);
    QByteArray png;
    QBuffer buffer(&png);
    face.save(&buffer, "PNG");
    t.writeFile(QString::fromUtf8("Data/picture/LookRec/小白兔.png"), png);

    openAsTheDirectoryWindowDoes(QString::fromUtf8("学古诗"));
    EXPECT_TRUE(find("item0")->property("pictured").toBool());
    EXPECT_FALSE(find("item1")->property("pictured").toBool());

    // item2 before item0, so a value left from the first tap would fail the second check.
    EXPECT_EQ(click(find("item2")), QStringList("Listindex"));
    EXPECT_EQ(movie->GetVariable("iListIndex"), "2");
    EXPECT_EQ(click(find("item0")), QStringList("Listindex"));
    EXPECT_EQ(movie->GetVariable("iListIndex"), "0");
    EXPECT_EQ(click(find("btnexit")), QStringList("btnexit"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

class Lesson : public ::testing::Test, public MovieFixture {
protected:
    // Links the built pack in, then opens RES/samples/<kind>/<n>.dat.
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
    // hearSounds comes before open so that the first voice, played as the movie opens, is caught.
    hearSounds();
    openSample("song", 1);
    QStringList played = heard();
    // Up to ten rounds, stopping once the tune has been heard.
    for (int voice = 0; voice < 10 && !played.contains(QStringLiteral("Data/Sound/tunes/星星.mp3")); ++voice) {
        // playOn(8) mixes 352800 stereo frames, eight seconds at 44100 Hz, then moves the clock on
        // by one MovieSound poll, so the movie sees the voice end.
        playOn(8);
        played << heard();
    }
    QStringList expected;
    // The title's voice is _0 and the six lines are _1 to _6, followed by the tune.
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
    // The song is done, but the return waits for the praise to end.
    EXPECT_TRUE(commands.isEmpty()) << "not before the praise";
    QMetaObject::invokeMethod(find(QStringLiteral("praise")), "done");
    EXPECT_EQ(commands, QStringList("return"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// A song heard again from its start says nothing when an old praise ends.
TEST_F(Lesson, ASongStartedAgainDoesNotSayItHasPlayed)
{
    // finish jumps to the end, the restart button goes back to the title, and only then does the
    // old praise end: it must send nothing and leave the song at its title.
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

// Every .dat under RES, at least 90, is opened at the smallest lesson area, 456 x 342, and at 1920
// x 1080.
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
        // Warnings are checked and then cleared for each document, so a failure names the document
        // that caused it.
        EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << document.toStdString() << "\n" << warnings().toStdString();
        WarningCatcher::warnings().clear();
    }
}

// The pages turn with the buttons, not past either end, and the text shown
// is the page's.
TEST_F(Lesson, NarratedPagesTurnBackAndOn)
{
    // The sample has three pages: back is off on the first, two turns reach the last, where next
    // is off, and one turn back shows the middle page.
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
    // Opening plays the title's voice; four seconds of sound end it, and the first page's voice
    // follows; a turn of the page plays the next page's voice.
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
    // ask is the root's own function, called as its timer would. answer0 is wrong and is disabled;
    // answer1 is right, and afterwards a second tap on it and a tap on answer2 change nothing, so
    // the score stays at 1 and answer2 stays unmarked.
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
    // Sets the question, the key, four answers and the counters, then calls frame 0 and plays, as
    // the window does for each question. The key letter picks the answer: "b" is the second,
    // answer1, and " D ", trimmed and in any case, picks answer3.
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
    // The question's voice plays at once; five seconds later the first answer's voice follows.
    ask("b");
    EXPECT_EQ(find("Topic")->property("text").toString(), QString::fromUtf8("《咏鹅》是谁写的？"));
    EXPECT_EQ(find("txt_total")->property("value").toString(), "60");
    EXPECT_EQ(heard(), QStringList(QString::fromUtf8("Data/Sound/gushi/《咏鹅》是谁写的？.mp3")));
    playOn(5);
    EXPECT_EQ(heard(), QStringList(QString::fromUtf8("Data/Sound/gushi/李白.mp3"))) << "then the first answer";
    EXPECT_EQ(click(find("answer2")), QStringList("btn_wrong"));
    EXPECT_EQ(find("answer2")->property("mark").toString(), "wrong");
    // A wrong tile sends btn_wrong once, then nothing more.
    EXPECT_EQ(click(find("answer2")), QStringList()) << "a wrong tile answers once";
    EXPECT_EQ(click(find("answer1")), QStringList("btnright"));
    EXPECT_EQ(find("answer1")->property("mark").toString(), "right");
    // Once the right tile is tapped, no tile answers until the next question.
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
    // MovieFixture is used here without a gtest fixture class, so its members are reached through
    // f.
    MovieFixture f;
    f.seeBuiltPack();
    f.hearSounds();
    f.open(dataFile("systxt/SZJ.dat"));
    const QStringList texts = f.shownTexts();
    // Each character shows with its pinyin over it, and "1 / 3" is the page count.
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

} // namespace

namespace {

// root, strokesDone, brush and pixelsLike read the movie's root item and framebuffer, so they may
// be used only after open.
class CharacterMovie : public ::testing::Test, public MovieFixture {
protected:
    QQuickItem *root() const { return movie->rootItem(); }
    int strokesDone() const { return root()->property("strokesDone").toInt(); }
    // The brush moves as its timer would, and the canvas paints.
    void brush(int ms)
    {
        // advance is the root's step function, given the milliseconds that pass; processEvents
        // lets queued updates run before the frame is grabbed.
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
        // Counts pixels whose red, green and blue differences from the colour add up to under 40:
        // for Brush (232, 89, 12), a pixel (240, 95, 20) differs by 8 + 6 + 8 = 22 and counts.
        const QImage frame = surface->grabFramebuffer();
        int count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QColor pixel = frame.pixelColor(x, y);
                if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                        + std::abs(pixel.blue() - colour.blue()) < 40)
                    ++count;
            }
        return count;
    }
};

// The colour of written ink.
const QColor Ink(0x40, 0x38, 0x4f);
// The colour of the stroke the brush is writing.
const QColor Brush(0xe8, 0x59, 0x0c);

} // namespace

// 二: the first stroke, then the second, then the character whole; the
// movie stops itself and writes it again when played again.
TEST_F(CharacterMovie, WritesItsStrokesInOrderThenStopsAndWritesAgainWhenPlayed)
{
    // A 304 x 304 stage with a two-stroke character: the brush goes down as soon as the movie
    // plays, and is then moved by hand in 30 ms steps.
    open(dataFile("RES/xhz/1/2.dat"), {304, 304});
    ASSERT_EQ(root()->property("strokeCount").toInt(), 2);
    movie->GotoFrame(0);
    movie->Play();
    holdTheBrush();
    EXPECT_EQ(strokesDone(), 0);
    EXPECT_GT(root()->property("strokeProgress").toDouble(), 0) << "the brush goes down at once";
    // brush(0) paints the state as it stands; 120 ms then puts the brush on the first stroke with
    // no ink yet.
    brush(0);
    brush(120);
    EXPECT_GT(pixelsLike(Brush), 50) << "the brush is on the first stroke";
    EXPECT_EQ(pixelsLike(Ink), 0) << "nothing written yet";
    // At most 40 steps of 30 ms for the first stroke to finish.
    for (int i = 0; i < 40 && strokesDone() < 1; ++i)
        brush(30);
    EXPECT_EQ(strokesDone(), 1);
    const int firstStroke = pixelsLike(Ink);
    EXPECT_GT(firstStroke, 200);
    for (int i = 0; i < 100 && !root()->property("finished").toBool(); ++i)
        brush(30);
    EXPECT_TRUE(root()->property("finished").toBool());
    EXPECT_FALSE(movie->IsPlaying()) << "written, the movie stops";
    // Both strokes must give more than half again the first stroke's ink: after 300 pixels for the
    // first, more than 450.
    EXPECT_GT(pixelsLike(Ink), firstStroke * 3 / 2) << "both strokes written";
    EXPECT_EQ(pixelsLike(Brush), 0);
    movie->Play();
    // Played again, the timer starts once more, and is held again so the count can be read at 0.
    holdTheBrush();
    EXPECT_EQ(strokesDone(), 0) << "played again, it writes again";
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// Without stroke data the character shows whole, at once.
TEST_F(CharacterMovie, WithoutStrokeDataTheCharacterShowsWhole)
{
    // The template source has CHARACTER_DATA replaced by data with no strokes, and is written as a
    // lesson document in the test's Data folder.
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
    // Each command and its argument joined by a space, with the space even when the argument is
    // empty.
    QStringList arguments;
    // Connects to the movie that is open, so it must be called after open and again after each new
    // open.
    void recordArguments()
    {
        QObject::connect(movie, &Movie::FSCommand, [this](const QString &command, const QString &args) {
            arguments << command + u' ' + args;
        });
    }
};

} // namespace

// The window's variables are set before frame 1: book 2, the remembered box ticked, the word and
// its picture, and a group of three characters with the fourth and fifth empty.
TEST_F(LessonWindowMovie, TheCharacterBoardShowsTheCharacterAndChoosesBooks)
{
    seeBuiltPack();
    open(dataFile("systxt/CHZ.dat"));
    recordArguments();
    movie->SetVariable("ichoise", "2");
    movie->SetVariable("chkRem", "1");
    movie->SetVariable("txt_pinyin", "shù");
    movie->SetVariable("txt_zuci", "大树");
    movie->SetVariable("txt_juzi", "大树下面好乘凉。");
    movie->SetVariable("str_hanzi", engine.appPath() + "DATA/picture/XHZ/大树.png");
    // txt_zu1 to txt_zu3 each get one character of the three-character string, and txt_zu4 and
    // txt_zu5 are empty.
    for (int k = 1; k <= 5; ++k)
        movie->SetVariable(QStringLiteral("txt_zu%1").arg(k), k <= 3 ? QStringLiteral("花草树").mid(k - 1, 1) : QString());
    movie->TCallFrame("_root", 1);
    settle();
    EXPECT_EQ(find("reading")->property("text").toString(), QString::fromUtf8("shù"));
    EXPECT_EQ(find("word")->property("text").toString(), QString::fromUtf8("大树"));
    EXPECT_EQ(find("wordPicture")->property("status").toInt(), 1) << "the word's picture is shown";
    EXPECT_TRUE(shownTexts().contains(QString::fromUtf8("学汉字 · 第2册")));
    EXPECT_EQ(find("zu3")->property("command").toString(), "btnzu3");
    // An empty group slot must be disabled and carry no command.
    EXPECT_FALSE(find("zu4")->isEnabled()) << "no fourth character in the group";
    EXPECT_EQ(find("zu4")->property("command").toString(), "");
    // The remember box was ticked, so a click sends the command for unticking it.
    EXPECT_EQ(click(find("remember")), QStringList("chkNotRem"));
    EXPECT_EQ(click(find("btnmulu")), QStringList("btnmulu"));
    ASSERT_TRUE(find("books")->isVisible());
    QQuickItem *third = nullptr;
    for (QQuickItem *button : buttons())
        if (button->property("label").toString() == QString::fromUtf8("第3册"))
            third = button;
    ASSERT_NE(third, nullptr);
    // Cleared so that only the book button's command is compared: choicebook with the book's
    // number.
    arguments.clear();
    click(third);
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
    // The sound folder is given as a file URL; the reading's voice plays as soon as frame 0 runs.
    movie->SetVariable("strsndpath", "file:///" + engine.appPath() + "Data/sound/pinyin/");
    movie->SetVariable("strread", "yī");
    movie->SetVariable("txttopic", "yī");
    movie->SetVariable("strkey", "b");
    const QStringList options = {"二", "一", "三", "人"};
    for (int i = 0; i < 4; ++i)
        movie->SetVariable(QStringLiteral("txt%1").arg(QChar(u'a' + i)), options[i]);
    movie->TCallFrame("_root", 0);
    settle();
    EXPECT_EQ(heard(), QStringList("Data/Sound/pinyin/yī.mp3"));
    EXPECT_EQ(find("topic")->property("text").toString(), QString::fromUtf8("yī"));
    click(find("choice1"));
    click(find("choice0"));
    // Only the first tap counts: choice1 sends btn_click 1, and choice0 after it sends nothing.
    EXPECT_EQ(arguments, QStringList("btn_click 1")) << "one answer a question";
    EXPECT_EQ(find("choice1")->property("mark").toString(), "right");
    // A new key and a new frame 0 clear the marks; a wrong tap then sends its own index and marks
    // the right choice, choice3 for key "d".
    movie->SetVariable("strkey", "d");
    movie->TCallFrame("_root", 0);
    settle();
    EXPECT_EQ(find("choice1")->property("mark").toString(), "");
    arguments.clear();
    click(find("choice0"));
    EXPECT_EQ(arguments, QStringList("btn_click 0"));
    EXPECT_EQ(find("choice3")->property("mark").toString(), "right") << "the right one is shown";
    EXPECT_EQ(click(find("chkzi")), QStringList("chkzi"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// Here the key "2" is answered by choice2. A click only marks the choice; tellHost, called where
// the feedback ends, sends btnright or btnwrong.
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
    EXPECT_EQ(click(find("choice2")), QStringList()) << "not before the praise";
    EXPECT_EQ(find("choice2")->property("mark").toString(), "right");
    commands.clear();
    QMetaObject::invokeMethod(movie->rootItem(), "tellHost");
    EXPECT_EQ(commands, QStringList("btnright"));
    // Frame 1 again sets up a fresh question with the same key, for a wrong answer.
    movie->TCallFrame("_root", 1);
    settle();
    click(find("choice0"));
    EXPECT_EQ(find("choice2")->property("mark").toString(), "right") << "the right picture is shown";
    commands.clear();
    QMetaObject::invokeMethod(movie->rootItem(), "tellHost");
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
    // kind0, kind1 and so on until no such item exists; after each kind is clicked, every visible
    // button named sound_<topic> is clicked.
    for (int kind = 0; find(QStringLiteral("kind%1").arg(kind)); ++kind) {
        click(find(QStringLiteral("kind%1").arg(kind)));
        for (QQuickItem *button : buttons()) {
            if (!button->objectName().startsWith(QStringLiteral("sound_")))
                continue;
            EXPECT_EQ(click(button), QStringList("Listindex"));
            // Each tap is recorded as the topic's index and iListIndex; mid(6) strips "sound_".
            // For sound_ai, ai is at index 6 in topics, so the entry must read 6=6.
            reached << QString::number(topics.indexOf(button->objectName().mid(6))) + u'=' + movie->GetVariable("iListIndex");
        }
    }
    QStringList expected;
    for (int i = 0; i < topics.size(); ++i)
        expected << QStringLiteral("%1=%1").arg(i);
    // Every topic must be reached once, in the order of topics, with no sound missing or repeated
    // across the kinds.
    EXPECT_EQ(reached, expected) << "every sound once, in the window's order";
    EXPECT_EQ(click(find("ddp")), QStringList("btnddp"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

TEST_F(LessonWindowMovie, ThePhoneticBoardChoosesEachGroupAndOpensTheChart)
{
    seeBuiltPack();
    open(dataFile("systxt/XYB.txt"));
    // For this topic, group7 must be the one marked.
    movie->SetVariable("strtopic", QString::fromUtf8("辅音第２组"));
    settle();
    EXPECT_EQ(find("group7")->property("mark").toString(), "right") << "the current group is marked";
    // Thirteen groups, group0 to group12; each sends Listindex and leaves its own index in
    // iListIndex.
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
    // The prompt's voice plays as the chart opens.
    EXPECT_EQ(heard(), QStringList(QString::fromUtf8("Data/Sound/biaoti/点一点音标，听一听它怎么读！.mp3")));
    const QStringList symbols = PhoneticSymbols();
    EXPECT_EQ(symbols.size(), 48);
    for (const QString &symbol : symbols) {
        // A symbol sends nothing to the window and plays its own voice.
        EXPECT_TRUE(click(find("symbol_" + symbol)).isEmpty());
        EXPECT_EQ(heard(), QStringList("Data/Sound/yinbiao/" + symbol + ".mp3")) << symbol.toStdString();
    }
    EXPECT_EQ(click(find("learn")), QStringList("btnxyb"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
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
    // Seven voices in all, from the lesson's name to the prompt, heard across the opening and
    // eight rounds of three seconds.
    for (int voice = 0; voice < 8; ++voice) {
        playOn(3);
        played << heard();
    }
    EXPECT_EQ(played, QStringList({"Data/Sound/lesson/xpy/4_0.mp3", "Data/Sound/pinyin/yī.mp3", "Data/Sound/pinyin/yī.mp3",
                                   "Data/Sound/pinyin/yí.mp3", "Data/Sound/pinyin/yǐ.mp3", "Data/Sound/pinyin/yì.mp3",
                                   QString::fromUtf8("Data/Sound/biaoti/点一点，听一听，跟我读！.mp3")}));
    EXPECT_TRUE(shownTexts().contains(QString::fromUtf8("ǐ")));
    // After the reading, each tapped card plays its own voice, and the last tap stops the reading,
    // so further sound brings no voice.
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
    // Six voices in all, the lesson's name, four sounds and the prompt, heard across the opening
    // and seven rounds of three seconds.
    for (int voice = 0; voice < 7; ++voice) {
        playOn(3);
        played << heard();
    }
    EXPECT_EQ(played, QStringList({"Data/Sound/lesson/yb/1_0.mp3", "Data/Sound/yinbiao/iː.mp3", "Data/Sound/yinbiao/ɪ.mp3",
                                   "Data/Sound/yinbiao/e.mp3", "Data/Sound/yinbiao/æ.mp3",
                                   QString::fromUtf8("Data/Sound/biaoti/点一点，听一听，跟我读！.mp3")}));
    // An example word plays its word voice, and a symbol card plays the symbol's voice.
    click(find("example3_1"));
    EXPECT_EQ(heard(), QStringList("Data/Sound/word/apple.mp3"));
    click(find("symbol0"));
    EXPECT_EQ(heard(), QStringList("Data/Sound/yinbiao/iː.mp3"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}
