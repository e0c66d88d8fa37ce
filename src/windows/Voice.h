#pragma once

#include <QString>

struct Services;

// The shared voice channel: words, numbers and praise played by name.

// Plays DATA\Sound\<folder>\<name>.mp3 (DATA\Sound\<name>.mp3 when folder is
// empty) on the voice channel, cutting off the voice before. Names come from
// movies and catalogues: a name or folder that is not a plain file name
// plays nothing, and a missing file is silence.
void PlayVoice(const Services &services, const QString &name, const QString &folder = QString());
void StopVoice(const Services &services);
