#pragma once

#include "media/SoundEngine.h"
#include "platform/Timer.h"

#include <QObject>
#include <QString>

class Clock;

// The one sound stream of a movie control: a movie plays its own narration
// and effects on it without touching the shared voice and music channels.
// A new sound cuts off the one before; the control stops it when it loads
// another document, hides or goes away.
class MovieSound : public QObject {
    Q_OBJECT
public:
    MovieSound(SoundEngine &engine, Clock &clock, QObject *parent = nullptr);
    ~MovieSound() override;

    // Plays the file (a real path, already confined to Data); false, and
    // silence, when it does not open.
    bool play(const QString &path);
    void stop();
    bool isPlaying() const;

    static constexpr int kPollMs = 50;

signals:
    // The sound ran to its end (not when it was stopped or cut off).
    void ended();

private:
    void release();
    void poll();

    SoundEngine &engine_;
    Timer watch_;
    SoundHandle handle_ = 0;
};
