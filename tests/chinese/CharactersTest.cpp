/*
 * Drives the learn-characters window end to end through ProgramFixture: catalogues, settings keys
 * and fake movies stand in for the data, and each action is a command sent from the background or
 * character movie. The window keeps a book, a current index and groups of five, passes them to
 * movies as variables and writes the remembered keys back on exit; the practice window it opens
 * draws questions from a group or the book. Helpers take the sounds opened and boxes shown, so
 * each check sees only what happened since the last one.
 */
#include "windows/AppState.h"
#include "windows/ScreenModes.h"
#include "windows/Windows.h"
#include "chinese/CharacterPracticeWindow.h"
#include "chinese/CharactersWindow.h"
#include "settings/SettingsKeys.h"

#include "ProgramFixture.h"

#include <QFile>
#include <optional>
#include <gtest/gtest.h>

namespace {

struct Character {
    const char *hanzi;
    const char *reading;
    const char *word;
};

// Book 1: thirteen characters, so that its last group holds three; book 2:
// five characters that all read alike, so that no question can be drawn.
const Character Book1[] = {
    {"一", "yī", "第一"}, {"二", "èr", "第二"}, {"三", "sān", "三角形"}, {"人", "rén", "机器人"},
    {"口", "kǒu", "口罩"}, {"日", "rì", "日出"},  {"月", "yuè", "月亮"},  {"山", "shān", "高山"},
    {"水", "shuǐ", "水果"}, {"火", "huǒ", "火车"}, {"木", "mù", "木头"}, {"土", "tǔ", "土豆"},
    {"田", "tián", "稻田"},
};
const Character Book2[] = {
    {"是", "shì", "是的"}, {"事", "shì", "事情"}, {"市", "shì", "城市"}, {"试", "shì", "试试"}, {"室", "shì", "教室"},
};

// The program with the two books, hearing what it says.
struct CharacterBooks {
    ProgramFixture p;

    CharacterBooks()
    {
        writeBook(1, Book1);
        writeBook(2, Book2);
        p.t.sound.setRecordingOpens(true);
    }

    template <std::size_t N>
    void writeBook(int n, const Character (&characters)[N])
    {
        // Each character becomes one row; the sentence is the word plus 真好。, so its expected value
        // is easy to predict.
        QList<CatalogueRow> rows;
        for (const Character &c : characters)
            rows.append({{"HanZi", c.hanzi}, {"PinYin", c.reading}, {"ZuCi", c.word},
                         {"JuZi", QString::fromUtf8(c.word) + "真好。"}});
        // Book n is the catalogue named with n, which is what BookSelected and choicebook pick
        // among.
        p.writeCatalogue(QStringLiteral("学汉字%1").arg(n), rows);
    }

    // Stores the book and the 0-based index before the window opens.
    void remembered(int book, int index)
    {
        writeSetting(p.t.settings, Setting::BookSelected, book);
        writeSetting(p.t.settings, Setting::RemChinese, index);
    }

    // Opening goes through the menu window's button, so the result is null if that does not yield
    // a CharactersWindow.
    CharactersWindow *open() { return qobject_cast<CharactersWindow *>(p.openFrom("Tfrmywtd", "btnxhz")); }
    static FakeMovie *bg(AppWindow *w) { return ProgramFixture::background(w); }
    static FakeMovie *character(CharactersWindow *w) { return ProgramFixture::fake(w->FlashPlay_Main); }
    QString var(CharactersWindow *w, const char *name) const { return bg(w)->vars().value(QLatin1String(name)); }
    // takeOpened empties the record, so the next call only reports sounds opened since.
    QStringList heard()
    {
        QStringList names;
        for (const SoundEngine::Opened &opened : p.t.sound.takeOpened())
            names << p.t.data.shortName(opened.path);
        return names;
    }
    QStringList boxes()
    {
        QStringList texts;
        for (const MessageBoxRecord &box : p.t.dialogs.takeShown())
            texts << box.title + u'|' + box.text;
        return texts;
    }
    // Movie files are numbered from 1, so index i shows file i + 1.
    QString moviePath(int book, int n) const
    {
        return p.t.programDir() + QStringLiteral("/Data/RES/xhz/%1/%2.dat").arg(book).arg(n);
    }
};

struct CharactersTest : ::testing::Test, CharacterBooks {};

} // namespace

// A remembered position in book 1: character 13, in group 3 of three.
TEST_F(CharactersTest, OpensWhereTheChildStoppedAndShowsItsGroup)
{
    // Index 12 is the thirteenth character 田; groups of five put it in group 3, indexes 10 to 12,
    // so the last two slots are empty.
    remembered(1, 12);
    // Only 稻田 gets a .png, so the previous character must fall back to its .jpg.
    p.t.writeFile("Data/picture/XHZ/稻田.png", "png");
    CharactersWindow *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(bg(w)->path(), p.t.programDir() + "/Data/systxt/CHZ.dat");
    EXPECT_EQ(w->currentIndex(), 12);
    EXPECT_EQ(var(w, "chkRem"), "1");
    EXPECT_EQ(var(w, "ichoise"), "1");
    EXPECT_EQ(var(w, "strsndpath"), "file:///" + p.t.state.MovieAppPath + "Data/sound/");
    EXPECT_EQ(var(w, "txt_zu"), "3");
    EXPECT_EQ(QStringList({var(w, "txt_zu1"), var(w, "txt_zu2"), var(w, "txt_zu3"), var(w, "txt_zu4"), var(w, "txt_zu5")}),
              QStringList({"木", "土", "田", "", ""}));
    EXPECT_EQ(var(w, "txt_pinyin"), "tián");
    EXPECT_EQ(var(w, "txt_zuci"), "稻田");
    EXPECT_EQ(var(w, "txt_juzi"), "稻田真好。");
    EXPECT_EQ(var(w, "str_hanzi"), p.t.state.MovieAppPath + "DATA/picture/XHZ/稻田.png");
    EXPECT_EQ(bg(w)->calls.filter("TCallFrame"), QStringList({"TCallFrame _root 0", "TCallFrame _root 1"}));
    // The character movie loads 13.dat and starts from frame 0, and the reading's sound opens
    // once.
    EXPECT_EQ(character(w)->calls, QStringList({"PutBackgroundColor -1", "PutMovie " + moviePath(1, 13),
                                                "SetVariable str_banquan=\u3000", "GotoFrame 0", "Play"}));
    EXPECT_TRUE(w->FlashPlay_Main->isVisible());
    // The character movie's place is the design rectangle scaled for the current screen mode and
    // size.
    EXPECT_EQ(w->FlashPlay_Main->geometry(), designFrameBounds(QRect(164, 169, 152, 152), p.t.state.ScreenMode,
                                                               p.t.screen.size(), p.t.state.ScaleHeight));
    EXPECT_EQ(heard(), QStringList("Data/Sound/pinyin/tián.mp3"));

    // A click on the character writes it again and says its reading.
    character(w)->calls.clear();
    // Pressing the character replays the movie without reloading it and opens the reading's sound
    // again.
    character(w)->press();
    EXPECT_EQ(character(w)->calls, QStringList("Play"));
    EXPECT_EQ(heard(), QStringList("Data/Sound/pinyin/tián.mp3"));
    // The picture falls back to the .jpg of the word.
    bg(w)->send("btnprior");
    EXPECT_EQ(var(w, "str_hanzi"), p.t.state.MovieAppPath + "DATA/picture/XHZ/土豆.jpg");
}

// Whatever Set.ini holds, the window opens on a book and a character that
// exist; the keys are written back at close.
TEST_F(CharactersTest, OpensOnABookAndCharacterThatExist)
{
    struct Case {
        const char *what;
        std::optional<int> book, index;
        int wantBook, wantIndex;
        const char *chkRem;
    };
    // Books below 1 or without a catalogue fall back to book 1 while a valid index is kept; an
    // index past book 2's five characters falls back to 0; an index of -1 turns remembering off
    // and opens book 1 although book 2 is stored.
    const Case cases[] = {
        {"no Set.ini", {}, {}, 1, 0, "1"},
        {"book 0", 0, 3, 1, 3, "1"},
        {"book below 1", -4, 3, 1, 3, "1"},
        {"a book without catalogue", 9, 3, 1, 3, "1"},
        {"book 2", 2, 4, 2, 4, "1"},
        {"an index past the book", 2, 5, 2, 0, "1"},
        {"remembering off", 2, -1, 1, 0, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own program and settings, so a fresh CharacterBooks is built per
        // case.
        CharacterBooks fresh;
        if (c.book)
            writeSetting(fresh.p.t.settings, Setting::BookSelected, *c.book);
        if (c.index)
            writeSetting(fresh.p.t.settings, Setting::RemChinese, *c.index);
        CharactersWindow *w = fresh.open();
        EXPECT_EQ(w->book(), c.wantBook);
        EXPECT_EQ(w->currentIndex(), c.wantIndex);
        EXPECT_EQ(fresh.var(w, "chkRem"), c.chkRem);
        EXPECT_EQ(fresh.var(w, "ichoise"), QString::number(c.wantBook));
        EXPECT_EQ(fresh.character(w)->path(), fresh.moviePath(c.wantBook, c.wantIndex + 1));
        // Exit writes the book shown, and the index, or -1 when remembering is off.
        fresh.bg(w)->send("btnexit");
        const bool remembering = QString::fromLatin1(c.chkRem) == u"1";
        EXPECT_EQ(readSetting(fresh.p.t.settings, Setting::BookSelected), c.wantBook);
        EXPECT_EQ(readSetting(fresh.p.t.settings, Setting::RemChinese), remembering ? c.wantIndex : -1);
    }
}

TEST_F(CharactersTest, StepsByCharacterAndByGroupWithItsBoxesAtTheEnds)
{
    CharactersWindow *w = open();
    // At index 0 prior warns and loads the first movie again.
    bg(w)->send("btnprior");
    EXPECT_EQ(boxes(), QStringList("Lumikid___提示！|当前已经是第１个！"));
    EXPECT_EQ(character(w)->path(), moviePath(1, 1)) << "the first is shown again";
    for (int i = 0; i < 5; ++i)
        bg(w)->send("btnnext");
    EXPECT_EQ(w->currentIndex(), 5);
    EXPECT_EQ(var(w, "txt_zu"), "2");
    EXPECT_EQ(var(w, "txt_zu1"), "日");
    // btnzuN selects slot N of the current group, so slot 5 of group 2 is index 9; btnpriorzu
    // moves to the first character of the previous group, index 0.
    bg(w)->send("btnzu5");
    EXPECT_EQ(w->currentIndex(), 9);
    bg(w)->send("btnpriorzu");
    EXPECT_EQ(w->currentIndex(), 0);
    bg(w)->send("btnpriorzu");
    EXPECT_EQ(boxes(), QStringList("学汉字___提示！|当前已经是第一组汉字！"));
    bg(w)->send("btnnextzu");
    bg(w)->send("btnnextzu");
    EXPECT_EQ(w->currentIndex(), 10);
    EXPECT_EQ(var(w, "txt_zu"), "3");
    // The last group holds the last character: three of them.
    bg(w)->send("btnzu4");
    EXPECT_EQ(w->currentIndex(), 10) << "no fourth character in the last group";
    character(w)->calls.clear();
    // A group step past the last group warns and shows that group's first character again, file 11
    // for index 10.
    bg(w)->send("btnnextzu");
    EXPECT_EQ(boxes(), QStringList("学汉字___提示！|已经学到最后一组汉字！"));
    EXPECT_EQ(character(w)->calls.filter("PutMovie"), QStringList("PutMovie " + moviePath(1, 11)));
    // Slot 3 of group 3 is index 12, the last; next there warns and keeps 12.
    bg(w)->send("btnzu3");
    bg(w)->send("btnnext");
    EXPECT_EQ(boxes(), QStringList("Lumikid___提示！|当前已经是最后一个！"));
    EXPECT_EQ(w->currentIndex(), 12);
    // The character movie's own commands go to the same table.
    character(w)->send("btnprior");
    EXPECT_EQ(w->currentIndex(), 11);
    bg(w)->send("btnmulu");
    EXPECT_FALSE(w->FlashPlay_Main->isVisible());
}

// A book changes only once it has loaded; the argument must be a positive
// whole number.
TEST_F(CharactersTest, ChoosingABookLoadsItOrKeepsTheOneShown)
{
    CharactersWindow *w = open();
    bg(w)->send("btnnext");
    // 7 has no catalogue and the rest are not positive whole numbers; each gives the same box and
    // leaves book 1, index 1 and 13 characters in place.
    for (const char *bad : {"7", "0", "-1", "../1", "1/../2", "abc", ""}) {
        SCOPED_TRACE(bad);
        // btnmulu hides the character movie first, so the visibility check shows that a failed
        // choice puts it back.
        bg(w)->send("btnmulu");
        bg(w)->send("choicebook", bad);
        EXPECT_EQ(boxes(), QStringList("学汉字___提示！|没有找到所学的汉字内容！\r\r请检查软件的完整性或与客服联系！"));
        EXPECT_EQ(w->book(), 1);
        EXPECT_EQ(w->currentIndex(), 1);
        EXPECT_EQ(w->characterCount(), 13);
        EXPECT_TRUE(w->FlashPlay_Main->isVisible());
        EXPECT_EQ(var(w, "ichoise"), "1");
    }
    bg(w)->send("choicebook", "1");
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(w->currentIndex(), 1) << "the same book shows the same character again";
    bg(w)->calls.clear();
    // A real change starts at index 0, sets ichoise and calls frames 0 and 1 again, as on opening.
    bg(w)->send("choicebook", "2");
    EXPECT_EQ(w->book(), 2);
    EXPECT_EQ(w->currentIndex(), 0);
    EXPECT_EQ(var(w, "ichoise"), "2");
    EXPECT_EQ(bg(w)->calls.filter("TCallFrame"), QStringList({"TCallFrame _root 0", "TCallFrame _root 1"}));
    EXPECT_EQ(character(w)->path(), moviePath(2, 1));
    bg(w)->send("btnexit");
    EXPECT_EQ(readSetting(p.t.settings, Setting::BookSelected), 2);
}

TEST_F(CharactersTest, ClosingRemembersOrForgetsAndReturnsToTheMenu)
{
    // With music on, exit must still leave both movies on key.swf and bring the menu back on
    // screen.
    p.t.state.MusicOn = 1;
    CharactersWindow *w = open();
    bg(w)->send("btnnext");
    bg(w)->send("btnnext");
    bg(w)->send("btnexit");
    EXPECT_EQ(readSetting(p.t.settings, Setting::RemChinese), 2);
    EXPECT_EQ(readSetting(p.t.settings, Setting::BookSelected), 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(bg(w)->path(), p.t.programDir() + "/Data/systxt/key.swf");
    EXPECT_EQ(character(w)->path(), p.t.programDir() + "/Data/systxt/key.swf");
    EXPECT_FALSE(p.t.windows.find("Tfrmywtd")->isOffScreen());

    CharactersWindow *again = open();
    EXPECT_EQ(again, w) << "the window lives for the whole run";
    EXPECT_EQ(again->currentIndex(), 2);
    // chkNotRem sets chkRem to 0 and exit stores -1, so the next open starts at 0; chkRem turns
    // remembering back on and index 1 is stored.
    bg(w)->send("chkNotRem");
    EXPECT_EQ(var(w, "chkRem"), "0");
    bg(w)->send("btnexit");
    EXPECT_EQ(readSetting(p.t.settings, Setting::RemChinese), -1);
    open();
    EXPECT_EQ(w->currentIndex(), 0);
    bg(w)->send("chkRem");
    bg(w)->send("btnnext");
    bg(w)->send("btnexit");
    EXPECT_EQ(readSetting(p.t.settings, Setting::RemChinese), 1);
}

TEST_F(CharactersTest, PracticeOpensForACompleteGroupOrTheBookAndComesBack)
{
    // Index 11 lies in group 3, which has only three characters, so group practice is refused.
    remembered(1, 11);
    CharactersWindow *w = open();
    bg(w)->send("btnexcise");
    EXPECT_EQ(boxes(), QStringList("学汉字练习___提示！|本组汉字数量少于5个，不能练习！"));
    EXPECT_EQ(p.t.windows.findShown("Tfrmhanzilianxi"), nullptr);

    // Back one group then slot 2 gives index 6; practice opens once the clock advances by 20.
    bg(w)->send("btnpriorzu");
    bg(w)->send("btnzu2");
    bg(w)->send("btnexcise");
    p.t.clock.advance(20);
    auto *practice = qobject_cast<CharacterPracticeWindow *>(p.t.windows.foreground());
    ASSERT_NE(practice, nullptr);
    EXPECT_TRUE(w->isOffScreen());
    const CharacterQuestion &q = practice->question();
    // Group 2 holds indexes 5 to 9, so its 1-based question positions are 6 to 10.
    for (int position : {q.answer, q.others[0], q.others[1], q.others[2]})
        EXPECT_TRUE(position >= 6 && position <= 10) << position;
    bg(practice)->send("btnexit");
    ProgramFixture::deleteClosedWindows();
    EXPECT_FALSE(w->isOffScreen());
    EXPECT_EQ(w->currentIndex(), 6) << "the character window keeps its place";
    bg(w)->send("btnnext");
    EXPECT_EQ(w->currentIndex(), 7);

    // btnzonghe opens practice over the book rather than the group.
    bg(w)->send("btnzonghe");
    p.t.clock.advance(20);
    practice = qobject_cast<CharacterPracticeWindow *>(p.t.windows.foreground());
    ASSERT_NE(practice, nullptr);
    bg(practice)->send("btnexit");
    ProgramFixture::deleteClosedWindows();

    // A book whose characters all read alike has nothing to ask.
    bg(w)->send("choicebook", "2");
    bg(w)->send("btnexcise");
    bg(w)->send("btnzonghe");
    // Both buttons refuse on book 2 with the same box, since no other has a reading apart from the
    // answer's.
    EXPECT_EQ(boxes(), QStringList(2, "学汉字练习___提示！|这些汉字不够出题，不能练习！"));
    ProgramFixture::deleteClosedWindows();
    EXPECT_EQ(p.t.windows.findShown("Tfrmhanzilianxi"), nullptr);
    EXPECT_FALSE(w->isOffScreen());
}

TEST_F(CharactersTest, PracticeCountsAnswersAndShowsTheRightAnswerAfterAWrongOne)
{
    CharactersWindow *w = open();
    // Group 1, reading questions: 一 asked, 二 三 人 the others; "d" is right.
    p.t.random.script({0, 1, 2, 3, 3});
    bg(w)->send("btnexcise");
    p.t.clock.advance(20);
    auto *practice = qobject_cast<CharacterPracticeWindow *>(p.t.windows.foreground());
    ASSERT_NE(practice, nullptr);
    FakeMovie *movie = bg(practice);
    EXPECT_EQ(movie->path(), p.t.programDir() + "/Data/systxt/xhz.res");
    auto vars = [&](std::initializer_list<const char *> names) {
        QStringList values;
        for (const char *name : names)
            values << movie->vars().value(QLatin1String(name));
        return values;
    };
    EXPECT_EQ(vars({"strsndpath", "strread", "txttopic", "strkey"}),
              QStringList({"file:///" + p.t.state.MovieAppPath + "Data/sound/pinyin/", "yī", "yī", "d"}));
    EXPECT_EQ(vars({"txta", "txtb", "txtc", "txtd"}), QStringList({"三", "人", "二", "一"}));
    EXPECT_EQ(vars({"txttotal", "txtright"}), QStringList({"0", "0"}));
    EXPECT_EQ(movie->calls.filter("TCallFrame"), QStringList("TCallFrame _root 0"));

    // 1 counts as right and 0 as wrong; after an answer the movie stays disabled for 1500 and a
    // click then is ignored.
    movie->send("btn_click", "1");
    EXPECT_EQ(vars({"txttotal", "txtright"}), QStringList({"1", "1"}));
    EXPECT_FALSE(movie->isEnabled());
    movie->send("btn_click", "1");
    EXPECT_EQ(practice->answers(), 1) << "an answer while the next question comes counts for nothing";
    p.t.clock.advance(1500);
    EXPECT_TRUE(movie->isEnabled());
    movie->send("btn_click", "1");
    EXPECT_EQ(vars({"txttotal", "txtright"}), QStringList({"2", "2"}));
    p.t.clock.advance(1500);

    // A character question answered wrongly: the popup names its reading.
    p.t.random.script({4, 0, 1, 2, 0});
    movie->send("chkzi");
    EXPECT_EQ(vars({"txttopic", "strread", "strkey"}), QStringList({"口", "kǒu", "a"}));
    EXPECT_EQ(vars({"txta", "txtb", "txtc", "txtd"}), QStringList({"kǒu", "yī", "èr", "sān"}));
    movie->calls.clear();
    p.t.dialogs.takeShown();
    // A wrong answer adds to the total only; the popup naming the right reading comes at 1500, not
    // at 1499.
    movie->send("btn_click", "0");
    EXPECT_EQ(vars({"txttotal", "txtright"}), QStringList({"3", "2"}));
    movie->send("chkyin");  // a switch during the pause would change the answer the popup names
    EXPECT_EQ(practice->kind(), CharacterQuestionKind::Character);
    p.t.clock.advance(1499);
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty());
    p.t.clock.advance(1);
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown()[0].text, "kǒu");
    // The movie sees a single question frame call across the pause and popup, and chkyin sent
    // during the pause left the kind at Character.
    EXPECT_EQ(movie->calls.filter("TCallFrame"), QStringList("TCallFrame _root 0"));
    EXPECT_EQ(practice->kind(), CharacterQuestionKind::Character);
    bg(practice)->send("btnexit");
}
