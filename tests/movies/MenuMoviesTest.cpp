/*
 * Drives the main menu movie, every section menu movie and the directory movie through
 * MovieFixture: each test sets the variables the host window sets, calls the frame it calls, then
 * clicks items and compares the commands sent and the texts shown. MainMenu and Directory each
 * wrap their window's setup in one helper, so that frame 1 (or frame 0) always runs after its
 * variables are in place. The section menus come from the activities table, and sectionMenus joins
 * each menu row with the manifest to find its built movie and with the table rows that open a
 * window from it. Each test also requires that no warning was caught.
 */
#include "Activity.h"

#include "MovieFixture.h"

#include <QBuffer>
#include <QImage>
#include <QMap>
#include <QTest>
#include <gtest/gtest.h>

// The main menu, the section menus and the directory.

namespace {

// openAsTheMainWindowDoes fills every variable frame 1 reads with an empty profile, so a test that
// needs a filled profile sets the variables itself, as FrameOneShowsTheProfileAndTheSlogan does.
class MainMenu : public ::testing::Test, public MovieFixture {
protected:
    // What the main window sets before it calls frame 1.
    void openAsTheMainWindowDoes(const QString &fullScreen = QStringLiteral("true"))
    {
        // open deletes any earlier movie before it makes a new one, so each call starts the menu's
        // toggles from their first state.
        open(dataFile("DLL/DFS.dll"));
        movie->SetVariable("str_selfimg", "");
        movie->SetVariable("bFullScreen", fullScreen);
        movie->SetVariable("str_name", "");
        movie->SetVariable("str_age", "");
        movie->SetVariable("str_love", "");
        movie->SetVariable("strbq", "无广告，精品启蒙学习平台");
        // The variables must be set before this call: set alone, they draw nothing, as
        // FrameOneShowsTheProfileAndTheSlogan checks.
        movie->TCallFrame("_root", 1);
        settle();
    }
};

// Every button in the table must exist, and one click must send exactly its one command. Most send
// their own object name, but card, music and screen send other commands, and music and screen send
// the command for their first state with bFullScreen true.
TEST_F(MainMenu, EachButtonSendsTheCommandOfTheMenuTable)
{
    const struct {
        const char *button;
        const char *command;
    } table[] = {
        {"btnKTRW", "btnKTRW"},   {"btnYWTD", "btnYWTD"},   {"btnSXLY", "btnSXLY"},
        {"btnYYGJ", "btnYYGJ"},   {"btnYZXLY", "btnYZXLY"}, {"btnWSQQS", "btnWSQQS"},
        {"btnZSDKT", "btnZSDKT"}, {"btnMusic", "btnMusic"}, {"btnzhlx", "btnzhlx"},
        {"card", "btnDTT"},       {"btnset", "btnset"},     {"btnWeb", "btnWeb"},
        {"btnExit", "btnExit"},   {"music", "btnCloseMusic"}, {"screen", "btnNotFull"},
    };
    openAsTheMainWindowDoes();
    for (const auto &row : table) {
        QQuickItem *button = find(QString::fromLatin1(row.button));
        ASSERT_NE(button, nullptr) << row.button;
        // click clears the collected commands before it presses, so each row sees only what its
        // own button sent.
        EXPECT_EQ(click(button), QStringList(QString::fromLatin1(row.command))) << row.button;
    }
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// Each click toggles the button. With bFullScreen true the screen button sends btnNotFull,
// btnFull, btnNotFull; with false it starts at btnFull. The music button is checked once, with
// bFullScreen true.
TEST_F(MainMenu, MusicAndScreenButtonsFollowTheirState)
{
    const struct {
        const char *fullScreen;
        const char *button;
        QStringList commands;  // one click each
    } cases[] = {
        {"true", "music", {"btnCloseMusic", "btnOpenMusic", "btnCloseMusic"}},
        {"true", "screen", {"btnNotFull", "btnFull", "btnNotFull"}},
        {"false", "screen", {"btnFull", "btnNotFull"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.button) + " bFullScreen=" + c.fullScreen);
        // The movie is reopened for each case, so the toggles of one case do not carry into the
        // next.
        openAsTheMainWindowDoes(QString::fromLatin1(c.fullScreen));
        // A local list that gathers the commands of every click of this case, in order.
        QStringList sent;
        for (int i = 0; i < c.commands.size(); ++i)
            sent += click(find(QString::fromLatin1(c.button)));
        EXPECT_EQ(sent, c.commands);
    }
}

// The profile values must not show before frame 1; after it, each shows as a text, and the
// portrait loads the picture written into the test's Data folder.
TEST_F(MainMenu, FrameOneShowsTheProfileAndTheSlogan)
{
    // A 40 x 40 PNG built in memory gives the portrait a real file to load.
    QImage face(40, 40, QImage::Format_RGB32);
    face.fill(Qt::magenta);
    QByteArray png;
    QBuffer buffer(&png);
    face.save(&buffer, "PNG");
    t.writeFile("Data/self/me.png", png);
    const QString picture = engine.appPath() + "Data/self/me.png";

    open(dataFile("DLL/DFS.dll"));
    movie->SetVariable("str_selfimg", picture);
    movie->SetVariable("bFullScreen", "true");
    movie->SetVariable("str_name", "小明");
    movie->SetVariable("str_age", "5岁");
    movie->SetVariable("str_love", "画画");
    movie->SetVariable("strbq", "快乐学习");
    settle();
    // Variables set without a frame call are not yet drawn.
    EXPECT_FALSE(shownTexts().contains("小明"));

    movie->TCallFrame("_root", 1);
    settle();
    const QStringList texts = shownTexts();
    for (const char *expected : {"小明", "5岁", "画画", "快乐学习"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.join(u'|').toStdString();
    QQuickItem *portrait = find("portrait");
    ASSERT_NE(portrait, nullptr);
    // The movie must turn the plain path into the same URL that engine.localUrl gives.
    EXPECT_EQ(portrait->property("source").toUrl(), engine.localUrl(picture));
    EXPECT_EQ(portrait->property("status").toInt(), 1);  // Image.Ready
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// With every profile variable empty, no shown text may contain "undefined" or "null", the words a
// script prints for a missing value.
TEST_F(MainMenu, AnEmptyProfileShowsNoStrayText)
{
    openAsTheMainWindowDoes();
    for (const QString &text : shownTexts())
        EXPECT_FALSE(text.contains("undefined") || text.contains("null")) << text.toStdString();
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// A section menu as the table of activities describes it: its movie in Data
// and the lines of the table that open a window from it.
struct MenuTiles {
    // The menu row's className; it also names the test.
    QString name;
    // Path of the built movie in Data; it stays empty when no manifest entry has the menu's movie
    // as its source.
    QString movie;
    // Every table row whose from equals the menu's interfaceName, in the table's order.
    QList<Activity> rows;
};

// Lets gtest print a parameter by the menu's name.
void PrintTo(const MenuTiles &menu, std::ostream *out)
{
    *out << menu.name.toStdString();
}

// A menu row counts only when its file starts with "menus/" and its className is not yet in the
// list, so a menu named on several rows is kept once, from its first row. When several manifest
// entries share the source, the last one sets the movie path.
std::vector<MenuTiles> sectionMenus()
{
    std::vector<MenuTiles> menus;
    for (const Activity &menu : Activities()) {
        if (!menu.file.startsWith(u"menus/") || std::any_of(menus.begin(), menus.end(), [&](const MenuTiles &m) { return m.name == menu.className; }))
            continue;
        MenuTiles tiles{menu.className, QString(), {}};
        for (const auto &[source, target] : manifestEntries()) {
            if (source == menu.movie)
                tiles.movie = dataFile(target);
        }
        for (const Activity &row : Activities()) {
            if (row.from == menu.interfaceName)
                tiles.rows << row;
        }
        menus.push_back(tiles);
    }
    return menus;
}

class SectionMenuMovie : public ::testing::TestWithParam<MenuTiles>, public MovieFixture {};

// A tile for each way the table opens a window from the menu, with the
// line's command and caption, and besides them only the way home.
TEST_P(SectionMenuMovie, ShowsATileForEachLineOfTheTableAndTheWayHome)
{
    // Stops the test when the manifest has no entry for the menu, rather than opening an empty
    // path.
    ASSERT_FALSE(GetParam().movie.isEmpty()) << "the menu's movie is not in the manifest";
    open(GetParam().movie);
    // Frame 0 with the timeline stopped shows the menu at rest.
    movie->GotoFrame(0);
    movie->Stop();
    settle();
    QMap<QString, QString> shown;  // command -> caption
    for (QQuickItem *button : buttons())
        shown.insert(button->property("command").toString(), button->property("label").toString());
    for (const Activity &row : GetParam().rows) {
        EXPECT_TRUE(shown.contains(row.command)) << row.command.toStdString();
        // take removes the row's command from the map, so what is left afterwards has no row in
        // the table; a command that was missing gives an empty caption here.
        EXPECT_EQ(shown.take(row.command), row.tile) << row.command.toStdString();
    }
    // Exactly one button may be left over, the way home, whose caption is compared next.
    ASSERT_EQ(shown.size(), 1) << "other buttons: " << shown.keys().join(u' ').toStdString();
    EXPECT_EQ(shown.first(), "返回");
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// Each menu's className becomes its test name, so it must be a name gtest accepts.
INSTANTIATE_TEST_SUITE_P(Movies, SectionMenuMovie, ::testing::ValuesIn(sectionMenus()),
                         [](const ::testing::TestParamInfo<MenuTiles> &info) { return info.param.name.toStdString(); });

class Directory : public ::testing::Test, public MovieFixture {
protected:
    // What the directory window does: the catalogue and picture folder in
    // movie form, then frame 0.
    void openAsTheDirectoryWindowDoes(const QString &title)
    {
        open(dataFile("systxt/ML.txt"));
        // Both variables are file URLs built on the program folder.
        const QString root = QStringLiteral("file:///") + engine.appPath();
        movie->SetVariable("strxml", root + "Data/XML/" + title + ".xml");
        movie->SetVariable("strpath", root + "Data/picture/LookRec/");
        movie->TCallFrame("_root", 0);
        settle();
    }

    // Reads the count from the cards item, then looks for item0, item1 and so on by name; an index
    // with no such item is skipped, not recorded. A cards item must exist.
    QStringList names() const
    {
        QStringList found;
        const int count = find("cards")->property("count").toInt();
        for (int i = 0; i < count; ++i)
            if (QQuickItem *card = find(QStringLiteral("item%1").arg(i)))
                found << card->property("name").toString();
        return found;
    }
};

// Three cases: the fixture catalogue, no file at all, and a catalogue cut off after its first list
// tag. Each must show the title, and the empty-content text must show exactly when no names are
// found.
TEST_F(Directory, ShowsTheListItemsInOrderWithTheirNamesDecoded)
{
    QFile fixture(QStringLiteral(LUMIKID_TEST_DIR "/movies/fixtures/Catalogue.xml"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const struct {
        const char *title;
        QByteArray xml;  // none: no file
        QStringList names;
    } cases[] = {
        {"学古诗", fixture.readAll(), {"小白兔", "画", "Kids"}},
        {"弟子规", {}, {}},
        {"童谣", "<lessons><list ChineseName=\"5bCP\">", {}},
    };
    for (const auto &c : cases) {
        const QString title = QString::fromUtf8(c.title);
        SCOPED_TRACE(c.title);
        // A case without xml writes no file, so strxml points at a file that does not exist.
        if (!c.xml.isEmpty())
            t.writeFile("Data/XML/" + title + ".xml", c.xml);
        openAsTheDirectoryWindowDoes(title);
        EXPECT_EQ(names(), c.names);
        const QStringList texts = shownTexts();
        EXPECT_TRUE(texts.contains(title)) << texts.join(u'|').toStdString();
        EXPECT_EQ(texts.contains(QString::fromUtf8("这里还没有内容")), c.names.isEmpty());
    }
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// The picture is written under the name of the catalogue's first item, so item0 is pictured and
// item1 is not. A tap on an item sends Listindex and leaves its index in iListIndex, whatever was
// tapped before.
TEST_F(Directory, ShowsAPictureWhereTheItemHasOneAndATapChoosesTheItem)
{
    QFile fixture(QStringLiteral(LUMIKID_TEST_DIR "/movies/fixtures/Catalogue.xml"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    t.writeFile(QString::fromUtf8("Data/XML/学古诗.xml"), fixture.readAll());
    QImage face(40, 40, QImage::Format_RGB32);
    face.fill(Qt::magenta);
    QByteArray png;
    QBuffer buffer(&png);
    face.save(&buffer, "PNG");
    t.writeFile(QString::fromUtf8("Data/picture/LookRec/小白兔.png"), png);

    openAsTheDirectoryWindowDoes(QString::fromUtf8("学古诗"));
    EXPECT_TRUE(find("item0")->property("pictured").toBool());
    EXPECT_FALSE(find("item1")->property("pictured").toBool());

    // item2 is tapped before item0, so a value left from the first tap would fail the second
    // check.
    EXPECT_EQ(click(find("item2")), QStringList("Listindex"));
    EXPECT_EQ(movie->GetVariable("iListIndex"), "2");
    EXPECT_EQ(click(find("item0")), QStringList("Listindex"));
    EXPECT_EQ(movie->GetVariable("iListIndex"), "0");
    EXPECT_EQ(click(find("btnexit")), QStringList("btnexit"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

} // namespace
