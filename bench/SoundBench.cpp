#include "Bench.h"

#include "windows/AppState.h"
#include "WindowMakers.h"
#include "shell/Program.h"
#include "windows/BackgroundMusic.h"
#include "media/SoundEngine.h"
#include "windows/Voice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <ctime>
#include <numbers>
#include <sndfile.h>
#include <unistd.h>
#include <vector>

namespace {

// Writes a WAV of our own: a soft chord for music, a gliding tone for a voice.
void writeSound(const QString &path, int rate, int channels, double seconds, bool music)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    const auto frames = std::int64_t(seconds * rate);
    std::vector<std::int16_t> samples(frames * channels);
    for (std::int64_t i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        double v;
        if (music) {
            const double swell = 0.75 + 0.25 * std::sin(2 * std::numbers::pi * 0.25 * t);
            v = swell * 0.12 * (std::sin(2 * std::numbers::pi * 261.63 * t) + std::sin(2 * std::numbers::pi * 329.63 * t) +
                                std::sin(2 * std::numbers::pi * 392.00 * t));
        } else {
            v = 0.45 * std::sin(2 * std::numbers::pi * (300 + 100 * t) * t) * std::min(1.0, 20 * t);
        }
        for (int c = 0; c < channels; ++c)
            samples[i * channels + c] = std::int16_t(std::lrint(v * 32767));
    }
    sf_writef_short(file, samples.data(), frames);
    sf_close(file);
}

// The program's sounds are MP3; without lame the WAV content serves.
void writeMp3(const QString &path, int rate, int channels, double seconds, bool music)
{
    const QString wav = path + QStringLiteral(".wav");
    writeSound(wav, rate, channels, seconds, music);
    if (!QStandardPaths::findExecutable(QStringLiteral("lame")).isEmpty()
        && QProcess::execute(QStringLiteral("lame"), {QStringLiteral("--quiet"), wav, path}) == 0) {
        QFile::remove(wav);
        return;
    }
    QFile::rename(wav, path);
}

// A program folder with a minute of background music and a voice.
struct SoundFolder {
    SoundFolder()
    {
        QDir().mkpath(dir.path() + QStringLiteral("/Data/Sound/bguse"));
        QDir().mkpath(dir.path() + QStringLiteral("/Data/Sound/word"));
        writeMp3(dir.path() + QStringLiteral("/Data/Sound/bguse/bg.mp3"), 44100, 2, 60.0, true);
        writeMp3(dir.path() + QStringLiteral("/Data/Sound/word/apple.mp3"), 22050, 1, 1.5, false);
    }
    QTemporaryDir dir;
};

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// CPU seconds so far of this process's threads whose names start with `prefix`.
double cpuSecondsOfThreads(const QByteArray &prefix)
{
    double seconds = 0;
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        if (!comm.open(QIODevice::ReadOnly) || !comm.readAll().startsWith(prefix) || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // Fields after the name in parentheses: state is field 3, utime 14, stime 15.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12)
            seconds += (fields[11].toDouble() + fields[12].toDouble()) / sysconf(_SC_CLK_TCK);
    }
    return seconds;
}

} // namespace

// From PlayVoice to the mixer's first sample of that voice, with music
// playing, through the output device (SDL's dummy driver paces like a card).
LUMIKID_BENCH(soundVoiceLatency, "sound-voice-latency")
{
    SoundFolder folder;
    Program program(folder.dir.path(), ProgramOptions{}, addWindowMakers);
    Services &services = program.services();
    services.sound.init(44100);
    StartBackgroundMusic(services);
    QThread::msleep(200);

    std::vector<double> latencies;
    std::vector<double> calls;
    for (int i = 0; i < 60; ++i) {
        QThread::usleep(7000 + 1300 * (i % 11));  // meet the device's period at all phases
        QElapsedTimer clock;
        clock.start();
        PlayVoice(services, QStringLiteral("apple"), QStringLiteral("word"));
        calls.push_back(clock.nsecsElapsed() / 1e6);
        while (services.sound.position(services.state.VoiceChannel) <= 0 && clock.elapsed() < 1000)
            QThread::usleep(100);
        latencies.push_back(clock.nsecsElapsed() / 1e6);
    }
    const double worst = *std::max_element(latencies.begin(), latencies.end());
    report(QStringLiteral("sound-voice-latency.median"), median(latencies), QStringLiteral("ms"), QStringLiteral("< 30 ms"));
    report(QStringLiteral("sound-voice-latency.worst"), worst, QStringLiteral("ms"), QStringLiteral("< 30 ms"));
    report(QStringLiteral("sound-voice-latency.playvoice-call"), median(calls), QStringLiteral("ms"),
           QStringLiteral("short: the user-interface thread waits this long"));

    // Making the minute of music: the part the user-interface thread waits for.
    std::vector<double> creates;
    const QString music = folder.dir.path() + QStringLiteral("/Data/Sound/bguse/bg.mp3");
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer clock;
        clock.start();
        const SoundHandle h = services.sound.createStream(music);
        creates.push_back(clock.nsecsElapsed() / 1e6);
        services.sound.freeStream(h);
    }
    report(QStringLiteral("sound-voice-latency.create-60s-music"), median(creates), QStringLiteral("ms"),
           QStringLiteral("short: the rest decodes in the background"));
}

// Music plus a voice that never stops, for five seconds through the output
// device; and the mixer alone, driven for ten seconds of sound. Run with
// SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=FILE to keep the mix.
LUMIKID_BENCH(soundMixerCpu, "sound-mixer-cpu")
{
    SoundFolder folder;
    {
        Program program(folder.dir.path(), ProgramOptions{}, addWindowMakers);
        Services &services = program.services();
        services.sound.init(44100);
        StartBackgroundMusic(services);
        QThread::msleep(100);
        const double audioBefore = cpuSecondsOfThreads("SDLAudio");
        const double decoderBefore = cpuSecondsOfThreads("lumikid-decode");
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            PlayVoice(services, QStringLiteral("apple"), QStringLiteral("word"));
            QThread::msleep(1000);
        }
        const double wall = clock.nsecsElapsed() / 1e9;
        report(QStringLiteral("sound-mixer-cpu.audio-thread"), 100 * (cpuSecondsOfThreads("SDLAudio") - audioBefore) / wall,
               QStringLiteral("% of a core"), QStringLiteral("< 3 %"));
        report(QStringLiteral("sound-mixer-cpu.decoder-thread"),
               100 * (cpuSecondsOfThreads("lumikid-decode") - decoderBefore) / wall, QStringLiteral("% of a core"),
               QStringLiteral("small: MP3 decoding of the music as it plays"));
    }

    SoundEngine engine;  // no device: the mixer on this thread
    const QString sounds = folder.dir.path() + QStringLiteral("/Data/Sound/");
    const SoundHandle music = engine.createStream(sounds + QStringLiteral("bguse/bg.mp3"));
    const SoundHandle voice = engine.createStream(sounds + QStringLiteral("word/apple.mp3"));
    engine.setLooping(music, true);
    engine.setLooping(voice, true);
    engine.play(music);
    engine.play(voice);
    // Four times faster than real time: the decoder, two seconds ahead,
    // keeps up, and the thread's CPU clock counts only the mixing.
    std::vector<std::int16_t> out(2 * 512);
    const int blocks = 10 * 44100 / 512;
    const double before = threadCpuSeconds();
    for (int i = 0; i < blocks; ++i) {
        engine.render(out.data(), 512);
        QThread::usleep(2900);
    }
    const double mixing = threadCpuSeconds() - before;
    const double seconds = blocks * 512 / 44100.0;
    report(QStringLiteral("sound-mixer-cpu.mixer"), 100 * mixing / seconds, QStringLiteral("% of a core"),
           QStringLiteral("< 3 %"));
    if (engine.position(music) != std::int64_t(blocks) * 512 * 4)
        std::printf("sound-mixer-cpu.mixer: the music waited for the decoder\n");
}
