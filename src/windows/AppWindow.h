#pragma once

#include "windows/Services.h"
#include "platform/Timer.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

enum class CloseAction { None, Hide, Free };

// A state of a window that the tour pictures besides its first look: a
// question kind, a frame, as the window would show it.
struct TourStep {
    QString name;
    std::function<void()> run;
};

// A top-level window of the program. The window layer runs its life cycle:
// FormCreate once when made, FormShow when the program shows it (not when it
// comes back from off-screen), FormClose when it closes. A window made when
// opened frees itself on close; a long-lived one is only hidden.
class AppWindow : public QWidget {
    Q_OBJECT
public:
    AppWindow(Services &services, const QString &className);

    QString className() const { return className_; }

    // Runs FormCreate; the window layer calls it once, right after making it.
    void create();
    // Makes the window visible, running FormShow when it was hidden, and
    // brings it to the front.
    void showWindow();
    // Closes as the user would: FormClose decides between hiding and freeing.
    void closeWindow() { close(); }

    // After showing a child: 20 ms later the window moves itself off-screen.
    void hideOpener() { tim_form.start(); }
    // When the child closes: the window comes back to its place, and a slide
    // still pending is called off. Both only move a window that is where
    // they move it from, so quick open-close-open sequences never leave a
    // window lost off-screen.
    void bringBack();

    void setFreeOnClose(bool free) { freeOnClose_ = free; }
    bool freesOnClose() const { return freeOnClose_; }
    bool isOffScreen() const;

    // On close: shows again the opener that hid itself for this window, or
    // else moves the long-lived window of fallbackClass back on screen.
    void returnToOpener(const QString &fallbackClass);

    // The states the tour pictures after the first look, in order.
    virtual std::vector<TourStep> tourSteps() { return {}; }

    // Parameters an opener hands over.
    QString hint;
    int tag = 0;
    // The window that opened this one and hid itself at once, to be shown
    // again when this one closes; null when the opener slid off-screen.
    QPointer<AppWindow> hiddenOpener;

signals:
    void shown(AppWindow *window);

protected:
    virtual void FormCreate() {}
    virtual void FormShow() {}
    // action starts as Free or Hide, by how the window was made.
    virtual void FormClose(CloseAction &action) { Q_UNUSED(action); }

    // Each shape of window does what all windows of that shape share around
    // the window's own handler; a plain window has nothing to add.
    virtual void whenCreated() { FormCreate(); }
    virtual void whenShown() { FormShow(); }
    virtual void whenClosing(CloseAction &action) { FormClose(action); }

    // Black behind whatever the window draws, as the windows of the
    // program were.
    void setBlackBackground();

    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

    Services &services;
    Timer tim_form;

private:
    QString className_;
    bool freeOnClose_ = false;
};

// Moves a window across the left screen edge: off-screen when it is on, back
// to its place when it was moved off. left := -width - left.
void flipOffScreen(QWidget &window);
// The window moved off-screen only when it is on, and back only when it is off.
void moveOffScreen(QWidget &window);
void moveOnScreen(QWidget &window);
