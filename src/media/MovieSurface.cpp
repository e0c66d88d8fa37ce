#include "media/MovieSurface.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPaintEngine>
#include <QPainter>
#include <QPaintEvent>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <utility>

namespace {

// Tells the scene which real window it is drawn into and where, so that
// cursors, focus and positions on the screen come out right.
class SurfaceControl : public QQuickRenderControl {
public:
    explicit SurfaceControl(QWidget &surface) : surface_(surface) {}

    QWindow *renderWindow(QPoint *offset) override
    {
        if (offset)
            *offset = surface_.mapTo(surface_.window(), QPoint());
        return surface_.window()->windowHandle();
    }

private:
    QWidget &surface_;
};

// Rendering one pixel between two frames makes the scene graph take the next
// frame's target as new and draw all of it.
QPaintDevice &onePixel()
{
    static QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    return pixel;
}

} // namespace

MovieSurface::MovieSurface(QWidget *parent)
    : QWidget(parent), control_(std::make_unique<SurfaceControl>(*this)),
      quick_(std::make_unique<QQuickWindow>(control_.get()))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    quick_->setColor(Qt::black);
    connect(control_.get(), &QQuickRenderControl::renderRequested, this, qOverload<>(&QWidget::update));
    connect(control_.get(), &QQuickRenderControl::sceneChanged, this, qOverload<>(&QWidget::update));
    connect(quick_.get(), &QQuickWindow::activeFocusItemChanged, this, &MovieSurface::followFocusItem);
    if (QWidget *top = window(); top != this)
        top->installEventFilter(this);
}

// The scene goes before the control that drives it.
MovieSurface::~MovieSurface()
{
    quick_.reset();
    control_.reset();
}

void MovieSurface::setClearColor(const QColor &color)
{
    quick_->setColor(color);
    transparent_ = color.alpha() < 255;
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent_);
    if (!transparent_)
        overlay_ = QImage();
    wholeFrameNext_ = true;
    update();
}

// The scene graph draws only what changed since its last frame, trusting
// the target to hold that frame still. Rendering a one-pixel target first
// makes it take the next target as new and draw all of it.
void MovieSurface::renderScene(QPaintDevice *device, bool whole)
{
    control_->polishItems();
    control_->beginFrame();
    control_->sync();
    if (whole) {
        quick_->setRenderTarget(QQuickRenderTarget::fromPaintDevice(&onePixel()));
        control_->render();
    }
    quick_->setRenderTarget(QQuickRenderTarget::fromPaintDevice(device));
    control_->render();
    quick_->setRenderTarget(QQuickRenderTarget());
    control_->endFrame();
}

// The window's backing store holds the last frame unless something else
// painted there since: a widget lying over the area now or at the last
// frame (gone, it leaves its picture behind), a new or resized backing
// store, or a painting into another device (a grab).
bool MovieSurface::lastFrameStillShown()
{
    const bool covered = anythingOver();
    const bool wasCovered = std::exchange(coveredLastFrame_, covered);
    if (wholeFrameNext_ || transparent_ || covered || wasCovered)
        return false;
    QBackingStore *store = window()->backingStore();
    QPainter probe(this);
    const bool intoBackingStore = store && probe.paintEngine() && probe.paintEngine()->paintDevice() == store->paintDevice();
    probe.end();
    return intoBackingStore;
}

// A visible widget painted after this one (later in its parents' lists of
// children) where it overlaps this area.
bool MovieSurface::anythingOver() const
{
    const QWidget *top = window();
    const QRect area(mapTo(top, QPoint()), size());
    const QWidget *branch = this;
    for (const QWidget *parent = parentWidget(); parent; branch = parent, parent = parent->parentWidget()) {
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(branch) + 1; i < siblings.size(); ++i) {
            const auto *widget = qobject_cast<const QWidget *>(siblings[i]);
            if (widget && !widget->isWindow() && widget->isVisible()
                && QRect(widget->mapTo(top, QPoint()), widget->size()).intersects(area))
                return true;
        }
        if (parent == top)
            break;
    }
    return false;
}

void MovieSurface::paintEvent(QPaintEvent *event)
{
    const bool whole = !lastFrameStillShown();
    wholeFrameNext_ = false;
    if (!transparent_) {
        renderScene(this, whole);
        return;
    }
    const qreal ratio = devicePixelRatio();
    const QSize pixels = size() * ratio;
    if (overlay_.size() != pixels) {
        overlay_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        overlay_.setDevicePixelRatio(ratio);
    }
    overlay_.fill(Qt::transparent);
    renderScene(&overlay_, true);
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(), overlay_);
}

bool MovieSurface::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && event->type() == QEvent::Resize)
        wholeFrameNext_ = true;  // a new backing store
    return QWidget::eventFilter(watched, event);
}

void MovieSurface::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    wholeFrameNext_ = true;
}

void MovieSurface::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    wholeFrameNext_ = true;
}

void MovieSurface::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ScreenChangeInternal)  // another pixel ratio, perhaps
        wholeFrameNext_ = true;
}

// The grab draws the scene into a picture of its own; the backing store
// then no longer holds what the scene graph last drew.
QImage MovieSurface::grabFramebuffer()
{
    wholeFrameNext_ = true;
    return quick_->grabWindow();
}

void MovieSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    wholeFrameNext_ = true;
    quick_->resize(size());
    quick_->contentItem()->setSize(size());
}

// The scene takes itself for a top-level window: the area's own position is
// its scene position.
void MovieSurface::forwardMouse(QMouseEvent *event, QEvent::Type type)
{
    QMouseEvent mapped(type, event->position(), event->position(), event->globalPosition(), event->button(),
                       event->buttons(), event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(quick_.get(), &mapped);
    event->setAccepted(mapped.isAccepted());
}

void MovieSurface::mousePressEvent(QMouseEvent *event)
{
    forwardMouse(event, event->type());
}

void MovieSurface::mouseReleaseEvent(QMouseEvent *event)
{
    forwardMouse(event, event->type());
}

void MovieSurface::mouseMoveEvent(QMouseEvent *event)
{
    forwardMouse(event, event->type());
    followCursor(event->position());
}

// The scene keeps the cursors its items ask for (a pointing hand over a
// button) to itself; the area shows the one of the item under the pointer.
void MovieSurface::followCursor(QPointF at)
{
    QQuickItem *item = quick_->contentItem();
    while (QQuickItem *child = item->childAt(item->mapFromScene(at).x(), item->mapFromScene(at).y()))
        item = child;
    for (; item; item = item->parentItem()) {
        if (item->cursor().shape() != Qt::ArrowCursor) {
            setCursor(item->cursor());
            return;
        }
    }
    unsetCursor();
}

// Widgets turn a second quick press into a double click alone; the scene
// expects the press too.
void MovieSurface::mouseDoubleClickEvent(QMouseEvent *event)
{
    forwardMouse(event, QEvent::MouseButtonPress);
    forwardMouse(event, QEvent::MouseButtonDblClick);
}

#if QT_CONFIG(wheelevent)
void MovieSurface::wheelEvent(QWheelEvent *event)
{
    QWheelEvent mapped(event->position(), event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                       event->buttons(), event->modifiers(), event->phase(), event->inverted(), event->source(),
                       event->pointingDevice());
    QCoreApplication::sendEvent(quick_.get(), &mapped);
    event->setAccepted(mapped.isAccepted());
}
#endif

void MovieSurface::keyPressEvent(QKeyEvent *event)
{
    QCoreApplication::sendEvent(quick_.get(), event);
}

void MovieSurface::keyReleaseEvent(QKeyEvent *event)
{
    QCoreApplication::sendEvent(quick_.get(), event);
}

void MovieSurface::focusInEvent(QFocusEvent *event)
{
    QCoreApplication::sendEvent(quick_.get(), event);
}

void MovieSurface::focusOutEvent(QFocusEvent *event)
{
    QCoreApplication::sendEvent(quick_.get(), event);
}

bool MovieSurface::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter: {
        const auto *enter = static_cast<QEnterEvent *>(event);
        QEnterEvent mapped(enter->position(), enter->position(), enter->globalPosition());
        return QCoreApplication::sendEvent(quick_.get(), &mapped);
    }
    case QEvent::Leave:
    case QEvent::ShortcutOverride:  // a text field keeps the keys it takes
        return QCoreApplication::sendEvent(quick_.get(), event);
    default:
        return QWidget::event(event);
    }
}

// A text field in the scene takes typing through the desktop's input method
// (a Chinese name, say) only while the area says it accepts it.
void MovieSurface::followFocusItem()
{
    const QQuickItem *item = quick_->activeFocusItem();
    setAttribute(Qt::WA_InputMethodEnabled, item && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod));
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
}

void MovieSurface::inputMethodEvent(QInputMethodEvent *event)
{
    if (QObject *focus = quick_->focusObject())
        QCoreApplication::sendEvent(focus, event);
}

QVariant MovieSurface::inputMethodQuery(Qt::InputMethodQuery query) const
{
    QQuickItem *item = quick_->activeFocusItem();
    if (!item)
        return QWidget::inputMethodQuery(query);
    QVariant value = item->inputMethodQuery(query);
    // Rectangles come in the item's own coordinates; the area's are the scene's.
    if (value.typeId() == QMetaType::QRectF)
        value = item->mapRectToScene(value.toRectF());
    else if (value.typeId() == QMetaType::QRect)
        value = item->mapRectToScene(QRectF(value.toRect())).toAlignedRect();
    return value;
}
