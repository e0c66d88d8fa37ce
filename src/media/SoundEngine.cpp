/*
 * Plays sound files through an SDL device, or without one on the caller's time through renderMs.
 * Each stream has a SoundChannel under a nonzero handle in channels_. mutex_ guards that map and
 * fading_, which are reached by the audio callback, the decoder's job callback and the
 * user-interface calls. Stopping, freeing or seeking a sounding channel puts it, or a copy of it,
 * into fading_ to sound out, and finished ones are collected on the next stop or free. A file not
 * decoded whole at open wakes a SoundDecoder. A long silence closes the device from the
 * user-interface thread, and play opens it again. Callers get positions and lengths in bytes of
 * 16-bit samples in the stream's own channel count.
 */
#include "media/SoundEngine.h"

#include "platform/Log.h"
#include "media/SoundChannel.h"
#include "media/SoundDecoder.h"
#include "media/SoundStream.h"

#include <QFileInfo>
#include <QObject>
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <sndfile.h>

namespace {

// 512 frames at 44,100 Hz: the device asks every 11.6 ms, so a voice starts
// well within 30 ms and the mixer's work stays small per call.
constexpr int kDeviceFrames = 512;
// Positions and lengths handed to callers are counted in these bytes, per channel of the stream
// itself.
constexpr int kBytesPerSample = 2;
// How far the decoder keeps ahead of each stream's position.
constexpr int kDecodeAheadSeconds = 2;

// Music and a voice together can pass full scale: bend the top tenth
// smoothly towards it instead of clipping. Below that, samples pass
// unchanged.
inline std::int16_t toOutput(float x)
{
    // Above the knee the excess is squeezed by tanh: 1.2 gives 0.9 + 0.1 × tanh(3), about 0.9995,
    // which comes out as 32,752.
    constexpr float knee = 0.9f;
    const float magnitude = std::fabs(x);
    if (magnitude > knee)
        x = std::copysign(knee + (1.0f - knee) * std::tanh((magnitude - knee) / (1.0f - knee)), x);
    // The clamp keeps exactly +1.0, which scales to 32,768, within range.
    return std::int16_t(std::clamp(std::lrint(x * 32768.0f), -32768L, 32767L));
}

// A looping stream (the music) is decoded through to its end at once: it
// will all be needed, and its memory then stands still from the first
// seconds on, with the decoder asleep. Others keep a little ahead of
// where they play.
std::int64_t decodeWanted(const SoundChannel &channel)
{
    if (channel.loop)
        return std::numeric_limits<std::int64_t>::max();
    // The two extra frames cover the spline's reach past the position: at 44,100 Hz, position
    // 1,000 wants 89,202 frames decoded.
    return channel.position + 2 + kDecodeAheadSeconds * std::int64_t(channel.stream->rate());
}

} // namespace

// Queued calls sent with this object as their context run on the thread that made the engine.
SoundEngine::SoundEngine() : userThread_(std::make_unique<QObject>()) {}

SoundEngine::~SoundEngine()
{
    if (device_)
        SDL_CloseAudioDevice(device_);  // waits for a running callback
    // The audio subsystem stays initialised while the output sleeps, so it is quit in either case.
    if (device_ || outputAsleep_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The decoder thread is joined here, before channels_ and mutex_, which its job callback uses,
    // are destroyed.
    decoder_.reset();
}

void SoundEngine::fillDevice(void *engine, std::uint8_t *out, int bytes)
{
    auto *self = static_cast<SoundEngine *>(engine);
    // Four bytes make a stereo frame: 2,048 bytes are 512 frames.
    const int frames = bytes / (2 * kBytesPerSample);
    self->noteSilence(self->mix(reinterpret_cast<std::int16_t *>(out), frames), frames);
}

// On the audio thread: a long enough silence asks the user-interface thread,
// once, to close the output.
void SoundEngine::noteSilence(bool sounded, int frames)
{
    if (sounded) {
        silentFrames_ = 0;
        return;
    }
    silentFrames_ += frames;
    // With, say, 2,000 ms at 44,100 Hz, the request goes after 88,200 silent frames; the exchange
    // lets only the first such callback ask, until sleepIfSilent clears the flag.
    if (silentFrames_ * 1000 < std::int64_t(sleepAfterSilenceMs_) * outputRate_ || sleepAsked_.exchange(true))
        return;
    QMetaObject::invokeMethod(userThread_.get(), [this] { sleepIfSilent(); }, Qt::QueuedConnection);
}

void SoundEngine::sleepIfSilent()
{
    // Cleared first, so a later silence can ask again even when this call finds something playing.
    sleepAsked_ = false;
    if (!device_)
        return;
    {
        std::lock_guard lock(mutex_);
        const auto sounding = [](const auto &channel) { return channel->playing; };
        if (std::any_of(channels_.begin(), channels_.end(), [&](const auto &entry) { return sounding(entry.second); })
            || std::any_of(fading_.begin(), fading_.end(), sounding))
            return;
    }
    // Not under the lock: closing waits for a callback that may want it.
    // Nothing starts a sound meanwhile, as only this thread does that.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    outputAsleep_ = true;
    qCDebug(lcLumikid) << "sound output asleep";
}

void SoundEngine::wakeOutput()
{
    if (!outputAsleep_)
        return;
    silentFrames_ = 0;
    // The device reopens at the rate it had before.
    outputAsleep_ = !openOutput();
    if (outputAsleep_)
        qCDebug(lcLumikid) << "sound output did not open again:" << SDL_GetError();
}

bool SoundEngine::librariesUsable()
{
    SDL_version linked;
    SDL_GetVersion(&linked);
    // Only the major version of the linked SDL has to match the one built against; libsndfile must
    // then list MPEG among its major formats.
    if (linked.major != SDL_MAJOR_VERSION)
        return false;
    int count = 0;
    sf_command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &count, sizeof count);
    for (int i = 0; i < count; ++i) {
        SF_FORMAT_INFO format{};
        format.format = i;
        if (sf_command(nullptr, SFC_GET_FORMAT_MAJOR, &format, sizeof format) == 0
            && (format.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG)
            return true;
    }
    return false;
}

void SoundEngine::runOnCallersTime(int frequency)
{
    // No device is opened: init then succeeds at once, and only renderMs moves the sounds on.
    callersTime_ = true;
    outputRate_ = frequency > 0 ? frequency : 44100;
}

void SoundEngine::renderMs(qint64 ms)
{
    // Thousandths of a frame carry over between calls: 1 ms at 44,100 Hz gives 44 frames and keeps
    // 100 thousandths for the next call. Negative times count as zero.
    pendingFrameThousandths_ += std::max<qint64>(ms, 0) * outputRate_;
    qint64 frames = pendingFrameThousandths_ / 1000;
    pendingFrameThousandths_ %= 1000;
    // The mix lands in scratch and is dropped; what matters is that positions, fades and ends move
    // on as they would on a device.
    std::vector<std::int16_t> scratch(2 * 4096);
    while (frames > 0) {
        const int n = int(std::min<qint64>(frames, 4096));
        render(scratch.data(), n);
        frames -= n;
    }
}

bool SoundEngine::init(int frequency)
{
    if (device_ || callersTime_)
        return true;
    if (frequency <= 0)
        frequency = 44100;
    // Audio brings up SDL's events, whose signal handlers would swallow
    // Ctrl+C and SIGTERM: leave signals to the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Lumikid");
    if (openDevice(frequency))
        return true;
    qCDebug(lcLumikid) << "no sound device:" << SDL_GetError() << "- going on with the dummy driver";
    // After a failed open, the dummy driver is forced for a second try, and the hint is reset once
    // that is done.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = openDevice(frequency);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (opened)
        return true;
    qCDebug(lcLumikid) << "no sound output at all:" << SDL_GetError();
    return fail(SoundError::Init);
}

bool SoundEngine::openDevice(int frequency)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    outputRate_ = frequency;  // SDL converts if the device wants another format
    if (!openOutput()) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    driver_ = QString::fromUtf8(SDL_GetCurrentAudioDriver());
    return true;
}

bool SoundEngine::openOutput()
{
    SDL_AudioSpec want{};
    want.freq = outputRate_;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kDeviceFrames;
    want.callback = fillDevice;
    want.userdata = this;
    SDL_AudioSpec have{};
    // With no changes allowed, SDL converts to whatever the device really uses, so the callback
    // always gets 16-bit stereo at outputRate_.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_)
        SDL_PauseAudioDevice(device_, 0);
    return device_ != 0;
}

bool SoundEngine::fail(SoundError error) const
{
    error_ = error;
    return false;
}

SoundChannel *SoundEngine::find(SoundHandle handle) const
{
    const auto found = channels_.find(handle);
    if (found == channels_.end()) {
        // Callers of find hold mutex_; a missing handle also records the error.
        error_ = SoundError::Handle;
        return nullptr;
    }
    return found->second.get();
}

void SoundEngine::wakeDecoder()
{
    if (!decoder_) {
        // Made on first need. The job callback runs on the decoder thread under mutex_; the jobs
        // hold shared pointers, so a stream freed meanwhile stays alive until the decoder lets it
        // go.
        decoder_ = std::make_unique<SoundDecoder>([this] {
            std::vector<SoundDecoder::Job> jobs;
            std::lock_guard lock(mutex_);
            for (const auto &[handle, channel] : channels_) {
                if (!channel->stream->complete())
                    jobs.push_back({channel->stream, decodeWanted(*channel), channel->playing});
            }
            return jobs;
        });
    }
    decoder_->wake();
}

SoundHandle SoundEngine::createStream(const QString &path)
{
    const QFileInfo file(path);
    const bool found = !path.isEmpty() && file.isFile() && file.isReadable();
    // Each attempt is recorded with whether the file was there, before any failure.
    if (recordingOpens_)
        opened_.push_back({path, found});
    if (!found) {
        qCDebug(lcLumikid) << "no sound file:" << path;
        fail(SoundError::FileOpen);
        return 0;
    }
    std::shared_ptr<SoundStream> stream = SoundStream::open(path);
    if (!stream) {
        qCDebug(lcLumikid) << "not a sound file:" << path;
        fail(SoundError::FileFormat);
        return 0;
    }
    // A stream that is complete at open needs no decoder.
    const bool decodeLater = !stream->complete();
    auto channel = std::make_unique<SoundChannel>();
    channel->stream = std::move(stream);
    SoundHandle handle;
    {
        std::lock_guard lock(mutex_);
        // 0 is what a failed createStream returns, so it is never handed out, even if the counter
        // comes round to it.
        do
            handle = ++lastHandle_;
        while (handle == 0);
        channels_.emplace(handle, std::move(channel));
    }
    if (decodeLater)
        wakeDecoder();
    error_ = SoundError::None;
    return handle;
}

// A sounding channel fades out instead of stopping dead; a channel that was
// itself fading in starts its fade out from where that got to.
void SoundEngine::fadeOut(std::unique_ptr<SoundChannel> channel)
{
    if (!channel->playing)
        return;
    // The fade out starts at the gain the fade in reached: with 100 fade-in frames left, the gain
    // is 1 − 100/128 = 28/128, and the fade out starts at 28 frames, the same gain. A channel
    // whose fade in had not yet begun has nothing to fade and is dropped.
    channel->fadeOut = SoundChannel::kFadeFrames - channel->fadeIn;
    channel->fadeIn = 0;
    if (channel->fadeOut > 0)
        fading_.push_back(std::move(channel));
}

void SoundEngine::collectFaded(std::vector<std::unique_ptr<SoundChannel>> &done)
{
    // Channels still sounding keep their order at the front; finished ones go to done, for the
    // caller to destroy after its lock is released.
    const auto faded = std::stable_partition(fading_.begin(), fading_.end(), [](const auto &c) { return c->playing; });
    std::move(faded, fading_.end(), std::back_inserter(done));
    fading_.erase(faded, fading_.end());
}

bool SoundEngine::freeStream(SoundHandle handle)
{
    std::vector<std::unique_ptr<SoundChannel>> gone;  // let go outside the lock
    std::lock_guard lock(mutex_);
    collectFaded(gone);
    const auto found = channels_.find(handle);
    if (found == channels_.end())
        return fail(SoundError::Handle);
    std::unique_ptr<SoundChannel> channel = std::move(found->second);
    channels_.erase(found);
    if (channel->playing)
        fadeOut(std::move(channel));
    else
        gone.push_back(std::move(channel));
    return true;
}

bool SoundEngine::setLooping(SoundHandle handle, bool loop)
{
    std::lock_guard lock(mutex_);
    SoundChannel *channel = find(handle);
    if (!channel)
        return false;
    channel->loop = loop;
    return true;
}

bool SoundEngine::play(SoundHandle handle)
{
    bool decodeLater;
    {
        std::lock_guard lock(mutex_);
        SoundChannel *channel = find(handle);
        if (!channel)
            return false;
        // Playing after the end starts again from the beginning.
        if (channel->ended) {
            channel->ended = false;
            channel->position = 0;
            channel->phase = 0;
        }
        // Resuming mid-sound fades in; starting from the very beginning does not.
        if (!channel->playing && (channel->position > 0 || channel->phase > 0))
            channel->fadeIn = SoundChannel::kFadeFrames;
        channel->playing = true;
        decodeLater = !channel->stream->complete();
    }
    // Outside the lock, which the reopened device's callback takes.
    wakeOutput();
    if (decodeLater)
        wakeDecoder();
    return true;
}

bool SoundEngine::stop(SoundHandle handle)
{
    // Declared before the lock, so collected channels are destroyed after it is released.
    std::vector<std::unique_ptr<SoundChannel>> gone;
    std::lock_guard lock(mutex_);
    collectFaded(gone);
    SoundChannel *channel = find(handle);
    if (!channel)
        return false;
    // The channel keeps its place; a copy of it sounds on while fading out.
    fadeOut(std::make_unique<SoundChannel>(*channel));
    channel->playing = false;
    channel->fadeIn = 0;
    return true;
}

bool SoundEngine::isPlaying(SoundHandle handle) const
{
    std::lock_guard lock(mutex_);
    const SoundChannel *channel = find(handle);
    return channel && channel->playing;
}

std::int64_t SoundEngine::length(SoundHandle handle) const
{
    std::lock_guard lock(mutex_);
    const SoundChannel *channel = find(handle);
    if (!channel)
        return -1;
    // Bytes in the stream's own layout: one second of 44,100 Hz stereo is 176,400 bytes.
    return channel->stream->length() * channel->stream->channels() * kBytesPerSample;
}

std::int64_t SoundEngine::position(SoundHandle handle) const
{
    std::lock_guard lock(mutex_);
    const SoundChannel *channel = find(handle);
    if (!channel)
        return -1;
    return channel->position * channel->stream->channels() * kBytesPerSample;
}

bool SoundEngine::setPosition(SoundHandle handle, std::int64_t bytes)
{
    bool decodeLater;
    {
        std::lock_guard lock(mutex_);
        SoundChannel *channel = find(handle);
        if (!channel)
            return false;
        // Whole frames only: 4,410 bytes of stereo are frame 1,102, with the two left-over bytes
        // dropped. The end itself, a frame equal to the length, is allowed.
        const std::int64_t frame = bytes / (channel->stream->channels() * kBytesPerSample);
        if (bytes < 0 || frame > channel->stream->length())
            return fail(SoundError::Position);
        if (channel->playing) {
            // The old place sounds out from a copy while the channel fades in at the new one.
            fadeOut(std::make_unique<SoundChannel>(*channel));
            channel->fadeIn = SoundChannel::kFadeFrames;
        }
        channel->position = frame;
        channel->phase = 0;
        channel->ended = false;
        decodeLater = !channel->stream->complete();
    }
    if (decodeLater)
        wakeDecoder();
    return true;
}

double SoundEngine::bytesToSeconds(SoundHandle handle, std::int64_t bytes) const
{
    std::lock_guard lock(mutex_);
    const SoundChannel *channel = find(handle);
    if (!channel)
        return -1;
    const SoundStream &stream = *channel->stream;
    return double(bytes) / (double(stream.rate()) * stream.channels() * kBytesPerSample);
}

std::int64_t SoundEngine::secondsToBytes(SoundHandle handle, double seconds) const
{
    std::lock_guard lock(mutex_);
    const SoundChannel *channel = find(handle);
    if (!channel)
        return -1;
    const SoundStream &stream = *channel->stream;
    // Rounded to a whole frame first, so the bytes land on a frame boundary: 0.5 s of 44,100 Hz
    // stereo is 22,050 frames, or 88,200 bytes.
    return std::llround(seconds * stream.rate()) * stream.channels() * kBytesPerSample;
}

void SoundEngine::render(std::int16_t *out, int frames)
{
    mix(out, frames);
}

bool SoundEngine::mix(std::int16_t *out, int frames)
{
    // Mixed in blocks of 512 frames, so that the float sum fits on the stack.
    constexpr int kBlock = 512;
    float sum[2 * kBlock];
    bool sounded = false;
    std::lock_guard lock(mutex_);
    while (frames > 0) {
        const int n = std::min(frames, kBlock);
        std::fill(sum, sum + 2 * n, 0.0f);
        for (const auto &[handle, channel] : channels_) {
            if (channel->playing) {
                channel->mixInto(sum, n, outputRate_);
                // A channel counts as sounding if it was playing at the start of a block, even if
                // it ended within that block.
                sounded = true;
            }
        }
        // Fading copies stop themselves once faded, and stay in fading_ until the next stop or
        // freeStream collects them.
        for (const auto &channel : fading_) {
            if (channel->playing) {
                channel->mixInto(sum, n, outputRate_);
                sounded = true;
            }
        }
        for (int i = 0; i < 2 * n; ++i)
            out[i] = toOutput(sum[i]);
        out += 2 * n;
        frames -= n;
    }
    return sounded;
}
