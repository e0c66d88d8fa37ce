#pragma once

#include <QPixmap>

class QPainter;
class QRect;

// The painted backdrop of a window drawn without a movie, in the movies'
// look: a day sky over rolling hills, or a night sky with stars for dark
// play areas. Drawn once per size and kept, so that repainting a small
// region behind moving controls costs a copy.
class PaintedScene {
public:
    enum class Look { Day, Night };

    explicit PaintedScene(Look look) : look_(look) {}

    // Paints the part of the scene that the painter's clip lets through;
    // the scene fills `area`.
    void paint(QPainter &painter, const QRect &area);

private:
    Look look_;
    QPixmap cache_;
};
