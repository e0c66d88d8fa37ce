/*
 * Tests the profile card, which shows the child's name and pictures from program state on a movie
 * and writes what the card sends back into the settings file. ChildProfileTest checks the parsing
 * of the card text alone; the window tests open the card from the main menu and follow a save into
 * the settings file, the program state and the main menu's movie. A successful save closes the
 * card and updates the menu; a failing write leaves settings, state and menu as they were and
 * keeps the card open.
 */
#include "creative/ChildProfile.h"
#include "creative/ProfileCardWindow.h"

#include "ProgramFixture.h"
#include "windows/AppState.h"
#include "settings/SettingsKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as the marker "<missing>", so a vanished file never
    // equals the saved bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct ProfileCardTest : ::testing::Test {
    ProgramFixture p;
    ProfileCardWindow *w = nullptr;

    void open()
    {
        // The card is opened by the main menu's button and appears only after 20 ms of the
        // fixture's clock, then is found as the foreground window.
        ProgramFixture::background(p.main)->send("btnDTT");
        p.t.clock.advance(20);
        w = qobject_cast<ProfileCardWindow *>(p.t.windows.foreground());
        ASSERT_NE(w, nullptr);
    }
    FakeMovie *movie() { return ProgramFixture::background(w); }
    FakeMovie *menu() { return ProgramFixture::background(p.main); }
    QString stored(TextSetting setting) { return SettingsFile(p.t.settings.path()).ReadString(setting.section, setting.key, "<none>"); }
};

} // namespace

TEST(ChildProfileTest, TheCardSplitsAtDollarSignsOnly)
{
    const struct {
        const char *card, *name, *age, *love;
    } cases[] = {
        {"小明$5$画画", "小明", "5", "画画"},
        {"小 明$5 岁$画 画", "小 明", "5 岁", "画 画"},
        {"小明", "小明", "", ""},
        {"小明$5", "小明", "5", ""},
        {"小明$5$画画$唱歌", "小明", "5", "画画$唱歌"},
        {"", "", "", ""},
    };
    // Spaces inside a field are kept, missing fields come out empty, only the first two dollar
    // signs split, so the rest stays in love, and an empty card gives three empty fields.
    for (const auto &c : cases) {
        const ChildProfile profile = ProfileFromCard(QString::fromUtf8(c.card));
        EXPECT_EQ(profile.name, QString::fromUtf8(c.name)) << c.card;
        EXPECT_EQ(profile.age, QString::fromUtf8(c.age)) << c.card;
        EXPECT_EQ(profile.love, QString::fromUtf8(c.love)) << c.card;
    }
}

TEST_F(ProfileCardTest, ShowsTheProfileTheProgramHolds)
{
    p.t.state.UserName = "小米";
    p.t.state.UserPictureSelf2 = "C|/kids/b.png";
    p.t.state.MovieAppPath = "C|/Lumikid/";
    open();
    EXPECT_EQ(w->windowTitle(), "大头贴");
    EXPECT_EQ(movie()->path(), p.t.programDir() + "/Data/systxt/DTT.res");
    // The picture folder address is built from MovieAppPath as a file address.
    EXPECT_EQ(movie()->vars().value("strpath"), "file:///C|/Lumikid/Data/picture/LookRec/");
    EXPECT_EQ(movie()->vars().value("str_name"), "小米");
    EXPECT_EQ(movie()->vars().value("strb"), "C|/kids/b.png");
    EXPECT_EQ(movie()->vars().value("bNormal"), "false");
    EXPECT_EQ(movie()->calls.filter("TCallFrame"), QStringList({"TCallFrame _root 0"}));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    // The movie reports a too-short name with its own command; the window answers with an
    // information box, not a save.
    movie()->send("btnsavenamenone");
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown().first().text, "宝宝的姓名，至少要2个字噢！");
    EXPECT_EQ(p.t.dialogs.shown().first().icon, MessageIcon::Information);
}

TEST_F(ProfileCardTest, SavingWritesTheProfileAndShowsItOnTheMainMenuAtOnce)
{
    open();
    // myself picks a picture from the card's gallery before saving; the save stores that address
    // as given.
    movie()->send("myself", "file:///C|/Lumikid/Data/picture/LookRec/3.png");
    menu()->takeCalls();
    movie()->send("btnsave", "小明$5$画画");
    EXPECT_EQ(stored(Setting::UserName), "小明");
    EXPECT_EQ(stored(Setting::UserAge), "5");
    EXPECT_EQ(stored(Setting::UserLove), "画画");
    EXPECT_EQ(stored(Setting::UserPicture), "file:///C|/Lumikid/Data/picture/LookRec/3.png");
    EXPECT_EQ(p.t.state.UserName, "小明");
    EXPECT_EQ(menu()->vars().value("str_name"), "小明");
    EXPECT_EQ(menu()->vars().value("str_age"), "5");
    EXPECT_EQ(menu()->vars().value("str_love"), "画画");
    EXPECT_EQ(menu()->vars().value("str_selfimg"), "file:///C|/Lumikid/Data/picture/LookRec/3.png");
    // The main menu calls frame 1 once to show the new profile.
    EXPECT_EQ(menu()->calls.filter("TCallFrame"), QStringList({"TCallFrame _root 1"}));
    // Closed means hidden or moved off screen.
    EXPECT_FALSE(w->isVisible() && !w->isOffScreen()) << "the card closed";
    EXPECT_FALSE(p.main->isOffScreen());
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty());
}

TEST_F(ProfileCardTest, WithoutAChosenPictureTheOldOneStays)
{
    ASSERT_TRUE(writeSetting(p.t.settings, Setting::UserPicture, "C|/kids/old.png"));
    p.t.state.UserPicture = "C|/kids/old.png";
    open();
    // A card holding only a name stores empty age and love, and the old picture stays since none
    // was chosen.
    movie()->send("btnsave", "小明");
    EXPECT_EQ(stored(Setting::UserPicture), "C|/kids/old.png");
    EXPECT_EQ(stored(Setting::UserAge), "");
    EXPECT_EQ(stored(Setting::UserLove), "");
    EXPECT_EQ(menu()->vars().value("str_selfimg"), "C|/kids/old.png");
}

TEST_F(ProfileCardTest, AnOwnPictureIsStoredAndSentInMovieForm)
{
    open();
    movie()->takeCalls();
    // An empty path from the picker is how a cancelled dialog shows up here.
    p.t.dialogs.setPicturesToPick({QString()});
    movie()->send("btnself2");
    EXPECT_TRUE(movie()->takeCalls().isEmpty()) << "a cancelled dialog changes nothing";
    p.t.dialogs.setPicturesToPick({"D:\\照片\\宝宝.png"});
    movie()->send("btnself2");
    // The Windows path is stored with the colon as a bar and backslashes as slashes.
    EXPECT_EQ(stored(Setting::UserPictureSelf2), "D|/照片/宝宝.png");
    EXPECT_EQ(p.t.state.UserPictureSelf2, "D|/照片/宝宝.png");
    // The picture goes out as strb, then str_tran 2, then the film_zdy1 frame.
    EXPECT_EQ(movie()->takeCalls(), QStringList({"SetVariable strb=D|/照片/宝宝.png", "SetVariable str_tran=2",
                                                 "TCallFrame film_zdy1 0"}));
}

// A settings folder that cannot be written: the child is told, the card
// stays open with what she typed, the program keeps the old profile and
// the file keeps it too.
TEST_F(ProfileCardTest, ASaveThatCannotBeWrittenLosesNothing)
{
    ASSERT_TRUE(writeSetting(p.t.settings, Setting::UserName, "小米"));
    p.t.state.UserName = "小米";
    // The file's bytes are kept so the test can show a failed save left them untouched.
    const QByteArray before = contentsOf(p.t.settings.path());
    open();
    menu()->takeCalls();
    const QString self = QFileInfo(p.t.settings.path()).path();
    // The settings folder is moved aside and a file of the same name put in its place, so writing
    // fails.
    ASSERT_TRUE(QDir().rename(self, self + ".kept"));
    ASSERT_TRUE(QFile(self).open(QIODevice::WriteOnly));  // a file where the folder was
    movie()->send("btnsave", "小明$5$画画");
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown().first().title, "大头贴说明！");
    EXPECT_EQ(p.t.dialogs.shown().first().icon, MessageIcon::Warning);
    EXPECT_TRUE(w->isVisible() && !w->isOffScreen());
    EXPECT_EQ(p.t.state.UserName, "小米");
    // A failed save makes no menu calls.
    EXPECT_TRUE(menu()->calls.isEmpty());
    // The folder is restored before the bytes are compared, since the file lives inside it.
    ASSERT_TRUE(QFile::remove(self));
    ASSERT_TRUE(QDir().rename(self + ".kept", self));
    EXPECT_EQ(contentsOf(p.t.settings.path()), before);
    // Once the folder can be written again, the same card saves.
    movie()->send("btnsave", "小明$5$画画");
    EXPECT_EQ(stored(Setting::UserName), "小明");
    EXPECT_EQ(p.t.state.UserName, "小明");
}
