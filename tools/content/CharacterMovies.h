#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The character movies of a book: one document per character of the book's
// catalogue (Data/XML/学汉字<n>.xml), in order, as <folder>/<i+1>.dat, made
// from the template src/chinese/CharacterWriting.qml with the character's
// stroke outlines and middle lines (hanzi-writer-data, one
// <character>.json a character) in place of its token CHARACTER_DATA.

// The data the template takes for a character: {"character", "strokes",
// "medians"}. A character the stroke data lacks (or whose file cannot be
// read) gets empty lists: the movie then shows it whole.
QJsonObject CharacterData(const QString &character, const QString &strokeDir);

// Whether a written character movie has strokes to animate.
bool CharacterMovieHasStrokes(const QByteArray &document);

struct CharacterMoviesResult {
    int written = 0;
    QStringList withoutStrokes;  // the characters shown whole
};

// Writes the movies of every character of the catalogue into folder.
// Throws ContentError for an unreadable catalogue or template, a template
// without the token, or a file that cannot be written.
CharacterMoviesResult WriteCharacterMovies(const QString &catalogue, const QString &strokeDir,
                                           const QString &templateFile, const QString &folder);
