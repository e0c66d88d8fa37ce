#include "media/SoundSegment.h"

#include "SoundFixtures.h"
#include "TestServices.h"

#include <gtest/gtest.h>

namespace {

// Segments of a 3 s sentence file, stopped by a timer on the virtual clock.
struct SoundSegmentTest : ::testing::Test {
    SoundSegmentTest() { writeTone(file, tone); }

    // 10 ms of mixing, then 10 ms of the clock, as in the running program.
    void run(int ms)
    {
        std::vector<std::int16_t> out(2 * 441);
        for (int i = 0; i < ms / 10; ++i) {
            t.sound.render(out.data(), 441);
            t.clock.advance(10);
        }
    }
    std::int64_t at(double seconds) const { return std::int64_t(seconds * tone.rate) * 2; }

    TestServices t;
    const Tone tone{22050, 1, 3.0};
    const QString file = t.writeFile(QStringLiteral("Data/systxt/sten.dat"), {});
    SegmentPlayer player{t.sound, t.clock};
};

TEST_F(SoundSegmentTest, StopsAtItsEnd)
{
    ASSERT_TRUE(player.play(file, 0.5, 1.0));
    const SoundHandle h = player.handle();
    EXPECT_EQ(t.sound.position(h), at(0.5));
    EXPECT_TRUE(player.isWatching());

    run(490);
    EXPECT_TRUE(t.sound.isPlaying(h));
    run(20);
    EXPECT_FALSE(t.sound.isPlaying(h));
    EXPECT_FALSE(player.isWatching());
    // Stopped within one poll of the end.
    EXPECT_GE(t.sound.position(h), at(1.0));
    EXPECT_LE(t.sound.position(h), at(1.01));
    run(100);
    EXPECT_LE(t.sound.position(h), at(1.01));
}

TEST_F(SoundSegmentTest, EndZeroPlaysToTheEndOfTheFile)
{
    ASSERT_TRUE(player.play(file, 2.5, 0));
    EXPECT_FALSE(player.isWatching());
    run(600);
    EXPECT_FALSE(t.sound.isPlaying(player.handle()));
    EXPECT_EQ(t.sound.position(player.handle()), t.sound.length(player.handle()));
}

TEST_F(SoundSegmentTest, EmptyOrImpossibleSegmentsPlayNothing)
{
    ASSERT_TRUE(player.play(file, 0, 2.0));
    const SoundHandle playing = player.handle();

    // No segment: what plays goes on.
    EXPECT_FALSE(player.play(file, 0.7, 0.7));
    EXPECT_FALSE(player.play(file, 1.0, 0.5));
    EXPECT_FALSE(player.play(file, -1.0, 0.5));
    EXPECT_TRUE(t.sound.isPlaying(playing));

    // A segment that cannot play ends the one before, and leaves silence.
    EXPECT_FALSE(player.play(file, 5.0, 6.0));  // starts after the end
    EXPECT_EQ(t.sound.position(playing), -1);
    EXPECT_EQ(player.handle(), 0u);
    EXPECT_FALSE(player.play(t.programDir() + QStringLiteral("/missing.dat"), 0, 1.0));
    EXPECT_FALSE(player.isWatching());
}

TEST_F(SoundSegmentTest, ANewSegmentFreesTheOneBefore)
{
    ASSERT_TRUE(player.play(file, 0, 1.0));
    const SoundHandle first = player.handle();
    ASSERT_TRUE(player.play(file, 1.0, 2.0));
    EXPECT_EQ(t.sound.position(first), -1);
    EXPECT_EQ(t.sound.position(player.handle()), at(1.0));
}

} // namespace
