#include "platform/Clock.h"
#include "platform/Timer.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

struct ClockTest : ::testing::Test {
    VirtualClock clock;
    QStringList ticks;

    void record(Timer &timer, const QString &name)
    {
        timer.onTick = [this, name] { ticks << QStringLiteral("%1@%2").arg(name).arg(clock.nowMs()); };
    }
};

} // namespace

TEST_F(ClockTest, DueTicksFireInTimeOrder)
{
    Timer fast(clock, 20, true), slow(clock, 50, true);
    record(fast, "fast");
    record(slow, "slow");
    clock.advance(100);
    EXPECT_EQ(ticks, QStringList({"fast@20", "fast@40", "slow@50", "fast@60", "fast@80", "fast@100", "slow@100"}));
    EXPECT_EQ(clock.nowMs(), 100);
}

TEST_F(ClockTest, EnablingARunningTimerKeepsItsCountButANewIntervalRestartsIt)
{
    Timer timer(clock, 100, true);
    record(timer, "t");
    clock.advance(60);
    timer.setEnabled(true);
    clock.advance(40);
    EXPECT_EQ(ticks, QStringList({"t@100"}));
    clock.advance(60);
    timer.setInterval(100);  // same interval: nothing changes
    timer.setInterval(50);
    clock.advance(49);
    EXPECT_EQ(ticks.size(), 1);
    clock.advance(1);
    EXPECT_EQ(ticks.last(), "t@210");
}

TEST_F(ClockTest, DisabledZeroAndStoppedTimersNeverTick)
{
    Timer disabled(clock, 10), zero(clock, 0, true), stopped(clock, 10, true);
    record(disabled, "disabled");
    record(zero, "zero");
    record(stopped, "stopped");
    stopped.stop();
    clock.advance(1000);
    EXPECT_TRUE(ticks.isEmpty());
}

TEST_F(ClockTest, ATickMayStopOrDestroyItsOwnTimer)
{
    Timer once(clock, 10, true);
    once.onTick = [&] { ticks << "once"; once.stop(); };
    auto doomed = std::make_unique<Timer>(clock, 10, true);
    doomed->onTick = [&] { ticks << "doomed"; doomed.reset(); };
    clock.advance(100);
    EXPECT_EQ(ticks, QStringList({"once", "doomed"}));
}

// What runs on the clock's time (the sound) hears each stretch as it
// passes, split at the ticks, so that a tick sees all the time before it.
TEST_F(ClockTest, TimePassesInStretchesUpToEachTick)
{
    Timer timer(clock, 30);
    qint64 passed = 0;
    QStringList stretches;
    clock.onTimePassing = [&](qint64 ms) {
        passed += ms;
        stretches << QString::number(ms);
    };
    timer.onTick = [&] { ticks << QStringLiteral("tick@%1 after %2").arg(clock.nowMs()).arg(passed); };
    timer.start();
    clock.advance(70);
    clock.advance(0);
    EXPECT_EQ(stretches, QStringList({"30", "30", "10"}));
    EXPECT_EQ(ticks, QStringList({"tick@30 after 30", "tick@60 after 60"}));
    EXPECT_EQ(clock.nowMs(), 70);
}

// An automation script may ask for any amount of time: it ends at the end
// of virtual time, where ticks stop instead of coming round again.
TEST_F(ClockTest, TimeStopsAtItsEndInsteadOfWrappingRound)
{
    const qint64 end = std::numeric_limits<qint64>::max();
    clock.advance(end - 1000);
    Timer timer(clock, 400, true);
    record(timer, "t");
    clock.advance(end);
    clock.advance(end);
    EXPECT_EQ(ticks, QStringList({QStringLiteral("t@%1").arg(end - 600), QStringLiteral("t@%1").arg(end - 200)}));
    EXPECT_EQ(clock.nowMs(), end - 1);
    Timer late(clock, 10, true);
    record(late, "late");
    clock.advance(10);
    EXPECT_EQ(ticks.size(), 2);
}
