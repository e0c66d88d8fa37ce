#pragma once

#include <QDateTime>
#include <QString>

// A child's drawing kept as a PNG file of her own, outside the program.

// The folder drawings go to: "Lumikid" in the user's pictures folder (the
// home folder's when the desktop names none).
QString DefaultDrawingsFolder();

struct SavedDrawing {
    bool saved = false;
    QString path;  // the file written, when saved
};

// Writes the PNG picture of a "data:image/png;base64,..." address (what the
// doodle movie hands over) as a new file "涂鸦 <date> <time>.png" in folder,
// never over an existing one, and reads it back: saved only when the file
// on disk holds the picture that was sent. Anything but a PNG picture of a
// sensible size is refused and writes nothing.
SavedDrawing SaveDrawing(const QString &dataAddress, const QString &folder, const QDateTime &when);
