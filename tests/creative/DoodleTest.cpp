/*
 * Tests the doodle board: opening it from the handcraft menu, saving drawings the movie hands over
 * as PNG data addresses, taking the drawing from the movie's paper rectangle instead, and a
 * pictures folder that cannot be made. The fixture points drawingsFolder at a folder under the
 * program directory right after opening, so every save lands where files() counts it.
 * DrawingFileTest checks the two free functions without a window: PictureFromDataAddress must
 * reject anything but a base64 PNG, and SaveDrawing names files by time and keeps each earlier
 * file.
 */
#include "creative/DrawingFile.h"
#include "creative/DoodleWindow.h"

#include "ProgramFixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// A drawing as the movie hands it over: a PNG address.
QString pngAddress(const QImage &picture)
{
    // Encodes the picture as PNG in memory and adds the data address header, the form the movie
    // sends with btnsave and btnexit.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

QImage aDrawing()
{
    // A white 120 by 80 picture with one red row at y 40 from x 10 to 109, so a saved copy can be
    // compared pixel for pixel.
    QImage picture(120, 80, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    for (int x = 10; x < 110; ++x)
        picture.setPixelColor(x, 40, QColor("#e03131"));
    return picture;
}

struct DoodleTest : ::testing::Test {
    ProgramFixture p;
    QString folder = p.t.programDir() + QStringLiteral("/home/Pictures/Lumikid");

    DoodleWindow *open()
    {
        auto *w = qobject_cast<DoodleWindow *>(p.openFrom(QStringLiteral("Tfrmwsqqs"), QStringLiteral("xsty")));
        // drawingsFolder is set only when the cast succeeded, so a failed open still returns null
        // to the caller's assertion.
        if (w)
            w->drawingsFolder = folder;
        return w;
    }
    // Lists only files, so the folder counts as empty whether or not it exists.
    QStringList files() const { return QDir(folder).entryList(QDir::Files); }
};

} // namespace

TEST_F(DoodleTest, OpensFromTheHandcraftMenuSaysWhatToDoAndReturns)
{
    // Makes the sound engine record the files it opens, so the spoken prompt can be checked by its
    // path.
    p.t.sound.setRecordingOpens(true);
    DoodleWindow *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "小手涂鸦");
    EXPECT_EQ(ProgramFixture::background(w)->path(), p.t.programDir() + "/Data/DLL/XSTY.dll");
    const auto opened = p.t.sound.takeOpened();
    ASSERT_FALSE(opened.empty());
    EXPECT_TRUE(opened.back().path.endsWith("biaoti/拿起画笔，画一画吧！.mp3")) << opened.back().path.toStdString();
    QPointer<AppWindow> closed = w;
    ProgramFixture::background(w)->send("btnexit");
    ProgramFixture::deleteClosedWindows();
    EXPECT_TRUE(closed.isNull());
    EXPECT_FALSE(p.t.windows.find("Tfrmwsqqs")->isOffScreen());
    EXPECT_TRUE(files().isEmpty()) << "nothing drawn, nothing written";
}

TEST_F(DoodleTest, SavingKeepsEachDrawingAsANewPngAndTellsTheMovie)
{
    DoodleWindow *w = open();
    FakeMovie *movie = ProgramFixture::background(w);
    // Drops the calls made during opening so only the saves' calls are compared.
    movie->takeCalls();
    movie->send("btnsave", pngAddress(aDrawing()));
    movie->send("btnsave", pngAddress(aDrawing()));
    ASSERT_EQ(files().size(), 2) << "the second save never replaces the first";
    EXPECT_TRUE(files().first().startsWith("涂鸦 ")) << files().first().toStdString();
    // The saved PNG is converted to ARGB32 before comparing, since it may load in another format.
    EXPECT_EQ(QImage(w->lastSaved()).convertToFormat(QImage::Format_ARGB32), aDrawing());
    // Each save reports success by setting str_saved to 1 and then calling frame 1.
    EXPECT_EQ(movie->takeCalls(), QStringList({"SetVariable str_saved=1", "TCallFrame _root 1", "SetVariable str_saved=1",
                                               "TCallFrame _root 1"}));
    EXPECT_TRUE(p.t.dialogs.shown().isEmpty());
}

// Leaving with a drawing not yet kept keeps it on the way out.
TEST_F(DoodleTest, LeavingWithAnUnsavedDrawingKeepsItFirst)
{
    DoodleWindow *w = open();
    QPointer<AppWindow> closed = w;
    ProgramFixture::background(w)->send("btnexit", pngAddress(aDrawing()));
    ProgramFixture::deleteClosedWindows();
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(files().size(), 1);
}

// A folder that cannot be written: the child is told, the board stays open
// with her drawing, and no half file is left.
TEST_F(DoodleTest, ADrawingThatCannotBeKeptIsNeverDroppedSilently)
{
    DoodleWindow *w = open();
    // A file named home in the program directory means the pictures folder beneath it cannot be
    // created.
    QFile blocker(p.t.programDir() + "/home");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    FakeMovie *movie = ProgramFixture::background(w);
    movie->takeCalls();
    QPointer<AppWindow> stays = w;
    movie->send("btnexit", pngAddress(aDrawing()));
    ProgramFixture::deleteClosedWindows();
    ASSERT_FALSE(stays.isNull());
    EXPECT_TRUE(w->isVisible() && !w->isOffScreen());
    // A failed save sets str_saved to 0 before the same frame call.
    EXPECT_EQ(movie->takeCalls(), QStringList({"SetVariable str_saved=0", "TCallFrame _root 1"}));
    ASSERT_EQ(p.t.dialogs.shown().size(), 1);
    EXPECT_EQ(p.t.dialogs.shown().first().title, "[小手涂鸦]说明！");
    EXPECT_EQ(p.t.dialogs.shown().first().icon, MessageIcon::Warning);
}

TEST(DrawingFileTest, OnlyAPngPictureIsTakenAndNoDrawingIsReplaced)
{
    for (const QString &bad : {QString(), QStringLiteral("data:image/png;base64,!!!"),
                               QStringLiteral("data:image/png;base64,") + QString::fromLatin1(QByteArray("not a png").toBase64()),
                               QStringLiteral("file:///etc/passwd"), QStringLiteral("data:text/plain;base64,aGk=")}) {
        // Empty text, broken base64, base64 of bytes that are not a PNG, a file address and a data
        // address of another type each give a null picture.
        EXPECT_TRUE(PictureFromDataAddress(bad).isNull()) << bad.toStdString();
    }
    QTemporaryDir dir;
    const QDateTime when(QDate(2026, 12, 14), QTime(19, 45, 3));
    // A null image is not saved and leaves the folder empty.
    EXPECT_FALSE(SaveDrawing(QImage(), dir.path(), when).saved);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    const SavedDrawing kept = SaveDrawing(PictureFromDataAddress(pngAddress(aDrawing())), dir.path(), when);
    EXPECT_TRUE(kept.saved);
    // The time 19:45:03 appears with dashes, as 19-45-03, in the name.
    EXPECT_EQ(QFileInfo(kept.path).fileName(), "涂鸦 2026-12-14 19-45-03.png");
    // A second save in the same second gets " (2)" before the extension.
    EXPECT_EQ(QFileInfo(SaveDrawing(aDrawing(), dir.path(), when).path).fileName(), "涂鸦 2026-12-14 19-45-03 (2).png");
}

// Without a picture in the command, the drawing is what the movie shows in
// the paper's rectangle.
TEST_F(DoodleTest, TheDrawingIsTakenFromThePaperOfTheMovie)
{
    DoodleWindow *w = open();
    FakeMovie *movie = ProgramFixture::background(w);
    // With no str_paper set, btnsave has no picture and writes nothing.
    movie->send("btnsave");
    EXPECT_TRUE(files().isEmpty()) << "no paper, nothing to keep";
    movie->setVariableAsMovie("str_paper", "10,20,50,40");
    movie->send("btnsave");
    ASSERT_EQ(files().size(), 1);
    // Of the four numbers, the last two come out as the saved image's width and height, 50 by 40.
    EXPECT_EQ(QImage(w->lastSaved()).size(), QSize(50, 40));
}
