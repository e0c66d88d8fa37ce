#pragma once

#include "Scenes.h"

#include <QImage>
#include <QString>
#include <vector>

// Card pictures from one-line recipes, drawn on a soft rounded card:
//   emoji 1F34E                 a Noto Color Emoji sequence, code points joined by "-"
//   shape circle #42A5F5        circle, square, rectangle, triangle, star, heart,
//                               oval, diamond, trapezoid, semicircle, pentagon, hexagon
//   colour #E53935              a splash of paint in that colour
// An optional last word "#RRGGBB" colours the card; otherwise defaultCard
// does, or a soft cream. Scenes (Scenes.h) have recipes of their own.
//
// Throws ContentError for a recipe it cannot read, and for an emoji that the
// font lacks (it would come out as an empty box).
QImage DrawPicture(const QString &recipe, int size, const QString &defaultCard = QString());

// Draws every entry of a name<TAB>recipe list into folder. Lines of the list:
//   @card #RRGGBB        the card colour of the pictures after it
//   @format jpg          their file format: png (the default), jpg or bmp
//   @size 640x480        the size of the scenes after it (cards stay square)
//   name<TAB>recipe      folder/name.<format>; a name that ends in .png,
//                        .jpg or .bmp keeps that format ("7.jpg")
//   <indent>item         one more item of the scene above (Scenes.h)
// size is the side of the cards and the default scene size. JPG pictures
// are written at quality 95, and pictures without transparency on white.
// Returns the number of pictures written; throws ContentError naming the
// file and line.
int DrawPictureList(const QString &listFile, const QString &folder, int size);

// One picture of a list, read but not drawn.
struct PictureEntry {
    int line = 0;
    QString name;
    QString file;    // name with its format
    QString recipe;  // the text after the name
    QString card;
    bool isScene = false;
    SceneRecipe scene;
};

// The pictures of a list, in order, as DrawPictureList reads them; throws
// ContentError as it does.
std::vector<PictureEntry> ReadPictureList(const QString &listFile, int size);

// The file name a list entry is written to: name with the list's format
// added unless it ends in one of the formats itself.
QString PictureFileName(const QString &name, const QString &format);
