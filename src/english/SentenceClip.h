#pragma once

#include <QString>
#include <optional>

// Where a word's example sentence lies in the file of all sentences
// (Data\systxt\sten.dat): the catalogue's snd_juzi, "start,end", each time
// written as minutes, a colon and seconds ("0:03.25,0:05.8").
struct SentenceClip {
    QString startText;
    QString endText;

    // The two halves of snd_juzi; both empty unless there are two.
    static SentenceClip fromCatalogue(const QString &sndJuzi);

    // Whether the start is written as a time at all: a colon with something
    // before it. A clip without one only silences the sentence before.
    bool hasStart() const;

    struct Span {
        double start = 0;
        double end = 0;  // 0: to the end of the file
    };
    // The clip in seconds when it is one to play: readable times with
    // 0 <= start < end, or a start after 0 and an end of 0 (the rest of the
    // file). Unreadable, empty or backwards clips give nothing.
    std::optional<Span> span() const;
};

// Seconds of "m:ss.s" (whole minutes, seconds with an optional fraction);
// nothing when the text is not such a time.
std::optional<double> ClipSeconds(const QString &text);
