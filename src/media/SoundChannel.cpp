#include "media/SoundChannel.h"

#include "media/SoundStream.h"

namespace {

// Catmull-Rom spline through four neighbouring samples, at t in [0, 1)
// between x1 and x2; at t = 0 it gives x1 exactly.
inline float interpolate(float x0, float x1, float x2, float x3, float t)
{
    const float a = 0.5f * (x2 - x0);
    const float b = x0 - 2.5f * x1 + 2.0f * x2 - 0.5f * x3;
    const float c = 0.5f * (x3 - x0) + 1.5f * (x1 - x2);
    return x1 + t * (a + t * (b + t * c));
}

} // namespace

void SoundChannel::mixInto(float *mix, int frames, int outputRate)
{
    const SoundStream &s = *stream;
    const bool complete = s.complete();
    const std::int64_t decoded = s.decoded();
    const std::int64_t length = s.length();
    const bool wraps = loop && complete && length > 0;
    const int rate = s.rate();
    if (phase >= outputRate)
        phase = 0;  // the output rate changed
    const int right = s.channels() > 1 ? 1 : 0;  // mono plays on both sides

    // Frames before the start repeat the first; frames past the end are
    // silence, or the start again when looping.
    auto sample = [&](std::int64_t index, int channel) -> float {
        if (index >= 0 && index < length)
            return s.frame(index)[channel] * (1.0f / 32768.0f);
        if (wraps)
            index = ((index % length) + length) % length;
        else if (index < 0)
            index = 0;
        else if (index >= length)
            return 0.0f;
        return s.frame(index)[channel] * (1.0f / 32768.0f);
    };

    // At the end a loop starts over; anything else stops there.
    auto atEnd = [&] {
        if (!complete || position < length)
            return false;
        if (wraps) {
            position %= length;
            return false;
        }
        playing = false;
        ended = true;
        position = length;
        phase = 0;
        return true;
    };

    for (int i = 0; i < frames; ++i) {
        if (atEnd())
            return;
        if (!complete && position + 2 >= decoded)
            return;
        float gain = 1.0f;
        const bool fading = fadeOut > 0;
        if (fading)
            gain = float(fadeOut--) / kFadeFrames;
        else if (fadeIn > 0)
            gain = 1.0f - float(fadeIn--) / kFadeFrames;
        const float t = float(phase) / float(outputRate);
        for (int side = 0; side < 2; ++side) {
            const int channel = side == 0 ? 0 : right;
            // On a sample (always, at the output's own rate) the spline
            // gives that sample: the music costs next to nothing to play.
            mix[2 * i + side] += gain * (phase == 0 ? sample(position, channel)
                                                    : interpolate(sample(position - 1, channel), sample(position, channel),
                                                                  sample(position + 1, channel),
                                                                  sample(position + 2, channel), t));
        }
        phase += rate;
        position += phase / outputRate;
        phase %= outputRate;
        if (fading && fadeOut == 0) {
            playing = false;  // faded out
            return;
        }
    }
    atEnd();
}
