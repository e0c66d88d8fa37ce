#pragma once

#include <cstdint>
#include <memory>

class SoundStream;

// A stream as the mixer plays it. The position counts the stream's own
// frames that have been mixed, so it is what the child has been sent, not
// what the decoder has read ahead.
struct SoundChannel {
    std::shared_ptr<SoundStream> stream;
    std::int64_t position = 0;
    // How far between `position` and the next frame the mix has got, in
    // units of 1/output rate, when the stream's rate differs from the
    // output's. Whole numbers, so that positions never drift.
    int phase = 0;
    bool playing = false;
    bool loop = false;
    // Ran to its end without looping: the position stays at the end.
    bool ended = false;
    // Output frames left of a fade in (resuming mid-sound) or a fade out
    // (cut off while sounding): a jump to or from silence would click.
    int fadeIn = 0;
    int fadeOut = 0;
    static constexpr int kFadeFrames = 128;  // 2.9 ms at 44,100 Hz

    // Adds `frames` frames of stereo at `outputRate` to `mix`, converting
    // the rate with cubic interpolation. A stream that is not looping stops
    // at its end, and one fading out stops when faded; where the decoder is
    // behind, the stream waits silently.
    void mixInto(float *mix, int frames, int outputRate);
};
