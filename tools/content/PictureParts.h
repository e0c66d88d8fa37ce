#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <utility>
#include <vector>

class QPainter;

// The pieces that card pictures and scenes are drawn from, so that both
// look alike. Each throws ContentError for what it cannot read or draw.

// "#RRGGBB" (or "#RGB", "#AARRGGBB").
QColor ParseColour(const QString &text);

// "1F34E" or code points joined by "-" ("1F9D1-200D-1F680") as text.
QString EmojiText(const QString &codes);

// Whether a word reads as emoji code points (hex, joined by "-").
bool LooksLikeEmojiCodes(const QString &word);

// The outline of a named shape (circle, square, rectangle, triangle, star,
// heart, oval, diamond, trapezoid, semicircle, pentagon, hexagon, tree: a
// bare tree, bulb: a light bulb; the solids cube, cylinder and cone: their
// outline) in a square of side s with its corner at the origin.
QPainterPath ShapePath(const QString &kind, double s);

// The faces of a solid (cube, cylinder, cone) in the order they are drawn,
// each with its shade (100 the colour itself, more lighter, less darker).
// A cube's front face is the square from (0.15, 0.35) to (0.65, 0.85) of s.
std::vector<std::pair<QPainterPath, int>> SolidFaces(const QString &kind, double s);

// A shape of side s with its corner at `corner`: a flat shape as
// FillShape draws it, a solid face by face.
void DrawShape(QPainter &painter, const QString &kind, const QColor &colour, double s, QPointF corner);

// A round splash with soft bumps, like a dab of paint, in a square of side s.
QPainterPath SplashPath(double s);

// A soft rounded card with a faint rim, filling rect.
void DrawCard(QPainter &painter, const QRectF &rect, const QColor &colour);

// A shape filled with colour, with a soft shadow, a darker rim and a gloss;
// s is the side of the square the path was made for.
void FillShape(QPainter &painter, const QPainterPath &path, const QColor &colour, double s);

// An emoji sequence, cropped to what it draws and fitted into box (centred),
// with a soft shadow.
void DrawEmoji(QPainter &painter, const QString &text, const QRectF &box);

// Text in Noto Sans CJK, bold, centred on centre at a pixel size, with a
// white rim so that it reads on any background.
void DrawLabel(QPainter &painter, const QString &text, QPointF centre, double pixelSize, const QColor &colour);
