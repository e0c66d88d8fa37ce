#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

class DataFolder;
class QQmlEngine;
class QQmlNetworkAccessManagerFactory;

// The one QML engine that all movies share, closed to the network.
class MovieEngine {
public:
    explicit MovieEngine(const DataFolder &data);
    ~MovieEngine();

    QQmlEngine &qml() { return *qml_; }
    QString appPath() const { return appPath_; }
    // A movie-form path as a local file URL, its components below the
    // program folder matched without regard to case.
    QUrl localUrl(const QString &moviePath) const;

    // Before the first window exists: software rendering, so that many movie
    // areas share no graphics contexts.
    static void prepareGraphics();

private:
    const DataFolder &data_;
    QString appPath_;
    std::unique_ptr<QQmlNetworkAccessManagerFactory> network_;
    std::unique_ptr<QQmlEngine> qml_;
    std::unique_ptr<QObject> urlSink_;
};
