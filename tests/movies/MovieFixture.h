#pragma once

#include "media/MovieEngine.h"
#include "media/MovieSound.h"
#include "media/MovieSurface.h"
#include "media/MovieView.h"

#include "TestServices.h"
#include "WarningCatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <QJSValue>
#include <QMouseEvent>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

// A movie of the built pack, loaded offscreen on test services, with ways
// to find its items, click and drag them and hear what it sends.

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline QString dataFile(const QString &target)
{
    return QStringLiteral(LUMIKID_BUILD_DATA_DIR "/") + target;
}

// content/movies/manifest.txt: each movie's source and its file name in
// Data, in the manifest's order.
inline QList<std::pair<QString, QString>> manifestEntries()
{
    QList<std::pair<QString, QString>> entries;
    QFile manifest(QStringLiteral(LUMIKID_MOVIE_MANIFEST));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    while (!manifest.atEnd()) {
        const QString line = QString::fromUtf8(manifest.readLine()).section(u'#', 0, 0).simplified();
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() == 2)
            entries.append({fields[0], fields[1]});
    }
    return entries;
}

inline void collect(QQuickItem *item, QList<QQuickItem *> &into)
{
    into << item;
    for (QQuickItem *child : item->childItems())
        collect(child, into);
}

inline bool inherits(const QQuickItem *item, const char *className)
{
    for (const QMetaObject *type = item->metaObject(); type; type = type->superClass())
        if (qstrcmp(type->className(), className) == 0)
            return true;
    return false;
}

// A Rectangle with a radius and a plain fill, other than a circle: the
// software renderer draws it in pieces that show seams under the stage's
// scaling (Panel draws in one piece).
inline bool isSeamedBox(const QQuickItem *item)
{
    if (!inherits(item, "QQuickRectangle") || !item->isVisible())
        return false;
    const qreal radius = item->property("radius").toReal();
    const QJSValue gradient = item->property("gradient").value<QJSValue>();
    const bool plain = !gradient.isQObject() && !gradient.isNumber();
    const bool circle = 2 * radius >= std::max(item->width(), item->height());
    return radius > 0 && plain && !circle && item->property("color").value<QColor>().alpha() > 0;
}

inline bool isButton(const QQuickItem *item)
{
    for (const QMetaObject *type = item->metaObject(); type; type = type->superClass()) {
        const QByteArray name = type->className();
        if (name.startsWith("PictureButton_QMLTYPE") || name.startsWith("AnswerTile_QMLTYPE"))
            return true;
    }
    return false;
}

struct MovieFixture {
    TestServices t;
    MovieEngine engine{t.data};
    MovieViewFactory factory{engine};
    QWidget window;
    WarningCatcher catcher;
    MovieView *movie = nullptr;
    MovieSurface *surface = nullptr;
    QStringList commands;
    // Every command with its argument ("strListCuoCi cat"), never cleared.
    QStringList sent;

    MovieView *open(const QString &path, QSize area = {1280, 800})
    {
        delete movie;
        window.resize(area);
        movie = static_cast<MovieView *>(factory.create(&window));
        movie->setBounds(0, 0, area.width(), area.height());
        QObject::connect(movie, &Movie::FSCommand, [this](const QString &command, const QString &args) {
            commands << command;
            sent << (args.isEmpty() ? command : command + u' ' + args);
        });
        window.show();
        movie->PutMovie(path);
        surface = movie->findChild<MovieSurface *>();
        settle();
        return movie;
    }

    // Lays out positioners and bindings as a painted frame would.
    void settle() { surface->grabFramebuffer(); }

    QList<QQuickItem *> items() const
    {
        QList<QQuickItem *> all;
        if (movie && movie->rootItem())
            collect(movie->rootItem(), all);
        return all;
    }

    QList<QQuickItem *> buttons() const
    {
        QList<QQuickItem *> found;
        for (QQuickItem *item : items())
            if (item->isVisible() && isButton(item))
                found << item;
        return found;
    }

    QQuickItem *find(const QString &objectName) const
    {
        for (QQuickItem *item : items())
            if (item->objectName() == objectName)
                return item;
        return nullptr;
    }

    QRectF onScreen(QQuickItem *item) const { return item->mapRectToScene(item->boundingRect()); }

    // The commands one click at the item's centre sends.
    QStringList click(QQuickItem *item)
    {
        commands.clear();
        QTest::mouseClick(surface, Qt::LeftButton, {}, onScreen(item).center().toPoint());
        settle();
        return std::exchange(commands, {});
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (QQuickItem *item : items()) {
            const QVariant text = item->property("text");
            if (item->isVisible() && text.typeId() == QMetaType::QString && !text.toString().isEmpty())
                texts << text.toString();
        }
        return texts;
    }

    // Presses on the item's centre, moves in steps to `to` (screen
    // coordinates of the movie) and lets go, as a finger drags.
    void drag(QQuickItem *item, QPointF to)
    {
        const QPointF from = onScreen(item).center();
        auto send = [this](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, surface->mapToGlobal(at), button, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(surface, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // A few small moves first: what goes before the drag starts is
        // not followed.
        const QPointF towards = (to - from) / std::max(1.0, std::hypot((to - from).x(), (to - from).y()));
        for (int pixel = 1; pixel <= 10; ++pixel)
            send(QEvent::MouseMove, from + towards * pixel, Qt::NoButton, Qt::LeftButton);
        for (int step = 1; step <= 10; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / 10.0, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        settle();
    }

    // Calls a function of the movie's root item, as its own timers would.
    QVariant invoke(const char *function, const QVariant &argument = QVariant())
    {
        QVariant result;
        if (argument.isValid())
            QMetaObject::invokeMethod(movie->rootItem(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
        else
            QMetaObject::invokeMethod(movie->rootItem(), function, Q_RETURN_ARG(QVariant, result));
        settle();
        return result;
    }

    QVariant rootProperty(const char *name) const { return movie->rootItem()->property(name); }

    // Lessons and games show the pack's pictures, read its catalogues and
    // play its voices: the built ones, seen from the test's program folder.
    void seeBuiltPack()
    {
        QDir().mkpath(t.programDir() + QStringLiteral("/Data"));
        for (const QFileInfo &entry : QDir(dataFile(QString())).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            QFile::link(entry.absoluteFilePath(), t.programDir() + QStringLiteral("/Data/") + entry.fileName());
        t.data.refresh();
    }

    // Movies play their sounds, and the test hears which; the mixer runs
    // only when the test renders, the sound's end shows on the clock.
    void hearSounds()
    {
        engine.attachSound(t.sound, t.clock);
        t.sound.setRecordingOpens(true);
    }

    QStringList heard()
    {
        QStringList names;
        for (const SoundEngine::Opened &opened : t.sound.takeOpened())
            names << (opened.found ? QString() : QStringLiteral("missing ")) + t.data.shortName(opened.path);
        return names;
    }

    void playOn(double seconds)
    {
        std::vector<std::int16_t> out(std::size_t(44100 * seconds) * 2);
        t.sound.render(out.data(), int(out.size() / 2));
        t.clock.advance(MovieSound::kPollMs);
    }

    QString warnings() const { return WarningCatcher::warnings().join(u'\n'); }
};
