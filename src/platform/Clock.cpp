/*
 * Gives timers their ticks in two ways. RealClock backs each Timer with its own QTimer, made on
 * first use. VirtualClock keeps an entry with a due time per timer and fires due ticks only inside
 * advance. Timers start through schedule, stop through cancel and are forgotten through release.
 */
#include "platform/Clock.h"

#include "platform/Timer.h"

#include <QTimer>
#include <algorithm>
#include <limits>

RealClock::RealClock()
{
    elapsed_.start();
}

RealClock::~RealClock()
{
    qDeleteAll(timers_);
}

qint64 RealClock::nowMs() const
{
    return elapsed_.elapsed();
}

void RealClock::schedule(Timer &timer)
{
    // operator[] adds an empty slot on first use, so each Timer gets one QTimer, reused on every
    // restart.
    QTimer *&qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = new QTimer;
        QObject::connect(qtimer, &QTimer::timeout, [&timer] { timer.fire(); });
    }
    qtimer->start(timer.interval());
}

void RealClock::cancel(Timer &timer)
{
    if (QTimer *qtimer = timers_.value(&timer))
        qtimer->stop();
}

void RealClock::release(Timer &timer)
{
    // deleteLater: the timer may be destroyed from inside its own tick.
    if (QTimer *qtimer = timers_.take(&timer)) {
        qtimer->stop();
        // Cutting the connection here means the lambda that holds a reference to the timer can no
        // longer run after release.
        qtimer->disconnect();
        qtimer->deleteLater();
    }
}

namespace {

// The end of virtual time: a tick due then never comes, so that time
// that cannot be counted further stops rather than wrapping round.
constexpr qint64 Never = std::numeric_limits<qint64>::max();

qint64 later(qint64 from, qint64 ms)
{
    // From Never - 10, adding 20 gives Never rather than wrapping round to a negative time.
    return ms >= Never - from ? Never : from + ms;
}

} // namespace

void VirtualClock::advance(qint64 ms)
{
    // A negative ms counts as 0; until is kept below Never, so a tick due at Never never fires.
    const qint64 until = std::min(later(now_, std::max<qint64>(ms, 0)), Never - 1);
    auto pass = [this](qint64 to) {
        if (to > now_ && onTimePassing)
            onTimePassing(to - now_);
        now_ = std::max(now_, to);
    };
    // Now 0, interval 10, advance(25): ticks fire at 10 and 20, then time ends at 25. The entries
    // are scanned again after each tick, because fire may change them.
    while (Entry *entry = nextDue(until)) {
        pass(entry->due);
        Timer *timer = entry->timer;
        // The next due time is set before fire, so a timer that restarts or cancels itself in its
        // tick overrides it.
        entry->due = later(entry->due, timer->interval());
        timer->fire();  // may add, change or release timers: entry is stale now
    }
    pass(until);
}

VirtualClock::Entry *VirtualClock::nextDue(qint64 until)
{
    Entry *best = nullptr;
    for (Entry &entry : entries_) {
        // The strict < keeps the earliest-made timer among equal due times, since entries_ is in
        // creation order.
        if (entry.scheduled && entry.due <= until && (!best || entry.due < best->due))
            best = &entry;
    }
    return best;
}

VirtualClock::Entry &VirtualClock::entryFor(Timer &timer)
{
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry &e) { return e.timer == &timer; });
    if (it != entries_.end())
        return *it;
    entries_.push_back({&timer, 0, false});
    return entries_.back();
}

void VirtualClock::schedule(Timer &timer)
{
    Entry &entry = entryFor(timer);
    entry.due = later(now_, timer.interval());
    entry.scheduled = true;
}

void VirtualClock::cancel(Timer &timer)
{
    entryFor(timer).scheduled = false;
}

void VirtualClock::release(Timer &timer)
{
    std::erase_if(entries_, [&](const Entry &e) { return e.timer == &timer; });
}
