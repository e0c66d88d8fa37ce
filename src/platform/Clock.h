#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QtGlobal>
#include <functional>
#include <vector>

class QTimer;
class Timer;

// Where timers get their ticks: real time in the program, virtual time in
// tests and in the automation mode.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;

protected:
    friend class Timer;
    // Start (or restart) the timer's count from now.
    virtual void schedule(Timer &timer) = 0;
    virtual void cancel(Timer &timer) = 0;
    virtual void release(Timer &timer) = 0;
};

class RealClock : public Clock {
public:
    RealClock();
    ~RealClock() override;
    qint64 nowMs() const override;

protected:
    void schedule(Timer &timer) override;
    void cancel(Timer &timer) override;
    void release(Timer &timer) override;

private:
    QElapsedTimer elapsed_;
    QHash<Timer *, QTimer *> timers_;
};

// Time passes only in advance(); due ticks fire in time order, ties in the
// order the timers were made.
class VirtualClock : public Clock {
public:
    qint64 nowMs() const override { return now_; }
    void advance(qint64 ms);

    // Called with each stretch of time as it passes, before the ticks due at
    // its end: what else runs on this time (the sound) keeps step with the
    // timers.
    std::function<void(qint64 ms)> onTimePassing;

protected:
    void schedule(Timer &timer) override;
    void cancel(Timer &timer) override;
    void release(Timer &timer) override;

private:
    struct Entry {
        Timer *timer;
        qint64 due;
        bool scheduled;
    };
    Entry &entryFor(Timer &timer);
    Entry *nextDue(qint64 until);

    qint64 now_ = 0;
    std::vector<Entry> entries_;
};
