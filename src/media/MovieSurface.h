#pragma once

#include <QEvent>
#include <QImage>
#include <QWidget>
#include <memory>

class QQmlEngine;
class QQuickRenderControl;
class QQuickWindow;

// Where a movie's scene is drawn: straight into the window's own backing
// store, painted by the software scene graph in this widget's paint events.
// QQuickWidget would keep a second picture of the whole area per window;
// with some forty windows alive that doubled what their pixels cost.
//
// A frame draws only what changed while the backing store still holds the
// last one; after anything else painted there, it draws all of the scene.
//
// Input reaching the widget is passed on to the scene, which believes it is
// a window of its own.
class MovieSurface : public QWidget {
    Q_OBJECT
public:
    explicit MovieSurface(QWidget *parent);
    ~MovieSurface() override;

    QQuickWindow *quickWindow() const { return quick_.get(); }
    // The scene as it would paint now, laid out and polished first.
    QImage grabFramebuffer();
    // What shows through where the scene has no item; transparent lets the
    // window under the area show through.
    void setClearColor(const QColor &color);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent *event) override;
#endif
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void forwardMouse(QMouseEvent *event, QEvent::Type type);
    void followFocusItem();
    void followCursor(QPointF at);
    void renderScene(QPaintDevice *device, bool whole);
    bool lastFrameStillShown();
    bool anythingOver() const;

    std::unique_ptr<QQuickRenderControl> control_;
    std::unique_ptr<QQuickWindow> quick_;
    bool transparent_ = false;
    bool wholeFrameNext_ = true;
    bool coveredLastFrame_ = false;
    // A transparent scene is drawn here and laid over what is beneath; an
    // opaque one needs no picture of its own.
    QImage overlay_;
};
