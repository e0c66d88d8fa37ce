#pragma once

#include "Pinyin.h"
#include "Speakers.h"

#include <QString>
#include <utility>
#include <vector>

// Voices spoken by the speaker of their language (Speakers.h: Festival for
// English, espeak-ng for Mandarin, read from pinyin with tone numbers),
// levelled and trimmed by sox and encoded as MP3 by lame.

// Throws ContentError unless name can name a voice file: no separators,
// not hidden, not too long, tone marks composed (NFC) so that the file
// matches the name a movie asks for.
void CheckVoiceName(const QString &name);

// The files voices are written to: MP3 for the pack, or WAV (16-bit, at
// the voice's own rate) for sounds that are built from voices.
enum class VoiceFormat { Mp3, Wav };

// Speaks each (name, text) into folder/<name>.mp3 (or .wav), the whole list
// with one speaker. Throws ContentError when a tool is missing or fails,
// naming the entry.
void SpeakAll(const Speakers &speakers, const QString &language, const std::vector<std::pair<QString, QString>> &texts, const QString &folder,
              VoiceFormat format = VoiceFormat::Mp3);

// As SpeakAll, but speaks only the voices whose text changed since the last
// run (or whose speaker changed) or whose file is gone: a record of who says
// what in each file is kept in folder/.spoken.txt. For folders of hundreds of lesson voices where an edit
// touches a few.
void SpeakChanged(const Speakers &speakers, const QString &language, const std::vector<std::pair<QString, QString>> &texts, const QString &folder,
                  VoiceFormat format = VoiceFormat::Mp3);
