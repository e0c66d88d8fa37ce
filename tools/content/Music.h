#pragma once

#include <QString>
#include <vector>

// Background music from our own note lists. A score is a few parts, each a
// set of tracks of equal length in beats, played in the order of its "play"
// line:
//
//   tempo 116
//   part twinkle
//   lead bell:   C5 C5 G5 G5 A5 A5 G5/2
//   chords arp:  C/4 F/2 C/2
//   play twinkle twinkle
//
// A note is a pitch (C4 is middle C; "#" and "b" for sharps and flats) or
// "r" for a rest, with "/beats" when it lasts other than one beat. The
// instruments bell, flute and pluck play notes; arp (a broken chord in
// eighths), bass (root and fifth) and pad play chord names (C, Am, G7);
// shaker plays "x" hits.
struct ScoreNote {
    double startBeat = 0;
    double beats = 1;
    double frequency = 0;  // 0 for a hit of the shaker
    QString instrument;
};

struct Score {
    double tempo = 120;
    double totalBeats = 0;
    std::vector<ScoreNote> notes;
};

// Throws ContentError naming the line for anything it cannot read, and for
// tracks of one part whose lengths differ.
Score ParseScore(const QString &text, const QString &fileName = QStringLiteral("score"));

// Stereo, interleaved. Exactly totalBeats long: what rings on past the end
// is added to the start, so the music loops without a seam. Peak at -1 dBFS.
std::vector<float> RenderScore(const Score &score, int sampleRate);

// 16-bit PCM WAV. Throws ContentError when the file cannot be written.
void WriteWav(const QString &fileName, const std::vector<float> &interleaved, int sampleRate, int channels);
