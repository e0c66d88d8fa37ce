/*
 * Checks the picture riddles game on a three-row catalogue written before each test. The riddles
 * are shuffled by scripted draws, and each is given to the movie as text and picture paths and
 * read aloud. A right answer moves on after a single 2.2 s timer. The end of a round asks to play
 * again. Further tests cover the pause of background music, picture names that are not plain file
 * names, and an absent catalogue.
 */
#include "brain/PictureRiddlesWindow.h"

#include "GamesFixture.h"
#include "SoundFixtures.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct PictureRiddlesTest : ::testing::Test, GamesFixture {
    PictureRiddlesTest()
    {
        p.writeCatalogue("cyc", {
            riddle("长耳朵，短尾巴", "2", "兔子", {"萝卜", "兔子", "小猫", "小狗"}),
            riddle("弯弯像月亮", "1", "", {"香蕉", "苹果", "梨", "桃"}),
            riddle("会飞的花", "4", "花园", {"小鸟", "蜜蜂", "蜻蜓", "蝴蝶"}),
        });
    }

    // Builds one catalogue row from a topic, the key as text, an optional big picture and four
    // picture names.
    static CatalogueRow riddle(const char *topic, const char *key, const char *big, QStringList pictures)
    {
        return {{"CYCTopic", topic}, {"SKey", key}, {"BigPic", big}, {"PicA", pictures[0]},
                {"PicB", pictures[1]}, {"PicC", pictures[2]}, {"PicD", pictures[3]}};
    }

    PictureRiddlesWindow *openRiddles() { return open<PictureRiddlesWindow>("Tfrmyzxly", "btncyc"); }
    // The picture path the game gives the movie, under the catalogue's picture folder with a .png
    // ending.
    QString picture(const QString &name) const { return "C|/Lumikid/DATA/picture/Cyc/" + name + ".png"; }
};

} // namespace

TEST_F(PictureRiddlesTest, TheFirstRiddleOfAShuffledOrderIsShownAndReadAloud)
{
    p.t.random.script({2, 0, 0});
    PictureRiddlesWindow *w = openRiddles();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "猜一猜");
    EXPECT_EQ(bg(w)->path(), p.t.programDir() + "/Data/DLL/cyc.dll");
    // The draws shrink as riddles are taken: draw(3) gives 2, so riddle 2 comes first. draw(2)
    // gives 0, which picks riddle 0 from 0 and 1. draw(1) leaves 1.
    EXPECT_EQ(p.t.random.calls.mid(0, 4), QStringList({"reseed", "draw(3)", "draw(2)", "draw(1)"}));
    EXPECT_EQ(w->riddles().order(), QList<int>({2, 0, 1}));
    const auto &vars = bg(w)->vars();
    EXPECT_EQ(vars.value("Topic"), "会飞的花");
    EXPECT_EQ(vars.value("strkey"), "4");
    EXPECT_EQ(vars.value("strbig"), picture("花园"));
    EXPECT_EQ(vars.value("stra"), picture("小鸟"));
    EXPECT_EQ(vars.value("strd"), picture("蝴蝶"));
    // A riddle with a big picture starts at frame 0.
    EXPECT_EQ(bg(w)->calls.filter(QRegularExpression("^(GotoFrame|Play)")), QStringList({"GotoFrame 0", "Play"}));
    EXPECT_TRUE(heard().contains("Data/Sound/biaoti/会飞的花.mp3"));
    bg(w)->send("btnspeek");
    EXPECT_EQ(heard(), QStringList({"Data/Sound/biaoti/会飞的花.mp3"}));
}

// Right: praise, and 2.2 s later the next riddle (one without a big picture
// at frame 4). Past the last the box asks: OK plays the same order again,
// Cancel leaves.
TEST_F(PictureRiddlesTest, RightAnswersMoveOnAndTheEndBoxOffersAnotherRound)
{
    // Draws of 0 keep the catalogue order, so riddle 0 is shown first.
    p.t.random.script({0, 0, 0});
    PictureRiddlesWindow *w = openRiddles();
    heard();
    p.t.random.script({3});
    bg(w)->send("btnright");
    EXPECT_EQ(heard(), QStringList({"Data/Sound/bguse/right_3.mp3"}));
    bg(w)->calls.clear();
    // At 2199 ms the timer has not fired; the next millisecond moves on to riddle 1.
    p.t.clock.advance(2199);
    EXPECT_EQ(bg(w)->vars().value("Topic"), "长耳朵，短尾巴");
    p.t.clock.advance(1);
    EXPECT_EQ(bg(w)->vars().value("Topic"), "弯弯像月亮");
    EXPECT_EQ(bg(w)->vars().value("strbig"), "") << "no big picture";
    EXPECT_TRUE(bg(w)->calls.contains("GotoFrame 4"));
    // The timer is single-shot, so 5 s more leave riddle 1 in place.
    p.t.clock.advance(5000);
    EXPECT_EQ(bg(w)->vars().value("Topic"), "弯弯像月亮") << "the timer ran once";

    p.t.random.script({5});
    bg(w)->send("btn_wrong");
    EXPECT_TRUE(heard().contains("Data/Sound/bguse/think5.mp3"));
    bg(w)->send("btnright");
    p.t.clock.advance(2200);
    bg(w)->send("btnright");
    p.t.clock.advance(2200);
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    const MessageBoxRecord &end = p.t.dialogs.shown()[0];
    EXPECT_EQ(end.text, "小朋友，你已经完成了本类型的练习了。\r\r是否继续游戏呢？\r\r点击[确定]，可重新游戏，点击[取消]，将退出游戏！");
    EXPECT_EQ(end.title, "[ 猜一猜 ] 说明！");
    EXPECT_EQ(end.icon, MessageIcon::Question);
    EXPECT_EQ(end.buttons, MessageButtons::OkCancel);
    // The box is answered OK by default, so play restarts at riddle 0 in the same order.
    EXPECT_EQ(bg(w)->vars().value("Topic"), "长耳朵，短尾巴") << "OK: the same order again";

    // btntype with 2 leaves the current riddle in place.
    bg(w)->send("btntype", "2");
    EXPECT_EQ(bg(w)->vars().value("Topic"), "长耳朵，短尾巴");
    // From here boxes answer Cancel. Three right answers run through riddles 0, 1 and 2 and past
    // the end.
    p.t.dialogs.answerPositively(false);
    for (int i = 0; i < 3; ++i) {
        bg(w)->send("btnright");
        p.t.clock.advance(2200);
    }
    EXPECT_FALSE(w->isVisible()) << "Cancel left the game";
    EXPECT_FALSE(p.t.windows.find("Tfrmyzxly")->isOffScreen());
}

TEST_F(PictureRiddlesTest, TheMusicPausesWhileTheGameIsOpenAndTheVoiceStopsAtClose)
{
    // A 5 second tone plays as background music on the shared music channel.
    p.t.state.MusicChannel = p.t.sound.createStream(writeTone(p.t.programDir() + "/music.wav", {.seconds = 5}));
    p.t.sound.play(p.t.state.MusicChannel);
    PictureRiddlesWindow *w = openRiddles();
    EXPECT_FALSE(p.t.sound.isPlaying(p.t.state.MusicChannel));
    bg(w)->send("btnright");
    bg(w)->send("btnexit");
    // The next-riddle timer started by btnright is stopped at exit, so no riddle is set after
    // close.
    EXPECT_FALSE(w->tim_chuti.isEnabled());
    EXPECT_TRUE(p.t.sound.isPlaying(p.t.state.MusicChannel));
    EXPECT_FALSE(p.t.sound.isPlaying(p.t.state.VoiceChannel));
    EXPECT_FALSE(p.t.windows.find("Tfrmyzxly")->isOffScreen());
}

// A riddle that names a picture outside its folder shows none; a missing
// catalogue says so once and asks nothing.
TEST_F(PictureRiddlesTest, BadPictureNamesShowNothingAndNoRiddlesAskNothing)
{
    // Only 好 is a plain name. A parent path, a slash, .. and a drive path each leave their
    // variable empty.
    p.writeCatalogue("cyc", {riddle("谜", "1", "../../secret", {"a/b", "..", "好", "C:\\x"})});
    PictureRiddlesWindow *w = openRiddles();
    EXPECT_EQ(bg(w)->vars().value("strbig"), "");
    EXPECT_EQ(bg(w)->vars().value("stra"), "");
    EXPECT_EQ(bg(w)->vars().value("strb"), "");
    EXPECT_EQ(bg(w)->vars().value("strc"), picture("好"));
    EXPECT_EQ(bg(w)->vars().value("strd"), "");
    w->closeWindow();

    // refresh lets the data folder see that the file was removed.
    QFile::remove(p.t.programDir() + "/Data/XML/cyc.xml");
    p.t.data.refresh();
    w = openRiddles();
    bg(w)->send("btnspeek");
    bg(w)->send("btntype", "1");
    bg(w)->send("btnright");
    p.t.clock.advance(2200);
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown()[0].title, "[ 猜一猜 ] 说明！");
    EXPECT_EQ(p.t.dialogs.shown()[0].icon, MessageIcon::Information);
    // With no riddles no Topic is ever set, only one information box is raised, and the window
    // stays open.
    EXPECT_FALSE(bg(w)->vars().contains("Topic"));
    EXPECT_TRUE(w->isVisible());
}
