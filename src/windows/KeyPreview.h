#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

// A window that sees every key before its focused control: while it is
// installed, each key press aimed at the window or at any control inside it
// goes to the handler first, once. The handler returns true to swallow the
// key; otherwise the control gets it as usual. Windows of their own (a
// combo box's open list) keep their keys.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(QKeyEvent &key)>;

    KeyPreview(QWidget &window, Handler handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &window_;
    Handler handler_;
    // The key last let through and where it went, so that the handler does
    // not see it again while it travels up to the control's parents.
    const QEvent *passed_ = nullptr;
    QPointer<QWidget> passedTo_;
};
