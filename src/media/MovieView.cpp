/*
 * Shows a QML document from the shared engine in a child MovieSurface that fills this widget, and
 * lets the host drive it through a MovieBridge that the document sees as "movie". PutMovie unloads
 * the old document, makes a new bridge and context, and keeps the path as pending. The document is
 * made from that path only when the area shows, or when a call needs it: reading a variable,
 * moving the timeline or asking for the root item. Moves and state changes of the top-level window
 * hide the surface while the window lies off screen, and keep the bridge told whether it is on
 * screen. Mouse events on the surface are watched, not taken, and turned into signals.
 */
#include "media/MovieView.h"

#include "platform/Log.h"
#include "media/MovieBridge.h"
#include "media/MovieEngine.h"
#include "media/MovieSound.h"
#include "media/MovieSurface.h"

#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QMouseEvent>
#include <QResizeEvent>

MovieView::MovieView(MovieEngine &engine, QWidget *parent)
    : Movie(parent), engine_(engine), view_(new MovieSurface(this))
{
    setContextMenuPolicy(Qt::NoContextMenu);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setClearColor(Qt::black);
    view_->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(view_);
    view_->setMouseTracking(true);
    view_->installEventFilter(this);
    // The sound helper needs both the engine's sound output and its clock; without either, sound_
    // stays null when the bridge is made.
    if (engine.sound() && engine.clock())
        sound_ = new MovieSound(*engine.sound(), *engine.clock(), this);
    if (QWidget *top = window(); top != this)
        top->installEventFilter(this);
    newBridge();
    // isVisible stays false until every parent shows, so documents put before then stay pending.
    show();
}

MovieView::~MovieView()
{
    // The document goes before the objects it binds to.
    unload();
    // The surface holds the scene window the root item was placed in, so it is deleted only after
    // unload has removed that item.
    delete view_;
}

void MovieView::newBridge()
{
    bridge_ = new MovieBridge(engine_, sound_, this);
    connect(bridge_, &MovieBridge::commandSent, this, &Movie::FSCommand);
    // The context is a child of the bridge, so deleting the bridge in unload takes the context
    // with it; load makes the document in this context.
    context_ = new QQmlContext(engine_.qml().rootContext(), bridge_);
    context_->setContextProperty(QStringLiteral("movie"), bridge_);
    tellBridgeWhetherOnScreen();
}

// Off screen means hidden, minimised or slid away while a child window is
// open: the movie then rests what it loops (MovieBridge::awake).
void MovieView::tellBridgeWhetherOnScreen()
{
    const QWidget *top = window();
    // A window counts as off screen once its right edge is left of x = 0: at x = -2000 with width
    // 800, right() is -1201.
    bridge_->setOnScreen(isVisible() && !top->isMinimized() && top->geometry().right() >= 0);
}

// A window moved off-screen (while a child window is open) keeps its movie
// but stops painting it: software rendering costs a core's share per area.
void MovieView::followWindowPlace()
{
    const bool offScreen = window()->geometry().right() < 0;
    // Hiding the surface stops its paint events; when it shows again, its own showEvent makes the
    // next frame draw whole.
    if (view_->isHidden() != offScreen)
        view_->setVisible(!offScreen);
    tellBridgeWhetherOnScreen();
}

bool MovieView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && (event->type() == QEvent::Move || event->type() == QEvent::WindowStateChange))
        followWindowPlace();
    // Returning the base class result lets these events go on to the surface and its scene; the
    // signals only report them.
    if (watched == view_) {
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                emit leftDoubleClicked();
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                emit leftPressed();
            break;
        case QEvent::MouseMove:
            emit pointerMoved(static_cast<QMouseEvent *>(event)->position().toPoint());
            break;
        default:
            break;
        }
    }
    return Movie::eventFilter(watched, event);
}

void MovieView::unload()
{
    if (sound_)
        sound_->stop();
    pending_.clear();
    delete root_.data();
    delete bridge_;  // and its context
    bridge_ = nullptr;
    context_ = nullptr;
}

void MovieView::PutMovie(const QString &path)
{
    unload();
    newBridge();
    hostVariables_.clear();
    path_ = path;
    // A null path becomes an empty, non-null pending path, so loadPending still runs, fails at the
    // file check and leaves the area empty.
    pending_ = path.isNull() ? QStringLiteral("") : path;
    if (isVisible())
        loadPending();
}

void MovieView::loadPending() const
{
    if (pending_.isNull())
        return;
    auto *self = const_cast<MovieView *>(this);
    // Clearing pending_ before loading gives each put document one attempt; a failed load does not
    // stay pending.
    const QString path = std::exchange(pending_, QString());
    if (!self->load(path))
        qCDebug(lcLumikid) << "movie area left empty:" << path;
}

QQuickItem *MovieView::rootItem() const
{
    loadPending();
    return root_;
}

void MovieView::showEvent(QShowEvent *event)
{
    Movie::showEvent(event);
    loadPending();
    tellBridgeWhetherOnScreen();
}

void MovieView::hideEvent(QHideEvent *event)
{
    Movie::hideEvent(event);
    if (sound_)
        sound_->stop();
    tellBridgeWhetherOnScreen();
}

bool MovieView::load(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QQmlComponent component(&engine_.qml(), QUrl::fromLocalFile(path), QQmlComponent::PreferSynchronous);
    if (component.isError()) {
        qCDebug(lcLumikid) << component.errors();
        return false;
    }
    QObject *object = component.create(context_);
    root_ = qobject_cast<QQuickItem *>(object);
    if (!root_) {
        qCDebug(lcLumikid) << "not a visual document:" << path << component.errors();
        delete object;
        return false;
    }
    // The script engine then never collects the root; unload deletes it.
    QQmlEngine::setObjectOwnership(root_, QQmlEngine::CppOwnership);
    root_->setParentItem(view_->quickWindow()->contentItem());
    fitRoot();
    return true;
}

void MovieView::fitRoot()
{
    view_->setGeometry(rect());
    if (root_) {
        root_->setPosition({0, 0});
        root_->setSize(size());
    }
}

void MovieView::resizeEvent(QResizeEvent *event)
{
    Movie::resizeEvent(event);
    fitRoot();
}

void MovieView::SetVariable(const QString &name, const QString &value)
{
    // Names keep the order they were first set in, each once; unlike setVariableAsMovie, this does
    // not make a pending document.
    if (!hostVariables_.contains(name))
        hostVariables_.append(name);
    bridge_->setVar(name, value);
}

QString MovieView::GetVariable(const QString &name) const
{
    loadPending();
    return bridge_->get(name);
}

void MovieView::setVariableAsMovie(const QString &name, const QString &value)
{
    loadPending();
    bridge_->setVar(name, value);
}

void MovieView::note(const QString &call) const
{
    // The note reads "window/area call", for example "main/intro GotoFrame 5" for area intro in
    // window main.
    engine_.note(window()->objectName() + u'/' + objectName() + u' ' + call);
}

void MovieView::TCallFrame(const QString &target, int frame)
{
    note(QStringLiteral("TCallFrame %1 %2").arg(target).arg(frame));
    loadPending();
    bridge_->callFrame(target, frame);
}

void MovieView::GotoFrame(int frame)
{
    note(QStringLiteral("GotoFrame %1").arg(frame));
    loadPending();
    bridge_->gotoFrame(frame);
}

void MovieView::Play()
{
    note(QStringLiteral("Play"));
    loadPending();
    bridge_->play();
}

void MovieView::Stop()
{
    note(QStringLiteral("Stop"));
    loadPending();
    bridge_->stop();
}

bool MovieView::IsPlaying() const
{
    return bridge_->playing();
}

void MovieView::PutBackgroundColor(int color)
{
    // Negative means black; otherwise QColor(QRgb) ignores the top byte and makes the colour
    // opaque, so 0x80336699 gives the same colour as 0x336699.
    view_->setClearColor(color < 0 ? QColor(Qt::black) : QColor(QRgb(color)));
}

void MovieView::PutTransparent(bool transparent)
{
    view_->setClearColor(transparent ? QColor(Qt::transparent) : QColor(Qt::black));
}

Movie *MovieViewFactory::create(QWidget *parent)
{
    return new MovieView(engine_, parent);
}

// The scene as the software renderer draws it; a grab of the widget would
// not hold it.
QImage MovieView::picture(const QRect &area)
{
    return view_->grabFramebuffer().copy(area);
}

void MovieViewFactory::allowChosenFile(const QString &file)
{
    engine_.allowChosenFile(file);
}
