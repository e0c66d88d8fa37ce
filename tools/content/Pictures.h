#pragma once

#include <QImage>
#include <QString>

// Pictures from one-line recipes, drawn on a soft rounded card:
//   emoji 1F34E                 a Noto Color Emoji sequence, code points joined by "-"
//   shape circle #42A5F5        circle, square, rectangle, triangle, star, heart,
//                               oval, diamond, trapezoid, semicircle, pentagon, hexagon
//   colour #E53935              a splash of paint in that colour
// An optional last word "#RRGGBB" colours the card; otherwise defaultCard
// does, or a soft cream.
//
// Throws ContentError for a recipe it cannot read, and for an emoji that the
// font lacks (it would come out as an empty box).
QImage DrawPicture(const QString &recipe, int size, const QString &defaultCard = QString());

// Draws every entry of a name<TAB>recipe list into folder/<name>.png. A line
// "@card #RRGGBB" sets the card colour of the lines after it. Returns the
// number of pictures written; throws ContentError naming the line.
int DrawPictureList(const QString &listFile, const QString &folder, int size);
