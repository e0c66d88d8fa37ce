/*
 * Plays one time segment of a sound file. play() frees the previous stream, opens a new one and
 * seeks to the start. When an end is given, it starts a timer whose poll() stops the stream once
 * its position reaches the end.
 */
#include "media/SoundSegment.h"

SegmentPlayer::SegmentPlayer(SoundEngine &engine, Clock &clock) : engine_(engine), timer_(clock, kPollMs)
{
    timer_.onTick = [this] { poll(); };
}

SegmentPlayer::~SegmentPlayer()
{
    release();
}

void SegmentPlayer::release()
{
    timer_.stop();
    // freeStream only reports an error for handle 0 or a freed handle, so release() may run before
    // any play and again after a failed one.
    engine_.freeStream(handle_);
    handle_ = 0;
}

bool SegmentPlayer::play(const QString &path, double start, double end)
{
    if (start < 0 || (end != 0 && end <= start))
        return false;
    release();
    handle_ = engine_.createStream(path);
    if (!handle_)
        return false;
    // The end is converted only after createStream, because byte offsets depend on that stream's
    // own rate and channels.
    end_ = end > 0 ? engine_.secondsToBytes(handle_, end) : 0;
    if (!engine_.setPosition(handle_, engine_.secondsToBytes(handle_, start))) {
        release();
        return false;
    }
    engine_.play(handle_);
    // Without an end the stream stops by itself at the end of the file.
    if (end_ > 0)
        timer_.start();
    return true;
}

void SegmentPlayer::stop()
{
    timer_.stop();
    engine_.stop(handle_);
}

void SegmentPlayer::poll()
{
    if (engine_.position(handle_) >= end_ || !engine_.isPlaying(handle_))
        stop();
}
