#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

// The arithmetic of the jigsaw: grids by level, where each piece comes from
// in the picture, and where pieces and cells lie on a board.

struct JigsawGrid {
    int columns;
    int rows;
    int pieces() const { return columns * rows; }
};

inline constexpr int JigsawPictures = 12;
inline constexpr int JigsawMostPieces = 20;

// "1" 3 x 3, "2" 3 x 4, "3" 4 x 4, "4" 4 x 5; any other text cuts nothing.
std::optional<JigsawGrid> GridForLevel(const QString &level);

// The level of the picture after `shown` pictures: three pictures a level.
inline int LevelAfter(int shown) { return shown / 3 + 1; }

// The size of one piece: the picture's size divided by the grid, truncated,
// so the rightmost and bottom pixels a division leaves over are never shown.
QSize PieceSize(QSize picture, JigsawGrid grid);

// Where piece k (0-based, row by row) comes from in the picture.
QRect PieceSource(int k, QSize piece, JigsawGrid grid);

// Where piece or cell k lies on a board whose top-left is origin: a grid of
// pieces with a one-pixel gap between them.
QPoint GridPlace(int k, QPoint origin, QSize piece, JigsawGrid grid);

// Whether a piece dropped at `dropped` snaps into the cell at `cell`: closer
// than half a piece in both directions.
bool SnapsInto(QPoint dropped, QPoint cell, QSize piece);
