#include "media/MovieSound.h"

MovieSound::MovieSound(SoundEngine &engine, Clock &clock, QObject *parent)
    : QObject(parent), engine_(engine), watch_(clock, kPollMs)
{
    watch_.onTick = [this] { poll(); };
}

MovieSound::~MovieSound()
{
    release();
}

void MovieSound::release()
{
    watch_.stop();
    engine_.freeStream(handle_);
    handle_ = 0;
}

bool MovieSound::play(const QString &path)
{
    release();
    handle_ = engine_.createStream(path);
    if (!handle_)
        return false;
    engine_.play(handle_);
    watch_.start();
    return true;
}

void MovieSound::stop()
{
    release();
}

bool MovieSound::isPlaying() const
{
    return engine_.isPlaying(handle_);
}

// Only this object plays or stops the stream, so a stream that no longer
// plays while watched has run to its end.
void MovieSound::poll()
{
    if (engine_.isPlaying(handle_))
        return;
    release();
    emit ended();
}
