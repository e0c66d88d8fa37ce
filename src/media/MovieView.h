#pragma once

#include "media/Movie.h"

#include <QPointer>

class MovieBridge;
class MovieEngine;
class MovieSound;
class MovieSurface;
class QQmlContext;
#include <QQuickItem>

// The real movie control: a QML document on the shared engine, drawn by a
// MovieSurface. The document sees one object, "movie" (MovieBridge). A document
// put into a hidden area is made when the area shows, or at once when the
// host reads a variable or moves the timeline: windows made at start-up but
// not yet opened cost nothing.
class MovieView : public Movie {
    Q_OBJECT
public:
    MovieView(MovieEngine &engine, QWidget *parent);
    ~MovieView() override;

    void PutMovie(const QString &path) override;
    void SetVariable(const QString &name, const QString &value) override;
    QString GetVariable(const QString &name) const override;
    void TCallFrame(const QString &target, int frame) override;
    void GotoFrame(int frame) override;
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;
    void PutBackgroundColor(int color) override;
    void PutTransparent(bool transparent) override;
    QStringList hostVariableNames() const override { return hostVariables_; }
    QString loadedPath() const override { return path_; }
    QImage picture(const QRect &area) override;
    void setVariableAsMovie(const QString &name, const QString &value) override;

    // The document's root item; null while the area is empty.
    QQuickItem *rootItem() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void unload();
    void loadPending() const;
    void newBridge();
    bool load(const QString &path);
    void fitRoot();
    void followWindowPlace();
    void tellBridgeWhetherOnScreen();
    void note(const QString &call) const;

    MovieEngine &engine_;
    MovieSurface *view_;
    MovieSound *sound_ = nullptr;
    MovieBridge *bridge_ = nullptr;
    QQmlContext *context_ = nullptr;
    QPointer<QQuickItem> root_;
    QStringList hostVariables_;
    QString path_;
    // A document put while the area was hidden, made when it first shows or
    // when the host needs what it does.
    mutable QString pending_;
};

class MovieViewFactory : public MovieFactory {
public:
    explicit MovieViewFactory(MovieEngine &engine) : engine_(engine) {}
    Movie *create(QWidget *parent) override;
    void allowChosenFile(const QString &file) override;

private:
    MovieEngine &engine_;
};
