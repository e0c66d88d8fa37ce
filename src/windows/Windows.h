#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class AppWindow;
struct Services;

// Every window of the program: the long-lived ones, made once at start-up,
// and those made anew each time they are opened. A class that is not built
// yet is simply unknown: finding or making it gives null.
class Windows {
public:
    using Maker = std::function<AppWindow *(Services &)>;

    Windows();
    ~Windows();

    // The services the windows are made with; set once before any is made.
    void attach(Services &services) { services_ = &services; }
    void addMaker(const QString &className, Maker maker);
    bool knows(const QString &className) const { return makers_.contains(className); }
    QStringList classNames() const { return makers_.keys(); }

    // Makes and keeps the long-lived window of that class.
    AppWindow *createLongLived(const QString &className);
    // The long-lived window of that class.
    AppWindow *find(const QString &className) const;
    // The live window of that class shown last (long-lived or not), else the
    // long-lived one.
    AppWindow *findShown(const QString &className) const;
    // A new window that frees itself when it closes.
    AppWindow *createNew(const QString &className);

    // Every live window, oldest first.
    QList<AppWindow *> all() const;
    // The window on screen: shown last, visible, not minimised, not moved off.
    AppWindow *foreground() const;

private:
    AppWindow *make(const QString &className);
    void track(AppWindow *window);

    Services *services_ = nullptr;
    QMap<QString, Maker> makers_;
    QMap<QString, QPointer<AppWindow>> longLived_;
    QList<QPointer<AppWindow>> all_;
    QList<QPointer<AppWindow>> shownOrder_;
};

