#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

class ScriptedDialogs;
class VirtualClock;
struct Services;

// Drives the running program from standard input, one command a line, for
// acceptance tests from outside. Every answer ends with a line "ok" or
// "error: ...".
//   command TEXT [ARGS]   the command, as the movie of the window on screen sends it
//   vars                  name=value of each variable the host set on that movie
//   windows               class, caption, visibility and geometry of each window
//   boxes                 the message boxes shown since the last call
//   answer OK|Cancel      how the next boxes are answered
//   advance MS            let time pass
//   screenshot FILE       a picture of the window on screen
//   quit
class Automation : public QObject {
    Q_OBJECT
public:
    // clock is null when time is real.
    Automation(Services &services, ScriptedDialogs &dialogs, VirtualClock *clock);
    ~Automation() override;

    // One command line; returns the answer, ending in "ok" or "error: ...".
    QString execute(const QString &line);

private:
    void readInput();
    void runNextLine();

    Services &services_;
    ScriptedDialogs &dialogs_;
    VirtualClock *clock_;
    std::unique_ptr<QSocketNotifier> input_;
    QByteArray pending_;
    bool inputEnded_ = false;
};
