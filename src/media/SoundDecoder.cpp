/*
 * Decodes streams ahead of play on a thread of its own. Each pass asks the jobs callback what is
 * wanted, and moves every incomplete stream at most kStepFrames towards its wanted frame; after
 * any work it starts another pass at once. When no work was done it waits for wake() or quit: at
 * most kPollMs while an unfinished stream plays, otherwise until woken.
 */
#include "media/SoundDecoder.h"

#include "media/SoundStream.h"

#include <algorithm>
#include <chrono>
#include <pthread.h>

namespace {
// One step of work, so that a freed stream or quitting waits no longer.
constexpr std::int64_t kStepFrames = 16384;
} // namespace

SoundDecoder::SoundDecoder(std::function<std::vector<Job>()> jobs) : jobs_(std::move(jobs))
{
    thread_ = std::thread([this] { run(); });
}

SoundDecoder::~SoundDecoder()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wakeUp_.notify_one();
    thread_.join();
}

void SoundDecoder::wake()
{
    {
        std::lock_guard lock(mutex_);
        woken_ = true;
    }
    wakeUp_.notify_one();
}

void SoundDecoder::run()
{
    pthread_setname_np(pthread_self(), "lumikid-decode");
    for (;;) {
        bool worked = false;
        bool playingUnfinished = false;
        {
            const std::vector<Job> jobs = jobs_();
            for (const Job &job : jobs) {
                SoundStream &stream = *job.stream;
                if (stream.complete())
                    continue;
                playingUnfinished = playingUnfinished || job.playing;
                if (stream.decoded() < job.until) {
                    // A stream decoded to 0 and wanted to 88,202 takes six passes of 16,384
                    // frames.
                    stream.decodeTo(std::min(job.until, stream.decoded() + kStepFrames));
                    worked = true;
                }
            }
        }  // the jobs' streams are let go here, not held while waiting
        std::unique_lock lock(mutex_);
        if (quit_)
            return;
        if (worked)
            continue;
        if (playingUnfinished)
            wakeUp_.wait_for(lock, std::chrono::milliseconds(kPollMs), [this] { return woken_ || quit_; });
        else
            wakeUp_.wait(lock, [this] { return woken_ || quit_; });
        // A wake that came during decoding leaves woken_ set, so the next wait returns at once
        // instead of missing it.
        woken_ = false;
    }
}
