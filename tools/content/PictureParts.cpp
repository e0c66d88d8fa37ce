/*
 * Draws the pieces card pictures are made of: outlines of named shapes built from polygons, curves
 * and stroked lines, shaded solids, a paint splash, a card background, emoji and text labels.
 * ShapePath gives outlines in a square of side s with its corner at the origin. FillShape paints a
 * flat outline with a shadow, rim and gloss, while cube, cylinder and cone go through SolidFaces
 * and are painted face by face. Emoji pass through croppedEmoji, which checks the emoji font,
 * renders each sequence once and keeps the cropped image in a static hash shared by all calls. Bad
 * input and missing fonts are thrown as ContentError.
 */
#include "PictureParts.h"

#include "ContentError.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <numbers>

namespace {

// A regular polygon, or a star when inner is above zero. A star gets twice as many points, and the
// odd ones sit at the inner radius. For example, corners 5 with inner 0.17s gives 10 points
// alternating 0.40s and 0.17s, 36° apart, starting at rotation.
QPainterPath polygonPath(int corners, QPointF centre, double radius, double rotation, double inner = 0)
{
    QPolygonF polygon;
    // Zero or a negative inner gives a plain polygon with only the outer radius.
    const int points = inner > 0 ? corners * 2 : corners;
    for (int i = 0; i < points; ++i) {
        const double r = inner > 0 && i % 2 ? inner : radius;
        // Because y grows downward, a rotation of -π/2 puts the first point straight above the
        // centre.
        const double a = rotation + 2 * std::numbers::pi * i / points;
        polygon << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// Fails early with a clear message instead of drawing fallback glyphs. It checks both that the
// family really resolved to the requested font and that each code point has a glyph.
void requireEmojiFont(const QString &text)
{
    // Resolved once per process. A font installed later is not seen until restart.
    static const QRawFont raw = QRawFont::fromFont(QFont(QStringLiteral("Noto Color Emoji")));
    if (!raw.isValid() || raw.familyName() != u"Noto Color Emoji")
        throw ContentError(QStringLiteral("the font \"Noto Color Emoji\" is not installed"));
    // The Unicode zero-width joiner, the emoji variation selector and the skin-tone modifiers are
    // not checked, because they only modify the characters around them.
    for (char32_t c : text.toUcs4())
        if (c != 0x200D && c != 0xFE0F && (c < 0x1F3FB || c > 0x1F3FF) && !raw.supportsCharacter(c))
            throw ContentError(QStringLiteral("\"Noto Color Emoji\" has no U+%1")
                                   .arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0')));
}

// The emoji drawn at the font's own bitmap size and cropped to what it
// covers, so that every emoji fills its box alike. Kept: a scene may count
// the same emoji many times.
QImage croppedEmoji(const QString &text)
{
    static QHash<QString, QImage> drawn;
    if (const auto found = drawn.constFind(text); found != drawn.constEnd())
        return *found;
    // Runs before the cache entry exists, so a failing emoji is checked again on every call and is
    // never stored.
    requireEmojiFont(text);
    // The font's colour bitmaps are 136 px; draw at that size and scale smoothly.
    const int native = 136;
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(native - 27);
    // The canvas is 1.5 times the native size (204 px), so the glyph is not clipped before
    // cropping.
    QImage glyph(native * 3 / 2, native * 3 / 2, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    {
        QPainter p(&glyph);
        p.setFont(font);
        p.drawText(glyph.rect(), Qt::AlignCenter, text);
    }
    // Grows to the bounding box of every pixel with alpha above 8. This drops faint antialiasing
    // fringes, so every emoji is cropped to its visible body.
    QRect used;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (qAlpha(glyph.pixel(x, y)) > 8)
                used |= QRect(x, y, 1, 1);
    if (used.isEmpty())
        throw ContentError(QStringLiteral("the emoji drew nothing"));
    // Only successful results are cached. The copy holds just the used rectangle.
    return drawn[text] = glyph.copy(used);
}

}  // namespace

QColor ParseColour(const QString &text)
{
    const QColor colour(text);
    // QColor also accepts colour names such as "red". Requiring a leading '#' limits the input to
    // hex forms.
    if (!text.startsWith(u'#') || !colour.isValid())
        throw ContentError(QStringLiteral("\"%1\" is not a colour #RRGGBB").arg(text));
    return colour;
}

QString EmojiText(const QString &codes)
{
    QString text;
    // "1F9D1-200D-1F680" gives three code points, in order. An empty part between two dashes fails
    // toUInt and throws.
    for (const QString &code : codes.split(u'-')) {
        bool ok = false;
        const uint value = code.toUInt(&ok, 16);
        // 0 and anything above U+10FFFF are rejected, since they are not usable code points.
        if (!ok || value == 0 || value > 0x10FFFF)
            throw ContentError(QStringLiteral("\"%1\" is not a code point").arg(code));
        const char32_t c = value;
        text += QString::fromUcs4(&c, 1);
    }
    return text;
}

bool LooksLikeEmojiCodes(const QString &word)
{
    // Each group is 2 to 6 hex digits joined by single dashes. Any all-hex word of that length
    // matches.
    static const QRegularExpression form(QStringLiteral("^[0-9A-Fa-f]{2,6}(-[0-9A-Fa-f]{2,6})*$"));
    return form.match(word).hasMatch();
}

// Round-ended strokes of the given widths (parts of s), joined into one
// outline: the trunk and branches of a tree.
QPainterPath strokes(std::initializer_list<std::array<double, 5>> lines, double s)
{
    QPainterPath whole;
    // Each tuple is x0, y0, x1, y1 and width, all as fractions of s. Round caps make the joints
    // between trunk and branches overlap smoothly, and united merges them into one outline.
    for (const auto &[x0, y0, x1, y1, width] : lines) {
        QPainterPath line(QPointF(x0 * s, y0 * s));
        line.lineTo(x1 * s, y1 * s);
        QPainterPathStroker stroker;
        stroker.setWidth(width * s);
        stroker.setCapStyle(Qt::RoundCap);
        whole = whole.united(stroker.createStroke(line));
    }
    return whole.simplified();
}

QPainterPath ShapePath(const QString &kind, double s)
{
    // The centre of the square. The fractions below place each shape inside the square with some
    // margin.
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
        // The path starts at the left end of the horizontal diameter, at y 0.64s. A sweep of -180°
        // runs over the top to the right end, and closing adds the flat bottom edge.
        path.arcTo(QRectF(s * 0.14, s * 0.28, s * 0.72, s * 0.72), 180, -180);
        path.closeSubpath();
    } else if (kind == u"heart") {
        // Four cubics run from the bottom tip up the left lobe to the notch at (0.5, 0.32), then
        // down the right lobe back to the tip. The path ends where it began.
        path.moveTo(s * 0.5, s * 0.82);
        path.cubicTo(s * 0.12, s * 0.58, s * 0.08, s * 0.30, s * 0.30, s * 0.22);
        path.cubicTo(s * 0.42, s * 0.18, s * 0.48, s * 0.26, s * 0.5, s * 0.32);
        path.cubicTo(s * 0.52, s * 0.26, s * 0.58, s * 0.18, s * 0.70, s * 0.22);
        path.cubicTo(s * 0.92, s * 0.30, s * 0.88, s * 0.58, s * 0.5, s * 0.82);
    } else if (kind == u"tree") {
        // A tree in winter: trunk and bare branches.
        path = strokes({{0.5, 0.95, 0.5, 0.42, 0.13}, {0.5, 0.66, 0.24, 0.34, 0.07}, {0.5, 0.56, 0.79, 0.26, 0.07},
                        {0.5, 0.45, 0.53, 0.08, 0.06}, {0.32, 0.44, 0.14, 0.36, 0.04}, {0.24, 0.34, 0.27, 0.13, 0.04},
                        {0.79, 0.26, 0.9, 0.2, 0.04}, {0.68, 0.38, 0.86, 0.42, 0.04}, {0.65, 0.42, 0.7, 0.12, 0.04}},
                       s);
    } else if (kind == u"bulb") {
        // A light bulb: the round glass on a narrow neck and its base.
        path.addEllipse(QPointF(s * 0.5, s * 0.36), s * 0.25, s * 0.25);
        path.addPolygon(QPolygonF({QPointF(s * 0.36, s * 0.52), QPointF(s * 0.64, s * 0.52),
                                   QPointF(s * 0.6, s * 0.7), QPointF(s * 0.4, s * 0.7)}));
        path.addRoundedRect(QRectF(s * 0.39, s * 0.69, s * 0.22, s * 0.16), s * 0.05, s * 0.05);
        // Winding fill counts the overlapping glass, neck and base as inside rather than holes, so
        // simplified merges them into one outline.
        path.setFillRule(Qt::WindingFill);
        path = path.simplified();
    } else if (kind == u"cube" || kind == u"cylinder" || kind == u"cone") {
        // For a solid, the outline is the union of its faces, so ShapePath still returns one
        // closed shape.
        for (const auto &[face, shade] : SolidFaces(kind, s))
            path = path.united(face);
    } else {
        throw ContentError(QStringLiteral("no shape \"%1\"").arg(kind));
    }
    return path;
}

std::vector<std::pair<QPainterPath, int>> SolidFaces(const QString &kind, double s)
{
    // Corners are given as fractions of s.
    auto polygon = [s](std::initializer_list<QPointF> corners) {
        QPolygonF points;
        for (const QPointF &corner : corners)
            points << corner * s;
        QPainterPath path;
        path.addPolygon(points);
        path.closeSubpath();
        return path;
    };
    if (kind == u"cube") {
        // Seen from the front, a little from above and to the right: edge
        // 0.5, so that cubes side by side (0.5 apart), on top of one
        // another or behind (0.25 right and up) meet edge to edge.
        QPainterPath front;
        front.addRect(QRectF(s * 0.15, s * 0.35, s * 0.5, s * 0.5));
        // The top and side faces are the front edges moved 0.25 right and 0.25 up. Shades: 100 is
        // the colour itself, 135 a lighter top, 78 a darker side.
        return {{front, 100},
                {polygon({{0.15, 0.35}, {0.40, 0.10}, {0.90, 0.10}, {0.65, 0.35}}), 135},
                {polygon({{0.65, 0.35}, {0.90, 0.10}, {0.90, 0.60}, {0.65, 0.85}}), 78}};
    }
    const double rx = kind == u"cone" ? 0.28 : 0.25;
    const double ry = 0.08;
    // The base ellipse is centred at (0.5, 0.80) of s, with half-axes rx and 0.08.
    const QRectF base(s * (0.5 - rx), s * (0.80 - ry), s * 2 * rx, s * 2 * ry);
    QPainterPath body;
    if (kind == u"cylinder") {
        body.moveTo(s * (0.5 - rx), s * 0.22);
        body.lineTo(s * (0.5 - rx), s * 0.80);
    } else {
        body.moveTo(s * 0.5, s * 0.12);
        body.lineTo(s * (0.5 - rx), s * 0.80);
    }
    // Starting at the left end, a sweep of +180° goes down through the bottom to the right end.
    // This traces the near half of the base, so the body ends in a curved bottom.
    body.arcTo(base, 180, 180);
    body.lineTo(kind == u"cylinder" ? QPointF(s * (0.5 + rx), s * 0.22) : QPointF(s * 0.5, s * 0.12));
    body.closeSubpath();
    if (kind == u"cone")
        return {{body, 100}};
    QPainterPath top;
    top.addEllipse(QPointF(s * 0.5, s * 0.22), s * rx, s * ry);
    // The top ellipse is drawn after the body and covers its flat upper edge.
    return {{body, 100}, {top, 135}};
}

void DrawShape(QPainter &painter, const QString &kind, const QColor &colour, double s, QPointF corner)
{
    if (kind != u"cube" && kind != u"cylinder" && kind != u"cone") {
        FillShape(painter, ShapePath(kind, s).translated(corner), colour, s);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(corner);
    painter.setPen(QPen(colour.darker(160), s * 0.014, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto &[face, shade] : SolidFaces(kind, s)) {
        // The shade acts as a percentage either way. For example, 135 gives lighter(135), and 78
        // gives darker(10000/78) = darker(128), about 78% of the brightness.
        const QColor tone = shade >= 100 ? colour.lighter(shade) : colour.darker(10000 / shade);
        if (kind == u"cube") {
            painter.setBrush(tone);
        } else {
            // Round solids: light from the left, shade to the right.
            QLinearGradient round(face.boundingRect().topLeft(), face.boundingRect().topRight());
            round.setColorAt(0, tone.lighter(118));
            round.setColorAt(0.35, tone.lighter(130));
            round.setColorAt(1, tone.darker(135));
            painter.setBrush(round);
        }
        painter.drawPath(face);
    }
    // Restores the pen, brush, transform and hints that were set for the solid.
    painter.restore();
}

QPainterPath SplashPath(double s)
{
    QPainterPath path;
    const QPointF c(s / 2, s / 2);
    const int steps = 96;
    // i runs to steps inclusive, so the 97th point repeats the first and the outline closes
    // without a kink.
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * std::numbers::pi * i / steps;
        // The radius swings around 0.33s by up to 0.055s: seven bumps from sin(7a), unevened by a
        // slower sin(3a + 1), so it stays between 0.275s and 0.385s.
        const double r = s * (0.33 + 0.035 * std::sin(7 * a) + 0.02 * std::sin(3 * a + 1));
        const QPointF p = c + QPointF(r * std::cos(a), r * std::sin(a));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

void DrawCard(QPainter &painter, const QRectF &rect, const QColor &colour)
{
    // All sizes follow the shorter side: a 2% inset, a 1.2% rim and 14% corner radius. The card
    // keeps the same look on non-square rects.
    const double s = std::min(rect.width(), rect.height());
    const QRectF card = rect.adjusted(s * 0.02, s * 0.02, -s * 0.02, -s * 0.02);
    QLinearGradient gradient(card.topLeft(), card.bottomLeft());
    gradient.setColorAt(0, colour.lighter(104));
    gradient.setColorAt(1, colour.darker(106));
    painter.setPen(QPen(colour.darker(118), s * 0.012));
    painter.setBrush(gradient);
    painter.drawRoundedRect(card, s * 0.14, s * 0.14);
}

void FillShape(QPainter &painter, const QPainterPath &path, const QColor &colour, double s)
{
    painter.setPen(Qt::NoPen);
    // The shadow is the path itself in 28-alpha black, offset slightly down and right, drawn
    // before the shape so the shape covers most of it.
    painter.setBrush(QColor(0, 0, 0, 28));
    painter.drawPath(path.translated(s * 0.015, s * 0.025));
    // Very light colours (lightness above 200) get a fixed grey rim; every other colour gets its
    // own colour darkened.
    painter.setPen(QPen(colour.lightness() > 200 ? QColor(0x9E, 0x9E, 0x9E) : colour.darker(135), s * 0.022,
                        Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The gloss is centred up and left of the shape's bounding box, so the highlight sits top
    // left.
    QRadialGradient gloss(path.boundingRect().center() - QPointF(s * 0.08, s * 0.1), s * 0.45);
    gloss.setColorAt(0, colour.lighter(125));
    gloss.setColorAt(1, colour);
    painter.setBrush(gloss);
    painter.drawPath(path);
}

void DrawEmoji(QPainter &painter, const QString &text, const QRectF &box)
{
    const QImage cropped = croppedEmoji(text);
    // Fits the crop into box, keeping its aspect ratio, then centres it. A wide emoji fills the
    // width and leaves space above and below.
    const QSizeF target = QSizeF(cropped.size()).scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF place(box.center() - QPointF(target.width() / 2, target.height() / 2), target);
    const QImage scaled = cropped.scaled(target.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double s = std::min(box.width(), box.height());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(0.18);
    // The alpha-only copy, at 18% opacity and offset down and right, serves as the shadow under
    // the full-colour image.
    painter.drawImage(place.topLeft() + QPointF(s * 0.012, s * 0.02), scaled.convertToFormat(QImage::Format_Alpha8));
    painter.setOpacity(1);
    painter.drawImage(place.topLeft(), scaled);
    painter.restore();
}

void DrawLabel(QPainter &painter, const QString &text, QPointF centre, double pixelSize, const QColor &colour)
{
    // Checked once per process, like the emoji font.
    static const bool installed = QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC"));
    if (!installed)
        throw ContentError(QStringLiteral("the font \"Noto Sans CJK SC\" is not installed"));
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    // The pixel size is rounded and kept at 1 or more.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(true);
    QPainterPath path;
    // Text is turned into a path so that it can be outlined and filled, and measured by its drawn
    // shape.
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // Centred on the letters' own box, not on the font's line, so that a
    // digit and a character of the same size sit at the same height.
    path.translate(centre - bounds.center());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The white stroke is centred on the outline. The fill drawn after it covers the inner half,
    // so a rim of 0.08 pixelSize shows outside the letters.
    painter.setPen(QPen(Qt::white, pixelSize * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
    painter.restore();
}
