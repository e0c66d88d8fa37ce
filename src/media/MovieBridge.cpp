/*
 * Gives a movie document its variables, frame, play state, sound and commands, and turns its calls
 * into signals for the movie control. awake combines two inputs, whether the control is on screen
 * and the engine's idle watch, and awakeChanged fires only when that combination flips. Paths from
 * the movie go through the engine, which confines URLs to the program folder and sounds to Data.
 */
#include "media/MovieBridge.h"

#include "media/IdleWatch.h"
#include "media/MovieEngine.h"
#include "media/MovieSound.h"
#include "platform/Log.h"

#include <utility>

MovieBridge::MovieBridge(const MovieEngine &engine, MovieSound *sound, QObject *parent)
    : QObject(parent), engine_(engine), sound_(sound)
{
    if (sound_)
        connect(sound_, &MovieSound::ended, this, &MovieBridge::soundEnded);
    // Without an idle watch idle_ stays false, so awake follows the screen alone.
    if (IdleWatch *watch = engine.idleWatch()) {
        idle_ = watch->idle();
        connect(watch, &IdleWatch::idleChanged, this, &MovieBridge::setIdle);
    }
}

void MovieBridge::setOnScreen(bool onScreen)
{
    const bool was = awake();
    // Each signal fires only on a real change: hiding an idle movie emits shownChanged but not
    // awakeChanged, since awake was already false.
    const bool wasShown = std::exchange(onScreen_, onScreen);
    if (onScreen != wasShown)
        emit shownChanged();
    if (awake() != was)
        emit awakeChanged();
}

void MovieBridge::setIdle(bool idle)
{
    const bool was = awake();
    idle_ = idle;
    if (awake() != was)
        emit awakeChanged();
}

QString MovieBridge::appPath() const
{
    return engine_.appPath();
}

QString MovieBridge::get(const QString &name) const
{
    return vars_.value(name).toString();
}

void MovieBridge::setVar(const QString &name, const QString &value)
{
    vars_.insert(name, value);
}

void MovieBridge::command(const QString &command, const QString &args)
{
    emit commandSent(command, args);
}

QUrl MovieBridge::url(const QString &moviePath) const
{
    return engine_.localUrl(moviePath);
}

void MovieBridge::gotoFrame(int frame)
{
    // Announced even when the frame stays: the movie shows it afresh with
    // the variables the host has just set.
    frame_ = frame;
    emit frameChanged();
}

void MovieBridge::setPlaying(bool playing)
{
    if (playing == playing_)
        return;
    playing_ = playing;
    emit playingChanged();
}

bool MovieBridge::playSound(const QString &path)
{
    if (!sound_)
        return false;
    const QString file = engine_.dataFile(path);
    if (file.isEmpty()) {
        qCDebug(lcLumikid) << "movie sound outside Data refused:" << path;
        // A refused path also cuts off whatever sound was playing.
        sound_->stop();
        return false;
    }
    return sound_->play(file);
}

void MovieBridge::stopSound()
{
    if (sound_)
        sound_->stop();
}
