/*
 * Checks the activity table against the registered window makers and the movie manifest. The first
 * test requires the interface names in Activities() to match the registered class names exactly,
 * and each from entry to be empty, "-" or registered. The second test reads the manifest into a
 * map from source to target files. It then opens each named window once under a long-lived
 * TfrmMain and looks for one of the movie's targets among the PutMovie calls its fake movies
 * recorded.
 */
#include "Activity.h"
#include "WindowMakers.h"
#include "windows/AppWindow.h"
#include "windows/Windows.h"

#include "TestServices.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// content/movies/manifest.txt: each movie's file name in Data, by its source.
QMultiHash<QString, QString> movieTargets()
{
    QMultiHash<QString, QString> targets;
    QFile manifest(QStringLiteral(LUMIKID_MOVIE_MANIFEST));
    // A failed open is reported here but does not end the function.
    EXPECT_TRUE(manifest.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!manifest.atEnd()) {
        const QString line = QString::fromUtf8(manifest.readLine()).trimmed();
        // Lines without exactly two whitespace-separated fields, and lines starting with #, are
        // skipped; targets are lower-cased and prefixed data/ so they compare directly with
        // moviesLoaded's output.
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (fields.size() == 2 && !line.startsWith(u'#'))
            targets.insert(fields[0], QStringLiteral("data/") + fields[1].toLower());
    }
    return targets;
}

// The movies a window's movie controls loaded, as paths in Data, lower case.
QStringList moviesLoaded(AppWindow &window)
{
    QStringList loaded;
    QStringList calls;
    // Calls from every Movie child are pooled first; the cast expects each Movie the test services
    // make to be a FakeMovie.
    for (Movie *movie : window.findChildren<Movie *>())
        calls << static_cast<FakeMovie *>(movie)->calls;
    for (const QString &call : calls) {
        if (!call.startsWith(u"PutMovie "))
            continue;
        // 9 is the length of "PutMovie ". For example, "/opt/app/Data/Movies/a.swf" lowers to
        // ".../data/movies/a.swf" and is cut just past its last slash before data to
        // "data/movies/a.swf"; a path without /data/ is kept whole.
        const QString path = call.mid(9).toLower();
        const qsizetype data = path.lastIndexOf(u"/data/");
        loaded << (data < 0 ? path : path.mid(data + 1));
    }
    return loaded;
}

} // namespace

TEST(ActivityTableTest, EveryWindowIsMadeByItsLineAndSaysItsInterfaceName)
{
    TestServices t;
    addWindowMakers(t.windows);
    // Collecting every table name lets the final comparison also catch makers the table never
    // mentions.
    QSet<QString> names;
    for (const Activity &row : Activities()) {
        names << row.interfaceName;
        EXPECT_TRUE(t.windows.knows(row.interfaceName)) << row.interfaceName.toStdString();
        EXPECT_TRUE(row.from.isEmpty() || row.from == u"-" || t.windows.knows(row.from)) << row.from.toStdString();
    }
    const QStringList registered = t.windows.classNames();
    EXPECT_EQ(QSet<QString>(registered.begin(), registered.end()), names);
}

// The movie the table names is the one the window plays: the manifest copies
// it to the file the window loads.
TEST(ActivityTableTest, EachWindowLoadsTheMovieItsLineNames)
{
    const QMultiHash<QString, QString> targets = movieTargets();
    QSet<QString> checked;
    for (const Activity &row : Activities()) {
        // Several rows can share an interface name; only the first row with a movie is checked for
        // each window.
        if (row.movie.isEmpty() || checked.contains(row.interfaceName))
            continue;
        checked << row.interfaceName;
        const std::string what = row.interfaceName.toStdString() + " " + row.movie.toStdString();
        const QStringList expected = targets.values(row.movie);
        // The window is already counted in checked before this skip, so it adds to the floor
        // below.
        if (row.movie.endsWith(u".txt"))
            continue;  // a lesson source made into a movie by the content build
        ASSERT_FALSE(expected.isEmpty()) << what << ": not in the manifest";
        TestServices t;
        t.state.PictureCategory = QStringLiteral("颜色形状");
        t.state.LessonCategory = QStringLiteral("童话故事");
        t.state.SongListName = QStringLiteral("中文儿歌");
        addWindowMakers(t.windows);
        t.windows.createLongLived(QStringLiteral("TfrmMain"));
        AppWindow *window = t.windows.createNew(row.interfaceName);
        ASSERT_TRUE(window) << what;
        window->showWindow();
        const QStringList loaded = moviesLoaded(*window);
        // One source can be copied to several files, so loading any one of its targets passes.
        const bool plays = std::any_of(expected.begin(), expected.end(), [&](const QString &target) { return loaded.contains(target); });
        EXPECT_TRUE(plays) << what << ": loads " << loaded.join(u' ').toStdString();
        window->closeWindow();
    }
    // A floor on distinct windows checked, so a table that lost most of its movies cannot pass
    // with few checks.
    EXPECT_GT(checked.size(), 40);
}
