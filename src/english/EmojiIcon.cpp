/*
 * Renders an emoji as text centred on a transparent square pixmap and wraps it as an icon.
 */
#include "english/EmojiIcon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

QIcon EmojiIcon(const QString &emoji, int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Noto Color Emoji"));
    // The glyph is four fifths of the side, 51 pixels for the default 64, which leaves a margin.
    font.setPixelSize(size * 4 / 5);
    painter.setFont(font);
    painter.setPen(Qt::black);  // colour glyphs are drawn with the pen
    painter.drawText(picture.rect(), Qt::AlignCenter, emoji);
    return QIcon(picture);
}
