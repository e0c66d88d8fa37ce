#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>

// The two pieces of a column of the letter listening game, laid one on the
// other at the same place: the picture of a word that starts with (or, for
// X, holds) the letter, and the letter itself, which takes the clicks.

// The picture: a card with the word's picture, drawn towards the lower
// right so that the letter's badge keeps the upper left.
class LetterPicture : public QWidget {
    Q_OBJECT
public:
    explicit LetterPicture(QWidget *parent);

    void setPicture(const QPixmap &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
    QPixmap scaled_;  // at the size it is drawn, made again when that changes
};

// The letter on a round badge. Its tag marks the spoken letter (1) among
// the others (0).
class LetterBadge : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int tag MEMBER tag)
public:
    explicit LetterBadge(QWidget *parent);

    int tag = 0;
    // The badge's colour, one per column.
    void setColour(const QColor &colour);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor colour_ = QColor(0x4d, 0xab, 0xf7);
};
