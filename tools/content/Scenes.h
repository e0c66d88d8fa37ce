#pragma once

#include "SourceLines.h"

#include <QImage>
#include <QSize>
#include <map>
#include <vector>

// Scenes: pictures shown above a question ("how many apples?", "what comes
// next?", "which one is different?"), from a recipe of items a line each:
//
//   apples<TAB>scene 640x480 #FFF8E1
//       text "数一数" size 36
//       grid 7 emoji 1F34E
//       options "5" "6" "7" "8"
//
// or the same on one line, the items after the first separated by ";".
// The first line is "scene [WIDTHxHEIGHT] [#background]". Items:
//   background #RRGGBB [#RRGGBB]     the whole scene, plain or fading downwards
//   emoji CODES [at X,Y] [size S]    a Noto Color Emoji sequence
//   shape KIND #RRGGBB [at X,Y] [size S]
//   text TEXT [#RRGGBB] [at X,Y] [size S]   Noto Sans CJK, bold; "quote" text with spaces
//   grid N THING [in X,Y,W,H]        N things laid out neatly in rows, the last row centred
//   row THING THING ? THING [in X,Y,W,H]   things side by side; "?" is a gap marked "？"
//   options THING THING [THING [THING]] [in X,Y,W,H]   2-4 choices labelled A-D, at the bottom
//                                    unless placed
// A THING is "emoji CODES", "shape KIND #RRGGBB", or short: an emoji code
// (1F34E), KIND:#RRGGBB (star:#FDD835), "text" in quotes, or ? for a gap.
// X, Y are the item's centre and S its height, in pixels of the scene or
// with "%" in parts of its width, height (or the smaller side for S).
// Items without "at" or "in" are stacked from the top in the order written,
// above the options strip: texts take a line, the others share the rest.
struct SceneRecipe {
    QSize size;
    QString background;  // from the first line, or empty
    std::vector<SourceLine> items;
};

// Whether a recipe (the text after the name) starts a scene.
bool IsSceneRecipe(const QString &recipe);

// The first line of a scene ("scene 640x480 #FFF8E1; grid 3 1F34E") split
// into its size, background and any items written on the same line.
// defaultSize when the line names none.
SceneRecipe ParseSceneStart(const SourceLine &line, QSize defaultSize);

// Adds the items of an indented line (";" separates several).
void AddSceneItems(SceneRecipe &scene, const SourceLine &line);

// Draws a scene. Throws ContentError naming file and the item's line.
QImage DrawScene(const SceneRecipe &scene, const QString &file);

// What a scene shows, thing by thing, so that a picture can be checked
// against the question it goes with: each emoji, shape and text that its
// emoji, shape, grid and row items draw (a grid's N, each of a row); the
// options strip, texts and gaps are not counted. Keys: "emoji 1F411"
// (code points without the emoji selector), "shape square #1E88E5",
// "text A" (a quoted text in a row or grid). Throws ContentError as
// DrawScene does.
std::map<QString, int> CountSceneThings(const SceneRecipe &scene);

