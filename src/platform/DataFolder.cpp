/*
 * Turns program-relative paths, written with either slash and in any case, into real paths one
 * component at a time, taking each entry's real spelling from a cached listing of its directory. A
 * leading Data component can point to a separate folder, which ofProgram picks between a Data
 * folder beside the program and the installed pack. Listings stay cached until refresh.
 */
#include "platform/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

DataFolder::DataFolder(const QString &programDir) : programDir_(QDir::cleanPath(programDir)) {}

DataFolder::DataFolder(const QString &programDir, const QString &dataDir)
    : programDir_(QDir::cleanPath(programDir)), dataDir_(QDir::cleanPath(QDir(dataDir).absolutePath()))
{
}

DataFolder DataFolder::ofProgram(const QString &programDir, const QString &installedData)
{
    const QDir program(programDir);
    // A Data folder beside the program wins. When neither folder exists, paths still resolve under
    // programDir/Data.
    if (QFileInfo(program.filePath(QStringLiteral("Data"))).isDir())
        return DataFolder(programDir);
    const QString installed = program.filePath(installedData);
    if (!QFileInfo(installed).isDir())
        return DataFolder(programDir);
    DataFolder data(programDir, installed);
    data.installed_ = true;
    return data;
}

QString DataFolder::installedDataPath()
{
#ifdef LUMIKID_INSTALLED_DATA
    return QStringLiteral(LUMIKID_INSTALLED_DATA);
#else
    return QStringLiteral("../share/lumikid/Data");
#endif
}

bool DataFolder::isPlainName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/')
        && !name.contains(u'\\') && !name.contains(QChar(0)) && !name.contains(u':');
}

QString DataFolder::resolve(const QString &relativePath) const
{
    // Empty parts are dropped, so "Data\\Sound" and "Data/Sound/" give the same components;
    // leading slashes and colons are checked on the raw string.
    const QStringList parts = relativePath.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    if (relativePath.startsWith(u'/') || relativePath.startsWith(u'\\') || relativePath.contains(u':'))
        return {};
    QString path = programDir_;
    qsizetype first = 0;
    // Only a first component named Data, in any case, is moved: with dataDir_ "/x",
    // "DATA\Sound\a.mp3" becomes "/x/Sound/a.mp3" in its real spelling.
    if (!dataDir_.isEmpty() && !parts.isEmpty() && parts.first().compare(u"Data", Qt::CaseInsensitive) == 0) {
        path = dataDir_;
        first = 1;
    }
    for (const QString &part : parts.mid(first)) {
        if (part == u".")
            continue;
        // A ".." anywhere rejects the whole path, even one that would stay inside.
        if (part == u"..")
            return {};
        // Once a directory is missing, the remaining components keep their spelling as written.
        path += u'/' + findEntry(path, part);
    }
    return path;
}

QString DataFolder::resolveName(const QString &folder, const QString &name, const QString &extension) const
{
    // Both are checked, since the extension could add a separator or a colon of its own.
    if (!isPlainName(name) || !isPlainName(name + extension))
        return {};
    return resolve(folder + u'\\' + name + extension);
}

bool DataFolder::exists(const QString &relativePath) const
{
    const QString path = resolve(relativePath);
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString DataFolder::shortName(const QString &path) const
{
    // With programDir "/p" and no dataDir_, "/p/Data/Sound/a.mp3" gives "Data/Sound/a.mp3", and
    // "/p/x.ini" gives "x.ini".
    const QString data = dataDir_.isEmpty() ? programDir_ + QStringLiteral("/Data") : dataDir_;
    if (path.startsWith(data + u'/'))
        return QStringLiteral("Data") + path.mid(data.size());
    if (path.startsWith(programDir_ + u'/'))
        return path.mid(programDir_.size() + 1);
    return path;
}

void DataFolder::refresh()
{
    listings_.clear();
}

const DataFolder::Listing *DataFolder::listingOf(const QString &dir) const
{
    auto found = listings_.constFind(dir);
    if (found != listings_.constEnd())
        return &*found;
    const QDir qdir(dir);
    if (!qdir.exists())
        return nullptr;  // not cached: it may be made later
    Listing listing;
    const QStringList names = qdir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                             QDir::Name);
    for (const QString &entry : names) {
        listing.names.insert(entry);
        // Names come sorted, and insert replaces, so among names that fold alike the last in
        // sorted order is kept.
        listing.byFoldedName.insert(entry.toCaseFolded(), entry);  // sorted: the last spelling wins, stably
    }
    return &*listings_.insert(dir, listing);
}

QString DataFolder::findEntry(const QString &dir, const QString &name) const
{
    const Listing *listing = listingOf(dir);
    // An exact spelling beats a case-folded match; a name found neither way comes back unchanged.
    if (!listing || listing->names.contains(name))
        return name;
    return listing->byFoldedName.value(name.toCaseFolded(), name);
}
