/*
 * Writes test tones as 16-bit WAV files with libsndfile, can re-encode them through an external
 * lame process, and measures mixer output. levelAt finds the amplitude of one frequency with the
 * Goertzel algorithm, and peak finds the largest absolute sample.
 */
#include "SoundFixtures.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <sndfile.h>

std::int16_t toneSample(const Tone &tone, std::int64_t frame, int channel)
{
    // The right channel uses rightHz only when it is positive; mono tones and a zero rightHz use
    // hz.
    const double hz = channel == 1 && tone.rightHz > 0 ? tone.rightHz : tone.hz;
    // Amplitude 0.25 at the top of the sine gives 0.25 × 32767 = 8191.75, which rounds to 8192.
    return std::int16_t(std::lrint(tone.amplitude * 32767 * std::sin(2 * std::numbers::pi * hz * frame / tone.rate)));
}

QString writeTone(const QString &path, const Tone &tone)
{
    SF_INFO info{};
    info.samplerate = tone.rate;
    info.channels = tone.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    // The frame count is rounded: 1 s at 44100 Hz gives 44100 frames. The samples are interleaved
    // frame by frame.
    const auto frames = std::int64_t(std::llround(tone.seconds * tone.rate));
    std::vector<std::int16_t> samples(frames * tone.channels);
    for (std::int64_t i = 0; i < frames; ++i)
        for (int c = 0; c < tone.channels; ++c)
            samples[i * tone.channels + c] = toneSample(tone, i, c);
    sf_writef_short(file, samples.data(), frames);
    sf_close(file);
    return path;
}

QString encodeMp3(const QString &wav, const QString &mp3)
{
    if (QStandardPaths::findExecutable(QStringLiteral("lame")).isEmpty())
        return {};
    QProcess lame;
    lame.start(QStringLiteral("lame"), {QStringLiteral("--quiet"), wav, mp3});
    // A run that times out after 30 s or exits with a non-zero code gives an empty path, the same
    // as a missing lame.
    if (!lame.waitForFinished(30000) || lame.exitCode() != 0)
        return {};
    return mp3;
}

double levelAt(const Stereo &mix, int channel, int rate, double hz)
{
    // Goertzel over the whole block.
    const std::size_t n = mix.size() / 2;
    const double w = 2 * std::numbers::pi * hz / rate;
    const double coefficient = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double s0 = mix[2 * i + channel] / 32768.0 + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    // Scaling by 2/n makes a sine of amplitude A that lies on hz read about A, so a 0.25 tone
    // reads about 0.25.
    return 2 * std::sqrt(std::max(power, 0.0)) / n;
}

double peak(const Stereo &mix)
{
    int most = 0;
    for (std::int16_t sample : mix)
        most = std::max(most, std::abs(int(sample)));
    // Dividing by 32768 makes the most negative sample read exactly 1.0.
    return most / 32768.0;
}
