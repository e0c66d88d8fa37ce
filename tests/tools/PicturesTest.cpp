/*
 * Tests the picture drawer by writing a list file into a temporary folder, drawing it with
 * DrawPictureList and then inspecting the files it writes. Red blobs, found by flood fill, stand
 * for the things a scene draws, so their count and bounding boxes check placement. File signatures
 * show the chosen format. ContentError messages are compared after the temporary list path is
 * replaced by "list".
 */
#include "ContentError.h"
#include "Pictures.h"
#include "Scenes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// dir is declared first so it is constructed before list and folder, which are built from its
// path; all three go away together with the struct.
struct PictureList {
    QTemporaryDir dir;
    QString list = dir.filePath(QStringLiteral("list.txt"));
    QString folder = dir.filePath(QStringLiteral("out"));

    // WriteOnly truncates the file, so each call replaces the whole list. The return value of
    // DrawPictureList is what the tests compare with the number of pictures listed, e.g. 2 for
    // "red" and "next".
    int draw(const QByteArray &text, int size = 128)
    {
        QFile file(list);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        // Closing flushes the written bytes before DrawPictureList opens the same path.
        file.close();
        return DrawPictureList(list, folder, size);
    }

    // Gives "no error" when drawing succeeds, so a startsWith check against an expected fault then
    // fails and shows that text.
    QString error(const QByteArray &text)
    {
        try {
            draw(text);
        } catch (const ContentError &e) {
            return e.message().replace(list, QStringLiteral("list"));
        }
        return QStringLiteral("no error");
    }

    QImage image(const QString &name) const { return QImage(folder + u'/' + name); }
};

// Thresholds instead of an exact #FF0000 let blended edge pixels count, e.g. (200,80,80) is red
// while (150,0,0) is not, because the red test is strict.
bool isRed(QRgb p)
{
    return qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110;
}

// The red blobs of a picture, as the boxes around them.
std::vector<QRect> redBlobs(const QImage &image)
{
    std::vector<QRect> blobs;
    // One flag per pixel, indexed y*width+x, so each pixel joins at most one blob.
    std::vector<bool> seen(size_t(image.width() * image.height()));
    for (int y0 = 0; y0 < image.height(); ++y0) {
        for (int x0 = 0; x0 < image.width(); ++x0) {
            if (seen[size_t(y0 * image.width() + x0)] || !isRed(image.pixel(x0, y0)))
                continue;
            QRect box;
            // Depth-first fill over 4-connected neighbours with an explicit stack; pixels are
            // marked when pushed, so none is pushed twice, and the box grows by union starting
            // from a null QRect.
            std::vector<QPoint> stack{{x0, y0}};
            seen[size_t(y0 * image.width() + x0)] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                box |= QRect(p, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!image.rect().contains(q) || seen[size_t(q.y() * image.width() + q.x())] || !isRed(image.pixel(q)))
                        continue;
                    seen[size_t(q.y() * image.width() + q.x())] = true;
                    stack.push_back(q);
                }
            }
            // Blobs 4 pixels wide or high or less are dropped as specks; a 5x5 blob counts as a
            // thing.
            if (box.width() > 4 && box.height() > 4)
                blobs.push_back(box);
        }
    }
    return blobs;
}

// Each case draws one white 640x480 scene and expects one blob per red thing, each inside within.
// "in 0,0,320,240" keeps a grid in the top-left quarter, options lie in the strip from y 300, and
// the row case expects only the circle and star.
TEST(Scenes, GridsRowsAndOptionsDrawEachThingOnceInTheirPlace)
{
    const struct {
        const char *items;
        int things;
        QRect within;  // every thing lies inside
    } cases[] = {
        {"grid 1 circle:#FF0000", 1, QRect(0, 0, 640, 480)},
        {"grid 7 shape circle #FF0000", 7, QRect(0, 0, 640, 480)},
        {"grid 12 circle:#FF0000 in 0,0,320,240", 12, QRect(0, 0, 320, 240)},
        {"row circle:#FF0000 ? star:#FF0000 \"7\"", 2, QRect(0, 0, 640, 480)},
        {"options circle:#FF0000 circle:#FF0000 circle:#FF0000", 3, QRect(0, 300, 640, 180)},
        {"text \"数\" size 40; grid 5 circle:#FF0000; options \"1\" \"2\"", 5, QRect(0, 50, 640, 260)},
        {"shape heart #FF0000 at 50%,50% size 100", 1, QRect(260, 180, 120, 120)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.items);
        PictureList list;
        ASSERT_EQ(list.draw(QByteArray("s\tscene 640x480 #FFFFFF; ") + c.items), 1);
        const QImage image = list.image(QStringLiteral("s.png"));
        ASSERT_EQ(image.size(), QSize(640, 480));
        const std::vector<QRect> blobs = redBlobs(image);
        EXPECT_EQ(int(blobs.size()), c.things);
        for (const QRect &blob : blobs)
            EXPECT_TRUE(c.within.contains(blob)) << blob.x() << "," << blob.y() << " " << blob.width() << "x" << blob.height();
    }
}

TEST(Scenes, ItemsMaySpanLinesAndFaultsNameTheirLine)
{
    PictureList list;
    // The scene spans indented lines, with a comment and a blank line between them. It takes
    // 320x200 from "@size" because its own line names no size, while the emoji keeps the drawing
    // size of 128.
    EXPECT_EQ(list.draw("@size 320x200\n# count\nred\tscene\n  background #FFFFFF\n\n  grid 3 circle:#FF0000\nnext\temoji 1F34E\n"), 2);
    EXPECT_EQ(list.image(QStringLiteral("red.png")).size(), QSize(320, 200));
    EXPECT_EQ(redBlobs(list.image(QStringLiteral("red.png"))).size(), 3u);
    EXPECT_EQ(list.image(QStringLiteral("next.png")).size(), QSize(128, 128));

    const std::pair<const char *, const char *> faults[] = {
        {"a\tscene\n  grid 3 apples\n", "list:2: \"apples\" is not an emoji code"},
        {"a\tscene\n  grid 3 star\n", "list:2: give the star a colour: star:#RRGGBB"},
        {"a\tscene\n  text \"x\"\n  grid x 1F34E\n", "list:3: write grid N THING"},
        {"a\tscene\n  emoji 1F34E at 10\n", "list:2: \"at\" needs 2 numbers"},
        {"a\tscene\n  options 1F34E\n", "list:2: options takes 2 to 4 choices"},
        {"a\tscene\n  circle #FF0000\n", "list:2: no scene item \"circle\""},
        {"a\tscene 10x10\n", "list:1: a scene of 10x10 is too small"},
        {"a\tscene big\n", "list:1: write scene [WIDTHxHEIGHT]"},
        {"a\temoji 1F34E\n  grid 3 1F34E\n", "list:2: an indented line adds to a scene"},
        {"a\tscene; emoji E000\n", "list:1: \"Noto Color Emoji\" has no U+E000"},
        {"@format gif\n", "list:1: the format \"gif\" is not png, jpg or bmp"},
        {"a\temoji 1F34E\na.png\temoji 1F34C\n", "list:2: \"a.png\" is listed twice"},
    };
    // startsWith lets a message go on past the expected words.
    for (const auto &[text, message] : faults)
        EXPECT_TRUE(list.error(text).startsWith(QString::fromUtf8(message))) << list.error(text).toStdString();
}

TEST(Pictures, TheListOrTheNameChoosesTheFileFormat)
{
    PictureList list;
    // Until "@format" the pictures are png. "@format JPG" is taken whatever its case and applies
    // to later names without an extension. c.png and d.bmp keep the format their own names give.
    EXPECT_EQ(list.draw("a\temoji 1F34E\n@format JPG\nb\temoji 1F34E\nc.png\temoji 1F34E\n@format png\nd.bmp\tshape star #FDD835\n"),
              4);
    const std::pair<const char *, QByteArray> files[] = {
        {"a.png", "\x89PNG"}, {"b.jpg", "\xFF\xD8\xFF"}, {"c.png", "\x89PNG"}, {"d.bmp", "BM"}};
    for (const auto &[name, magic] : files) {
        QFile file(list.folder + u'/' + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(file.read(magic.size()) == magic) << name;
    }
    // Without transparency the corners outside the card are white.
    EXPECT_EQ(list.image(QStringLiteral("b.jpg")).pixel(0, 0) | 0x030303, qRgb(255, 255, 255));
    // The png keeps its corners outside the card fully transparent.
    EXPECT_EQ(qAlpha(list.image(QStringLiteral("a.png")).pixel(0, 0)), 0);
    // A name ending in ".jpg" keeps it under png, while "Mr.Fox" gets ".bmp" appended, so a dot
    // followed by other text is not taken as an extension.
    EXPECT_EQ(PictureFileName(QStringLiteral("7.jpg"), QStringLiteral("png")), QStringLiteral("7.jpg"));
    EXPECT_EQ(PictureFileName(QStringLiteral("Mr.Fox"), QStringLiteral("bmp")), QStringLiteral("Mr.Fox.bmp"));
}

}  // namespace
