#include "platform/SettingsLocation.h"

#include "platform/DataFolder.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

bool canWriteIn(const QString &dir)
{
    if (!QFileInfo(dir).isDir())
        return false;
    // Permission bits do not tell about read-only mounts: try it.
    QTemporaryFile probe(dir + QStringLiteral("/.lumikid-write-XXXXXX"));
    return probe.open();
}

} // namespace

QString settingsFilePath(const DataFolder &data, const QString &configDir)
{
    const QString bundled = data.resolve(QStringLiteral("Data\\self\\Set.ini"));
    // The installed pack belongs to every user of the machine: even where
    // it could be written (run as root), the child's settings stay hers.
    const bool ownFolder = !data.isInstalled() && canWriteIn(QFileInfo(bundled).path());
    return chooseSettingsFile(bundled, ownFolder, configDir);
}

QString chooseSettingsFile(const QString &bundled, bool bundledFolderWritable, const QString &configDir)
{
    if (bundledFolderWritable)
        return bundled;

    const QString own = configDir + QStringLiteral("/Set.ini");
    if (!QFileInfo::exists(own)) {
        QDir().mkpath(configDir);
        if (QFileInfo::exists(bundled) && !QFile::copy(bundled, own))
            qCDebug(lcLumikid) << "could not seed" << own << "from" << bundled;
        QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner);
    }
    return own;
}

QString settingsFilePath(const DataFolder &data)
{
    return settingsFilePath(data, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}
