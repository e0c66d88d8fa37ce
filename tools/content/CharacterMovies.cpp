/*
 * Writes one movie document per character of a book's catalogue, and checks written movies for
 * stroke data. WriteCharacterMovies reads the template, lists the catalogue's HanZi values with
 * ReadCatalogueNames, and for each character builds its data with CharacterData. It then replaces
 * every occurrence of the token with that data as compact JSON and saves the result as
 * <folder>/<i+1>.dat. A character without usable stroke data still gets a movie, with empty lists,
 * and is also collected in withoutStrokes. CharacterMovieHasStrokes is the check the content tools
 * apply to such a written movie.
 */
#include "CharacterMovies.h"

#include "ContentError.h"

#include "catalogue/Catalogue.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace {

// The placeholder in the template that each character's JSON data replaces; the template is
// rejected before any movie is written if it lacks it.
const QByteArray Token = QByteArrayLiteral("CHARACTER_DATA");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("%1: cannot read: %2").arg(path, file.errorString()));
    return file.readAll();
}

// One character, and nothing that could lead out of the stroke folder.
bool isSingleCharacter(const QString &character)
{
    // Counting UCS-4 code points, not UTF-16 units, lets a character outside the BMP (a surrogate
    // pair) count as one. Requiring it above 0x7F keeps ASCII such as "." or "/" out of the stroke
    // file name.
    const QList<uint> points = character.toUcs4();
    return points.size() == 1 && points[0] > 0x7F;
}

} // namespace

QJsonObject CharacterData(const QString &character, const QString &strokeDir)
{
    QJsonObject data{{"character", character}, {"strokes", QJsonArray()}, {"medians", QJsonArray()}};
    if (!isSingleCharacter(character))
        return data;
    QFile file(QDir(strokeDir).filePath(character + QStringLiteral(".json")));
    if (!file.open(QIODevice::ReadOnly))
        return data;
    // A file that is not a JSON object gives an empty object here, so both lists come out empty
    // and the character keeps empty data.
    const QJsonObject strokes = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray outlines = strokes.value(QStringLiteral("strokes")).toArray();
    const QJsonArray medians = strokes.value(QStringLiteral("medians")).toArray();
    // Outlines and medians pair stroke by stroke, so unequal lengths are treated like a missing
    // file: both lists stay empty and the movie shows the character whole.
    if (outlines.isEmpty() || outlines.size() != medians.size())
        return data;
    data.insert(QStringLiteral("strokes"), outlines);
    data.insert(QStringLiteral("medians"), medians);
    return data;
}

bool CharacterMovieHasStrokes(const QByteArray &document)
{
    // Compact JSON has no spaces, so empty strokes appear exactly as "strokes":[]. A document with
    // that text, or with no "strokes":[ at all, counts as having nothing to animate.
    return !document.contains(QByteArrayLiteral("\"strokes\":[]")) && document.contains(QByteArrayLiteral("\"strokes\":["));
}

CharacterMoviesResult WriteCharacterMovies(const QString &catalogue, const QString &strokeDir,
                                           const QString &templateFile, const QString &folder)
{
    const QByteArray movieTemplate = readFile(templateFile);
    if (!movieTemplate.contains(Token))
        throw ContentError(QStringLiteral("%1: no %2 in the template").arg(templateFile, QString::fromLatin1(Token)));
    // CatalogueError from the catalogue reader is rethrown as ContentError, so callers of this
    // tool only catch the one type.
    QStringList characters;
    try {
        characters = ReadCatalogueNames(catalogue, QStringLiteral("list"), QStringLiteral("HanZi"));
    } catch (const CatalogueError &error) {
        throw ContentError(error.message());
    }
    QDir().mkpath(folder);
    CharacterMoviesResult result;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const QJsonObject data = CharacterData(characters[i], strokeDir);
        if (data.value(QStringLiteral("strokes")).toArray().isEmpty())
            result.withoutStrokes << characters[i];
        QByteArray document = movieTemplate;
        document.replace(Token, QJsonDocument(data).toJson(QJsonDocument::Compact));
        // Movies are numbered from 1 in catalogue order; the third character becomes 3.dat.
        // addCharacterBook finds them by the same rule.
        const QString path = QDir(folder).filePath(QStringLiteral("%1.dat").arg(i + 1));
        QSaveFile out(path);
        // QSaveFile replaces the file only on commit, and a short write counts as a failure, so a
        // partly written movie never replaces an existing one.
        if (!out.open(QIODevice::WriteOnly) || out.write(document) != document.size() || !out.commit())
            throw ContentError(QStringLiteral("%1: cannot write: %2").arg(path, out.errorString()));
        ++result.written;
    }
    return result;
}
