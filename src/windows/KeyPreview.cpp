#include "windows/KeyPreview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget &window, Handler handler) : QObject(&window), window_(window), handler_(std::move(handler))
{
    // On the application, because a key reaches the focused control first
    // and its parents only when the control leaves it.
    QCoreApplication::instance()->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != &window_)
        return false;
    if (event == passed_ && passedTo_ && widget->isAncestorOf(passedTo_.data()))
        return false;
    if (handler_(*static_cast<QKeyEvent *>(event))) {
        passed_ = nullptr;
        return true;
    }
    passed_ = event;
    passedTo_ = widget;
    return false;
}
