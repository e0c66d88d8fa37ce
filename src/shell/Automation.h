#pragma once

#include <QHash>
#include <QObject>
#include <QSocketNotifier>
#include <QTextStream>
#include <functional>
#include <memory>

class AppWindow;
class MovieEngine;
class ScriptedDialogs;
class VirtualClock;
struct Services;

// Drives the running program from standard input, one command a line, for
// acceptance tests from outside. Every answer ends with a line "ok" or
// "error: ...". The verbs are listed in the README ("Automation").
class Automation : public QObject {
    Q_OBJECT
public:
    // clock is null when time is real.
    Automation(Services &services, ScriptedDialogs &dialogs, VirtualClock *clock, MovieEngine &movies);
    ~Automation() override;

    // One command line; returns the answer, ending in "ok" or "error: ...".
    QString execute(const QString &line);

private:
    // A verb writes its output to the stream and returns an error text, or
    // an empty one.
    using Verb = std::function<QString(const QString &rest, QTextStream &answer)>;
    void addVerbs();
    void addWindowVerbs();
    void addMovieVerbs();
    void addWidgetVerbs();
    void readInput();
    void runNextLine();
    AppWindow *onScreen() const;

    Services &services_;
    ScriptedDialogs &dialogs_;
    VirtualClock *clock_;
    MovieEngine &movies_;
    QHash<QString, Verb> verbs_;
    std::unique_ptr<QSocketNotifier> input_;
    QByteArray pending_;
    bool inputEnded_ = false;
};
