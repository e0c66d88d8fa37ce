/*
 * Turns mouse presses, moves and releases on a jigsaw panel into signals carrying its number and
 * the pointer in window coordinates. held_ pairs each drag's one press with one release.
 */
#include "creative/JigsawPiece.h"

#include <QMouseEvent>

JigsawPiece::JigsawPiece(int number, QWidget *window) : QWidget(window), img(new QLabel(this)), number_(number)
{
    setObjectName(QStringLiteral("pnl%1").arg(number));
    img->setObjectName(QStringLiteral("img%1").arg(number));
    img->move(0, 0);
    // Presses on the picture go to the piece.
    img->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::OpenHandCursor);
}

void JigsawPiece::mousePressEvent(QMouseEvent *event)
{
    // A second button pressed during a drag starts no new one.
    if (held_)
        return;
    held_ = true;
    emit pressed(number_, event->scenePosition().toPoint());
}

void JigsawPiece::mouseMoveEvent(QMouseEvent *event)
{
    if (held_)
        emit dragged(number_, event->scenePosition().toPoint());
}

void JigsawPiece::mouseReleaseEvent(QMouseEvent *event)
{
    if (!held_ || event->buttons() != Qt::NoButton)
        return;  // the last button up ends the drag
    held_ = false;
    emit released(number_, event->scenePosition().toPoint());
}
