#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// The program folder and the Data tree beside it. Paths are written with
// backslashes and in any letter case ("DATA\Sound\bguse\bg.mp3"); each
// component is matched without regard to case.
class DataFolder {
public:
    explicit DataFolder(const QString &programDir);
    // The Data tree taken from dataDir instead of the program folder's own
    // (tests and the automation mode, so that they never write into it).
    DataFolder(const QString &programDir, const QString &dataDir);

    // The Data tree of the program in programDir: the Data folder beside it
    // when there is one (the build folder, a copy carried on a stick),
    // otherwise the installed pack at installedData, a path relative to
    // programDir (share/lumikid/Data next to bin/..). The installed pack is
    // shared by every user of the machine and is never written into.
    static DataFolder ofProgram(const QString &programDir, const QString &installedData = installedDataPath());

    // Where `cmake --install` puts the pack, relative to the program.
    static QString installedDataPath();

    bool isInstalled() const { return installed_; }

    QString programDir() const { return programDir_; }

    // The real path of a path relative to the program folder. Components
    // that do not exist keep their spelling, so the result can name a file
    // to be made. Empty for a path that is absolute or climbs with "..".
    QString resolve(const QString &relativePath) const;

    // folder + "\" + name + extension, where name comes from outside (a
    // movie, a catalogue): empty when name is not a plain file name.
    QString resolveName(const QString &folder, const QString &name, const QString &extension) const;

    bool exists(const QString &relativePath) const;

    // A real path shown the way it was asked for: "Data/..." for files of
    // the Data tree, relative to the program folder otherwise, as it is
    // outside both.
    QString shortName(const QString &path) const;

    // Forget cached listings, after files were added or removed.
    void refresh();

    static bool isPlainName(const QString &name);

private:
    QString findEntry(const QString &dir, const QString &name) const;

    struct Listing {
        QSet<QString> names;
        QHash<QString, QString> byFoldedName;
    };
    const Listing *listingOf(const QString &dir) const;

    QString programDir_;
    QString dataDir_;  // empty: programDir_/Data
    bool installed_ = false;
    mutable QHash<QString, Listing> listings_;
};
