#pragma once

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

class QObject;
struct SoundChannel;
class SoundDecoder;

// A stream handle: 0 for none. Handles are never reused, so a freed
// handle stays harmless.
using SoundHandle = std::uint32_t;

enum class SoundError {
    None,
    Handle,      // no such stream (0, or freed)
    FileOpen,    // missing or unreadable file
    FileFormat,  // not audio
    Position,    // beyond the end
    Init,        // no output, not even SDL's dummy driver
};

// Sound streams from files, mixed by our own mixer and played through SDL's
// audio output. Lengths and positions are bytes of decoded 16-bit audio at
// each stream's own rate and channels; a position is what has been mixed.
// Files of any rate and channel count play at the right pitch and speed.
// Called on the user-interface thread only; the audio callback and the
// decoder run on threads of their own.
//
// Streams can be made and played before init(); they are then silent and
// their positions stand still unless render() drives the mixer.
class SoundEngine {
public:
    SoundEngine();
    ~SoundEngine();
    SoundEngine(const SoundEngine &) = delete;
    SoundEngine &operator=(const SoundEngine &) = delete;

    // The start-up check: the libraries found at run time are SDL 2 and a
    // libsndfile that decodes MP3.
    static bool librariesUsable();

    // Opens the default output at `frequency`, or SDL's dummy driver when no
    // device opens, so that the program runs silently without a sound card.
    // A second call changes nothing. False only when nothing opens.
    bool init(int frequency = 44100);
    bool hasOutput() const { return device_ != 0 || outputAsleep_; }
    // After this long with nothing to play the output is closed, so that
    // its thread (and the sound server behind it) sleeps; the next play()
    // opens it again. Needs the user-interface thread's event loop.
    static constexpr int kSleepAfterSilenceMs = 3000;
    void setSleepAfterSilenceMs(int ms) { sleepAfterSilenceMs_ = ms; }
    bool outputAsleep() const { return outputAsleep_; }
    // The SDL driver in use ("pulseaudio", "dummy", "disk"...); empty before init.
    QString driver() const { return driver_; }
    int outputRate() const { return outputRate_; }

    // 0 when the file is missing, unreadable or not audio.
    SoundHandle createStream(const QString &path);
    bool freeStream(SoundHandle handle);
    bool setLooping(SoundHandle handle, bool loop);
    // Plays from the current position, so a stopped stream resumes where it
    // stopped; a stream that ran to its end starts again from the beginning.
    bool play(SoundHandle handle);
    // Pauses: the position stays.
    bool stop(SoundHandle handle);
    bool isPlaying(SoundHandle handle) const;

    // -1 for an unknown handle.
    std::int64_t length(SoundHandle handle) const;
    std::int64_t position(SoundHandle handle) const;
    // Anywhere from 0 to the length; rounded down to a whole frame.
    bool setPosition(SoundHandle handle, std::int64_t bytes);
    double bytesToSeconds(SoundHandle handle, std::int64_t bytes) const;
    std::int64_t secondsToBytes(SoundHandle handle, double seconds) const;

    // Why the last call that failed failed.
    SoundError lastError() const { return error_; }

    // Every file createStream was asked for since the last take, when
    // recording is on (the automation mode reports what was heard).
    struct Opened {
        QString path;
        bool found;
    };
    void setRecordingOpens(bool on) { recordingOpens_ = on; }
    std::vector<Opened> takeOpened() { return std::exchange(opened_, {}); }

    // Sound on the caller's time instead of a device's: init() opens no
    // output, and streams play only as fast as renderMs() lets time pass
    // (the automation mode's virtual clock, so that a voice ends after the
    // same virtual time on every run).
    void runOnCallersTime(int frequency = 44100);
    bool runsOnCallersTime() const { return callersTime_; }
    // Mixes `ms` milliseconds of sound and lets them go.
    void renderMs(qint64 ms);

    // Mixes `frames` frames of interleaved 16-bit stereo at outputRate(),
    // as the output device asks for them. Tests and tools drive the mixer
    // with it when no device is open.
    void render(std::int16_t *out, int frames);

private:
    static void fillDevice(void *engine, std::uint8_t *out, int bytes);
    // Mixes into out; whether anything sounded.
    bool mix(std::int16_t *out, int frames);
    void noteSilence(bool sounded, int frames);
    void sleepIfSilent();
    void wakeOutput();
    SoundChannel *find(SoundHandle handle) const;
    void fadeOut(std::unique_ptr<SoundChannel> channel);
    void collectFaded(std::vector<std::unique_ptr<SoundChannel>> &done);
    bool fail(SoundError error) const;
    bool openDevice(int frequency);
    bool openOutput();
    void wakeDecoder();

    mutable std::mutex mutex_;  // the channels, shared with the audio callback
    std::unordered_map<SoundHandle, std::unique_ptr<SoundChannel>> channels_;
    // Stopped or freed while sounding: they fade out, then the user-interface
    // thread lets them go, so that the callback never frees memory.
    std::vector<std::unique_ptr<SoundChannel>> fading_;
    SoundHandle lastHandle_ = 0;
    mutable SoundError error_ = SoundError::None;
    std::uint32_t device_ = 0;
    bool audioInitialised_ = false;
    QString driver_;
    int outputRate_ = 44100;
    std::unique_ptr<SoundDecoder> decoder_;
    bool recordingOpens_ = false;
    std::vector<Opened> opened_;
    bool callersTime_ = false;
    qint64 pendingFrameThousandths_ = 0;  // frames * 1000 not yet rendered
    int sleepAfterSilenceMs_ = kSleepAfterSilenceMs;
    std::int64_t silentFrames_ = 0;  // the audio callback's count
    std::atomic<bool> sleepAsked_{false};
    bool outputAsleep_ = false;
    // Where the callback's request to sleep is carried to the user-interface thread.
    std::unique_ptr<QObject> userThread_;
};
