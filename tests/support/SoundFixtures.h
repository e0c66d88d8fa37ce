#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// Test tones of our own making, and ways to look at what the mixer made.

struct Tone {
    int rate = 44100;
    int channels = 1;
    double seconds = 1.0;
    double hz = 440.0;
    double rightHz = 0;  // stereo: the right channel's pitch; 0 for the same
    double amplitude = 0.25;
};

// Writes the tone as a 16-bit WAV (whatever the file's extension: the
// decoder goes by content). Returns the path.
QString writeTone(const QString &path, const Tone &tone);
// The samples that writeTone() writes for frame `frame`, channel `channel`.
std::int16_t toneSample(const Tone &tone, std::int64_t frame, int channel);
// Encodes a WAV to MP3 with lame; empty when lame is not there.
QString encodeMp3(const QString &wav, const QString &mp3);

// Interleaved 16-bit stereo, as the mixer and the output device carry it.
using Stereo = std::vector<std::int16_t>;
// Amplitude (full scale 1.0) of the frequency `hz` in one channel.
double levelAt(const Stereo &mix, int channel, int rate, double hz);
double peak(const Stereo &mix);
