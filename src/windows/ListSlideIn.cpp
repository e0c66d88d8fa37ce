/*
 * Each watched movie's pointer moves are tested against that movie's own edge, showing the list
 * near the left or hiding it.
 */
#include "windows/ListSlideIn.h"

#include "media/Movie.h"

#include <QWidget>

void ListSlideIn::watch(Movie &movie, int edge)
{
    connect(&movie, &Movie::pointerMoved, this,
            [this, movie = &movie, edge](QPoint position) { pointerAt(movie->x(), position.x(), edge); });
}

void ListSlideIn::pointerAt(int movieLeft, int x, int edge)
{
    if (!list_)
        return;
    // Movie at 0, pointer x 15, edge 20: the list shows.
    if (movieLeft + x < edge) {
        list_->show();
        list_->raise();
        list_->setFocus();
    } else if (list_->isVisible()) {
        list_->hide();
    }
}
