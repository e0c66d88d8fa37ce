/*
 * Turns a picture folder and name into the movie-form path, preferring .png when that Data file
 * exists and otherwise .jpg; names that are not plain file names give empty text.
 */
#include "windows/LessonPicture.h"

#include "windows/AppState.h"
#include "windows/Services.h"
#include "platform/DataFolder.h"

QString LessonPicture(const Services &services, const QString &folder, const QString &name)
{
    if (!DataFolder::isPlainName(name) || !DataFolder::isPlainName(folder))
        return QString();
    const bool png = services.data.exists(QStringLiteral("Data\\picture\\%1\\%2.png").arg(folder, name));
    return services.state.MovieAppPath + QStringLiteral("DATA/picture/%1/%2%3")
                                             .arg(folder, name, png ? QStringLiteral(".png") : QStringLiteral(".jpg"));
}
