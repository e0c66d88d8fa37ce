/*
 * Enlarges a lesson window's current item movie to the window's full client area and shrinks it
 * back. The visibility of btnnotfull is the maximised state. The pre-maximise bounds are stored in
 * the shared AppState, and restore reads them back.
 */
#include "windows/ItemMovieMaximiser.h"

#include "windows/AppState.h"
#include "windows/ScreenModes.h"
#include "windows/Services.h"
#include "media/Movie.h"

#include <QPushButton>

ItemMovieMaximiser::ItemMovieMaximiser(QWidget &window, Services &services)
    : QObject(&window), btnnotfull(new QPushButton(QStringLiteral("退出最大化"), &window)), window_(window),
      services_(services)
{
    btnnotfull->setObjectName(QStringLiteral("btnnotfull"));
    btnnotfull->resize(btnnotfull->sizeHint());
    btnnotfull->hide();
    connect(btnnotfull, &QPushButton::clicked, this, &ItemMovieMaximiser::restore);
}

bool ItemMovieMaximiser::isMaximised() const
{
    return !btnnotfull->isHidden();
}

void ItemMovieMaximiser::place(Movie &itemMovie, const QRect &design)
{
    movie_ = &itemMovie;
    // UniqueConnection keeps repeated place calls with the same movie from adding more
    // double-click handlers.
    connect(&itemMovie, &Movie::leftDoubleClicked, this, &ItemMovieMaximiser::maximise, Qt::UniqueConnection);
    if (isMaximised())
        itemMovie.setGeometry(maximisedBounds());
    else
        PlaceInDesignFrame(itemMovie, design.x(), design.y(), design.width(), design.height(), services_.state,
                           services_.screen);
}

// The client area: in windowed mode the whole window height would push the
// bottom of the movie under the window's lower edge.
QRect ItemMovieMaximiser::maximisedBounds() const
{
    return QRect(0, 0, window_.width(), window_.height());
}

void ItemMovieMaximiser::maximise()
{
    // A second double click while maximised would overwrite the saved bounds with the full-window
    // rectangle.
    if (!movie_ || isMaximised())
        return;
    AppState &state = services_.state;
    const QRect saved = movie_->geometry();
    state.SavedItemLeft = saved.x();
    state.SavedItemTop = saved.y();
    state.SavedItemWidth = saved.width();
    state.SavedItemHeight = saved.height();
    movie_->setGeometry(maximisedBounds());
    // Top-right with a 5 px margin: with a window 800 wide and a button 100 wide, x is 695.
    btnnotfull->move(window_.width() - btnnotfull->width() - 5, 5);
    btnnotfull->show();
    btnnotfull->raise();
    btnnotfull->setFocus();
    movie_->setFocus();
}

void ItemMovieMaximiser::restore()
{
    // Hidden first, so the state reads as not maximised even when the movie is gone.
    btnnotfull->hide();
    if (!movie_)
        return;
    const AppState &state = services_.state;
    movie_->setGeometry(state.SavedItemLeft, state.SavedItemTop, state.SavedItemWidth, state.SavedItemHeight);
}
