#pragma once

#include <QString>

// A path in the form movies take: every ":\" becomes "|/", then every
// remaining "\" becomes "/" (C:\kids\a.jpg -> C|/kids/a.jpg).
QString toMovieForm(const QString &path);

// The program folder in movie form, ending in "/".
QString movieAppPath(const QString &programDir);

// The local file a movie-form path names: "file:///" may lead, "C|/" stands
// for "C:/". Relative paths are returned as they are.
QString fromMovieForm(const QString &moviePath);
