/*
 * Exercises MovieView as the program uses it. A movie file is loaded into an area of a widget
 * window. Variables, frame calls and FSCommand signals pass both ways, and the timeline follows
 * goto, play and stop. Clicks, keys, input method text and cursor shapes pass through the
 * MovieSurface child, and the scene is painted into the window. Each test makes a view from the
 * fixture's factory with fixed bounds, then loads fixtures with PutMovie. Later tests pin down
 * when a scene is made and when it rests: nothing is created while hidden, the surface hides off
 * screen, and MovieBridge::awake follows visibility and the idle rest on the test clock.
 */
#include "media/IdleWatch.h"
#include "media/MovieBridge.h"
#include "media/MovieEngine.h"
#include "media/MovieSurface.h"
#include "media/MovieView.h"

#include "TestServices.h"
#include "WarningCatcher.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QQuickWindow>
#include <QScreen>
#include <QWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Plain concatenation, so fixture("") names the fixtures folder itself, one of the unusable paths
// in MissingAndBrokenFilesLeaveTheAreaEmptyAndLaterCallsHarmless.
QString fixture(const QString &name)
{
    return QStringLiteral(LUMIKID_TEST_DIR "/media/fixtures/") + name;
}

struct MovieViewTest : ::testing::Test {
    TestServices t;
    MovieEngine engine{t.data};
    MovieViewFactory factory{engine};
    QWidget window;
    WarningCatcher catcher;

    MovieView *makeMovie()
    {
        auto *movie = static_cast<MovieView *>(factory.create(&window));
        // The 427 by 240 size is what the round-trip test expects the movie's root item to take.
        movie->setBounds(10, 20, 427, 240);
        return movie;
    }

    // Lets queued replies arrive; bounded by events, not by a clock.
    template <typename Done>
    void processUntil(Done done)
    {
        // At most 2000 rounds; each processEvents call returns as soon as no events are pending,
        // or after 5 ms. A condition never met therefore ends the loop instead of hanging the
        // test.
        for (int i = 0; i < 2000 && !done(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
};

} // namespace

// Frame 1 of RoundTrip.dat turns str_in into an "echo" command and sets str_out. The Chinese text
// checks that UTF-16 text crosses in both directions unchanged, and an unknown variable reads as
// an empty string.
TEST_F(MovieViewTest, VariablesFramesAndCommandsMakeTheRoundTrip)
{
    MovieView *movie = makeMovie();
    QSignalSpy commands(movie, &Movie::FSCommand);
    movie->PutMovie(fixture("RoundTrip.dat"));
    ASSERT_NE(movie->rootItem(), nullptr);
    EXPECT_EQ(movie->parentWidget(), &window);
    EXPECT_EQ(movie->rootItem()->size(), QSizeF(427, 240));

    movie->SetVariable("str_in", "成语");
    movie->TCallFrame("_root", 1);

    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0][0].toString(), "echo");
    EXPECT_EQ(commands[0][1].toString(), "成语");
    EXPECT_EQ(movie->GetVariable("str_out"), "got 成语");
    EXPECT_EQ(movie->GetVariable("str_in"), "成语");
    EXPECT_EQ(movie->GetVariable("unknown"), "");
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << WarningCatcher::warnings().join('\n').toStdString();
}

// The fixture's frame scripts write what they see into seen_frame and seen_playing, so the test
// reads the timeline as the movie itself observes it.
TEST_F(MovieViewTest, TimelineFollowsGotoPlayAndStop)
{
    MovieView *movie = makeMovie();
    movie->PutMovie(fixture("RoundTrip.dat"));
    EXPECT_FALSE(movie->IsPlaying());
    movie->GotoFrame(3);
    EXPECT_EQ(movie->GetVariable("seen_frame"), "3");
    movie->SetVariable("seen_frame", "");
    movie->GotoFrame(3);  // the same frame is shown afresh
    EXPECT_EQ(movie->GetVariable("seen_frame"), "3");
    movie->Play();
    EXPECT_TRUE(movie->IsPlaying());
    EXPECT_EQ(movie->GetVariable("seen_playing"), "true");
    movie->Stop();
    EXPECT_FALSE(movie->IsPlaying());
    EXPECT_EQ(movie->GetVariable("seen_playing"), "false");
}

TEST_F(MovieViewTest, AClickReachesTheHandler)
{
    MovieView *movie = makeMovie();
    movie->PutMovie(fixture("RoundTrip.dat"));
    window.resize(854, 480);
    window.show();
    QSignalSpy commands(movie, &Movie::FSCommand);
    QWidget *surface = movie->findChild<MovieSurface *>();
    ASSERT_NE(surface, nullptr);
    // The window is shown and sized first, so the surface has a real geometry and (100, 100) lands
    // on the movie's clickable area.
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(100, 100));
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0][0].toString(), "clicked");
}

// Keys and the desktop's input method (a Chinese name) reach a text field
// of the movie once the child has clicked into it.
TEST_F(MovieViewTest, TypingReachesATextFieldOfTheMovie)
{
    MovieView *movie = makeMovie();
    movie->PutMovie(fixture("TextField.dat"));
    window.resize(854, 480);
    window.show();
    window.activateWindow();
    QSignalSpy commands(movie, &Movie::FSCommand);
    auto *surface = movie->findChild<MovieSurface *>();
    // The click at (40, 40) puts focus in the field. Only then does the surface enable the input
    // method, which the assertion below requires.
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(40, 40));
    ASSERT_TRUE(surface->testAttribute(Qt::WA_InputMethodEnabled)) << "the field takes the input method";
    const QRect cursor = surface->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_TRUE(QRect(20, 20, 300, 40).contains(cursor.center())) << "the cursor is placed in the area's coordinates";

    QTest::keyClicks(surface, "Mia");
    // An input method event with no preedit and only a commit string is how finished text arrives.
    // It must append after the typed keys, giving "Mia小米" when Return submits.
    QInputMethodEvent composed({}, {});
    composed.setCommitString(QStringLiteral("小米"));
    QCoreApplication::sendEvent(surface, &composed);
    QTest::keyClick(surface, Qt::Key_Return);
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0][1].toString(), "Mia小米");
}

// A button of the movie shows the pointing hand over it, on the window the
// child sees.
TEST_F(MovieViewTest, TheWindowShowsTheCursorTheMovieAsksFor)
{
    MovieView *movie = makeMovie();
    movie->PutMovie(fixture("TextField.dat"));
    window.resize(854, 480);
    window.show();
    auto *surface = movie->findChild<MovieSurface *>();
    QTest::mouseMove(surface, QPoint(60, 130));
    // Read from the window's native handle rather than the surface, because the child sees the
    // cursor the top-level window shows.
    EXPECT_EQ(window.windowHandle()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(surface, QPoint(400, 130));
    EXPECT_NE(window.windowHandle()->cursor().shape(), Qt::PointingHandCursor);
}

// The scene is drawn straight into the window: a part of the area the window
// repaints for any reason (here a widget over the movie going away) shows
// the scene again, and a transparent movie shows the window beneath it.
TEST_F(MovieViewTest, TheWindowShowsTheSceneWhereverItRepaints)
{
    // The red window background lets each pixel below tell the scene apart from the bare window.
    QPalette red;
    red.setColor(QPalette::Window, Qt::red);
    window.setPalette(red);
    window.setAutoFillBackground(true);
    MovieView *movie = makeMovie();
    movie->PutMovie(fixture("RoundTrip.dat"));
    MovieView *clear = makeMovie();
    // A second, transparent area at 500..700 by 20..220 in window coordinates, clear of the first
    // movie at 10..437 by 20..260.
    clear->setBounds(500, 20, 200, 200);
    clear->PutMovie(fixture("Empty.dat"));
    clear->PutTransparent(true);
    QWidget cover(&window);
    cover.setAutoFillBackground(true);
    // The cover (50..110 in both axes) lies over the first movie, so (80, 80) shows the cover
    // until it is hidden.
    cover.setGeometry(50, 50, 60, 60);
    window.resize(854, 480);
    window.show();
    QCoreApplication::processEvents();  // the expose
    window.repaint();                   // painted now, not on the platform's next frame
    // Grabs from the screen, so the result is what the window actually displays and not a fresh
    // rendering of the widgets.
    const auto pixelAt = [&](QPoint at) { return window.screen()->grabWindow(window.winId()).toImage().pixelColor(at); };
    ASSERT_EQ(pixelAt(QPoint(80, 80)), QColor("red")) << "the cover shows";
    cover.hide();
    window.repaint(cover.geometry());  // that part alone, now
    EXPECT_EQ(pixelAt(QPoint(80, 80)), QColor("skyblue")) << "the scene is back where the cover was";
    EXPECT_EQ(pixelAt(QPoint(600, 100)), QColor("red")) << "the window shows through a transparent movie";
    // QWidget::grab renders the widget tree anew, a separate path that must also include the
    // scene.
    EXPECT_EQ(window.grab().toImage().pixelColor(QPoint(300, 100)), QColor("skyblue")) << "a grab holds the scene";
}

TEST_F(MovieViewTest, AHiddenAreaMakesItsDocumentWhenShownOrWhenAFrameIsCalled)
{
    MovieView *movie = makeMovie();
    movie->PutMovie(fixture("RoundTrip.dat"));
    movie->SetVariable("str_in", "早");
    QQuickItem *area = movie->findChild<MovieSurface *>()->quickWindow()->contentItem();
    // While the window is hidden, PutMovie loads the file but adds no item to the surface's
    // content item; showing the window creates exactly one.
    EXPECT_TRUE(area->childItems().isEmpty()) << "nothing made while hidden";
    window.show();
    EXPECT_EQ(area->childItems().size(), 1);

    MovieView *other = makeMovie();
    // Hidden before the second movie is loaded, so its document would not be made by showing. The
    // frame call alone must make it, and "晚" shows that the variable set before the call was kept.
    window.hide();
    other->PutMovie(fixture("RoundTrip.dat"));
    other->SetVariable("str_in", "晚");
    QSignalSpy commands(other, &Movie::FSCommand);
    other->TCallFrame("_root", 1);
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0][1].toString(), "晚");
}

TEST_F(MovieViewTest, StopsPaintingWhileItsWindowIsOffScreen)
{
    MovieView *movie = makeMovie();
    movie->PutMovie(fixture("RoundTrip.dat"));
    window.setGeometry(100, 50, 854, 480);
    window.show();
    auto *surface = movie->findChild<MovieSurface *>();
    EXPECT_TRUE(surface->isVisible());
    // x = -1054 with a width of 854 puts the right edge at -200, wholly off the left of the
    // screen, so the surface hides. Moving back shows it again with its root item kept.
    window.move(-954 - 100, window.y());
    EXPECT_FALSE(surface->isVisible());
    window.move(100, window.y());
    EXPECT_TRUE(surface->isVisible());
    EXPECT_NE(movie->rootItem(), nullptr);
}

// "movie.awake": loops run while the movie is on screen and the child has
// touched the program within the last IdleWatch::kRestAfterMs.
TEST_F(MovieViewTest, IsAwakeOnScreenUntilTheChildLeavesItAlone)
{
    // Makes the idle watch use the test clock, so the advances below decide exactly when the movie
    // rests.
    engine.restWhenIdle(t.clock);
    MovieView *movie = makeMovie();
    movie->PutMovie(fixture("RoundTrip.dat"));
    const auto awake = [&] { return movie->findChild<MovieBridge *>()->awake(); };
    EXPECT_FALSE(awake()) << "never shown";
    window.setGeometry(100, 50, 854, 480);
    window.show();
    EXPECT_TRUE(awake());

    constexpr int rest = IdleWatch::kRestAfterMs;
    // Each advance is 1000 ms short of the rest. The key press in between restarts the count, so
    // after the second advance only rest - 1000 ms have passed since input.
    t.clock.advance(rest - 1000);
    QTest::keyClick(movie->findChild<MovieSurface *>(), Qt::Key_A);  // any input counts
    t.clock.advance(rest - 1000);
    EXPECT_TRUE(awake()) << "the key press started the rest afresh";
    // Now exactly kRestAfterMs have passed since the key press, and that is already enough to
    // rest.
    t.clock.advance(1000);
    EXPECT_FALSE(awake()) << "left alone";
    QTest::mouseClick(movie->findChild<MovieSurface *>(), Qt::LeftButton);
    EXPECT_TRUE(awake()) << "a touch wakes it";

    window.move(-954 - 100, window.y());
    EXPECT_FALSE(awake()) << "slid off screen";
    window.move(100, window.y());
    EXPECT_TRUE(awake());
    // Reloading into an area that is shown and on screen must leave it awake, not start it asleep.
    movie->PutMovie(fixture("RoundTrip.dat"));
    EXPECT_TRUE(awake()) << "a new movie in a shown area";
    window.hide();
    EXPECT_FALSE(awake()) << "hidden";
}

TEST_F(MovieViewTest, LoadingANewMovieStartsWithFreshVariables)
{
    MovieView *movie = makeMovie();
    movie->PutMovie(fixture("RoundTrip.dat"));
    movie->SetVariable("str_in", "old");
    // A QPointer turns null when the first root item is deleted, which proves the reload replaced
    // the old scene instead of keeping it.
    QPointer<QQuickItem> first = movie->rootItem();
    movie->PutMovie(fixture("RoundTrip.dat"));
    EXPECT_NE(movie->rootItem(), nullptr);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(movie->GetVariable("str_in"), "");
}

TEST_F(MovieViewTest, MissingAndBrokenFilesLeaveTheAreaEmptyAndLaterCallsHarmless)
{
    // A missing file, a file that is not a movie, the fixtures folder, and an empty path. Each
    // replaces a good movie loaded first.
    for (const QString &path : {fixture("NoSuchMovie.dll"), fixture("Broken.dll"), fixture(""), QString()}) {
        MovieView *movie = makeMovie();
        movie->PutMovie(fixture("RoundTrip.dat"));
        movie->PutMovie(path);
        EXPECT_EQ(movie->rootItem(), nullptr) << path.toStdString();
        // Variables still set and read back with no movie loaded, while frame, timeline and colour
        // calls do nothing and must not fail.
        movie->SetVariable("a", "1");
        EXPECT_EQ(movie->GetVariable("a"), "1");
        movie->TCallFrame("_root", 0);
        movie->GotoFrame(2);
        movie->Play();
        movie->Stop();
        movie->PutBackgroundColor(-1);
        EXPECT_FALSE(movie->IsPlaying());
        delete movie;
    }
}

TEST_F(MovieViewTest, MoviesGetNothingFromTheNetwork)
{
    QTcpServer server;
    // A local server whose port goes into the movie. Any request the movie made would appear here
    // as a pending connection.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QFile source(fixture("Network.dat"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString address = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    // The fixture holds @ADDRESS@ as a placeholder; the real address of the listening server is
    // put in before the movie is written under Data/DLL.
    const QString path = t.writeFile("Data/DLL/Network.dll", source.readAll().replace("@ADDRESS@", address.toUtf8()));

    MovieView *movie = makeMovie();
    QStringList replies;
    QObject::connect(movie, &Movie::FSCommand, [&](const QString &command, const QString &args) {
        replies << command + u'=' + args;
    });
    movie->PutMovie(path);
    ASSERT_NE(movie->rootItem(), nullptr);
    // Waits for both replies or for a connection, whichever comes first. The extra processEvents
    // lets anything already queued arrive before the checks.
    processUntil([&] { return replies.size() >= 2 || server.hasPendingConnections(); });
    QCoreApplication::processEvents();

    EXPECT_FALSE(server.hasPendingConnections());
    // Sorted because the image and request replies may arrive in either order. "xhr=0:" means
    // status 0 and an empty body.
    replies.sort();
    EXPECT_EQ(replies, QStringList({"image=error", "xhr=0:"}));
}

TEST_F(MovieViewTest, MoviesReadLocalFilesThroughMovieFormPathsInAnyCase)
{
    t.writeFile("Data/XML/学成语.xml", "<root/>");
    MovieView *movie = makeMovie();
    QSignalSpy commands(movie, &Movie::FSCommand);
    movie->PutMovie(fixture("Files.dat"));
    // The file is written under Data/XML, but the URL spells it DATA/xml, so the lookup must
    // ignore case.
    movie->SetVariable("strxml", "file:///" + engine.appPath() + "DATA/xml/学成语.xml");
    movie->TCallFrame("_root", 0);
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0][1].toString(), "<root/>");
}

TEST_F(MovieViewTest, MovieUrlsNameOnlyFilesOfTheProgramFolder)
{
    const QString inside = t.writeFile("Data/XML/a.xml", "<root/>");
    EXPECT_EQ(engine.localUrl("Data/XML/a.xml"), QUrl::fromLocalFile(inside));
    EXPECT_EQ(engine.localUrl("file:///" + engine.appPath() + "DATA/xml/A.xml"), QUrl::fromLocalFile(inside));
    // An absolute path, a file URL outside the folder, the program folder's parent, a relative
    // climb out of Data, and a drive-letter form written with "|". Each must give an empty URL.
    const QStringList outside = {"/etc/passwd", "file:///etc/passwd", "file:///" + engine.appPath() + "../x.xml",
                                 "Data/../../x.xml", "C|/x.xml"};
    for (const QString &path : outside)
        EXPECT_TRUE(engine.localUrl(path).isEmpty()) << path.toStdString();
    // An own picture the child picked may lie anywhere: that one file only.
    factory.allowChosenFile("/home/kid/me.png");
    // The four-slash file URL still names the chosen file, while a sibling file in the same folder
    // stays refused.
    EXPECT_EQ(engine.localUrl("file:////home/kid/me.png"), QUrl::fromLocalFile("/home/kid/me.png"));
    EXPECT_TRUE(engine.localUrl("/home/kid/other.png").isEmpty());
}
