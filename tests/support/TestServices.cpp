#include "TestServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestServices::TestServices()
    : data(dir.path()), services{screen, clock, dialogs, random, movies, data, shell, state}
{
}

QString TestServices::writeFile(const QString &relativePath, const QByteArray &contents)
{
    const QString path = dir.path() + u'/' + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(contents);
    data.refresh();
    return path;
}
