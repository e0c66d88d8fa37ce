#include "platform/MoviePath.h"

#include <QDir>

QString toMovieForm(const QString &path)
{
    QString result = path;
    result.replace(QStringLiteral(":\\"), QStringLiteral("|/"));
    result.replace(u'\\', u'/');
    return result;
}

QString movieAppPath(const QString &programDir)
{
    QString path = toMovieForm(QDir::toNativeSeparators(programDir));
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

QString fromMovieForm(const QString &moviePath)
{
    QString path = moviePath;
    if (path.startsWith(QStringLiteral("file:///"), Qt::CaseInsensitive))
        path = path.mid(8);
    // A drive letter ("C|/") or, on this system, an absolute path that lost
    // its leading slash to the "file:///" prefix.
    if (path.size() >= 3 && path[0].isLetter() && path[1] == u'|' && path[2] == u'/')
        return QString(path[0]) + u':' + path.mid(2);
    if (moviePath.startsWith(QStringLiteral("file:///"), Qt::CaseInsensitive) && !path.startsWith(u'/'))
        path.prepend(u'/');
    return path;
}
