#include "media/SoundEngine.h"
#include "media/SoundChannel.h"

#include "SoundFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <numbers>

namespace {

struct SoundEngineTest : ::testing::Test {
    QString path(const QString &name) const { return dir.path() + u'/' + name; }
    // Drives the mixer as the output device would.
    Stereo render(int frames)
    {
        Stereo out(2 * std::size_t(frames));
        engine.render(out.data(), frames);
        return out;
    }
    static std::int64_t bytes(const Tone &tone, std::int64_t frames) { return frames * tone.channels * 2; }
    static constexpr int kFade = SoundChannel::kFadeFrames;

    QTemporaryDir dir;
    SoundEngine engine;  // no device: these tests drive the mixer
};

struct FileCase {
    const char *name;
    Tone tone;
    bool mp3;
};

// Short files decode whole when opened, long ones in the background; MP3
// lengths come from decoding.
TEST_F(SoundEngineTest, LengthAndPositionAgreeWithTheFile)
{
    const FileCase cases[] = {
        {"voice.wav", {22050, 1, 1.0}, false},
        {"long.wav", {44100, 2, 9.0}, false},
        {"music.mp3", {44100, 2, 3.0}, true},
    };
    for (const FileCase &c : cases) {
        SCOPED_TRACE(c.name);
        QString file = writeTone(path(c.name) + QStringLiteral(".wav"), c.tone);
        if (c.mp3) {
            file = encodeMp3(file, path(c.name));
            if (file.isEmpty())
                GTEST_SKIP() << "lame is not installed";
        }
        const SoundHandle h = engine.createStream(file);
        ASSERT_NE(h, 0u);
        const std::int64_t frames = std::llround(c.tone.seconds * c.tone.rate);
        // An MP3 may carry up to one frame of encoder padding.
        EXPECT_NEAR(engine.length(h), bytes(c.tone, frames), c.mp3 ? bytes(c.tone, 1152) : 0);
        EXPECT_NEAR(engine.bytesToSeconds(h, engine.length(h)), c.tone.seconds, c.mp3 ? 0.03 : 1e-9);
        EXPECT_EQ(engine.secondsToBytes(h, 0.5), bytes(c.tone, c.tone.rate / 2));
        EXPECT_EQ(engine.position(h), 0);

        // A tenth of a second of output moves the position by a tenth of
        // a second of the file, whatever its rate.
        ASSERT_TRUE(engine.play(h));
        render(4410);
        EXPECT_EQ(engine.position(h), bytes(c.tone, c.tone.rate / 10));

        // Jumping near the end waits for the decoder, then plays out and
        // stops at the length.
        ASSERT_TRUE(engine.setPosition(h, engine.length(h) - bytes(c.tone, c.tone.rate / 10)));
        for (int i = 0; i < 400 && engine.isPlaying(h); ++i) {
            render(2205);
            if (engine.isPlaying(h))
                QThread::msleep(5);
        }
        EXPECT_FALSE(engine.isPlaying(h));
        EXPECT_EQ(engine.position(h), engine.length(h));
        EXPECT_NEAR(engine.length(h), bytes(c.tone, frames), c.mp3 ? bytes(c.tone, 1152) : 0);
        EXPECT_FALSE(engine.setPosition(h, engine.length(h) + 4));
        EXPECT_EQ(engine.lastError(), SoundError::Position);
    }
}

TEST_F(SoundEngineTest, SameRateStreamsPlayTheirSamplesUnchanged)
{
    const Tone tone{44100, 2, 0.2, 440, 660};
    const SoundHandle h = engine.createStream(writeTone(path("a.wav"), tone));
    engine.play(h);
    const Stereo out = render(3000);
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(out[2 * i], toneSample(tone, i, 0)) << i;
        ASSERT_EQ(out[2 * i + 1], toneSample(tone, i, 1)) << i;
    }
}

TEST_F(SoundEngineTest, LoopWrapsAndAStreamWithoutLoopEnds)
{
    const Tone tone{44100, 1, 0.1};  // 4410 frames
    const QString file = writeTone(path("short.wav"), tone);

    const SoundHandle looping = engine.createStream(file);
    engine.setLooping(looping, true);
    engine.play(looping);
    Stereo out = render(10000);
    EXPECT_TRUE(engine.isPlaying(looping));
    EXPECT_EQ(engine.position(looping), bytes(tone, 10000 % 4410));
    for (int i : {4409, 4410, 4411, 8820, 9999})
        EXPECT_EQ(out[2 * i], toneSample(tone, i % 4410, 0)) << i;
    engine.freeStream(looping);

    const SoundHandle once = engine.createStream(file);
    engine.play(once);
    out = render(10000);
    EXPECT_FALSE(engine.isPlaying(once));
    EXPECT_EQ(engine.position(once), engine.length(once));
    EXPECT_TRUE(std::all_of(out.begin() + 2 * 4410, out.end(), [](std::int16_t s) { return s == 0; }));

    // Playing a stream that ran out starts it again.
    engine.play(once);
    EXPECT_EQ(engine.position(once), 0);
    out = render(100);
    EXPECT_EQ(out[2 * 50], toneSample(tone, 50, 0));
}

TEST_F(SoundEngineTest, StopThenPlayResumesWhereItStopped)
{
    const Tone tone{22050, 1, 1.0};
    const SoundHandle h = engine.createStream(writeTone(path("voice.wav"), tone));
    engine.play(h);
    render(2000);  // 1000 frames of the file
    ASSERT_TRUE(engine.stop(h));
    EXPECT_FALSE(engine.isPlaying(h));
    const Stereo stopped = render(5000);
    EXPECT_EQ(peak(Stereo(stopped.begin() + 2 * kFade, stopped.end())), 0);
    EXPECT_EQ(engine.position(h), bytes(tone, 1000));

    engine.play(h);
    const Stereo out = render(2000);
    EXPECT_EQ(engine.position(h), bytes(tone, 2000));
    // Past the fade in, every other output frame falls on a frame of the
    // file, counted on from where it stopped.
    EXPECT_EQ(out[2 * 300], toneSample(tone, 1150, 0));
    EXPECT_EQ(out[2 * 1998], toneSample(tone, 1999, 0));
}

// Cutting a sound off, resuming it or jumping in it ramps over a few
// milliseconds: the output never jumps further than a loud tone moves.
TEST_F(SoundEngineTest, StopPlayJumpAndFreeDoNotClick)
{
    const Tone loud{22050, 1, 2.0, 440, 0, 0.9};
    const SoundHandle h = engine.createStream(writeTone(path("loud.wav"), loud));
    Stereo all;
    auto add = [&](int frames) {
        const Stereo out = render(frames);
        all.insert(all.end(), out.begin(), out.end());
    };
    engine.play(h);
    add(1001);
    engine.stop(h);
    add(500);
    engine.play(h);
    add(1003);
    engine.setPosition(h, bytes(loud, 5017));
    add(1000);
    engine.freeStream(h);
    add(500);

    int jump = 0;
    for (std::size_t i = 2; i < all.size(); i += 2)
        jump = std::max(jump, std::abs(all[i] - all[i - 2]));
    const double natural = 0.9 * 2 * std::numbers::pi * 440 / 44100;
    EXPECT_LT(jump / 32768.0, natural + 0.9 / kFade + 0.005);
    EXPECT_EQ(peak(Stereo(all.end() - 2 * (500 - kFade), all.end())), 0);
}

TEST_F(SoundEngineTest, NoneAndFreedHandlesAreHarmless)
{
    for (SoundHandle h : {SoundHandle(0), SoundHandle(12345)}) {
        EXPECT_FALSE(engine.stop(h));
        EXPECT_FALSE(engine.freeStream(h));
        EXPECT_FALSE(engine.play(h));
        EXPECT_FALSE(engine.setLooping(h, true));
        EXPECT_FALSE(engine.isPlaying(h));
        EXPECT_EQ(engine.position(h), -1);
        EXPECT_EQ(engine.length(h), -1);
        EXPECT_EQ(engine.lastError(), SoundError::Handle);
    }
    const QString file = writeTone(path("a.wav"), {});
    const SoundHandle h = engine.createStream(file);
    engine.play(h);
    EXPECT_TRUE(engine.freeStream(h));
    EXPECT_FALSE(engine.freeStream(h));
    EXPECT_FALSE(engine.stop(h));
    EXPECT_FALSE(engine.play(h));
    EXPECT_EQ(engine.position(h), -1);
    const Stereo after = render(1000);  // it fades out, then nothing
    EXPECT_EQ(peak(Stereo(after.begin() + 2 * kFade, after.end())), 0);
    // Handles are not reused, so a stale one never reaches a new stream.
    EXPECT_NE(engine.createStream(file), h);
}

TEST_F(SoundEngineTest, MissingAndGarbageFilesGiveNoStream)
{
    QFile(path("empty.mp3")).open(QIODevice::WriteOnly);
    QFile text(path("text.mp3"));
    text.open(QIODevice::WriteOnly);
    text.write("not a sound at all\n");
    text.close();
    QFile noise(path("noise.mp3"));
    noise.open(QIODevice::WriteOnly);
    QByteArray bytes(20000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919 + i / 13) & 0xff);
    noise.write(bytes);
    noise.close();
    QDir(dir.path()).mkdir(QStringLiteral("folder.mp3"));

    const struct {
        const char *name;
        SoundError error;
    } cases[] = {
        {"", SoundError::FileOpen},
        {"missing.mp3", SoundError::FileOpen},
        {"folder.mp3", SoundError::FileOpen},
        {"empty.mp3", SoundError::FileFormat},
        {"text.mp3", SoundError::FileFormat},
        {"noise.mp3", SoundError::FileFormat},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine.createStream(*c.name ? path(c.name) : QString()), 0u);
        EXPECT_EQ(engine.lastError(), c.error);
    }
}

// Voices at 22,050 Hz mono, music at 44,100 Hz stereo and a 48,000 Hz file
// play together, each at its own pitch and speed.
TEST_F(SoundEngineTest, StreamsOfDifferentRatesMixAtTheirOwnPitch)
{
    const Tone voice{22050, 1, 2.0, 440, 0, 0.2};
    const Tone music{44100, 2, 2.0, 1000, 1500, 0.2};
    const Tone other{48000, 1, 2.0, 600, 0, 0.2};
    const SoundHandle a = engine.createStream(writeTone(path("voice.wav"), voice));
    const SoundHandle b = engine.createStream(writeTone(path("music.wav"), music));
    const SoundHandle c = engine.createStream(writeTone(path("other.wav"), other));
    engine.play(a);
    engine.play(b);
    engine.play(c);
    const Stereo out = render(22050);

    EXPECT_EQ(engine.position(a), bytes(voice, 11025));
    EXPECT_EQ(engine.position(b), bytes(music, 22050));
    EXPECT_EQ(engine.position(c), bytes(other, 24000));
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        EXPECT_NEAR(levelAt(out, side, 44100, 440), 0.2, 0.01);
        EXPECT_NEAR(levelAt(out, side, 44100, 600), 0.2, 0.01);
        EXPECT_NEAR(levelAt(out, side, 44100, 1000), side == 0 ? 0.2 : 0.0, 0.01);
        EXPECT_NEAR(levelAt(out, side, 44100, 1500), side == 1 ? 0.2 : 0.0, 0.01);
        // Played at the wrong speed, the tones would sit here.
        EXPECT_LT(levelAt(out, side, 44100, 880), 0.005);
        EXPECT_LT(levelAt(out, side, 44100, 551.25), 0.005);
    }
}

TEST_F(SoundEngineTest, LoudStreamsTogetherBendInsteadOfWrapping)
{
    const Tone loud{44100, 1, 0.2, 440, 0, 0.9};
    const QString file = writeTone(path("loud.wav"), loud);
    engine.play(engine.createStream(file));
    engine.play(engine.createStream(file));
    const Stereo out = render(4410);
    EXPECT_GT(peak(out), 0.95);
    // The sum follows the tone's sign everywhere: nothing wrapped round.
    for (int i = 0; i < 4410; ++i) {
        const int expected = toneSample(loud, i, 0);
        if (std::abs(expected) > 1000)
            ASSERT_EQ(out[2 * i] > 0, expected > 0) << i;
    }
}

} // namespace

// On the caller's time a stream plays exactly as long as it is told: a
// 0.25 s tone has not ended after 240 ms, and has after 260 ms.
TEST_F(SoundEngineTest, OnTheCallersTimeStreamsPlayAsTimeIsGiven)
{
    engine.runOnCallersTime(44100);
    EXPECT_TRUE(engine.init(44100));
    EXPECT_FALSE(engine.hasOutput()) << "no device is opened";
    const SoundHandle handle = engine.createStream(writeTone(path("quarter.wav"), {.seconds = 0.25}));
    ASSERT_NE(handle, 0u);
    engine.play(handle);
    for (int i = 0; i < 24; ++i)
        engine.renderMs(10);
    EXPECT_TRUE(engine.isPlaying(handle));
    EXPECT_NEAR(engine.bytesToSeconds(handle, engine.position(handle)), 0.24, 0.001);
    engine.renderMs(20);
    EXPECT_FALSE(engine.isPlaying(handle));
}
