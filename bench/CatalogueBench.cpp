#include "Bench.h"

#include "catalogue/Catalogue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int Items = 10'000;

QString lessonName(int i)
{
    return QStringLiteral("第%1课").arg(i);
}

// Lessons the size of the idioms catalogue's: a plain key and two encoded texts.
QByteArray catalogue(int items)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xml>\n";
    for (int i = 0; i < items; ++i) {
        xml += QStringLiteral("  <list ChineseName=\"%1\" jieshi=\"%2\" liju=\"%3\"/>\n")
                   .arg(lessonName(i), EncodeText(QStringLiteral("解释%1：画蛇时给蛇添上脚。").arg(i)),
                        EncodeText(QStringLiteral("例句%1：他的话是画蛇添足。").arg(i)))
                   .toUtf8();
    }
    return xml + "</xml>\n";
}

bool writeCatalogue(const QString &path, int items)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(catalogue(items)) >= 0;
}

// Wall time of the catalogue tool dumping the file, its output read and dropped.
double dumpSeconds(const QString &path)
{
    QProcess tool;
    tool.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../lumikid-catalogue"),
               {QStringLiteral("dump"), path});
    if (!tool.waitForFinished(-1) || tool.exitCode() != 0)
        std::fprintf(stderr, "the dump failed: %s\n", tool.readAllStandardError().constData());
    return timer.nsecsElapsed() / 1e9;
}

// Load, then every key once through the path the windows build.
double loadAndLookUpAll(const QString &path, const QStringList &paths)
{
    QElapsedTimer timer;
    timer.start();
    CatalogueDocument doc;
    doc.load(path);
    int found = 0;
    for (const QString &keyPath : paths)
        found += ReadCatalogueAttribute(doc, keyPath, QStringLiteral("jieshi")) != u" ";
    const double ms = timer.nsecsElapsed() / 1e6;
    if (found != Items)
        std::fprintf(stderr, "only %d of %d found\n", found, Items);
    return ms;
}

// The same look-ups through the XPath engine alone, which scans the items.
double scanAll(const QString &path, const QStringList &paths, int count)
{
    CatalogueDocument doc;
    doc.load(path);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        ReadCatalogueAttribute(doc, paths[i * (Items / count)] + QStringLiteral("[1]"), QStringLiteral("jieshi"));
    return timer.nsecsElapsed() / 1e6 * Items / count;
}

} // namespace

LUMIKID_BENCH(catalogueLookUps, "catalogue-lookups")
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lessons.xml"));
    if (!writeCatalogue(path, Items))
        return;
    QStringList paths;
    for (int i = 0; i < Items; ++i)
        paths << QStringLiteral("list[@ChineseName=\"%1\"]").arg(lessonName(i));
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run)
        runs.push_back(loadAndLookUpAll(path, paths));
    report(QStringLiteral("catalogue of %1 items loaded, every key looked up").arg(Items), median(runs), "ms",
           "< 100");
    report(QStringLiteral("the same look-ups by XPath scan, estimated from 200"), scanAll(path, paths, 200), "ms",
           "none, for comparison");
}

// The catalogue tool's dump of a large catalogue, and of one a tenth of its
// size: time that grows ten times with ten times the items is linear.
LUMIKID_BENCH(catalogueDump, "catalogue-dump")
{
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("large.xml")), small = dir.filePath(QStringLiteral("small.xml"));
    if (!writeCatalogue(large, 100'000) || !writeCatalogue(small, 10'000))
        return;
    std::vector<double> largeRuns, smallRuns;
    for (int run = 0; run < 3; ++run) {
        largeRuns.push_back(dumpSeconds(large));
        smallRuns.push_back(dumpSeconds(small));
    }
    const double largeSeconds = median(largeRuns), smallSeconds = median(smallRuns);
    report(QStringLiteral("catalogue-dump.100000-items"), largeSeconds, "s", "< 2 s");
    report(QStringLiteral("catalogue-dump.10000-items"), smallSeconds, "s", "reference");
    report(QStringLiteral("catalogue-dump.growth-for-ten-times-the-items"), largeSeconds / smallSeconds, "x",
           "about 10 (linear)");
}
