#pragma once

#include <QObject>
#include <QPointer>

class Movie;
class QWidget;

// The lesson list that slides in at the left edge: when the pointer moves
// over a watched movie closer than `edge` pixels to the window's left edge
// (the movie's left plus the pointer's x), the list shows and takes the
// focus; any other move over a watched movie hides it.
class ListSlideIn : public QObject {
    Q_OBJECT
public:
    explicit ListSlideIn(QWidget &list, QObject *parent = nullptr) : QObject(parent), list_(&list) {}

    // Watches the movie for as long as it lives, with its own edge.
    void watch(Movie &movie, int edge);
    // The pointer at x over a movie whose left edge is at movieLeft.
    void pointerAt(int movieLeft, int x, int edge);

private:
    QPointer<QWidget> list_;
};
