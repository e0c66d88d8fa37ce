#include "media/SoundEngine.h"

#include "SoundFixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Sets environment variables for one test and puts the old values back.
struct Environment {
    void set(const char *name, const QByteArray &value)
    {
        saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv(name, value);
    }
    ~Environment()
    {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }
    struct Saved {
        const char *name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<Saved> saved;
};

// What the disk driver recorded, from the first to the last sample that is
// not silence.
Stereo soundingSpan(const QString &recording)
{
    QFile file(recording);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    Stereo mix(bytes.size() / 2);
    std::memcpy(mix.data(), bytes.constData(), mix.size() * 2);
    std::size_t first = mix.size(), last = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        if (mix[i] != 0) {
            first = std::min(first, i / 2);
            last = i / 2;
        }
    }
    if (first > last)
        return {};
    return Stereo(mix.begin() + 2 * first, mix.begin() + 2 * (last + 1));
}

TEST(SoundOutput, InitTwiceChangesNothing)
{
    Environment environment;
    environment.set("SDL_AUDIODRIVER", "dummy");
    SoundEngine engine;
    EXPECT_EQ(engine.driver(), QString());
    ASSERT_TRUE(engine.init(44100));
    EXPECT_TRUE(engine.hasOutput());
    EXPECT_EQ(engine.driver(), QStringLiteral("dummy"));
    EXPECT_TRUE(engine.init(22050));
    EXPECT_EQ(engine.outputRate(), 44100);
    EXPECT_EQ(engine.driver(), QStringLiteral("dummy"));
}

// Without a usable device the program goes on, silently, on the dummy
// driver: whether no driver starts, or a driver starts but its device does
// not open (the disk driver with a file it cannot write).
TEST(SoundOutput, FallsBackToTheDummyDriver)
{
    for (const char *driver : {"no-such-driver", "disk"}) {
        SCOPED_TRACE(driver);
        Environment environment;
        environment.set("SDL_AUDIODRIVER", driver);
        environment.set("SDL_DISKAUDIOFILE", "/no/such/folder/mix.raw");
        SoundEngine engine;
        ASSERT_TRUE(engine.init());
        EXPECT_EQ(engine.driver(), QStringLiteral("dummy"));
    }
}

TEST(SoundOutput, LibrariesAreUsable)
{
    EXPECT_TRUE(SoundEngine::librariesUsable());
}

// The whole path to a device: SDL's disk driver writes what the callback
// mixed. A 22,050 Hz voice of 0.3 s must come out as 0.3 s of its tone at
// 44,100 Hz, unclipped. This waits as long as the voice plays.
TEST(SoundOutput, DiskDriverRecordsTheMix)
{
    QTemporaryDir dir;
    const QString recording = dir.path() + QStringLiteral("/mix.raw");
    Environment environment;
    environment.set("SDL_AUDIODRIVER", "disk");
    environment.set("SDL_DISKAUDIOFILE", QFile::encodeName(recording));
    const Tone voice{22050, 1, 0.3, 440, 0, 0.5};
    {
        SoundEngine engine;
        ASSERT_TRUE(engine.init());
        ASSERT_EQ(engine.driver(), QStringLiteral("disk"));
        const SoundHandle h = engine.createStream(writeTone(dir.path() + QStringLiteral("/voice.wav"), voice));
        engine.play(h);
        QElapsedTimer waited;
        waited.start();
        while (engine.isPlaying(h) && waited.elapsed() < 5000)
            QThread::msleep(10);
        EXPECT_FALSE(engine.isPlaying(h));
    }
    const Stereo span = soundingSpan(recording);
    EXPECT_NEAR(double(span.size() / 2) / 44100, 0.3, 0.001);
    EXPECT_NEAR(peak(span), 0.5, 0.01);
    EXPECT_NEAR(levelAt(span, 0, 44100, 440), 0.5, 0.02);
    EXPECT_NEAR(levelAt(span, 1, 44100, 440), 0.5, 0.02);
}

// With nothing to play the output closes, so that its thread (and the sound
// server) sleeps; the next voice opens it again and is heard whole. This
// waits for the short silence and the voice.
TEST(SoundOutput, SleepsInSilenceAndWakesForTheNextVoice)
{
    QTemporaryDir dir;
    const QString recording = dir.path() + QStringLiteral("/mix.raw");
    Environment environment;
    environment.set("SDL_AUDIODRIVER", "disk");
    environment.set("SDL_DISKAUDIOFILE", QFile::encodeName(recording));
    const Tone voice{22050, 1, 0.3, 440, 0, 0.5};
    {
        SoundEngine engine;
        engine.setSleepAfterSilenceMs(50);
        ASSERT_TRUE(engine.init());
        const SoundHandle h = engine.createStream(writeTone(dir.path() + QStringLiteral("/voice.wav"), voice));
        QElapsedTimer waited;
        waited.start();
        while (!engine.outputAsleep() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(engine.outputAsleep());
        EXPECT_TRUE(engine.hasOutput()) << "asleep, not lost";
        engine.play(h);
        EXPECT_FALSE(engine.outputAsleep());
        while (engine.isPlaying(h) && waited.elapsed() < 10000)
            QThread::msleep(10);
        EXPECT_FALSE(engine.isPlaying(h));
    }
    // Opened again, the disk driver starts its file afresh: the voice alone.
    const Stereo span = soundingSpan(recording);
    EXPECT_NEAR(double(span.size() / 2) / 44100, 0.3, 0.001);
}

} // namespace
