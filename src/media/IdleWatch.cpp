/*
 * Watches input across the whole application through an event filter and turns idle after
 * restAfterMs of quiet, announcing each change with idleChanged. While awake, input only stamps
 * the time; the rest timer's ticks decide when quiet has lasted long enough.
 */
#include "media/IdleWatch.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletPress:
        return true;
    default:
        return false;
    }
}

} // namespace

IdleWatch::IdleWatch(Clock &clock, int restAfterMs)
    : clock_(clock), restAfterMs_(restAfterMs), rest_(clock, restAfterMs, true), lastInputMs_(clock.nowMs())
{
    rest_.onTick = [this] { restOrWaitOn(); };
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

IdleWatch::~IdleWatch() = default;

bool IdleWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (isInput(event->type()))
        noteInput();
    // The event always goes on to its target; watching never swallows input.
    return QObject::eventFilter(watched, event);
}

// Input comes in floods (one move reaches every widget under the pointer):
// only the time is noted, and the rest timer is set again when it fires.
void IdleWatch::noteInput()
{
    lastInputMs_ = clock_.nowMs();
    if (!idle_)
        return;
    idle_ = false;
    rest_.setInterval(restAfterMs_);
    rest_.start();
    emit idleChanged(false);
}

void IdleWatch::restOrWaitOn()
{
    const qint64 quietMs = clock_.nowMs() - lastInputMs_;
    if (quietMs < restAfterMs_) {
        // With 20000 ms rest and the last input at 15000 ms, the tick at 20000 ms finds 5000 ms of
        // quiet and sets the next interval to 15000 ms.
        rest_.setInterval(int(restAfterMs_ - quietMs));
        return;
    }
    rest_.stop();
    idle_ = true;
    emit idleChanged(true);
}
