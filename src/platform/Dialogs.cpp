/*
 * Offers message boxes, picture choosers and modal windows behind one interface. QtDialogs shows
 * real Qt dialogs and blocks until the user answers or the window hides. ScriptedDialogs shows
 * nothing: it records each message and modal window, answers messages by a fixed rule, and hands
 * out queued picture paths.
 */
#include "platform/Dialogs.h"

#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

// None, and any value outside the listed ones, gives "none".
QString messageIconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QStringLiteral("information");
    case MessageIcon::Warning: return QStringLiteral("warning");
    case MessageIcon::Question: return QStringLiteral("question");
    case MessageIcon::Error: return QStringLiteral("error");
    case MessageIcon::None: break;
    }
    return QStringLiteral("none");
}

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A value outside the listed ones falls back to a single Ok button.
QMessageBox::StandardButtons qtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Any button but Yes, No or Cancel, Ok included, counts as Ok.
MessageAnswer fromQt(int button)
{
    switch (button) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: return MessageAnswer::Ok;
    }
}

} // namespace

MessageAnswer QtDialogs::message(QWidget *parent, const QString &text, const QString &title,
                                 MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(qtIcon(icon), title, text, qtButtons(buttons), parent);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const int answer = box.exec();
    // Closing the box with its frame button counts as the escape answer.
    if (answer == QMessageBox::NoButton || answer == QMessageBox::Escape)
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    return fromQt(answer);
}

QString QtDialogs::openPicture(QWidget *parent, const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, QString(),
                                        filter.isEmpty() ? QStringLiteral("Pictures (*.jpg *.jpeg *.png *.bmp *.gif)") : filter);
}

// Blocks in a local event loop until the window is hidden; the filter returns false, so the window
// still gets its Hide event. The summary is not used here.
void QtDialogs::showModal(QWidget &window, const QString &)
{
    struct HideWatch : QObject {
        QEventLoop loop;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Hide)
                loop.quit();
            return false;
        }
    } watch;
    window.installEventFilter(&watch);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.raise();
    window.activateWindow();
    // A window that did not become visible would never send Hide, so the loop is skipped.
    if (window.isVisible())
        watch.loop.exec();
    window.removeEventFilter(&watch);
    // Modality goes back to NonModal, so the same window can later be shown without blocking.
    window.setWindowModality(Qt::NonModal);
}

MessageAnswer ScriptedDialogs::message(QWidget *, const QString &text, const QString &title,
                                       MessageIcon icon, MessageButtons buttons)
{
    shown_.append({title, icon, text, buttons});
    const bool yesNo = buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel;
    // With positive_ set, YesNo and YesNoCancel boxes answer Yes, others Ok. Otherwise an Ok box
    // answers Ok, YesNo answers No, and OkCancel and YesNoCancel answer Cancel.
    if (positive_)
        return yesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
}

QString ScriptedDialogs::openPicture(QWidget *, const QString &, const QString &)
{
    // Queued paths are handed out in order, one per call; once they run out, the answer is empty,
    // as if the chooser were cancelled.
    return pictures_.isEmpty() ? QString() : pictures_.takeFirst();
}

void ScriptedDialogs::showModal(QWidget &window, const QString &summary)
{
    // The window is recorded under its title with the summary as text, and the call returns at
    // once without showing it.
    shown_.append({window.windowTitle(), MessageIcon::None, summary, MessageButtons::Ok});
}

QList<MessageBoxRecord> ScriptedDialogs::takeShown()
{
    // The records are returned and the list is left empty, so each record comes out once.
    return std::exchange(shown_, {});
}
