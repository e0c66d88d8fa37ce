#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class SoundStream;

// Decodes streams ahead of where they play, on a thread of its own, so that
// neither the user-interface thread nor the audio callback waits for a file.
class SoundDecoder {
public:
    struct Job {
        std::shared_ptr<SoundStream> stream;
        std::int64_t until;  // frames wanted decoded
        bool playing;        // its wanted frames move on by themselves
    };
    // `jobs` says what is wanted now; it is called on the decoder thread.
    explicit SoundDecoder(std::function<std::vector<Job>()> jobs);
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder &) = delete;
    SoundDecoder &operator=(const SoundDecoder &) = delete;

    // Something new is wanted: a stream was made, moved or started.
    void wake();

    // While streams play, wanted frames move on with them: look again this
    // often. Two seconds are decoded ahead, so this is far from an underrun.
    // With nothing playing the thread sleeps until woken.
    static constexpr int kPollMs = 50;

private:
    void run();

    std::function<std::vector<Job>()> jobs_;
    std::mutex mutex_;
    std::condition_variable wakeUp_;
    bool woken_ = false;
    bool quit_ = false;
    std::thread thread_;
};
