/*
 * Turns a small text score into a stereo 16-bit WAV. ParseScore reads the tempo, named parts made
 * of tracks, and a play line that orders the parts. Each track pairs an instrument with note,
 * chord or shaker tokens. ParseScore flattens the played parts into one list of ScoreNote with
 * absolute start beats. RenderScore synthesises each note from its instrument's Voice, mixes
 * everything into one buffer whose tails wrap to its start and normalises the peak. WriteWav then
 * stores the floats as PCM.
 */
#include "Music.h"

#include "ContentError.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

// The family decides how a token is read: note instruments take one pitch, chord instruments a
// chord name, and shaker is the only other name ParseScore allows.
const QStringList NoteInstruments = {QStringLiteral("bell"), QStringLiteral("flute"), QStringLiteral("pluck")};
const QStringList ChordInstruments = {QStringLiteral("arp"), QStringLiteral("bass"), QStringLiteral("pad")};

// Semitones above C of a letter name.
int letterSemitone(QChar letter)
{
    static const QHash<QChar, int> table = {{u'C', 0}, {u'D', 2}, {u'E', 4}, {u'F', 5},
                                            {u'G', 7}, {u'A', 9}, {u'B', 11}};
    // Gives -1 for a letter outside the table; both callers' patterns only let A–G through.
    return table.value(letter.toUpper(), -1);
}

double midiFrequency(double midi)
{
    // Equal temperament with MIDI 69 at 440 Hz: 60 gives about 261.6 Hz and 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// A token split at '/': "C4/2" is body C4 lasting 2 beats, and "r" alone is a one-beat rest.
struct Token {
    QString body;
    double beats = 1;
};

Token splitToken(const QString &token, const QString &where)
{
    Token result;
    const qsizetype slash = token.indexOf(u'/');
    result.body = slash < 0 ? token : token.left(slash);
    if (slash >= 0) {
        bool ok = false;
        result.beats = token.mid(slash + 1).toDouble(&ok);
        // A length must be a positive number, so "C4/0" or "C4/x" is an error.
        if (!ok || result.beats <= 0)
            throw ContentError(QStringLiteral("%1: bad length in \"%2\"").arg(where, token));
    }
    return result;
}

// MIDI number of "C4", "F#5", "Bb3".
int parsePitch(const QString &text, const QString &where)
{
    static const QRegularExpression form(QStringLiteral("^([A-Ga-g])([#b]?)(-?\\d)$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        throw ContentError(QStringLiteral("%1: \"%2\" is not a note").arg(where, text));
    int semitone = letterSemitone(match.captured(1)[0]);
    if (match.captured(2) == u"#")
        ++semitone;
    else if (match.captured(2) == u"b")
        --semitone;
    // Octave -1 starts at MIDI 0: "C4" gives 12·5+0 = 60 and "Bb3" gives 12·4+(11−1) = 58.
    return 12 * (match.captured(3).toInt() + 1) + semitone;
}

// The pitch classes of "C", "Am", "G7", root first.
std::vector<int> parseChord(const QString &text, const QString &where)
{
    static const QRegularExpression form(QStringLiteral("^([A-G])([#b]?)(m|7|m7|maj7)?$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        throw ContentError(QStringLiteral("%1: \"%2\" is not a chord").arg(where, text));
    int root = letterSemitone(match.captured(1)[0]);
    if (match.captured(2) == u"#")
        ++root;
    else if (match.captured(2) == u"b")
        --root;
    const QString quality = match.captured(3);
    // A minor third for m and m7, a major third for none, 7 and maj7. "Am" gives 9, 12, 16 and
    // "G7" gives 7, 11, 14, 17. Tones can pass 11, or start at -1 for Cb; each instrument folds
    // them itself.
    const int third = quality.startsWith(u'm') && quality != u"maj7" ? 3 : 4;
    std::vector<int> tones = {root, root + third, root + 7};
    if (quality == u"7" || quality == u"m7")
        tones.push_back(root + 10);
    else if (quality == u"maj7")
        tones.push_back(root + 11);
    return tones;
}

// A track's notes have start beats relative to the part. beats is the running length, advanced by
// every token including rests, and line is where the track first appeared.
struct Track {
    QString instrument;
    double beats = 0;
    std::vector<ScoreNote> notes;  // start beats relative to the part
    int line = 0;
};

// The notes that one chord of an accompaniment instrument plays.
void addChord(Track &track, const std::vector<int> &tones, double start, double beats)
{
    const QString &instrument = track.instrument;
    if (instrument == u"arp") {
        // Broken chord in the octave above middle C: root, fifth, third, fifth.
        const int base = 60;
        // Plays half-beat notes through the root, fifth, third and fifth, with indexes taken
        // modulo the chord size. Each note is placed above 60 by pitch class, an octave higher for
        // tones at 12 or above, so Am plays 69, 76, 72, 76. The last note is cut to the remaining
        // length, and the 1e-9 stops rounding from adding a sliver.
        const int pattern[] = {0, 2, 1, 2};
        int step = 0;
        for (double t = 0; t < beats - 1e-9; t += 0.5, ++step) {
            const int tone = tones[size_t(pattern[step % 4]) % tones.size()];
            track.notes.push_back({start + t, std::min(0.5, beats - t), midiFrequency(base + tone % 12 + (tone >= 12 ? 12 : 0)), instrument});
        }
    } else if (instrument == u"bass") {
        // Root, then fifth, every two beats, between E2 and D#3.
        int root = 40 + ((tones[0] % 12) - 4 + 12) % 12;
        // The root is folded into 40..51, so C gives 48 and A gives 45. Every other two-beat step
        // plays the fifth, dropped an octave when it would pass 52, so C alternates 48 and 43.
        for (double t = 0; t < beats - 1e-9; t += 2) {
            const bool fifth = int(std::lround(t / 2)) % 2 == 1;
            const int midi = fifth ? root + 7 - (root + 7 > 52 ? 12 : 0) : root;
            track.notes.push_back({start + t, std::min(2.0, beats - t), midiFrequency(midi), instrument});
        }
    } else {
        // A pad holds every chord tone for the whole chord, folded into 55..66: C major's 0, 4, 7
        // become 60, 64, 55.
        for (int tone : tones)
            track.notes.push_back({start, beats, midiFrequency(55 + ((tone - 7) % 12 + 12) % 12), instrument});
    }
}

void addTokens(Track &track, const QStringList &tokens, const QString &where)
{
    for (const QString &text : tokens) {
        const Token token = splitToken(text, where);
        // Each token starts at the track's running length, and rests still advance it.
        const double start = track.beats;
        track.beats += token.beats;
        if (token.body == u"r")
            continue;
        if (NoteInstruments.contains(track.instrument))
            track.notes.push_back({start, token.beats, midiFrequency(parsePitch(token.body, where)), track.instrument});
        else if (ChordInstruments.contains(track.instrument))
            addChord(track, parseChord(token.body, where), start, token.beats);
        else if (token.body == u"x")
            track.notes.push_back({start, token.beats, 0, track.instrument});
        else
            throw ContentError(QStringLiteral("%1: the shaker plays \"x\" or \"r\", not \"%2\"").arg(where, text));
    }
}

struct Part {
    // QMap orders tracks by name, so order keeps their first-appearance order for flattening.
    QMap<QString, Track> tracks;  // by track name
    QStringList order;            // track names as they first appear
    int line = 0;
};

// --- synthesis ---------------------------------------------------------

struct Voice {
    double attack;   // seconds
    double decay;    // per second, of the loudest partial
    double release;  // seconds after the note ends
    double ring;     // seconds the note may sound past its end before release
    double level;
    double pan;      // -1 left .. 1 right
    std::vector<std::pair<double, double>> partials;  // (ratio, amplitude)
    // Vibrato depth as a fraction of the frequency; only flute sets it.
    double vibrato = 0;
};

const Voice &voiceOf(const QString &instrument)
{
    // Values are in field order: attack, decay, release, ring, level, pan, partials, vibrato. The
    // shaker has no partials because its sound is noise. ParseScore accepts only these seven
    // names, so the lookup below finds an entry.
    static const QHash<QString, Voice> voices = {
        {QStringLiteral("bell"), {0.003, 2.2, 0.25, 0.9, 0.42, 0.0, {{1, 1}, {2, 0.42}, {3, 0.16}, {4.2, 0.07}}}},
        {QStringLiteral("flute"), {0.04, 0.35, 0.09, 0.0, 0.30, 0.1, {{1, 1}, {2, 0.22}, {3, 0.06}}, 0.004}},
        {QStringLiteral("pluck"), {0.004, 3.0, 0.08, 0.2, 0.30, -0.2, {{1, 1}, {2, 0.5}, {3, 0.3}, {4, 0.15}, {5, 0.08}}}},
        {QStringLiteral("arp"), {0.004, 3.5, 0.06, 0.15, 0.11, -0.35, {{1, 1}, {2, 0.45}, {3, 0.22}, {4, 0.1}}}},
        {QStringLiteral("bass"), {0.006, 1.6, 0.07, 0.0, 0.28, 0.0, {{1, 1}, {2, 0.35}, {3, 0.08}}}},
        {QStringLiteral("pad"), {0.12, 0.25, 0.2, 0.0, 0.05, 0.3, {{1, 1}, {2, 0.2}}}},
        {QStringLiteral("shaker"), {0.001, 40, 0.01, 0.05, 0.05, 0.25, {}}},
    };
    return *voices.constFind(instrument);
}

}  // namespace

Score ParseScore(const QString &text, const QString &fileName)
{
    Score score;
    QMap<QString, Part> parts;
    QString current;
    QStringList order;
    int playLine = 0;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Text from '#' on is dropped and the rest trimmed; blank lines are skipped.
        const QString line = lines[i].section(u'#', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QString where = QStringLiteral("%1:%2").arg(fileName).arg(i + 1);
        const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // Keywords are matched before the colon test. The tempo must be 20–300, and a non-number
        // reads as 0 and fails.
        if (words[0] == u"tempo" && words.size() == 2) {
            score.tempo = words[1].toDouble();
            if (score.tempo < 20 || score.tempo > 300)
                throw ContentError(QStringLiteral("%1: tempo between 20 and 300 beats a minute").arg(where));
        } else if (words[0] == u"part" && words.size() == 2) {
            current = words[1];
            // A part name may be declared once. A track of the current part may continue over
            // several lines, each line's tokens extending its running length.
            if (parts.contains(current))
                throw ContentError(QStringLiteral("%1: part \"%2\" again").arg(where, current));
            parts[current].line = i + 1;
        } else if (words[0] == u"play") {
            // A later play line replaces an earlier one, and a part may be named more than once in
            // it.
            order = words.mid(1);
            playLine = i + 1;
        } else if (line.contains(u':')) {
            if (current.isEmpty())
                throw ContentError(QStringLiteral("%1: a track outside a part").arg(where));
            // The head before ':' must be exactly TRACK INSTRUMENT, e.g. "melody flute: C4 D4/2
            // r".
            const QStringList head = line.section(u':', 0, 0).split(u' ', Qt::SkipEmptyParts);
            if (head.size() != 2)
                throw ContentError(QStringLiteral("%1: expected \"TRACK INSTRUMENT: notes\"").arg(where));
            const QString instrument = head[1];
            if (!NoteInstruments.contains(instrument) && !ChordInstruments.contains(instrument) && instrument != u"shaker")
                throw ContentError(QStringLiteral("%1: no instrument \"%2\"").arg(where, instrument));
            Part &part = parts[current];
            if (!part.tracks.contains(head[0]))
                part.order << head[0];
            Track &track = part.tracks[head[0]];
            // A track's first line fixes its instrument and line; a later line naming another
            // instrument is an error.
            if (track.instrument.isEmpty()) {
                track.instrument = instrument;
                track.line = i + 1;
            } else if (track.instrument != instrument) {
                throw ContentError(QStringLiteral("%1: track \"%2\" changes its instrument").arg(where, head[0]));
            }
            addTokens(track, line.section(u':', 1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts), where);
        } else {
            throw ContentError(QStringLiteral("%1: cannot read \"%2\"").arg(where, line));
        }
    }
    if (order.isEmpty())
        throw ContentError(QStringLiteral("%1: no \"play\" line").arg(fileName));
    for (const QString &name : order) {
        if (!parts.contains(name))
            throw ContentError(QStringLiteral("%1:%2: no part \"%3\"").arg(fileName).arg(playLine).arg(name));
        const Part &part = parts[name];
        // Every track of a part must last as long as its first. Each played part's notes are
        // shifted by the beats played before it, so a part named twice sounds twice. A part with
        // no tracks adds no length.
        double length = -1;
        for (const QString &trackName : part.order) {
            const Track &track = part.tracks[trackName];
            if (length < 0)
                length = track.beats;
            else if (std::abs(track.beats - length) > 1e-6)
                throw ContentError(QStringLiteral("%1:%2: track \"%3\" of part \"%4\" lasts %5 beats, its first track %6")
                                       .arg(fileName).arg(track.line).arg(trackName, name).arg(track.beats).arg(length));
            for (ScoreNote note : track.notes) {
                note.startBeat += score.totalBeats;
                score.notes.push_back(note);
            }
        }
        score.totalBeats += std::max(0.0, length);
    }
    if (score.totalBeats <= 0)
        throw ContentError(QStringLiteral("%1: the music has no length").arg(fileName));
    return score;
}

std::vector<float> RenderScore(const Score &score, int sampleRate)
{
    const double secondsPerBeat = 60.0 / score.tempo;
    // The buffer is exactly the score's length: 16 beats at tempo 120 and 44100 Hz make
    // 16·0.5·44100 = 352800 stereo frames.
    const auto frames = qint64(std::llround(score.totalBeats * secondsPerBeat * sampleRate));
    std::vector<double> mix(size_t(frames) * 2, 0.0);
    std::mt19937 noise(7);  // fixed: the same sources give the same file
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    const double twoPi = 2 * std::numbers::pi;

    for (const ScoreNote &note : score.notes) {
        const Voice &voice = voiceOf(note.instrument);
        const qint64 start = std::llround(note.startBeat * secondsPerBeat * sampleRate);
        // A note holds for its beats plus ring, then fades linearly over release; its samples
        // cover that whole span from its start frame.
        const double held = note.beats * secondsPerBeat + voice.ring;
        const double total = held + voice.release;
        const qint64 length = qint64(total * sampleRate);
        // Equal-power pan: pan 0 gives about 0.707 on each side, and pan -1 puts everything on the
        // left.
        const double left = std::sqrt((1 - voice.pan) / 2), right = std::sqrt((1 + voice.pan) / 2);
        // Lower notes ring longer; keep the level even across the range.
        const double decayScale = note.frequency > 0 ? std::sqrt(note.frequency / 440.0) : 1.0;
        double low = 0;  // one-pole filter state for the shaker's noise
        for (qint64 i = 0; i < length; ++i) {
            const double t = double(i) / sampleRate;
            // A linear attack up to 1, times an exponential decay whose rate scales with the
            // square root of the frequency, so a 110 Hz note decays at half the rate of a 440 Hz
            // one.
            double envelope = std::min(1.0, t / voice.attack) * std::exp(-voice.decay * decayScale * t);
            if (t > held)
                envelope *= std::max(0.0, 1.0 - (t - held) / voice.release);
            double value = 0;
            if (note.frequency <= 0) {
                const double white = uniform(noise);
                // A one-pole low-pass with coefficient 0.5; subtracting it keeps the high part of
                // the noise. The generator is shared across notes, so each hit's noise depends on
                // the notes rendered before it.
                low += 0.5 * (white - low);
                value = white - low;  // the hiss without its body
            } else {
                // Vibrato at 5.2 Hz, faded in over the first 0.3 s, scales the phase of every
                // partial.
                const double wobble = voice.vibrato * std::sin(twoPi * 5.2 * t) * std::min(1.0, t / 0.3);
                for (const auto &[ratio, amplitude] : voice.partials) {
                    const double frequency = note.frequency * ratio;
                    // Partials above 0.45 of the sample rate are left out, keeping everything
                    // below the Nyquist limit.
                    if (frequency > sampleRate * 0.45)
                        continue;
                    // Upper partials die away sooner, as in struck and plucked things.
                    value += amplitude * std::exp(-voice.decay * (ratio - 1) * 0.5 * t)
                        * std::sin(twoPi * frequency * t * (1 + wobble));
                }
            }
            const double sample = voice.level * envelope * value;
            // Samples past the end wrap to the start, so a note ringing past the last frame sounds
            // over the opening.
            const size_t frame = size_t((start + i) % frames);
            mix[frame * 2] += sample * left;
            mix[frame * 2 + 1] += sample * right;
        }
    }
    double peak = 0;
    for (double s : mix)
        peak = std::max(peak, std::abs(s));
    // Normalises the loudest sample to -1 dBFS, a gain of about 0.891 divided by the peak; an
    // all-silent mix gets gain 0.
    const double gain = peak > 0 ? std::pow(10.0, -1.0 / 20) / peak : 0;
    std::vector<float> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = float(mix[i] * gain);
    return out;
}

void WriteWav(const QString &fileName, const std::vector<float> &interleaved, int sampleRate, int channels)
{
    QByteArray data;
    data.resize(qsizetype(interleaved.size() * 2));
    for (size_t i = 0; i < interleaved.size(); ++i) {
        // Clamped to ±1 and scaled by 32767, so -1 maps to -32767.
        const auto value = qint16(std::lround(std::clamp(interleaved[i], -1.0f, 1.0f) * 32767));
        qToLittleEndian<qint16>(value, data.data() + i * 2);
    }
    // Canonical 44-byte RIFF/WAVE header. It holds the RIFF size (36 plus the data), a 16-byte fmt
    // chunk of PCM format 1, a byte rate of rate·channels·2, a block align of channels·2 and 16
    // bits per sample, then the data chunk and its size.
    QByteArray header(44, 0);
    auto put32 = [&](int at, quint32 v) { qToLittleEndian<quint32>(v, header.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian<quint16>(v, header.data() + at); };
    header.replace(0, 4, "RIFF");
    put32(4, quint32(36 + data.size()));
    header.replace(8, 8, "WAVEfmt ");
    put32(16, 16);
    put16(20, 1);
    put16(22, quint16(channels));
    put32(24, quint32(sampleRate));
    put32(28, quint32(sampleRate * channels * 2));
    put16(32, quint16(channels * 2));
    put16(34, 16);
    header.replace(36, 4, "data");
    put32(40, quint32(data.size()));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size() || file.write(data) != data.size())
        throw ContentError(QStringLiteral("%1: cannot write: %2").arg(fileName, file.errorString()));
}
