#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class Movie;
class QPushButton;
class QWidget;
struct Services;

// A lesson window's item movie grows to the whole window on a double click
// and shrinks back with the button "退出最大化" (btnnotfull).
class ItemMovieMaximiser : public QObject {
    Q_OBJECT
public:
    ItemMovieMaximiser(QWidget &window, Services &services);

    // Places a new item movie: maximised while the button shows, otherwise
    // at its design-frame bounds. Double clicks on it maximise it.
    void place(Movie &itemMovie, const QRect &design);
    bool isMaximised() const;

    QPushButton *btnnotfull;

private:
    void maximise();
    void restore();
    QRect maximisedBounds() const;

    QWidget &window_;
    Services &services_;
    QPointer<Movie> movie_;
};
