/*
 * Owns the QML engine that movies share and keeps it local: requests for any non-local scheme are
 * redirected to a dead address, external URL opening for common schemes goes to a sink that only
 * logs, and paths from movies are mapped into the program folder or a set of files the child
 * chose. dataFile narrows this to the Data folder for sounds. The idle watch exists only after
 * restWhenIdle.
 */
#include "media/MovieEngine.h"

#include "media/IdleWatch.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/MoviePath.h"

#include <QDesktopServices>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {

bool isLocalScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // An empty scheme counts as local, so relative URLs pass.
    return scheme == u"file" || scheme == u"qrc" || scheme.isEmpty();
}

// Every request for anything but a local file fails at once.
class LocalOnlyAccessManager : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        if (isLocalScheme(request.url()))
            return QNetworkAccessManager::createRequest(op, request, data);
        qCDebug(lcLumikid) << "movie asked for" << request.url() << "- refused";
        QNetworkRequest refused(request);
        // The copy keeps the request's other settings; only its address is replaced, so the caller
        // gets a reply as usual, but never for the address it asked for.
        refused.setUrl(QUrl(QStringLiteral("refused:")));
        return QNetworkAccessManager::createRequest(op, refused, data);
    }
};

class LocalOnlyFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager *create(QObject *parent) override { return new LocalOnlyAccessManager(parent); }
};

// Receives what movies hand to Qt.openUrlExternally and opens nothing.
class UrlSink : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl &url) { qCDebug(lcLumikid) << "movie tried to open" << url << "- refused"; }
};

} // namespace

MovieEngine::MovieEngine(const DataFolder &data)
    : data_(data), appPath_(movieAppPath(data.programDir())), network_(std::make_unique<LocalOnlyFactory>()),
      qml_(std::make_unique<QQmlEngine>()), urlSink_(std::make_unique<UrlSink>())
{
    // Movies read their catalogues from local files; the network stays closed.
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    qml_->setNetworkAccessManagerFactory(network_.get());
    // The destructor removes the handlers for this same list of schemes.
    for (const char *scheme : {"http", "https", "ftp", "file", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), urlSink_.get(), "open");
    qml_->addImportPath(QStringLiteral("qrc:/qt/qml"));
}

MovieEngine::~MovieEngine()
{
    for (const char *scheme : {"http", "https", "ftp", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    qml_.reset();  // before its network factory goes
}

QUrl MovieEngine::localUrl(const QString &moviePath) const
{
    QString path = QDir::fromNativeSeparators(fromMovieForm(moviePath));
    const QString root = data_.programDir() + u'/';
    // Like every other path a movie gives, only files of the program folder.
    if (QDir::isRelativePath(path))
        path = data_.resolve(path);
    else if (path.startsWith(root))
        path = data_.resolve(path.mid(root.size()));
    else if (!chosenFiles_.contains(QDir::cleanPath(path)))
        path.clear();
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

void MovieEngine::allowChosenFile(const QString &file)
{
    if (!file.isEmpty())
        chosenFiles_.insert(QDir::cleanPath(QDir::fromNativeSeparators(fromMovieForm(file))));
}

QString MovieEngine::dataFile(const QString &moviePath) const
{
    // Backslashes become slashes so that the first component can be split off on "/" below.
    QString path = fromMovieForm(moviePath).replace(u'\\', u'/');
    if (!QDir::isRelativePath(path)) {
        const QString root = data_.programDir() + u'/';
        if (!path.startsWith(root))
            return {};
        path = path.mid(root.size());
    }
    // The first non-empty component must be Data in any letter case: "data\Voice\a.mp3" passes,
    // "Movies/a.mp3" gives an empty path.
    if (path.section(u'/', 0, 0, QString::SectionSkipEmpty).compare(u"Data", Qt::CaseInsensitive) != 0)
        return {};
    return data_.resolve(path);
}

void MovieEngine::prepareGraphics()
{
    // The graphics API is set for the whole process.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

#include "MovieEngine.moc"

void MovieEngine::restWhenIdle(Clock &clock)
{
    // A second call replaces the watch, and bridges connected to the old one stop hearing from it.
    idle_ = std::make_unique<IdleWatch>(clock);
}
