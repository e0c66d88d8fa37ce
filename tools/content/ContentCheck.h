#pragma once

#include <QString>
#include <QList>
#include <QStringList>
#include <vector>

class DataFolder;

// A file that the catalogues or the windows will ask for, as the program
// names it (backslashes, any letter case), with what asks for it. Any one
// of the alternatives will do (a picture may be ".png" or ".jpg").
struct RequiredFile {
    QStringList alternatives;
    QString askedBy;
};

// The picture-recognition categories, each a catalogue Data\XML\<name>.xml.
QStringList PictureCategories();

// The sounds of English on the phonetic-symbol chart, each said by the
// voice Data\Sound\yinbiao\<symbol>.mp3.
QStringList PhoneticSymbols();

// The numbers of the character books, each a catalogue
// Data\XML\学汉字<n>.xml with its movies in Data\RES\xhz\<n>.
QList<int> CharacterBooks();

// The captions of the menus' buttons, each said by the voice
// Data\Sound\tiles\<caption>.mp3 when pressed.
QStringList TileLabels();

// The folders of generated lesson documents, Data\RES\<folder>\<n>.dat,
// and the catalogue that lists them, one item a document in order.
struct LessonFolder {
    QString folder;  // "samples\quiz"
    QString askedBy;
    // The catalogue whose items these lessons are, one each in its order
    // (Data\XML\<catalogue>.xml, the lesson titles its names); empty: none.
    QString catalogue;
};
std::vector<LessonFolder> LessonFolders();

// Movies written from lesson sources ("@movie PATH"): a window's own movie.
struct LessonMovie {
    QString path;  // "Data\systxt\SZJ.dat"
    QString askedBy;
};
std::vector<LessonMovie> LessonMovies();

// Catalogues whose texts a movie reads aloud, each from the voice
// <folder>\<text>.mp3.
struct SpokenCatalogue {
    QString catalogue;       // "学古诗练习"
    QStringList attributes;  // the texts read
    QString voices;          // "Data\Sound\gushi"
    QString askedBy;
};
std::vector<SpokenCatalogue> SpokenCatalogues();

// The files that windows ask for by fixed names: the shared sounds, the
// tile voices, the picture catalogues, the first document of each lesson
// folder and the movies of the windows that exist.
std::vector<RequiredFile> FixedFiles();

// The movies that a manifest ("source target" a line, target relative to
// Data) puts into the pack. Throws ContentError for an unreadable manifest.
std::vector<RequiredFile> ManifestFiles(const QString &manifest);

struct CheckReport {
    std::vector<RequiredFile> required;  // all, each path once, in order
    std::vector<RequiredFile> missing;
    QStringList problems;  // unreadable catalogues, items that lack a value, lists that miss lessons
    bool passed() const { return missing.empty() && problems.empty(); }
};

// Everything the pack must hold: the fixed files, the manifest's movies
// (when a manifest is given), what each picture catalogue names (its
// pictures and its Chinese and English voices), what each lesson document
// and lesson movie names (its voices, pictures and tunes), the voices of the
// spoken catalogues, and what each character book names (a movie, a reading
// voice and a word picture a character). A character movie without strokes
// to write, an item without a value, two characters of one group with the
// same reading and a lesson folder whose titles are not its catalogue's
// names, in order, are problems. Reads the catalogues and the lessons from
// data.
CheckReport CheckContent(const DataFolder &data, const QString &manifest = QString());
