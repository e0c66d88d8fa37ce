/*
 * Gathers the test services over one temporary program folder, and offers helpers for writing
 * files and listing the sounds that were opened.
 */
#include "TestServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestServices::TestServices()
    : data(dir.path()), settings(dir.path() + QStringLiteral("/Data/self/Set.ini")),
      services{screen, clock, dialogs, random, movies, sound, data, shell, state, settings, windows}
{
    windows.attach(services);
}

QString TestServices::writeFile(const QString &relativePath, const QByteArray &contents)
{
    const QString path = dir.path() + u'/' + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(contents);
    // The data folder is refreshed after each write, so later lookups see the new file.
    data.refresh();
    return path;
}

QStringList TestServices::takeHeard()
{
    QStringList names;
    for (const SoundEngine::Opened &opened : sound.takeOpened()) {
        const QFileInfo file(opened.path);
        // Only the parent folder and the name without its last extension are kept:
        // …/Data/Sound/bguse/right_2.mp3 gives bguse/right_2.
        names << file.dir().dirName() + u'/' + file.completeBaseName();
    }
    return names;
}
