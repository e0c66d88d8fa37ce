#pragma once

#include "Speakers.h"

#include <QString>
#include <utility>
#include <vector>

// The speech engines themselves: texts into raw WAV files (16-bit, at the
// voice's own rate), before levelling and encoding.

struct SpokenText {
    QString name;  // for messages
    QString text;
    QString wav;   // where the engine writes it
};

// Speaks every text with the speaker. Festival reads the whole list in one
// process (it takes a second to load a voice); espeak-ng starts in a few
// milliseconds and speaks one text a process. Throws ContentError naming the
// first text that was not spoken.
void SpeakToWav(const Speaker &speaker, const std::vector<SpokenText> &texts);

// Text as Festival reads it: a string of its own language, plain ASCII
// (typographic quotes and dashes made plain, accents dropped). Throws
// ContentError for a letter that has no plain form.
QString FestivalString(const QString &text);
