#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

// A child's drawing kept as a PNG file of her own, outside the program.

// The folder drawings go to: "Lumikid" in the user's pictures folder (the
// home folder's when the desktop names none).
QString DefaultDrawingsFolder();

struct SavedDrawing {
    bool saved = false;
    QString path;  // the file written, when saved
};

// The PNG picture of a "data:image/png;base64,..." address; a null image
// for anything but a PNG picture of a sensible size.
QImage PictureFromDataAddress(const QString &dataAddress);

// Writes the picture as a new PNG file "涂鸦 <date> <time>.png" in folder,
// never over an existing one, and reads it back: saved only when the file
// on disk holds the picture. A null picture writes nothing.
SavedDrawing SaveDrawing(const QImage &picture, const QString &folder, const QDateTime &when);
