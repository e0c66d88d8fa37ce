#pragma once

#include <QString>

struct Services;

// A picture of Data\picture\<folder> for a movie, in movie form:
// MovieAppPath + "DATA/picture/<folder>/<name>.png" when that file is there,
// otherwise the ".jpg" of the same name, whether or not it exists. Names
// come from catalogues: one that is not a plain file name gives no picture
// (empty text), so that it never points outside the folder.
QString LessonPicture(const Services &services, const QString &folder, const QString &name);
