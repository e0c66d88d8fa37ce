#pragma once

#include "platform/Timer.h"
#include "media/SoundEngine.h"

#include <QString>
#include <cstdint>

class Clock;

// Plays a time segment of a sound file (a sentence out of a file of
// sentences) on a stream of its own. A timer on the user-interface thread
// polls the position and stops the stream once it reaches the segment's end.
class SegmentPlayer {
public:
    SegmentPlayer(SoundEngine &engine, Clock &clock);
    ~SegmentPlayer();
    SegmentPlayer(const SegmentPlayer &) = delete;
    SegmentPlayer &operator=(const SegmentPlayer &) = delete;

    // Plays from `start` to `end` seconds; an end of 0 plays to the end of
    // the file. The segment before is freed first. False, with nothing
    // changed, when end is not after start; false, and silence, when the
    // file does not play or starts after its end.
    bool play(const QString &path, double start, double end);
    // Stops the stream; it stays, and play() frees it.
    void stop();

    SoundHandle handle() const { return handle_; }
    bool isWatching() const { return timer_.isEnabled(); }

    static constexpr int kPollMs = 10;

private:
    void release();
    void poll();

    SoundEngine &engine_;
    Timer timer_;
    SoundHandle handle_ = 0;
    std::int64_t end_ = 0;  // bytes
};
