#pragma once

#include <QObject>
#include <QQmlPropertyMap>
#include <QString>
#include <QUrl>

class MovieEngine;
class MovieSound;

// The object a movie document sees as "movie".
class MovieBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlPropertyMap *vars READ vars CONSTANT)
    Q_PROPERTY(int frame READ frame WRITE gotoFrame NOTIFY frameChanged)
    Q_PROPERTY(bool playing READ playing WRITE setPlaying NOTIFY playingChanged)
    Q_PROPERTY(QString appPath READ appPath CONSTANT)
    // True while the movie is on screen and the child has touched the
    // program lately (IdleWatch): what loops forever runs only then.
    Q_PROPERTY(bool awake READ awake NOTIFY awakeChanged)
    // True while the movie's area is on screen: what runs only for a child
    // who watches (a picture revealed bit by bit) runs only then.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    // sound: the movie control's own stream; null when movies play no sound.
    MovieBridge(const MovieEngine &engine, MovieSound *sound, QObject *parent = nullptr);

    QQmlPropertyMap *vars() { return &vars_; }
    int frame() const { return frame_; }
    bool playing() const { return playing_; }
    QString appPath() const;
    bool awake() const { return onScreen_ && !idle_; }
    bool shown() const { return onScreen_; }
    // Whether the movie's area shows: set by its control.
    void setOnScreen(bool onScreen);

    // A variable as text, empty when unset.
    Q_INVOKABLE QString get(const QString &name) const;
    Q_INVOKABLE void setVar(const QString &name, const QString &value);
    Q_INVOKABLE void command(const QString &command, const QString &args = QString());
    // A path in movie form ("file:///" optional, any letter case below the
    // program folder) as a URL the document can load.
    Q_INVOKABLE QUrl url(const QString &moviePath) const;
    Q_INVOKABLE void gotoFrame(int frame);
    // A sound inside Data, by a path relative to the program folder or in
    // movie form, on the movie's own stream; false when it does not play.
    Q_INVOKABLE bool playSound(const QString &path);
    Q_INVOKABLE void stopSound();
    Q_INVOKABLE void play() { setPlaying(true); }
    Q_INVOKABLE void stop() { setPlaying(false); }

    void setPlaying(bool playing);
    void callFrame(const QString &target, int frame) { emit frameCalled(target, frame); }

signals:
    void frameCalled(const QString &target, int frame);
    void frameChanged();
    void awakeChanged();
    void shownChanged();
    void playingChanged();
    void commandSent(const QString &command, const QString &args);
    // The sound that playSound started ran to its end.
    void soundEnded();

private:
    const MovieEngine &engine_;
    MovieSound *sound_;
    QQmlPropertyMap vars_;
    int frame_ = 0;
    bool playing_ = false;
    bool onScreen_ = false;
    bool idle_ = false;
    void setIdle(bool idle);
};
