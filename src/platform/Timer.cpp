/*
 * Holds a timer's interval and flag, and on each real change asks the clock to schedule or cancel
 * it; the clock calls fire.
 */
#include "platform/Timer.h"

#include "platform/Clock.h"

Timer::Timer(Clock &clock, int intervalMs, bool enabled) : clock_(clock), interval_(intervalMs)
{
    // enabled_ starts false, so a timer built disabled makes no call to the clock.
    setEnabled(enabled);
}

Timer::~Timer()
{
    clock_.release(*this);
}

void Timer::setInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    reschedule();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    reschedule();
}

void Timer::reschedule()
{
    if (enabled_ && interval_ > 0)
        clock_.schedule(*this);
    else
        clock_.cancel(*this);
}

void Timer::fire()
{
    if (enabled_ && onTick)
        onTick();
}
