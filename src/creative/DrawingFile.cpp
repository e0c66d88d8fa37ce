/*
 * Turns drawings into PNG files. A PNG data address is decoded into a picture within size limits.
 * A picture is written under a fresh dated name, then read back and compared before it counts as
 * saved. Any failure removes the file and returns an empty SavedDrawing.
 */
#include "creative/DrawingFile.h"

#include "platform/Log.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString PngPrefix = QStringLiteral("data:image/png;base64,");
// A board is at most a screen or two; anything far larger is not a drawing.
constexpr int LargestSide = 8000;
constexpr qsizetype LargestFile = 64 * 1024 * 1024;

QByteArray pngBytes(const QString &dataAddress)
{
    // Base64 turns every 3 bytes into 4 characters, so 64 MiB of PNG needs about 89478485
    // characters after the 22-character prefix; the extra 4 covers rounding up to whole groups.
    if (!dataAddress.startsWith(PngPrefix) || dataAddress.size() > LargestFile * 4 / 3 + PngPrefix.size() + 4)
        return {};
    // With the abort flag, a single bad character yields no result and so an empty array.
    const auto decoded = QByteArray::fromBase64Encoding(dataAddress.mid(PngPrefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

QImage pictureOf(const QByteArray &png)
{
    QImage picture;
    if (png.isEmpty() || !picture.loadFromData(png, "PNG"))
        return {};
    if (picture.width() > LargestSide || picture.height() > LargestSide)
        return {};
    return picture;
}

// "涂鸦 2026-12-14 19-45-03.png", then " (2)", " (3)"... so that no earlier
// drawing is ever replaced.
QString freeName(const QDir &folder, const QDateTime &when)
{
    const QString stem = QStringLiteral("涂鸦 ") + when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString name = stem + QStringLiteral(".png");
    // When both the plain name and " (2)" exist, the loop stops at " (3)".
    for (int n = 2; folder.exists(name); ++n)
        name = QStringLiteral("%1 (%2).png").arg(stem).arg(n);
    return folder.filePath(name);
}

QByteArray pngOf(const QImage &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, "PNG") ? png : QByteArray();
}

bool writeNewFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file, and only commit puts the file under its name, so a
    // short write leaves no partial drawing there.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

bool holdsPicture(const QString &path, const QImage &picture)
{
    const QImage reread(path, "PNG");
    // Both sides are compared as ARGB32, so a difference in pixel format alone is not a mismatch.
    return !reread.isNull()
           && reread.convertToFormat(QImage::Format_ARGB32) == picture.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QString DefaultDrawingsFolder()
{
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty())
        pictures = QDir::homePath();
    return QDir(pictures).filePath(QStringLiteral("Lumikid"));
}

QImage PictureFromDataAddress(const QString &dataAddress)
{
    return pictureOf(pngBytes(dataAddress));
}

SavedDrawing SaveDrawing(const QImage &picture, const QString &folder, const QDateTime &when)
{
    const QByteArray png = picture.isNull() ? QByteArray() : pngOf(picture);
    if (png.isEmpty()) {
        qCDebug(lcLumikid) << "no drawing to keep";
        return {};
    }
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return {};
    const QString path = freeName(dir, when);
    if (!writeNewFile(path, png) || !holdsPicture(path, picture)) {
        qCDebug(lcLumikid) << "drawing not saved:" << path;
        QFile::remove(path);
        return {};
    }
    return {.saved = true, .path = path};
}
