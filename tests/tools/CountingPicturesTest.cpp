#include "Pictures.h"
#include "Scenes.h"
#include "maths/CountingPrompts.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>

namespace {

const QString List = QStringLiteral(LUMIKID_TEST_DIR "/../content/pictures/xueshu/counting.txt");

// The prompt of a counting picture, as the question generator pairs them.
int promptOf(int count, int variant)
{
    if (count == 0)
        return variant;
    if (count <= 9)
        return variant <= 2 ? 5 : 2 * count + variant + 1;
    return count + 14;
}

// What each prompt asks to count, as the keys CountSceneThings gives (a
// pattern); none: every thing of the picture, which shows one kind only.
QString countedThings(int prompt)
{
    static const std::map<int, const char *> nouns = {
        {0, "^emoji (26BD|1F3C0|26BE|1F3D0|1F3BE)$"},                  // balls
        {1, "^emoji 1F95A$"},                                           // eggs
        {2, "^emoji (1F341|1F342|1F343)$"}, {18, "^emoji (1F341|1F342|1F343)$"},  // leaves
        {3, "^emoji 1F34A$"},                                           // oranges
        {4, "^emoji (1F423|1F424|1F425)$"},                             // chicks
        {6, "^emoji 1F426$"}, {11, "^emoji 1F426$"},                    // birds
        {7, "^(shape star .*|emoji 2B50)$"},                            // stars
        {8, "^emoji (1F33C|1F338|1F337|1F33A|1F33B)$"}, {17, "^emoji (1F33C|1F338|1F337|1F33A|1F33B)$"},
        {22, "^emoji (1F33C|1F338|1F337|1F33A|1F33B)$"},                // flowers
        {9, "^emoji (1F416|1F437)$"}, {14, "^emoji (1F416|1F437)$"}, {26, "^emoji (1F416|1F437)$"},  // pigs
        {10, "^emoji (1F466|1F467|1F9D2|1F468|1F469|1F9D1)$"},          // people
        {12, "^emoji (1F411|1F40F)$"},                                  // sheep
        {13, "^shape bulb #1E88E5$"}, {19, "^shape bulb #1E88E5$"},     // blue bulbs
        {15, "^shape bulb #FDD835$"},                                   // yellow bulbs
        {16, "^emoji (1F4D5|1F4D7|1F4D8|1F4D9|1F4D2|1F4D3|1F4D4)$"},    // books
        {20, "^emoji 1F351$"},                                          // peaches
        {21, "^emoji 1F98B$"},                                          // butterflies
        {23, "^shape square .*$"}, {29, "^shape square .*$"},           // small squares
        {25, "^shape circle .*$"},                                      // beads
        {27, "^emoji 1F438$"},                                          // frogs
        {28, "^text [A-Za-z]$"},                                        // letters
        {32, "^emoji (1F45F-1F45F|1F45E-1F45E|1F97F-1F97F)$"},          // pairs of shoes
    };
    const auto noun = nouns.find(prompt);
    return noun == nouns.end() ? QString() : QString::fromLatin1(noun->second);
}

std::map<QString, SceneRecipe> scenesByName()
{
    std::map<QString, SceneRecipe> scenes;
    for (PictureEntry &entry : ReadPictureList(List, 256))
        if (entry.isScene)
            scenes[entry.name] = std::move(entry.scene);
    return scenes;
}

} // namespace

// Every picture the generator can name is drawn, and shows exactly the
// number of things its question asks about: the right things, as many as
// the answer; where it asks for "things", one kind only.
TEST(CountingPictures, EachShowsTheNumberItsQuestionAsksFor)
{
    const std::map<QString, SceneRecipe> scenes = scenesByName();
    int checked = 0;
    for (int count = 0; count <= 18; ++count) {
        for (int variant = 0; variant < (count <= 9 ? 5 : 1); ++variant) {
            const QString name = count <= 9 ? QStringLiteral("%1_%2").arg(count).arg(variant) : QString::number(count);
            const int prompt = promptOf(count, variant);
            SCOPED_TRACE((name + u' ' + countingPrompt(prompt)).toStdString());
            const auto scene = scenes.find(name);
            ASSERT_NE(scene, scenes.end());
            const std::map<QString, int> things = CountSceneThings(scene->second);
            const QString pattern = countedThings(prompt);
            int shown = 0;
            QStringList kinds;
            for (const auto &[key, n] : things) {
                kinds << QStringLiteral("%1 x%2").arg(key).arg(n);
                if (pattern.isEmpty() || QRegularExpression(pattern).match(key).hasMatch())
                    shown += n;
            }
            EXPECT_EQ(shown, count) << kinds.join(u", ").toStdString();
            if (pattern.isEmpty())
                EXPECT_EQ(things.size(), 1u) << "one kind of thing: " << kinds.join(u", ").toStdString();
            ++checked;
        }
    }
    EXPECT_EQ(checked, 59);
    EXPECT_EQ(scenes.size(), 59u) << "no picture that no question asks for";
}
