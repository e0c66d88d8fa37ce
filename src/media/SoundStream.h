#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

struct sf_private_tag;

// The decoded audio of one file: 16-bit samples at the file's own rate and
// channels. Decoding only goes forward, because seeking in compressed files
// is not sample exact (variable-rate MP3 lands seconds off); what is decoded
// stays, for loops and jumps back. One thread decodes at a time; any thread
// may read the frames below decoded().
class SoundStream {
public:
    // Opens the file and decodes its first part at once: all of it when it is
    // short (voices), so that their length is exact from the start. Null when
    // the file cannot be read as audio.
    static std::shared_ptr<SoundStream> open(const QString &path);
    ~SoundStream();
    SoundStream(const SoundStream &) = delete;
    SoundStream &operator=(const SoundStream &) = delete;

    int rate() const { return rate_; }
    int channels() const { return channels_; }
    // In frames: the header's count until decoding completes (for MP3 an
    // estimate), then the count decoded.
    std::int64_t length() const;
    std::int64_t decoded() const { return decoded_.load(std::memory_order_acquire); }
    bool complete() const { return complete_.load(std::memory_order_acquire); }

    // Decodes until `frames` frames are decoded or the file ends.
    void decodeTo(std::int64_t frames);

    // The samples of frame `index` < decoded(), interleaved by channel.
    const std::int16_t *frame(std::int64_t index) const
    {
        return chunks_[index >> kChunkShift].get() + (index & kChunkMask) * channels_;
    }

    // Files up to this long decode whole when opened.
    static constexpr double kWholeSeconds = 6.0;

private:
    SoundStream() = default;
    void finish();

    // Chunks of frames, allocated as decoding reaches them, so that memory
    // follows what was decoded rather than what the header claims.
    static constexpr int kChunkShift = 15;
    static constexpr std::int64_t kChunkFrames = std::int64_t(1) << kChunkShift;
    static constexpr std::int64_t kChunkMask = kChunkFrames - 1;

    sf_private_tag *file_ = nullptr;
    int rate_ = 0;
    int channels_ = 0;
    std::int64_t estimate_ = 0;
    std::int64_t capacity_ = 0;
    std::unique_ptr<std::unique_ptr<std::int16_t[]>[]> chunks_;
    std::atomic<std::int64_t> decoded_{0};
    std::atomic<std::int64_t> length_{0};
    std::atomic<bool> complete_{false};
    std::mutex decoding_;
};
