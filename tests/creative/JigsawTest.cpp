/*
 * Tests the jigsaw: the grid arithmetic on its own, then the window that cuts a picture into
 * pieces, lets them be dragged onto a board, and leads through pictures and levels against a
 * countdown. The fixture writes twelve coloured BMP pictures numbered from 1, or five for
 * FivePictures, so a missing picture can be reached. Pieces and cells are counted from 1 as the
 * widget names pnl1, pnl2 are, while w->pieces and w->cells are indexed from 0. Drops go through
 * WidgetDriver as the automation's do, and time passes only by advancing the fixture's clock.
 */
#include "creative/JigsawGrid.h"
#include "creative/JigsawPiece.h"
#include "creative/JigsawWindow.h"
#include "shell/WidgetDriver.h"

#include "ProgramFixture.h"

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(JigsawGridTest, LevelsCutFinerGrids)
{
    // Each level gives the grid's columns and rows; levels outside 1 to 4 give no grid.
    const struct {
        const char *level;
        int columns, rows;
    } levels[] = {{"1", 3, 3}, {"2", 3, 4}, {"3", 4, 4}, {"4", 4, 5}};
    for (const auto &l : levels) {
        const auto grid = GridForLevel(QString::fromLatin1(l.level));
        ASSERT_TRUE(grid) << l.level;
        EXPECT_EQ(grid->columns, l.columns);
        EXPECT_EQ(grid->rows, l.rows);
    }
    EXPECT_FALSE(GridForLevel("0"));
    EXPECT_FALSE(GridForLevel("5"));
    // LevelAfter(3) is 2, matching the window test where three solved pictures lead to level 2; 0
    // gives 1 and 11 gives 4.
    EXPECT_EQ(LevelAfter(0), 1);
    EXPECT_EQ(LevelAfter(3), 2);
    EXPECT_EQ(LevelAfter(11), 4);
}

// A 260 pixel picture in three columns: pieces 86 wide, so the last two
// columns of pixels are never shown.
TEST(JigsawGridTest, PiecesTruncateAndLieWithOnePixelGaps)
{
    const JigsawGrid grid{3, 3};
    // 260 / 3 gives 86 and 246 / 3 gives 82, dropping the remainders.
    const QSize piece = PieceSize({260, 246}, grid);
    EXPECT_EQ(piece, QSize(86, 82));
    // Piece 8 sits in column 8 % 3 = 2 and row 8 / 3 = 2, so its source starts at 2 * 86 = 172 and
    // 2 * 82 = 164.
    EXPECT_EQ(PieceSource(8, piece, grid), QRect(172, 164, 86, 82));
    EXPECT_EQ(PieceSource(8, piece, grid).right(), 257);
    // Places step by the piece size plus one pixel: 87 across and 83 down.
    EXPECT_EQ(GridPlace(0, {10, 20}, piece, grid), QPoint(10, 20));
    EXPECT_EQ(GridPlace(2, {10, 20}, piece, grid), QPoint(10 + 2 * 87, 20));
    EXPECT_EQ(GridPlace(3, {10, 20}, piece, grid), QPoint(10, 20 + 83));
}

TEST(JigsawGridTest, APieceSnapsOnlyCloserThanHalfAPiece)
{
    const QSize piece(86, 82);
    const QPoint cell(100, 100);
    // Half the piece is 43 across and 41 down; an offset of 42 snaps and 43 does not, so each axis
    // must stay strictly below half.
    EXPECT_TRUE(SnapsInto({100 + 42, 100}, cell, piece));
    EXPECT_FALSE(SnapsInto({100 + 43, 100}, cell, piece));
    // 42 left and 40 down are both under half, so it snaps.
    EXPECT_TRUE(SnapsInto({100 - 42, 100 + 40}, cell, piece));
    // 41 up equals half the height of 82 and does not snap.
    EXPECT_FALSE(SnapsInto({100, 100 - 41}, cell, piece));
}

QByteArray bmp(QColor colour)
{
    // 520 by 492 in one colour, encoded as BMP since the window reads .bmp pictures.
    QImage picture(520, 492, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

struct JigsawTest : ::testing::Test {
    ProgramFixture p;
    JigsawWindow *w = nullptr;

    explicit JigsawTest(int pictures = 12)
    {
        // The hue rises 25 per picture so neighbouring pictures differ.
        for (int n = 1; n <= pictures; ++n)
            p.t.writeFile(QStringLiteral("Data/picture/ptx/%1.bmp").arg(n), bmp(QColor::fromHsv(n * 25, 200, 200)));
    }
    void open()
    {
        w = qobject_cast<JigsawWindow *>(p.openFrom("Tfrmyzxly", "btnptx"));
        ASSERT_NE(w, nullptr);
    }
    FakeMovie *movie() { return ProgramFixture::background(w); }
    // Both lookups take the 1-based number used in the piece names.
    JigsawPiece *piece(int number) { return w->pieces[number - 1]; }
    QPoint cell(int number) { return w->cells[number - 1]->pos(); }
    // Drags the piece so that its corner ends at `to`, as the automation does.
    void dropAt(int number, QPoint to)
    {
        // The drag moves the grip point, so aiming the centre at `to` plus the centre offset puts
        // the corner at `to`.
        const QPoint grip = piece(number)->rect().center();
        // drag returns an empty string on success; any other text describes the failure.
        ASSERT_EQ(WidgetDriver::drag(*w, QStringLiteral("pnl%1").arg(number), to.x() + grip.x(), to.y() + grip.y()), "");
    }
    int shownPieces()
    {
        // Hidden pieces belong to no game, so only visible ones count.
        return int(std::count_if(w->pieces.begin(), w->pieces.end(), [](QWidget *piece) { return piece->isVisible(); }));
    }
    void solve()
    {
        // shownPieces is read on each loop, and pieces already home are skipped because a home
        // piece ignores presses.
        for (int k = 1; k <= shownPieces(); ++k)
            if (piece(k)->pos() != cell(k))
                dropAt(k, cell(k));
    }
    QStringList boxTitles()
    {
        QStringList titles;
        for (const MessageBoxRecord &box : p.t.dialogs.takeShown())
            titles << box.title;
        return titles;
    }
};

struct FivePictures : JigsawTest {
    FivePictures() : JigsawTest(5) {}
};

} // namespace

TEST_F(JigsawTest, OpensWithTwoCopiesOfAPictureAndNoPieces)
{
    // Scripts the random source to answer 3; the check below only confirms a draw between 1 and 5
    // was made.
    p.t.random.script({3});
    open();
    EXPECT_EQ(w->windowTitle(), "拼图形");
    EXPECT_EQ(movie()->path(), p.t.programDir() + "/Data/DLL/PTX.Dll");
    EXPECT_EQ(movie()->vars().value("txt_total"), "");
    // The level text reads 0 until a game begins.
    EXPECT_EQ(movie()->vars().value("txtgk"), "0");
    EXPECT_TRUE(p.t.random.calls.contains("draw(1,5)"));
    EXPECT_EQ(shownPieces(), 0);
    EXPECT_TRUE(w->pnlimg1->isVisible() && w->pnlimg2->isVisible());
    EXPECT_FALSE(w->pnlleft->isVisible() || w->pnlright->isVisible());
    EXPECT_FALSE(w->Image1->pixmap().isNull());
    EXPECT_EQ(w->gameState(), "notplay");
    // The hint does nothing before a game.
    movie()->send("btnkeyin", "true");
    EXPECT_FALSE(w->pnlright->isVisible());
}

TEST_F(JigsawTest, StartCutsTheFirstPictureIntoNineShuffledPiecesAgainstTheClock)
{
    open();
    movie()->send("btnbegin");
    EXPECT_EQ(w->gameState(), "play");
    EXPECT_EQ(w->pictureCounter(), 1);
    EXPECT_EQ(w->txtgk->text(), "1");
    // The countdown starts at 300 and falls by one per second of the clock, 297 after three.
    EXPECT_EQ(movie()->vars().value("txt_total"), "300");
    EXPECT_EQ(shownPieces(), 9);
    EXPECT_EQ(w->piecesLeft(), 9);
    const QSize piece = PieceSize(w->imgold->size(), {3, 3});
    EXPECT_EQ(w->pieceSize(), piece);
    // Cells in a grid on the right board, pieces on the places of a grid on
    // the left one, in some order.
    QList<QPoint> left, places;
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(cell(k), GridPlace(k - 1, w->pnlright->pos(), piece, {3, 3}));
        left << GridPlace(k - 1, w->pnlleft->pos(), piece, {3, 3});
        places << this->piece(k)->pos();
    }
    std::sort(left.begin(), left.end(), [](QPoint a, QPoint b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); });
    std::sort(places.begin(), places.end(), [](QPoint a, QPoint b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); });
    // Sorted by x then y, the piece positions equal the left grid's places as a set, so the
    // shuffle only permutes them.
    EXPECT_EQ(places, left);
    // The clock runs on the program's clock.
    p.t.clock.advance(3000);
    EXPECT_EQ(movie()->vars().value("txt_total"), "297");
    movie()->send("btnkeyin", "true");
    EXPECT_TRUE(w->pnlright->isVisible());
    movie()->send("btnkeyin", "false");
    EXPECT_FALSE(w->pnlright->isVisible());
}

TEST_F(JigsawTest, APieceSnapsHomeOrGoesBackToWhereItWasPickedUp)
{
    open();
    movie()->send("btnbegin");
    // Half the width: a drop exactly this far off fails and one pixel less succeeds.
    const int half = w->pieceSize().width() / 2;
    const QPoint from = piece(1)->pos();
    // Three misses: on the snap limit, on another piece's cell, and far from the board.
    for (const QPoint wrong : {cell(1) + QPoint(half, 0), cell(2), QPoint(cell(1).x() - 200, 5)}) {
        dropAt(1, wrong);
        EXPECT_EQ(piece(1)->pos(), from);
        EXPECT_EQ(w->piecesLeft(), 9);
    }
    movie()->takeCalls();
    dropAt(1, cell(1) + QPoint(half - 1, 0));
    EXPECT_EQ(piece(1)->pos(), cell(1));
    EXPECT_EQ(w->piecesLeft(), 8);
    // A snap calls frame 3 on the root once.
    EXPECT_EQ(movie()->takeCalls(), QStringList({"TCallFrame _root 3"}));
    // A piece at home ignores presses: it neither moves nor counts again.
    dropAt(1, from);
    EXPECT_EQ(piece(1)->pos(), cell(1));
    EXPECT_EQ(w->piecesLeft(), 8);
}

TEST_F(JigsawTest, SolvedPicturesLeadOnWithALevelBoxEveryThree)
{
    open();
    movie()->send("btnbegin");
    for (int picture = 1; picture <= 3; ++picture) {
        solve();
        EXPECT_EQ(w->piecesLeft(), 0);
        // Frame 2 is called once per solved picture.
        EXPECT_EQ(movie()->calls.filter("TCallFrame _root 2").size(), picture);
        EXPECT_EQ(w->pictureCounter(), picture) << "the finished picture stays a moment";
        // 1.5 seconds pass before the next picture comes.
        p.t.clock.advance(1500);
    }
    EXPECT_EQ(boxTitles(), QStringList({"过关提示！"}));
    EXPECT_EQ(w->pictureCounter(), 4);
    // The level shows both in the window's txtgk label and in the movie variable.
    EXPECT_EQ(w->txtgk->text(), "2");
    EXPECT_EQ(movie()->vars().value("txtgk"), "2");
    // Level 2 cuts 12 pieces, a 3 by 4 grid.
    EXPECT_EQ(shownPieces(), 12);
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty());
}

TEST_F(JigsawTest, AfterTheTwelfthPictureTheGameStartsAgainWithoutTheClockOrCloses)
{
    open();
    movie()->send("btnbegin");
    for (int picture = 1; picture <= 12; ++picture) {
        solve();
        p.t.clock.advance(1500);
    }
    // Three level boxes after pictures 3, 6 and 9, then the end box after 12.
    EXPECT_EQ(boxTitles(), QStringList({"过关提示！", "过关提示！", "过关提示！", "[拼图游戏]说明！"}));
    EXPECT_EQ(w->pictureCounter(), 1);
    EXPECT_EQ(w->txtgk->text(), "1");
    EXPECT_EQ(shownPieces(), 9);
    EXPECT_EQ(movie()->vars().value("txt_total"), "");
    EXPECT_FALSE(w->countingDown());

    // Answering the end box negatively closes the jigsaw and returns to the menu.
    p.t.dialogs.answerPositively(false);
    for (int picture = 1; picture <= 12; ++picture) {
        solve();
        p.t.clock.advance(1500);
    }
    ProgramFixture::deleteClosedWindows();
    EXPECT_FALSE(p.t.windows.find("Tfrmyzxly")->isOffScreen()) << "Cancel closed the jigsaw";
}

TEST_F(JigsawTest, RunningOutOfTimeOffersAGameWithoutTheClock)
{
    open();
    movie()->send("btnbegin");
    solve();
    p.t.clock.advance(1500);
    // 1.5 plus 299 seconds is not yet enough for the time-out box; one more second brings it.
    p.t.clock.advance(299'000);
    EXPECT_TRUE(boxTitles().isEmpty());
    p.t.clock.advance(1000);
    EXPECT_EQ(boxTitles(), QStringList({"[拼图形]说明！"}));
    // After the time-out, play returns to the first picture of level 1 with the countdown blank.
    EXPECT_EQ(w->pictureCounter(), 1);
    EXPECT_EQ(w->txtgk->text(), "1");
    EXPECT_EQ(movie()->vars().value("txt_total"), "");
    p.t.clock.advance(400'000);
    EXPECT_TRUE(boxTitles().isEmpty()) << "no clock any more";
    // Start asks before it throws a game away; Cancel changes nothing.
    dropAt(1, cell(1));
    p.t.dialogs.answerPositively(false);
    movie()->send("btnbegin");
    EXPECT_EQ(boxTitles(), QStringList({"重新开始新游戏？"}));
    EXPECT_EQ(w->piecesLeft(), 8);
    // OK starts again, against the clock.
    p.t.dialogs.answerPositively(true);
    movie()->send("btnbegin");
    EXPECT_EQ(w->piecesLeft(), 9);
    EXPECT_TRUE(w->countingDown());
}

TEST_F(JigsawTest, CancelOnTheTimeOutBoxLeavesTheGame)
{
    open();
    movie()->send("btnbegin");
    p.t.dialogs.answerPositively(false);
    QPointer<AppWindow> closed = w;
    p.t.clock.advance(300'000);
    ProgramFixture::deleteClosedWindows();
    EXPECT_TRUE(closed.isNull());
    EXPECT_FALSE(p.t.windows.find("Tfrmyzxly")->isOffScreen());
}

TEST_F(FivePictures, AMissingPictureStartsAgainFromTheFirstAtTheSameLevel)
{
    open();
    movie()->send("btnbegin");
    for (int picture = 1; picture <= 5; ++picture) {
        solve();
        p.t.clock.advance(1500);
    }
    EXPECT_EQ(w->pictureCounter(), 1);
    // After five pictures the sixth file is missing, so picture 1 comes again but level 2 stays,
    // with its 12 pieces.
    EXPECT_EQ(w->txtgk->text(), "2");
    EXPECT_EQ(shownPieces(), 12);
}
