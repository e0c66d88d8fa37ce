/*
 * Drives the creative corner's movies as their host window would. The fixture calls seeBuiltPack
 * before any test opens a movie, `button` picks a button by the command it sends, and `inked`
 * measures how much is drawn on a picture. Each test sets the host's variables and runs a frame of
 * _root so the movie reads them. It then clicks, and checks the commands and messages the movie
 * sends back.
 */
#include "MovieFixture.h"

#include <QImage>

// The creative corner's movies, used as a child uses them.

namespace {

struct CreativeMovie : ::testing::Test, MovieFixture {
    CreativeMovie() { seeBuiltPack(); }

    // Returns the first of buttons() whose "command" property equals the given text, or nullptr
    // when no button sends it.
    QQuickItem *button(const QString &command)
    {
        for (QQuickItem *b : buttons())
            if (b->property("command").toString() == command)
                return b;
        return nullptr;
    }
    // Counts dark samples on a grid of every second row and column, so a 100 x 100 picture gives
    // at most 2500 samples. A sample counts when its lightness (0 to 255) is below 200. A null
    // QImage has no rows and counts 0.
    static int inked(const QImage &image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                count += QColor(image.pixel(x, y)).lightness() < 200;
        return count;
    }
};

} // namespace

// A stroke drawn and kept with the save button; a clearing is taken back by
// undo; leaving says "unsaved" only when the drawing changed since it was
// kept. The host takes the drawing from the paper's rectangle.
TEST_F(CreativeMovie, TheDoodleBoardDrawsSavesAndUndoes)
{
    open(dataFile("DLL/XSTY.dll"));
    QQuickItem *paper = find("paper");
    ASSERT_NE(paper, nullptr);
    auto drawing = [this] {
        // The host's rectangle arrives in str_paper as "x,y,w,h". Anything but four fields gives a
        // null image, whose inked count is 0.
        const QStringList r = movie->GetVariable("str_paper").split(u',');
        return r.size() == 4 ? movie->picture(QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt())) : QImage();
    };
    const QRectF area = onScreen(paper);
    EXPECT_NEAR(drawing().width(), area.width(), 1.0);
    const int blank = inked(drawing());  // the paper's edge
    EXPECT_LT(blank, 50);
    drag(paper, area.center() + QPointF(-area.width() / 4, -area.height() / 4));
    const int stroke = inked(drawing());
    EXPECT_GT(stroke, 50);
    EXPECT_EQ(click(button("btnsave")), QStringList({"btnsave"}));
    // The window answers the save by setting str_saved and running frame 1, so leaving has nothing
    // new to report.
    movie->SetVariable("str_saved", "1");
    movie->TCallFrame("_root", 1);
    settle();
    sent.clear();
    click(button("btnexit"));
    EXPECT_EQ(sent, QStringList({"btnexit"})) << "nothing new to keep";

    click(find("btnclear"));
    // With a stroke of 400 samples, the clearing must leave fewer than 100, and undo must bring
    // back more than 360.
    EXPECT_LT(inked(drawing()), stroke / 4);
    click(find("btnundo"));
    EXPECT_GT(inked(drawing()), stroke * 9 / 10);

    // A stamp, then leaving: the drawing is not kept yet.
    click(find("stamp2"));
    QTest::mouseClick(surface, Qt::LeftButton, {}, area.center().toPoint());
    settle();
    EXPECT_GT(inked(drawing()), stroke);
    sent.clear();
    click(button("btnexit"));
    EXPECT_EQ(sent, QStringList({"btnexit unsaved"}));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

TEST_F(CreativeMovie, TheJigsawShowsItsLevelAndClockOnlyInAGame)
{
    open(dataFile("DLL/PTX.Dll"));
    movie->SetVariable("txtgk", "0");
    movie->SetVariable("txt_total", "");
    settle();
    EXPECT_FALSE(find("level")->isVisible());
    EXPECT_FALSE(find("clock")->isVisible());
    EXPECT_EQ(click(button("btnkeyin")), QStringList({"btnkeyin"}));
    EXPECT_EQ(sent.last(), "btnkeyin true");
    movie->SetVariable("txtgk", "2");
    movie->SetVariable("txt_total", "75");
    settle();
    EXPECT_TRUE(shownTexts().contains("第 2 关"));
    // A txt_total of 75 seconds shows as 1:15.
    EXPECT_TRUE(shownTexts().contains("1:15"));
    click(button("btnkeyin"));
    click(button("btnkeyin"));
    EXPECT_EQ(sent.mid(sent.size() - 2), QStringList({"btnkeyin true", "btnkeyin false"}));
}

TEST_F(CreativeMovie, TheProfileCardShowsTheProfileAndSavesWhatWasTyped)
{
    open(dataFile("systxt/DTT.res"));
    const QString stickers = QStringLiteral("file:///") + engine.appPath() + "Data/picture/LookRec/";
    movie->SetVariable("strpath", stickers);
    movie->SetVariable("str_name", "");
    movie->TCallFrame("_root", 0);
    settle();
    EXPECT_EQ(click(button("btnsavenamenone")), QStringList({"btnsavenamenone"}));
    // Frame 0 runs again after the profile is set so the card shows it. btnsave then joins name,
    // age and str_love with "$", with the age being the 6 tapped rather than the 5 set.
    movie->SetVariable("str_name", "小明");
    movie->SetVariable("str_age", "5");
    movie->SetVariable("str_love", "画画");
    movie->TCallFrame("_root", 0);
    settle();
    EXPECT_TRUE(shownTexts().contains("小明"));
    click(find("sticker3"));
    EXPECT_EQ(sent.last(), "myself " + stickers + "3.png");
    click(find("age6"));
    click(button("btnsave"));
    EXPECT_EQ(sent.last(), "btnsave 小明$6$画画");
    click(find("own2"));
    EXPECT_EQ(sent.last(), "btnself2");
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}
