#include "platform/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

DataFolder::DataFolder(const QString &programDir) : programDir_(QDir::cleanPath(programDir)) {}

bool DataFolder::isPlainName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/')
        && !name.contains(u'\\') && !name.contains(QChar(0)) && !name.contains(u':');
}

QString DataFolder::resolve(const QString &relativePath) const
{
    const QStringList parts = relativePath.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    if (relativePath.startsWith(u'/') || relativePath.startsWith(u'\\') || relativePath.contains(u':'))
        return {};
    QString path = programDir_;
    for (const QString &part : parts) {
        if (part == u".")
            continue;
        if (part == u"..")
            return {};
        path += u'/' + findEntry(path, part);
    }
    return path;
}

QString DataFolder::resolveName(const QString &folder, const QString &name, const QString &extension) const
{
    if (!isPlainName(name) || !isPlainName(name + extension))
        return {};
    return resolve(folder + u'\\' + name + extension);
}

bool DataFolder::exists(const QString &relativePath) const
{
    const QString path = resolve(relativePath);
    return !path.isEmpty() && QFileInfo::exists(path);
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
        listing.byFoldedName.insert(entry.toCaseFolded(), entry);  // sorted: the last spelling wins, stably
    }
    return &*listings_.insert(dir, listing);
}

QString DataFolder::findEntry(const QString &dir, const QString &name) const
{
    const Listing *listing = listingOf(dir);
    if (!listing || listing->names.contains(name))
        return name;
    return listing->byFoldedName.value(name.toCaseFolded(), name);
}
