#pragma once

#include <functional>

class Clock;

// A window's timer: an interval, an enabled flag and a tick handler.
// Enabling a running timer changes nothing; changing the interval of a
// running timer starts its count again; an interval of 0 never ticks.
class Timer {
public:
    explicit Timer(Clock &clock, int intervalMs = 1000, bool enabled = false);
    ~Timer();
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;

    void setInterval(int ms);
    int interval() const { return interval_; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

    std::function<void()> onTick;

    // Called by the clock when the interval has passed.
    void fire();

private:
    void reschedule();

    Clock &clock_;
    int interval_;
    bool enabled_ = false;
};
