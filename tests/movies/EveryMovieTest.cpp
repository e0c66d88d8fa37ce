#include "ContentCheck.h"
#include "platform/DataFolder.h"

#include "MovieFixture.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// Every movie of the pack and the toolkit they are made of.

namespace {

const QString toolkitFixture = QStringLiteral(LUMIKID_TEST_DIR "/movies/fixtures/Toolkit.qml");

struct MovieFile {
    QString name;
    QString path;
};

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
    QDirIterator folders(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList found;
    while (folders.hasNext())
        found << folders.next();
    found.sort();
    for (const QString &folder : found) {
        const QString relative = QDir(root).relativeFilePath(folder);
        const bool sample = relative.startsWith(QStringLiteral("samples/"));
        for (int n = 1; QFileInfo::exists(QStringLiteral("%1/%2.dat").arg(folder).arg(n)) && (sample || n == 1); ++n) {
            // Test names take letters, digits and "_" only.
            QString name = QStringLiteral("Lesson_");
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
    std::vector<MovieFile> files;
    QStringList sources;
    for (const auto &[source, target] : manifestEntries()) {
        // A movie copied under two names (one per variant of its window)
        // is the same document: it is tested once.
        if (!sources.contains(source)) {
            sources << source;
            files.push_back({QFileInfo(source).completeBaseName(), dataFile(target)});
        }
    }
    return files;
}

// Movies the content build writes from lesson sources ("@movie").
std::vector<MovieFile> lessonMovies()
{
    return {{QStringLiteral("ThreeCharacterText"), dataFile(QStringLiteral("systxt/SZJ.dat"))}};
}

// The manifest's movies, the lesson movies and documents, and the toolkit
// fixture.
std::vector<MovieFile> movieFiles()
{
    std::vector<MovieFile> files = manifestFiles();
    for (MovieFile &movie : lessonMovies())
        files.push_back(std::move(movie));
    for (MovieFile &lesson : lessonFiles())
        files.push_back(std::move(lesson));
    files.push_back({QStringLiteral("ToolkitFixture"), toolkitFixture});
    return files;
}

class EveryMovie : public ::testing::TestWithParam<MovieFile>, public MovieFixture {};

TEST_P(EveryMovie, LoadsCleanlyAndKeepsItsButtonsInsideAnyArea)
{
    seeBuiltPack();
    for (const QSize area : {QSize(1280, 800), QSize(854, 480), QSize(768, 457), QSize(1920, 1080), QSize(427, 240)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()).toStdString());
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
    for (QQuickItem *item : items())
        EXPECT_FALSE(isSeamedBox(item)) << "a rounded Rectangle with a plain fill at "
                                        << onScreen(item).topLeft().x() << "," << onScreen(item).topLeft().y();
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// What loops for ever (an endless animation, a repeating timer) rests while
// the movie is off screen, so that a window left behind costs nothing.
TEST_P(EveryMovie, RunsNothingEndlessWhileHidden)
{
    seeBuiltPack();
    open(GetParam().path, QSize(854, 480));
    ASSERT_NE(movie->rootItem(), nullptr);
    for (int frame : {0, 1})
        movie->TCallFrame(QStringLiteral("_root"), frame);
    window.hide();
    QSet<QObject *> objects;
    for (QQuickItem *item : items()) {
        objects << item;
        for (QObject *child : item->findChildren<QObject *>())
            objects << child;
    }
    for (QObject *object : std::as_const(objects)) {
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
    seeBuiltPack();
    open(GetParam().path);
    movie->TCallFrame(QStringLiteral("_root"), 1);
    settle();
    for (QQuickItem *button : buttons()) {
        const QString name = button->objectName();
        EXPECT_GE(onScreen(button).height(), 96.0) << name.toStdString();
        const QString command = button->property("command").toString();
        EXPECT_EQ(click(button), command.isEmpty() ? QStringList() : QStringList(command)) << name.toStdString();
    }
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Movies, EveryMovie, ::testing::ValuesIn(movieFiles()),
                         [](const ::testing::TestParamInfo<MovieFile> &info) { return info.param.name.toStdString(); });

// A child who cannot read hears each button of the menus: every caption
// has its voice in the pack, and the content checker asks for it.
class MenuCaptions : public ::testing::TestWithParam<MovieFile>, public MovieFixture {};

TEST_P(MenuCaptions, EachHasItsVoice)
{
    const QStringList known = TileLabels();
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
        QTest::mousePress(surface, Qt::LeftButton, {}, onScreen(button).center().toPoint());
        EXPECT_EQ(heard(), label.isEmpty() ? QStringList() : QStringList(QStringLiteral("Data/Sound/tiles/") + label + ".mp3"));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, onScreen(button).center().toPoint());
        settle();
        heard();  // what a tap plays once let go (a keypad's digit) is the movie's own
        // Some buttons change their caption once tapped (full screen, read along).
        labels << button->property("label").toString();
    }
    labels.removeAll(QString());
    labels.removeDuplicates();
    for (const QString &label : std::as_const(labels)) {
        EXPECT_TRUE(known.contains(label)) << label.toStdString() << " is not in TileLabels()";
        EXPECT_TRUE(pack.exists(QStringLiteral("Data\\Sound\\tiles\\%1.mp3").arg(label))) << label.toStdString();
    }
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Movies, MenuCaptions, ::testing::ValuesIn(manifestFiles()),
                         [](const ::testing::TestParamInfo<MovieFile> &info) { return info.param.name.toStdString(); });

class Toolkit : public ::testing::Test, public MovieFixture {};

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
    open(toolkitFixture);
    movie->SetVariable("txt_right", "4");
    settle();
    EXPECT_EQ(find("right")->property("value").toString(), "4");
    EXPECT_EQ(find("wrong")->property("value").toString(), "0");

    QMetaObject::invokeMethod(find("three"), "showRight");
    QMetaObject::invokeMethod(find("word"), "showWrong");
    QMetaObject::invokeMethod(find("countdown"), "start", Q_ARG(QVariant, 5));
    QMetaObject::invokeMethod(find("praise"), "start", Q_ARG(QVariant, QStringLiteral("好！")));
    settle();
    EXPECT_EQ(find("three")->property("mark").toString(), "right");
    EXPECT_EQ(find("word")->property("mark").toString(), "wrong");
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
    EXPECT_FALSE(movie->IsPlaying()) << "so the next hit may take it";
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

} // namespace
