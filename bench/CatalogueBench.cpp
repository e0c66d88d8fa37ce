#include "Bench.h"

#include "catalogue/Catalogue.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int Items = 10'000;

QString lessonName(int i)
{
    return QStringLiteral("第%1课").arg(i);
}

// Lessons the size of the idioms catalogue's: a plain key and two encoded texts.
QByteArray catalogue()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xml>\n";
    for (int i = 0; i < Items; ++i) {
        xml += QStringLiteral("  <list ChineseName=\"%1\" jieshi=\"%2\" liju=\"%3\"/>\n")
                   .arg(lessonName(i), EncodeText(QStringLiteral("解释%1：画蛇时给蛇添上脚。").arg(i)),
                        EncodeText(QStringLiteral("例句%1：他的话是画蛇添足。").arg(i)))
                   .toUtf8();
    }
    return xml + "</xml>\n";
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
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(catalogue()) < 0)
        return;
    file.close();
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
