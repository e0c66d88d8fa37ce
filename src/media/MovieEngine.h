#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <utility>

class Clock;
class DataFolder;
class IdleWatch;
class SoundEngine;
class QQmlEngine;
class QQmlNetworkAccessManagerFactory;

// The one QML engine that all movies share, closed to the network.
class MovieEngine {
public:
    explicit MovieEngine(const DataFolder &data);
    ~MovieEngine();

    QQmlEngine &qml() { return *qml_; }
    QString appPath() const { return appPath_; }
    // A movie-form path (relative to the program folder or inside it) as a
    // local file URL, its components matched without regard to case; empty
    // for a path that leads out of the program folder.
    QUrl localUrl(const QString &moviePath) const;
    // A file outside the program folder that localUrl gives all the same:
    // one the child picked in a file dialog.
    void allowChosenFile(const QString &file);

    // A movie-form path ("file:///" optional, relative to the program folder
    // or inside it) as a real path, when it lies inside the Data folder;
    // empty otherwise.
    QString dataFile(const QString &moviePath) const;

    // Where movies play their own sounds; until attached they play none.
    void attachSound(SoundEngine &sound, Clock &clock)
    {
        sound_ = &sound;
        clock_ = &clock;
    }
    SoundEngine *sound() const { return sound_; }
    Clock *clock() const { return clock_; }

    // From now on movies rest their endless decorations once the child has
    // left the program alone for a while (IdleWatch); until then they rest
    // only while off screen.
    void restWhenIdle(Clock &clock);
    IdleWatch *idleWatch() const { return idle_.get(); }

    // The frame calls and jumps that hosts made, while journalling is on
    // (the automation mode reports them).
    void setJournalling(bool on) { journalling_ = on; }
    void note(const QString &call) const
    {
        if (journalling_)
            journal_.append(call);
    }
    QStringList takeJournal() { return std::exchange(journal_, {}); }

    // Before the first window exists: software rendering, so that many movie
    // areas share no graphics contexts.
    static void prepareGraphics();

private:
    const DataFolder &data_;
    QString appPath_;
    std::unique_ptr<QQmlNetworkAccessManagerFactory> network_;
    std::unique_ptr<QQmlEngine> qml_;
    std::unique_ptr<QObject> urlSink_;
    SoundEngine *sound_ = nullptr;
    bool journalling_ = false;
    mutable QStringList journal_;
    Clock *clock_ = nullptr;
    std::unique_ptr<IdleWatch> idle_;
    QSet<QString> chosenFiles_;
};
