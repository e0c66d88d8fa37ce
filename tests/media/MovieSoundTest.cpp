/*
 * Checks the sound a movie asks for through its str_sound variable. A name inside the program's
 * Data folder plays in any of three spellings, and its end is reported. Anything outside Data is
 * never even opened. Stopping, reloading, hiding or deleting the movie silences it without
 * reporting an end. Pointer moves and left presses on the surface reach the movie's signals. The
 * fixture builds one MovieEngine on the test services' data, attaches the sound engine and the
 * virtual clock, and makes each movie from one factory inside a shown window. Tests play sound by
 * calling render and move time by advancing the clock, so no result waits on the wall clock.
 */
#include "media/MovieEngine.h"
#include "media/MovieSound.h"
#include "media/MovieSurface.h"
#include "media/MovieView.h"

#include "SoundFixtures.h"
#include "TestServices.h"
#include "WarningCatcher.h"

#include <QDir>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A movie with the sound engine and the virtual clock attached, as in the
// program; the mixer runs only when the test renders.
struct MovieSoundTest : ::testing::Test {
    // Declared before engine because engine is built from t.data; members are constructed in
    // declaration order, so moving t below would hand the engine an unconstructed object.
    TestServices t;
    MovieEngine engine{t.data};
    MovieViewFactory factory{engine};
    QWidget window;
    WarningCatcher catcher;

    MovieSoundTest()
    {
        // Attached before any movie exists, since movieWith makes every view from this engine.
        // Recording opens keeps each file the engine tries, which shortNames drains through
        // takeOpened.
        engine.attachSound(t.sound, t.clock);
        t.sound.setRecordingOpens(true);
        window.resize(400, 300);
        window.show();
    }

    MovieView *movieWith(const QString &sound)
    {
        // The factory hands back its base type; the cast relies on this factory producing a
        // MovieView.
        auto *movie = static_cast<MovieView *>(factory.create(&window));
        movie->setBounds(0, 0, 400, 300);
        // The movie is loaded before str_sound is set, because loading a movie starts it with
        // fresh variables (see LoadingANewMovieStartsWithFreshVariables) and would wipe the name.
        movie->PutMovie(QStringLiteral(LUMIKID_TEST_DIR "/media/fixtures/Sounds.dat"));
        movie->SetVariable("str_sound", sound);
        return movie;
    }

    // Mixes the whole of a short sound, as the output device would.
    void renderSeconds(double seconds)
    {
        // Two int16 samples per stereo frame at 44,100 frames a second: 0.3 s gives 13,230 frames,
        // a buffer of 26,460 samples, and render is given the frame count.
        std::vector<std::int16_t> out(std::size_t(44100 * seconds) * 2);
        t.sound.render(out.data(), int(out.size() / 2));
    }

    QString shortNames()
    {
        QStringList names;
        // Empty when nothing was opened, which SoundsOutsideDataAreRefused relies on; otherwise
        // one "found" or "missing" entry per attempt, joined by commas.
        for (const SoundEngine::Opened &opened : t.sound.takeOpened())
            names << (opened.found ? "found " : "missing ") + t.data.shortName(opened.path);
        return names.join(", ");
    }
};

} // namespace

// The same file under a plain relative path, an upper-case path with backslashes, and a file URL
// built from appPath must each resolve to one found file, be heard to the end, and report that
// end.
TEST_F(MovieSoundTest, AMoviePlaysASoundOfDataAndHearsItEnd)
{
    QDir().mkpath(t.programDir() + "/Data/Sound/lesson");
    writeTone(t.programDir() + "/Data/Sound/lesson/bell.wav", {.seconds = 0.2});
    // Rescans after the tone is written, so the data index holds bell.wav before any movie asks
    // for it.
    t.data.refresh();
    for (const QString &path : {QStringLiteral("Data/Sound/lesson/bell.wav"), QStringLiteral("DATA\\sound\\LESSON\\bell.wav"),
                                "file:///" + engine.appPath() + "Data/Sound/lesson/bell.wav"}) {
        MovieView *movie = movieWith(path);
        movie->TCallFrame("_root", 1);
        EXPECT_EQ(movie->GetVariable("played"), "true") << path.toStdString();
        EXPECT_EQ(shortNames(), "found Data/Sound/lesson/bell.wav") << path.toStdString();
        // The mixer first plays past the 0.2 s tone; only then does one poll period on the virtual
        // clock let the movie see "ended" become "1", and ten more periods leave it unchanged.
        renderSeconds(0.3);
        t.clock.advance(MovieSound::kPollMs);
        EXPECT_EQ(movie->GetVariable("ended"), "1") << path.toStdString();
        t.clock.advance(10 * MovieSound::kPollMs);
        EXPECT_EQ(movie->GetVariable("ended"), "1") << "once";
        delete movie;
    }
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << WarningCatcher::warnings().join('\n').toStdString();
}

// Covers a file at the program root, a path climbing out of Data with "..", an absolute path to
// that file, a system path, a web URL and an empty name. None may play.
TEST_F(MovieSoundTest, SoundsOutsideDataAreRefused)
{
    QDir().mkpath(t.programDir() + "/Data");
    writeTone(t.programDir() + "/secret.wav", {.seconds = 0.2});
    writeTone(t.programDir() + "/Data/ok.wav", {.seconds = 0.2});
    t.data.refresh();
    for (const QString &path : {QStringLiteral("secret.wav"), QStringLiteral("Data/../secret.wav"),
                                t.programDir() + "/secret.wav", QStringLiteral("/etc/passwd"),
                                QStringLiteral("http://example.com/a.mp3"), QString()}) {
        MovieView *movie = movieWith(path);
        movie->TCallFrame("_root", 1);
        EXPECT_EQ(movie->GetVariable("played"), "false") << path.toStdString();
        delete movie;
    }
    // Checked once after the loop, so a single open attempt by any of the six paths would show
    // here.
    EXPECT_EQ(shortNames(), "") << "nothing outside Data is even opened";
}

// Each of the four ways must both cut the sound at once and keep the clock poll from later
// reporting an end.
TEST_F(MovieSoundTest, StoppingLoadingOrHidingSilencesTheMovieWithoutAnEnd)
{
    QDir().mkpath(t.programDir() + "/Data");
    writeTone(t.programDir() + "/Data/long.wav", {.seconds = 2});
    t.data.refresh();
    enum class How { Stop, PutMovie, Hide, Delete };
    for (How how : {How::Stop, How::PutMovie, How::Hide, How::Delete}) {
        MovieView *movie = movieWith("Data/long.wav");
        movie->TCallFrame("_root", 1);
        ASSERT_EQ(movie->GetVariable("played"), "true");
        switch (how) {
        case How::Stop: movie->TCallFrame("_root", 2); break;
        case How::PutMovie: movie->PutMovie(QStringLiteral(LUMIKID_TEST_DIR "/media/fixtures/Sounds.dat")); break;
        case How::Hide: movie->hide(); break;
        case How::Delete: delete movie; movie = nullptr; break;
        }
        renderSeconds(0.05);  // the fade-out of a cut-off sound
        // After the fade, a tenth of a second (4,410 frames) must be silent: a peak of exactly
        // 0.0.
        Stereo mix(4410 * 2);
        t.sound.render(mix.data(), 4410);
        EXPECT_EQ(peak(mix), 0.0) << "silent at once: " << int(how);
        // Rendering past the 2 s file and then polling once would set "ended" if the sound were
        // still tracked. The Delete case has no movie left to ask.
        renderSeconds(2.5);
        t.clock.advance(MovieSound::kPollMs);
        if (movie) {
            EXPECT_EQ(movie->GetVariable("ended"), "") << "a stopped sound has no end: " << int(how);
            delete movie;
        }
    }
}

TEST_F(MovieSoundTest, PointerMovesAndLeftPressesAreReported)
{
    // An empty sound name: this test only needs the surface, not a sound.
    MovieView *movie = movieWith(QString());
    QSignalSpy moved(movie, &Movie::pointerMoved);
    QSignalSpy pressed(movie, &Movie::leftPressed);
    QWidget *view = movie->findChild<MovieSurface *>();
    ASSERT_NE(view, nullptr);
    QMouseEvent move(QEvent::MouseMove, QPointF(7, 9), QPointF(7, 9), QPointF(7, 9), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(7, 9), QPointF(7, 9), QPointF(7, 9), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(view, &press);
    // A right press is sent too, and the count of one shows that only the left button reaches
    // leftPressed.
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(7, 9), QPointF(7, 9), QPointF(7, 9), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &right);
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0][0].toPoint(), QPoint(7, 9));
    EXPECT_EQ(pressed.size(), 1);
}
