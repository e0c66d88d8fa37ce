#include "media/SoundStream.h"

#include <QFile>
#include <algorithm>
#include <sndfile.h>

std::shared_ptr<SoundStream> SoundStream::open(const QString &path)
{
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return nullptr;
    if (info.channels < 1 || info.samplerate < 1 || info.frames < 0) {
        sf_close(file);
        return nullptr;
    }
    // MP3 peaks may exceed full scale: clip them rather than let them wrap.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);

    std::shared_ptr<SoundStream> stream(new SoundStream);
    stream->file_ = file;
    stream->rate_ = info.samplerate;
    stream->channels_ = info.channels;
    // A header may claim any length; room for four hours is plenty, and the
    // estimate of an MP3 without an exact header may fall a little short.
    const std::int64_t limit = std::int64_t(info.samplerate) * 4 * 3600;
    stream->estimate_ = std::min<std::int64_t>(info.frames, limit);
    stream->capacity_ = std::min(limit, stream->estimate_ + stream->estimate_ / 8 + 2 * std::int64_t(info.samplerate));
    stream->chunks_.reset(new std::unique_ptr<std::int16_t[]>[(stream->capacity_ >> kChunkShift) + 1]);
    stream->length_ = stream->estimate_;

    const bool whole = stream->estimate_ <= kWholeSeconds * info.samplerate;
    stream->decodeTo(whole ? stream->capacity_ : std::min<std::int64_t>(stream->estimate_, info.samplerate));
    // Files that open but yield nothing where they promise sound (garbage that
    // looks like an MP3 frame header) are not audio.
    if (stream->decoded() == 0 && stream->estimate_ > 0)
        return nullptr;
    return stream;
}

SoundStream::~SoundStream()
{
    if (file_)
        sf_close(file_);
}

std::int64_t SoundStream::length() const
{
    if (complete())
        return length_.load(std::memory_order_acquire);
    return std::max(estimate_, decoded());
}

void SoundStream::decodeTo(std::int64_t frames)
{
    std::lock_guard lock(decoding_);
    frames = std::min(frames, capacity_);
    std::int64_t done = decoded_.load(std::memory_order_relaxed);
    while (!complete() && done < frames) {
        std::unique_ptr<std::int16_t[]> &chunk = chunks_[done >> kChunkShift];
        if (!chunk)
            chunk.reset(new std::int16_t[kChunkFrames * channels_]);
        const std::int64_t offset = done & kChunkMask;
        const std::int64_t wanted = std::min(kChunkFrames - offset, frames - done);
        const sf_count_t got = sf_readf_short(file_, chunk.get() + offset * channels_, wanted);
        if (got <= 0) {
            finish();
            break;
        }
        done += got;
        decoded_.store(done, std::memory_order_release);
    }
    if (!complete() && done >= capacity_)
        finish();
}

void SoundStream::finish()
{
    length_.store(decoded_.load(std::memory_order_relaxed), std::memory_order_release);
    complete_.store(true, std::memory_order_release);
    sf_close(file_);
    file_ = nullptr;
}
