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

// The numbers of the character books, each a catalogue
// Data\XML\学汉字<n>.xml with its movies in Data\RES\xhz\<n>.
QList<int> CharacterBooks();

// The captions of the menus' buttons, each said by the voice
// Data\Sound\tiles\<caption>.mp3 when pressed.
QStringList TileLabels();

// The folders of generated lesson documents, Data\RES\<folder>\<n>.dat.
struct LessonFolder {
    QString folder;  // "samples\quiz"
    QString askedBy;
};
std::vector<LessonFolder> LessonFolders();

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
    QStringList problems;  // unreadable catalogues and items that lack a value
    bool passed() const { return missing.empty() && problems.empty(); }
};

// Everything the pack must hold: the fixed files, the manifest's movies
// (when a manifest is given), what each picture catalogue names (its
// pictures and its Chinese and English voices) and what each lesson
// document names (its voices, pictures and tunes), and what each character
// book names (a movie, a reading voice and a word picture a character).
// A character movie without strokes to write, an item without a value and
// two characters of one group with the same reading are problems. Reads the
// catalogues and the lessons from data.
CheckReport CheckContent(const DataFolder &data, const QString &manifest = QString());
