#pragma once

#include <QString>
#include <QStringList>

class QWidget;

enum class MessageIcon { None, Information, Warning, Question, Error };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageBoxRecord {
    QString title;
    MessageIcon icon;
    QString text;
    MessageButtons buttons;
};

QString messageIconName(MessageIcon icon);

// Message boxes and the open-picture dialog, so that tests and the
// automation mode can see and answer them.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MessageAnswer message(QWidget *parent, const QString &text, const QString &title,
                                  MessageIcon icon, MessageButtons buttons = MessageButtons::Ok) = 0;
    // Empty when the dialog was cancelled. Only an existing file can be
    // chosen; filter in the form "Name (*.png *.jpg)", ";;" between entries.
    virtual QString openPicture(QWidget *parent, const QString &title = QString(), const QString &filter = QString()) = 0;
    // Shows a window of ours modally and returns when it is hidden; summary
    // says what it shows, for the record.
    virtual void showModal(QWidget &window, const QString &summary) = 0;
};

class QtDialogs : public Dialogs {
public:
    MessageAnswer message(QWidget *parent, const QString &text, const QString &title,
                          MessageIcon icon, MessageButtons buttons) override;
    QString openPicture(QWidget *parent, const QString &title = QString(), const QString &filter = QString()) override;
    void showModal(QWidget &window, const QString &summary) override;
};

// Records every box and answers as told: positive (OK/Yes) unless told to
// cancel. Used by tests and the automation mode.
class ScriptedDialogs : public Dialogs {
public:
    MessageAnswer message(QWidget *parent, const QString &text, const QString &title,
                          MessageIcon icon, MessageButtons buttons) override;
    QString openPicture(QWidget *parent, const QString &title = QString(), const QString &filter = QString()) override;
    // Records the window as a box and returns at once, as if it was closed.
    void showModal(QWidget &window, const QString &summary) override;

    void answerPositively(bool positive) { positive_ = positive; }
    void setPicturesToPick(const QStringList &paths) { pictures_ = paths; }
    const QList<MessageBoxRecord> &shown() const { return shown_; }
    QList<MessageBoxRecord> takeShown();

private:
    bool positive_ = true;
    QStringList pictures_;
    QList<MessageBoxRecord> shown_;
};
