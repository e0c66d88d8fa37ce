#pragma once

#include "platform/Timer.h"

#include <QObject>
#include <QtGlobal>

class Clock;

// Whether the child has touched the program lately. Any press, move, wheel
// turn, key or touch anywhere wakes it; after restAfterMs without one the
// program is idle until the next. Movies let their endless decorations (the
// drifting clouds, the buttons' nudges) run only while it is awake, so that
// a program left open costs a laptop nothing.
class IdleWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int kRestAfterMs = 20000;

    explicit IdleWatch(Clock &clock, int restAfterMs = kRestAfterMs);
    ~IdleWatch() override;

    bool idle() const { return idle_; }

signals:
    void idleChanged(bool idle);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void noteInput();
    void restOrWaitOn();

    Clock &clock_;
    const int restAfterMs_;
    Timer rest_;
    qint64 lastInputMs_;
    bool idle_ = false;
};
