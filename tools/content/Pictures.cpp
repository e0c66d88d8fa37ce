#include "Pictures.h"

#include "ContentError.h"
#include "SourceLines.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <numbers>

namespace {

const QColor DefaultCard(0xFF, 0xF6, 0xE3);

QColor parseColour(const QString &text)
{
    const QColor colour(text);
    if (!text.startsWith(u'#') || !colour.isValid())
        throw ContentError(QStringLiteral("\"%1\" is not a colour #RRGGBB").arg(text));
    return colour;
}

QString emojiText(const QString &codes)
{
    QString text;
    for (const QString &code : codes.split(u'-')) {
        bool ok = false;
        const uint value = code.toUInt(&ok, 16);
        if (!ok || value == 0 || value > 0x10FFFF)
            throw ContentError(QStringLiteral("\"%1\" is not a code point").arg(code));
        const char32_t c = value;
        text += QString::fromUcs4(&c, 1);
    }
    return text;
}

QPainterPath polygonPath(int corners, QPointF centre, double radius, double rotation, double inner = 0)
{
    QPolygonF polygon;
    const int points = inner > 0 ? corners * 2 : corners;
    for (int i = 0; i < points; ++i) {
        const double r = inner > 0 && i % 2 ? inner : radius;
        const double a = rotation + 2 * std::numbers::pi * i / points;
        polygon << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath shapePath(const QString &kind, double s)
{
    const QPointF c(s / 2, s / 2);
    const double up = -std::numbers::pi / 2;
    QPainterPath path;
    if (kind == u"circle")
        path.addEllipse(c, s * 0.34, s * 0.34);
    else if (kind == u"oval")
        path.addEllipse(c, s * 0.40, s * 0.26);
    else if (kind == u"square")
        path.addRect(QRectF(s * 0.19, s * 0.19, s * 0.62, s * 0.62));
    else if (kind == u"rectangle")
        path.addRect(QRectF(s * 0.12, s * 0.28, s * 0.76, s * 0.44));
    else if (kind == u"triangle")
        path = polygonPath(3, c + QPointF(0, s * 0.07), s * 0.40, up);
    else if (kind == u"star")
        path = polygonPath(5, c + QPointF(0, s * 0.03), s * 0.40, up, s * 0.17);
    else if (kind == u"pentagon")
        path = polygonPath(5, c + QPointF(0, s * 0.02), s * 0.36, up);
    else if (kind == u"hexagon")
        path = polygonPath(6, c, s * 0.36, 0);
    else if (kind == u"diamond")
        path = polygonPath(4, c, s * 0.38, up);
    else if (kind == u"trapezoid") {
        path.addPolygon(QPolygonF({QPointF(s * 0.32, s * 0.28), QPointF(s * 0.68, s * 0.28),
                                   QPointF(s * 0.86, s * 0.72), QPointF(s * 0.14, s * 0.72)}));
        path.closeSubpath();
    } else if (kind == u"semicircle") {
        path.moveTo(s * 0.14, s * 0.64);
        path.arcTo(QRectF(s * 0.14, s * 0.28, s * 0.72, s * 0.72), 180, -180);
        path.closeSubpath();
    } else if (kind == u"heart") {
        path.moveTo(s * 0.5, s * 0.82);
        path.cubicTo(s * 0.12, s * 0.58, s * 0.08, s * 0.30, s * 0.30, s * 0.22);
        path.cubicTo(s * 0.42, s * 0.18, s * 0.48, s * 0.26, s * 0.5, s * 0.32);
        path.cubicTo(s * 0.52, s * 0.26, s * 0.58, s * 0.18, s * 0.70, s * 0.22);
        path.cubicTo(s * 0.92, s * 0.30, s * 0.88, s * 0.58, s * 0.5, s * 0.82);
    } else {
        throw ContentError(QStringLiteral("no shape \"%1\"").arg(kind));
    }
    return path;
}

// A round splash with soft bumps, like a dab of paint.
QPainterPath splashPath(double s)
{
    QPainterPath path;
    const QPointF c(s / 2, s / 2);
    const int steps = 96;
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * std::numbers::pi * i / steps;
        const double r = s * (0.33 + 0.035 * std::sin(7 * a) + 0.02 * std::sin(3 * a + 1));
        const QPointF p = c + QPointF(r * std::cos(a), r * std::sin(a));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

void drawCard(QPainter &painter, double s, const QColor &colour)
{
    const QRectF card(s * 0.02, s * 0.02, s * 0.96, s * 0.96);
    QLinearGradient gradient(card.topLeft(), card.bottomLeft());
    gradient.setColorAt(0, colour.lighter(104));
    gradient.setColorAt(1, colour.darker(106));
    painter.setPen(QPen(colour.darker(118), s * 0.012));
    painter.setBrush(gradient);
    painter.drawRoundedRect(card, s * 0.14, s * 0.14);
}

void fillShape(QPainter &painter, const QPainterPath &path, const QColor &colour, double s)
{
    // A soft shadow below, then the shape with a darker rim and a gloss.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 28));
    painter.drawPath(path.translated(s * 0.015, s * 0.025));
    painter.setPen(QPen(colour.lightness() > 200 ? QColor(0x9E, 0x9E, 0x9E) : colour.darker(135), s * 0.022,
                        Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QRadialGradient gloss(path.boundingRect().center() - QPointF(s * 0.08, s * 0.1), s * 0.45);
    gloss.setColorAt(0, colour.lighter(125));
    gloss.setColorAt(1, colour);
    painter.setBrush(gloss);
    painter.drawPath(path);
}

void drawEmoji(QPainter &painter, const QString &text, double s)
{
    QFont font(QStringLiteral("Noto Color Emoji"));
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.familyName() != u"Noto Color Emoji")
        throw ContentError(QStringLiteral("the font \"Noto Color Emoji\" is not installed"));
    for (char32_t c : text.toUcs4())
        if (c != 0x200D && c != 0xFE0F && (c < 0x1F3FB || c > 0x1F3FF) && !raw.supportsCharacter(c))
            throw ContentError(QStringLiteral("\"Noto Color Emoji\" has no U+%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper());
    // The font's colour bitmaps are 136 px; draw at that size and scale smoothly.
    const int native = 136;
    font.setPixelSize(native - 27);
    QImage glyph(native * 3 / 2, native * 3 / 2, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    {
        QPainter p(&glyph);
        p.setFont(font);
        p.drawText(glyph.rect(), Qt::AlignCenter, text);
    }
    // Crop to what was drawn so that every emoji fills the card alike.
    QRect used;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (qAlpha(glyph.pixel(x, y)) > 8)
                used |= QRect(x, y, 1, 1);
    if (used.isEmpty())
        throw ContentError(QStringLiteral("the emoji drew nothing"));
    const QImage cropped = glyph.copy(used);
    const QSizeF target = QSizeF(cropped.size()).scaled(QSizeF(s * 0.72, s * 0.72), Qt::KeepAspectRatio);
    const QRectF place(QPointF((s - target.width()) / 2, (s - target.height()) / 2), target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(0.18);
    painter.drawImage(place.translated(s * 0.012, s * 0.02), cropped.scaled(target.toSize(), Qt::IgnoreAspectRatio,
                                                                             Qt::SmoothTransformation)
                                                                  .convertToFormat(QImage::Format_Alpha8));
    painter.setOpacity(1);
    painter.drawImage(place, cropped.scaled(target.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

QImage DrawPicture(const QString &recipe, int size, const QString &defaultCard)
{
    QStringList words = recipe.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty())
        throw ContentError(QStringLiteral("empty recipe"));
    QColor card = defaultCard.isEmpty() ? DefaultCard : parseColour(defaultCard);
    const qsizetype colourWords = words[0] == u"colour" ? 1 : words[0] == u"shape" ? 2 : 1;
    if (words.size() == colourWords + 2) {
        card = parseColour(words.takeLast());
    }
    if (words.size() != colourWords + 1)
        throw ContentError(QStringLiteral("cannot read the recipe \"%1\"").arg(recipe));

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    if (words[0] == u"emoji") {
        const QString text = emojiText(words[1]);
        drawCard(painter, s, card);
        drawEmoji(painter, text, s);
    } else if (words[0] == u"shape") {
        const QColor colour = parseColour(words[2]);
        drawCard(painter, s, card);
        fillShape(painter, shapePath(words[1], s), colour, s);
    } else if (words[0] == u"colour") {
        const QColor colour = parseColour(words[1]);
        drawCard(painter, s, card);
        fillShape(painter, splashPath(s), colour, s);
    } else {
        throw ContentError(QStringLiteral("no recipe kind \"%1\"").arg(words[0]));
    }
    return image;
}

int DrawPictureList(const QString &listFile, const QString &folder, int size)
{
    QDir().mkpath(folder);
    QString card;
    QSet<QString> names;
    for (const SourceLine &line : ReadSourceLines(listFile)) {
        const QString where = QStringLiteral("%1:%2").arg(listFile).arg(line.number);
        if (line.text.startsWith(QStringLiteral("@card "))) {
            card = line.text.mid(6).trimmed();
            continue;
        }
        const QString name = line.text.section(u'\t', 0, 0).trimmed();
        const QString recipe = line.text.section(u'\t', 1).simplified();
        if (recipe.isEmpty())
            throw ContentError(QStringLiteral("%1: expected name<TAB>recipe").arg(where));
        if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.'))
            throw ContentError(QStringLiteral("%1: \"%2\" is not a plain file name").arg(where, name));
        if (names.contains(name))
            throw ContentError(QStringLiteral("%1: \"%2\" is listed twice").arg(where, name));
        names.insert(name);
        QImage image;
        try {
            image = DrawPicture(recipe, size, card);
        } catch (const ContentError &error) {
            throw ContentError(QStringLiteral("%1: %2").arg(where, error.message()));
        }
        const QString file = folder + u'/' + name + QStringLiteral(".png");
        if (!image.save(file, "PNG"))
            throw ContentError(QStringLiteral("%1: cannot write %2").arg(where, file));
    }
    return int(names.size());
}
