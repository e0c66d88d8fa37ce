#pragma once

#include <QString>

// The file key of a word of the English word books, which names the word's
// movie (Data\sound\EngLish\<key>.mp3): the trimmed word with every space
// written "__" and then every hyphen "_" (ice cream -> ice__cream, T-shirt
// -> T_shirt). Voices and pictures keep the word as it is.
QString WordFileKey(const QString &word);
