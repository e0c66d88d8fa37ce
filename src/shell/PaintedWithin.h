#pragma once

#include <QEvent>
#include <QWidget>

// Whether event is a painting of widget or of anything inside it. A window
// whose movie covers all of it never paints itself: the movie paints in its
// place, so "the window has painted" means a painting anywhere inside.
inline bool PaintedWithin(const QWidget &widget, const QObject *watched, const QEvent *event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    const auto *painting = static_cast<const QWidget *>(watched);
    return painting == &widget || widget.isAncestorOf(painting);
}
