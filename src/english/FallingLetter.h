#pragma once

#include <QLabel>
#include <QPixmap>

// One falling letter of typing practice: a character in its own colour,
// drawn bold with a dark rim so that it reads on the night sky, on a
// transparent square. Its falling step (pixels a tick) is its tag.
class FallingLetter : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int tag MEMBER tag)
public:
    FallingLetter(const QColor &colour, QWidget *parent);

    int tag = 0;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor colour_;
    // The drawn character, made again only when the text changes.
    QPixmap glyph_;
    QString glyphText_;
};
