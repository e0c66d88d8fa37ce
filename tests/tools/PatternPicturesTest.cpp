#include "Pictures.h"
#include "maths/PatternRows.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The words of a scene's item ("row A B ? A", "options A B C D") after its
// kind, up to where it is placed.
QStringList itemWords(const SceneRecipe &scene, const QString &kind)
{
    for (const SourceLine &line : scene.items) {
        QStringList words = line.text.split(u' ', Qt::SkipEmptyParts);
        if (words.value(0) != kind)
            continue;
        words.removeFirst();
        const qsizetype in = words.indexOf(QStringLiteral("in"));
        return in < 0 ? words : words.mid(0, in);
    }
    return {};
}

// What goes in the gap of a row that repeats: the thing a whole number of
// shortest periods away from the gap (a period repeats at least twice);
// empty when the row does not repeat
// or nothing shown stands in the gap's place.
QString missingThing(const QStringList &row)
{
    const qsizetype gap = row.indexOf(QStringLiteral("?"));
    for (qsizetype period = 1; period <= row.size() - 2; ++period) {
        bool repeats = true;
        for (qsizetype i = 0; i + period < row.size() && repeats; ++i)
            repeats = row[i] == u"?" || row[i + period] == u"?" || row[i] == row[i + period];
        if (!repeats)
            continue;
        for (qsizetype i = gap % period; i < row.size(); i += period)
            if (i != gap)
                return row[i];
        return {};
    }
    return {};
}

} // namespace

// Each picture pattern is a row that repeats, with one gap; the option at
// the letter the window expects is what the rule puts in the gap, and no
// other option is.
TEST(PatternPictures, TheRightOptionStandsAtTheLetterOfTheKeyTable)
{
    for (const auto &[level, list] : {std::pair{1, "Easy"}, {2, "Hard"}}) {
        const std::vector<PictureEntry> entries = ReadPictureList(
            QStringLiteral(LUMIKID_TEST_DIR "/../content/pictures/ZhaoGuilu/%1/patterns.txt").arg(QLatin1String(list)), 256);
        ASSERT_EQ(entries.size(), 20u) << list;
        for (const PictureEntry &entry : entries) {
            const int n = entry.name.toInt();
            SCOPED_TRACE(testing::Message() << list << ' ' << n);
            ASSERT_TRUE(n >= 1 && n <= 20 && entry.isScene);
            const QStringList row = itemWords(entry.scene, QStringLiteral("row"));
            const QStringList options = itemWords(entry.scene, QStringLiteral("options"));
            ASSERT_EQ(row.count(QStringLiteral("?")), 1);
            ASSERT_EQ(options.size(), 4);
            EXPECT_EQ(QSet<QString>(options.begin(), options.end()).size(), 4) << "four different options";
            const QString answer = missingThing(row);
            ASSERT_FALSE(answer.isEmpty()) << "the row shows its rule around the gap";
            const int key = PictureKeys(level)[n - 1] - 'a';
            EXPECT_EQ(options.indexOf(answer), key) << row.join(u' ').toStdString();
        }
    }
}
