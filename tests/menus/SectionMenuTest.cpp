#include "app/AppState.h"
#include "app/ModuleWindow.h"
#include "WindowMakers.h"
#include "app/Windows.h"

#include "TestServices.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The program's windows, with every module a section menu opens replaced by
// a plain window, so that what the menu hands over can be read off it.
struct Sections {
    Sections()
    {
        addWindowMakers(t.windows);
        main = t.windows.createLongLived("TfrmMain");
        main->showWindow();
    }

    void stubModule(const QString &className)
    {
        t.windows.addMaker(className, [className](Services &s) { return new AppWindow(s, className); });
    }

    static FakeMovie *movieOf(AppWindow *window)
    {
        return static_cast<FakeMovie *>(static_cast<ModuleWindow *>(window)->Flashbg);
    }

    // Opens the menu from the main menu, as the child does.
    AppWindow *openMenu(const QString &className)
    {
        AppWindow *menu = className == u"Tfrmkxxzm" ? t.windows.createNew(className) : t.windows.createLongLived(className);
        menu->showWindow();
        main->hideOpener();
        t.clock.advance(20);
        return menu;
    }

    TestServices t;
    AppWindow *main = nullptr;
};

struct Row {
    const char *menu;
    const char *command;
    const char *opens;
    bool fresh;
    std::optional<int> tag = {};
    const char *hint = nullptr;
    const char *caption = nullptr;
    const char *lessonCategory = nullptr;
    const char *songListName = nullptr;
    const char *pictureCategory = nullptr;
    const char *pictureChapter = nullptr;
    bool hidesAtOnce = false;
};

Row pictures(const char *command, const char *category, const char *chapter)
{
    return {"TfrmKtrw", command, "Tfrmktrwall", false, {}, nullptr, nullptr, nullptr, nullptr, category, chapter};
}

Row category(const char *menu, const char *command, const char *lessonCategory, const char *hint)
{
    return {menu, command, "Tfrmdzg", false, {}, hint, nullptr, lessonCategory};
}

const std::vector<Row> &rows()
{
    static const std::vector<Row> table = {
        pictures("btnYSXZ", "颜色形状", "颜色·形状篇"),
        pictures("btnRW", "认识人物", "人物篇"),
        pictures("btnYW", "认识衣物", "衣物篇"),
        pictures("btnSHYP", "生活用品", "生活用品篇"),
        pictures("btnWHYP", "文化用品", "文化用品篇"),
        pictures("btnJTGJ", "交通工具", "交通工具篇"),
        pictures("btnMLZR", "美丽自然", "美丽自然篇"),
        pictures("btnCJSC", "常见蔬菜", "常见蔬菜篇"),
        pictures("btnMWSW", "美味食物", "美味食物篇"),
        pictures("btnJYDQ", "家用电器", "家用电器篇"),
        pictures("btnDW", "认识动物", "动物篇"),
        pictures("btnMusic", "认识乐器", "乐器篇"),
        pictures("btnQT", "认识其它", "认识其它篇"),
        {"TfrmKtrw", "btncyc", "Tfrm_PubForm", true},

        {"Tfrmywtd", "btnxpy", "Tfrmxpy", true, -1},
        {"Tfrmywtd", "btnxhz", "Tfrmxhz", false, -1},
        {"Tfrmywtd", "btnxcy", "Tfrmxcy", true, -1},
        {"Tfrmywtd", "btnxgs", "Tfrmxgs", true, -1},
        {"Tfrmywtd", "btnddn", "Tfrmktrwall", true, {}, nullptr, nullptr, nullptr, nullptr, "动动脑", "动动脑篇", true},
        {"Tfrmywtd", "btnszj", "Tfrmszj", false},
        category("Tfrmywtd", "btndzg", "弟子规", "frmywtd"),
        {"Tfrmywtd", "btnrkl", "Tfrmrkl", true, -1},
        category("Tfrmywtd", "btnthgs", "童话故事", "frmywtd"),
        category("Tfrmywtd", "btnyygs", "寓言故事", "frmywtd"),
        {"Tfrmywtd", "btnbkzs", "Tfrmktrwall", true, {}, nullptr, nullptr, nullptr, nullptr, "百科知识", "百科知识篇", true},
        category("Tfrmywtd", "btnywyx", "语文游戏", "frmywtd"),
        {"Tfrmywtd", "btnzhlx", "Tfrmzhlx", true, {}, "语文"},

        {"Tfrmyygj", "btndhrz", "Tfrmdhrz", true},
        {"Tfrmyygj", "btngwdyb", "Tfrmxyb", true},
        {"Tfrmyygj", "btnkxxzm", "Tfrmkxxzm", true},
        {"Tfrmyygj", "btnzhlx", "Tfrmzhlx", true, {}, "英语"},
        {"Tfrmyygj", "btnkljdc", "Tfrmkljdc", false},
        {"Tfrmyygj", "btnyweg", "Tfrmyyzzl", true, {}, "frmyygj", nullptr, nullptr, "英文儿歌"},
        {"Tfrmyygj", "btnbqdc", "Tfrmbqdc", true},
        category("Tfrmyygj", "btnqssky", "轻松说口语", "frmyygj"),
        category("Tfrmyygj", "btnqwyx", "趣味游戏", "frmyygj"),
        {"Tfrmyygj", "btnddp", "Tfrmddp", true},
        category("Tfrmyygj", "btngsxs", "英语故事", "frmyygj"),

        {"Tfrmsxly", "btnsdxx", "Tfrmsdxx", true},
        {"Tfrmsxly", "btnsdys", "Tfrmsdys", true},
        {"Tfrmsxly", "btnzzgl", "Tfrmzgl", true},
        {"Tfrmsxly", "btngcyxx", "TfrmGuanCha", false},
        category("Tfrmsxly", "btnsxjt", "数学讲堂", "frmsxly"),
        category("Tfrmsxly", "btntxtd", "图形天地", "frmsxly"),
        {"Tfrmsxly", "btnldgz", "Tfrmldgz", true},
        category("Tfrmsxly", "btnkjyfw", "空间与方位", "frmsxly"),
        category("Tfrmsxly", "btnsxyx", "数学游戏", "frmsxly"),
        {"Tfrmsxly", "btnzhlx", "Tfrmzhlx", true, {}, "数学"},

        {"Tfrmyzxly", "btnjyl", "Tfrmjyl", true},
        {"Tfrmyzxly", "btnptx", "Tfrmptx", true},
        {"Tfrmyzxly", "btnzbt", "Tfrmzbt", true},
        {"Tfrmyzxly", "btncyc", "Tfrmcyc", true},
        {"Tfrmyzxly", "btnjzw", "Tfrmjzw", false, {}, nullptr, "急转弯"},
        {"Tfrmyzxly", "btncmy", "Tfrmjzw", false, {}, nullptr, "猜谜语"},
        {"Tfrmyzxly", "btnqqb", "Tfrmqqb", true},

        {"Tfrmwsqqs", "xsty", "Tfrmxsty", true},
        category("Tfrmwsqqs", "qwts", "趣味填色", "frmwsqqs"),
        category("Tfrmwsqqs", "bzyzb", "布置与装扮", "frmwsqqs"),
        category("Tfrmwsqqs", "gwxzz", "跟我学折纸", "frmwsqqs"),
        category("Tfrmwsqqs", "kllx", "快乐连线", "frmwsqqs"),
        {"Tfrmwsqqs", "yqzsg", "Tfrmyqzsg", true},

        {"Tfrmkxxzm", "btnexcise", "TfrmABCChoise", true},
    };
    return table;
}

void expectGlobal(const QString &actual, const char *expected, const std::string &what)
{
    if (expected)
        EXPECT_EQ(actual, QString::fromUtf8(expected)) << what;
    else
        EXPECT_TRUE(actual.isEmpty()) << what;
}

} // namespace

TEST(SectionMenuTest, EveryRowOpensItsModuleWithItsParameters)
{
    for (const Row &row : rows()) {
        const std::string what = std::string(row.menu) + " " + row.command;
        Sections s;
        s.stubModule(row.opens);
        AppWindow *menu = s.openMenu(row.menu);
        AppWindow *longLived = row.fresh ? nullptr : s.t.windows.createLongLived(row.opens);
        const QRect menuPlace = menu->frameGeometry();

        Sections::movieOf(menu)->send(row.command);

        AppWindow *module = s.t.windows.findShown(row.opens);
        ASSERT_NE(module, nullptr) << what;
        EXPECT_TRUE(module->isVisible()) << what;
        EXPECT_EQ(module->freesOnClose(), row.fresh) << what;
        if (longLived)
            EXPECT_EQ(module, longLived) << what;
        EXPECT_EQ(module->tag, row.tag.value_or(0)) << what;
        EXPECT_EQ(module->hint, row.hint ? QString::fromUtf8(row.hint) : QString()) << what;
        if (row.caption)
            EXPECT_EQ(module->windowTitle(), QString::fromUtf8(row.caption)) << what;
        expectGlobal(s.t.state.LessonCategory, row.lessonCategory, what + " LessonCategory");
        expectGlobal(s.t.state.SongListName, row.songListName, what + " SongListName");
        expectGlobal(s.t.state.PictureCategory, row.pictureCategory, what + " PictureCategory");
        expectGlobal(s.t.state.PictureChapter, row.pictureChapter, what + " PictureChapter");

        if (row.hidesAtOnce) {
            EXPECT_FALSE(menu->isVisible()) << what;
            EXPECT_EQ(module->hiddenOpener, menu) << what;
        } else {
            EXPECT_EQ(menu->frameGeometry(), menuPlace) << what << ": not before 20 ms";
            s.t.clock.advance(20);
            EXPECT_TRUE(menu->isOffScreen()) << what;
        }
    }
}

TEST(SectionMenuTest, ExitCommandsBringTheMainWindowBack)
{
    const std::pair<const char *, const char *> exits[] = {
        {"TfrmKtrw", "btnExit"}, {"Tfrmywtd", "btnExit"},  {"Tfrmyygj", "btnExit"},
        {"Tfrmsxly", "btnexit"}, {"Tfrmyzxly", "btnexit"}, {"Tfrmwsqqs", "btnexit"},
    };
    for (const auto &[menuClass, exit] : exits) {
        Sections s;
        AppWindow *menu = s.openMenu(menuClass);
        ASSERT_TRUE(s.main->isOffScreen());
        const QString wrongCase = QString::fromLatin1(exit) == u"btnExit" ? "btnexit" : "btnExit";
        Sections::movieOf(menu)->send(wrongCase);
        EXPECT_TRUE(menu->isVisible()) << menuClass << " ignores " << wrongCase.toStdString();
        Sections::movieOf(menu)->send(exit);
        EXPECT_FALSE(menu->isVisible()) << menuClass;
        EXPECT_EQ(s.main->pos(), QPoint(0, 0)) << menuClass;
    }
}

TEST(SectionMenuTest, AModuleNotBuiltYetLeavesTheMenuOnScreenWithItsParametersSet)
{
    Sections s;
    AppWindow *menu = s.openMenu("Tfrmywtd");
    Sections::movieOf(menu)->send("btnthgs");  // no category lesson window yet
    s.t.clock.advance(100);
    EXPECT_FALSE(menu->isOffScreen());
    EXPECT_EQ(s.t.state.LessonCategory, "童话故事");
    Sections::movieOf(menu)->send("btnUnknown");
    EXPECT_FALSE(menu->isOffScreen());
}

TEST(SectionMenuTest, LettersMenuReturnsToTheEnglishMenuAndFreesItself)
{
    Sections s;
    AppWindow *english = s.openMenu("Tfrmyygj");
    Sections::movieOf(english)->send("btnkxxzm");
    s.t.clock.advance(20);
    ASSERT_TRUE(english->isOffScreen());
    QPointer<AppWindow> letters = s.t.windows.findShown("Tfrmkxxzm");
    ASSERT_TRUE(letters);
    EXPECT_EQ(Sections::movieOf(letters)->calls.mid(1, 2), QStringList({"GotoFrame 0", "Stop"}));
    Sections::movieOf(letters)->send("btnexit");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(english->isOffScreen());
    EXPECT_TRUE(letters.isNull());
}

TEST(SectionMenuTest, LettersExerciseMovesTheMenuMovieToFrame30)
{
    Sections s;
    s.stubModule("TfrmABCChoise");
    AppWindow *letters = s.openMenu("Tfrmkxxzm");
    Sections::movieOf(letters)->calls.clear();
    Sections::movieOf(letters)->send("btnexcise");
    EXPECT_EQ(Sections::movieOf(letters)->calls, QStringList({"GotoFrame 30"}));
}

TEST(SectionMenuTest, PictureLearningOpenedFromTheChineseMenuReturnsToIt)
{
    Sections s;
    s.stubModule("Tfrmktrwall");
    AppWindow *pictureMenu = s.t.windows.createLongLived("TfrmKtrw");
    AppWindow *chinese = s.openMenu("Tfrmywtd");
    Sections::movieOf(chinese)->send("btnddn");
    AppWindow *learning = s.t.windows.findShown("Tfrmktrwall");
    ASSERT_FALSE(chinese->isVisible());
    learning->returnToOpener("TfrmKtrw");
    EXPECT_TRUE(chinese->isVisible());
    EXPECT_FALSE(chinese->isOffScreen());
    EXPECT_FALSE(pictureMenu->isVisible());
    EXPECT_TRUE(s.main->isOffScreen());
}
