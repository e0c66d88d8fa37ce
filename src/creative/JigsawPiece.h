#pragma once

#include <QLabel>
#include <QWidget>

// A piece of the jigsaw: a panel holding its picture at the top-left. It
// reports the pointer, in the window's coordinates, while a button is held
// on it; the window decides where the piece goes.
class JigsawPiece : public QWidget {
    Q_OBJECT
public:
    JigsawPiece(int number, QWidget *window);

    QLabel *img;

signals:
    void pressed(int number, QPoint at);
    void dragged(int number, QPoint at);
    void released(int number, QPoint at);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int number_;
    bool held_ = false;
};
