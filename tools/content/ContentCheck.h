#pragma once

#include <QString>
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

// The files that windows ask for by fixed names: the shared sounds, the
// picture catalogues and the movies of the windows that exist.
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
// (when a manifest is given), and what each picture catalogue names: its
// pictures and its Chinese and English voices. Reads the catalogues from
// data.
CheckReport CheckContent(const DataFolder &data, const QString &manifest = QString());
