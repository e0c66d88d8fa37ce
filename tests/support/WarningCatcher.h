/*
 * While it lives, installs a Qt message handler that keeps every message other than debug and info
 * in one static list, and puts the previous handler back on destruction.
 */
#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the warnings (QML's among them) logged while it lives.
struct WarningCatcher {
    WarningCatcher()
    {
        // The shared list is cleared by each new catcher, so it holds only what was logged since
        // the latest catcher was made.
        warnings().clear();
        previous = qInstallMessageHandler(&WarningCatcher::handle);
    }
    ~WarningCatcher() { qInstallMessageHandler(previous); }
    WarningCatcher(const WarningCatcher &) = delete;
    WarningCatcher &operator=(const WarningCatcher &) = delete;

    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        // Debug and info messages are dropped; they are not passed on to the previous handler.
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings() << text;
    }
    static QStringList &warnings()
    {
        static QStringList list;
        return list;
    }

    QtMessageHandler previous;
};
