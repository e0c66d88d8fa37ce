#pragma once

#include "media/Movie.h"

#include <QHash>
#include <QPointer>
#include <QStringList>

// Records every movie call in order ("PutMovie <path>", "SetVariable a=b",
// "TCallFrame _root 0", "GotoFrame 3", "Play", "Stop",
// "PutBackgroundColor -1", "PutTransparent 1") and sends commands as a movie
// would.
class FakeMovie : public Movie {
    Q_OBJECT
public:
    using Movie::Movie;

    void PutMovie(const QString &path) override;
    void SetVariable(const QString &name, const QString &value) override;
    QString GetVariable(const QString &name) const override;
    void TCallFrame(const QString &target, int frame) override;
    void GotoFrame(int frame) override;
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override { return playing_; }
    void PutBackgroundColor(int color) override;
    void PutTransparent(bool transparent) override;
    QStringList hostVariableNames() const override { return hostSet_; }
    QString loadedPath() const override { return path_; }
    void setVariableAsMovie(const QString &name, const QString &value) override { vars_[name] = value; }

    // What the movie does by itself.
    void send(const QString &command, const QString &args = QString()) { emit FSCommand(command, args); }
    void setByMovie(const QString &name, const QString &value) { setVariableAsMovie(name, value); }
    void doubleClick() { emit leftDoubleClicked(); }
    void press() { emit leftPressed(); }
    void movePointer(int x, int y) { emit pointerMoved(QPoint(x, y)); }

    QString path() const { return path_; }
    const QHash<QString, QString> &vars() const { return vars_; }
    QStringList takeCalls() { return std::exchange(calls, {}); }

    QStringList calls;

private:
    QString path_;
    QHash<QString, QString> vars_;
    QStringList hostSet_;
    bool playing_ = false;
};

class FakeMovieFactory : public MovieFactory {
public:
    Movie *create(QWidget *parent) override;
    // Every fake made, oldest first; deleted ones read as null.
    QList<QPointer<FakeMovie>> made;
};
