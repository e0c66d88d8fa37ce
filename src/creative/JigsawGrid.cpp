/*
 * Computes the jigsaw's grids, piece sources and board places with plain integer arithmetic and no
 * state.
 */
#include "creative/JigsawGrid.h"

#include <cstdlib>

std::optional<JigsawGrid> GridForLevel(const QString &level)
{
    if (level == u"1")
        return JigsawGrid{3, 3};
    if (level == u"2")
        return JigsawGrid{3, 4};
    if (level == u"3")
        return JigsawGrid{4, 4};
    if (level == u"4")
        return JigsawGrid{4, 5};
    return std::nullopt;
}

QSize PieceSize(QSize picture, JigsawGrid grid)
{
    // For example, 400 by 300 with 3 columns and 4 rows gives 133 by 75 pieces, leaving one column
    // of pixels unused.
    return {picture.width() / grid.columns, picture.height() / grid.rows};
}

QRect PieceSource(int k, QSize piece, JigsawGrid grid)
{
    const int row = k / grid.columns, column = k % grid.columns;
    return {QPoint(column * piece.width(), row * piece.height()), piece};
}

QPoint GridPlace(int k, QPoint origin, QSize piece, JigsawGrid grid)
{
    const int row = k / grid.columns, column = k % grid.columns;
    // Piece 5 in 3 columns is row 1, column 2: with origin (100,50) and 133 by 75 pieces it lies
    // at (368,126).
    return origin + QPoint(column * (piece.width() + 1), row * (piece.height() + 1));
}

bool SnapsInto(QPoint dropped, QPoint cell, QSize piece)
{
    return std::abs(dropped.x() - cell.x()) < piece.width() / 2 && std::abs(dropped.y() - cell.y()) < piece.height() / 2;
}
