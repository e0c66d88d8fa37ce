#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

// A movie control: an area of a window that shows a movie document, holds
// its variables, runs its frames and reports its commands. Focus, enabling,
// visibility, bounds and bringing to front are the widget's own.
class Movie : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Loads the document at once, so that the variables and frame calls that
    // follow apply to it. A missing or broken file leaves the area empty.
    virtual void PutMovie(const QString &path) = 0;
    virtual void SetVariable(const QString &name, const QString &value) = 0;
    // Empty text when unset.
    virtual QString GetVariable(const QString &name) const = 0;
    // Runs the frame's actions at once; the play head stays.
    virtual void TCallFrame(const QString &target, int frame) = 0;
    virtual void GotoFrame(int frame) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    // -1: the movie's own background colour; otherwise 0xRRGGBB.
    virtual void PutBackgroundColor(int color) = 0;
    // A movie laid over the window's own drawing: where it draws nothing,
    // what lies beneath shows through.
    virtual void PutTransparent(bool transparent) = 0;
    // The names the host has set since the movie was loaded, in order.
    virtual QStringList hostVariableNames() const = 0;
    // The file last put into the control, as the host named it.
    virtual QString loadedPath() const = 0;
    // What the movie shows in the area (the movie's coordinates), as drawn.
    virtual QImage picture(const QRect &area) { return grab(area).toImage(); }
    // A variable written by the movie itself (the automation mode writes
    // one as the movie would).
    virtual void setVariableAsMovie(const QString &name, const QString &value) = 0;

    // Bounds in the parent's coordinates, the way windows place movies.
    void setBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

signals:
    // The movie's command, delivered on the user-interface thread.
    void FSCommand(const QString &command, const QString &args);
    // A double click of the left button on the movie.
    void leftDoubleClicked();
    // The left button went down on the movie.
    void leftPressed();
    // The pointer moved over the movie; position in the movie's coordinates.
    void pointerMoved(QPoint position);
};

// Makes movie controls: real ones in the program, fakes in tests.
class MovieFactory {
public:
    virtual ~MovieFactory() = default;
    // A visible movie control, child of parent, filling nothing until placed.
    virtual Movie *create(QWidget *parent) = 0;
    // A file outside the program folder that the child chose (an own
    // picture): movies may show it. Nothing else outside is given to them.
    virtual void allowChosenFile(const QString &file) { (void)file; }
};
