#include "Pictures.h"
#include "Scenes.h"
#include "maths/ObservationQuestions.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The choice of a scene's options strip at a letter ("a" to "d"), as written.
QString optionAt(const SceneRecipe &scene, const QString &key)
{
    for (const SourceLine &line : scene.items) {
        QStringList words = line.text.split(u' ', Qt::SkipEmptyParts);
        if (words.value(0) != u"options")
            continue;
        return words.value(1 + key.at(0).unicode() - u'a').remove(u'"');
    }
    return {};
}

int countOf(const SceneRecipe &scene, const QString &pattern)
{
    const QRegularExpression things(pattern);
    int count = 0;
    for (const auto &[thing, n] : CountSceneThings(scene))
        if (things.match(thing).hasMatch())
            count += n;
    return count;
}

} // namespace

// The counting questions: the number at the letter of the question's key
// is what the picture shows of what the question asks for.
TEST(ObservationPictures, EachCountingPictureShowsTheNumberAtItsKey)
{
    struct Case {
        int row;
        const char *counted;  // CountSceneThings keys
        int notCounted;       // shown but not asked for (the pattern to find)
    };
    const Case cases[] = {
        {10, "^shape cylinder ", 0},         // cylinders
        {20, "^shape cube ", 0},             // small cubes
        {21, "^shape cube ", 0},
        {23, "^shape cube ", 0},
        {25, "^shape square #FFFFFF$", 0},   // white squares
        {26, "^shape circle ", 0},           // beads
        {28, "^emoji 1F338$", 1},            // the flower of ① found in ②
        {29, "^shape square ", 0},           // squares, the big one too
        {30, "^shape triangle ", 0},         // triangles
    };
    const std::vector<PictureEntry> entries =
        ReadPictureList(QStringLiteral(LUMIKID_TEST_DIR "/../content/pictures/GuanCha/observation.txt"), 256);
    ASSERT_EQ(entries.size(), 28u);
    for (const Case &c : cases) {
        const ObservationQuestion &question = ObservationTable().at(c.row);
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", picture " << question.picture);
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const PictureEntry &e) { return e.name == QLatin1String(question.picture); });
        ASSERT_NE(entry, entries.end());
        ASSERT_TRUE(entry->isScene);
        const QString answer = optionAt(entry->scene, QLatin1String(question.key));
        EXPECT_EQ(QString::number(countOf(entry->scene, QString::fromLatin1(c.counted)) - c.notCounted), answer);
    }
}
