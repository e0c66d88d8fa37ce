/*
 * Tests WidgetDriver's drag, click, select and keys against plain Qt widgets in a shown 400x300
 * window. Each call names a child by objectName and returns an empty string on success or a
 * non-empty message on failure. Piece records each mouse event's position mapped to window
 * coordinates, so the drag tests can see where the driver pressed, moved and released.
 */
#include "shell/WidgetDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Records the mouse as a piece of a jigsaw would see it.
class Piece : public QWidget {
public:
    using QWidget::QWidget;
    QStringList seen;

protected:
    void mousePressEvent(QMouseEvent *event) override { note("press", event); }
    void mouseMoveEvent(QMouseEvent *event) override { note("move", event); }
    void mouseReleaseEvent(QMouseEvent *event) override { note("release", event); }

private:
    void note(const char *what, QMouseEvent *event)
    {
        // Mapping to the top-level window makes positions comparable with the coordinates given to
        // drag, even after the piece has moved.
        const QPoint in = mapTo(window(), event->position().toPoint());
        seen << QStringLiteral("%1 %2,%3").arg(QLatin1String(what)).arg(in.x()).arg(in.y());
    }
};

struct WidgetDriverTest : ::testing::Test {
    QWidget window;
    WidgetDriverTest()
    {
        // The window is shown before children are added, and children added to a shown parent stay
        // hidden until shown, so add shows each one.
        window.resize(400, 300);
        window.show();
    }
    template <typename T>
    T *add(const char *name, QRect place)
    {
        // Parented to the fixture's window, so each widget is freed with it at the end of the
        // test.
        auto *widget = new T(&window);
        widget->setObjectName(name);
        widget->setGeometry(place);
        widget->show();
        return widget;
    }
};

} // namespace

TEST_F(WidgetDriverTest, DragPressesOnThePieceMovesAndLetsGoWhereAsked)
{
    Piece *piece = add<Piece>("piece", {100, 100, 40, 40});
    EXPECT_EQ(WidgetDriver::drag(window, "piece", 300, 20), "");
    ASSERT_EQ(piece->seen.size(), 6);
    // The press lands at QRect::center of (100,100,40,40), which is (119,119). Six events follow
    // in all: one press, four moves and one release.
    EXPECT_EQ(piece->seen.first(), "press 119,119");
    EXPECT_TRUE(piece->seen[1].startsWith("move ")) << piece->seen[1].toStdString();
    EXPECT_EQ(piece->seen[4], "move 300,20");
    EXPECT_EQ(piece->seen.last(), "release 300,20");
}

// A piece that follows the pointer, holding a picture that does not take
// the mouse itself: the press reaches the picture and passes to the piece,
// and the piece sees every move where the pointer is, although it moved.
TEST_F(WidgetDriverTest, DragFollowsAPieceThatMovesUnderThePointer)
{
    struct Following : Piece {
        using Piece::Piece;
        QPoint grip;
        void mousePressEvent(QMouseEvent *event) override
        {
            Piece::mousePressEvent(event);
            // The press point inside the piece, (19,19) here, is kept so later moves can hold that
            // point under the pointer.
            grip = event->position().toPoint();
        }
        void mouseMoveEvent(QMouseEvent *event) override
        {
            Piece::mouseMoveEvent(event);
            // Moving by the pointer's offset from the grip makes the pointer keep the same
            // position in window coordinates, which is why the recorded moves still read as the
            // requested path.
            move(pos() + event->position().toPoint() - grip);
        }
    };
    auto *piece = add<Following>("piece", {100, 100, 40, 40});
    auto *picture = new QWidget(piece);
    picture->setGeometry(0, 0, 40, 40);
    picture->show();
    EXPECT_EQ(WidgetDriver::drag(window, "piece", 300, 20), "");
    ASSERT_EQ(piece->seen.size(), 6);
    EXPECT_EQ(piece->seen.first(), "press 119,119");
    EXPECT_EQ(piece->seen[4], "move 300,20");
    EXPECT_EQ(piece->seen.last(), "release 300,20");
    // The last move brings the grip to (300,20), so the top-left is (300-19, 20-19) = (281,1).
    EXPECT_EQ(piece->geometry(), QRect(281, 1, 40, 40));
}

TEST_F(WidgetDriverTest, ClicksSelectionsAndKeysArriveAsAPersonsWould)
{
    auto *button = add<QPushButton>("btnGo", {0, 0, 80, 30});
    QSignalSpy clicked(button, &QPushButton::clicked);
    EXPECT_EQ(WidgetDriver::click(window, "btnGo"), "");
    EXPECT_EQ(clicked.size(), 1);

    auto *combo = add<QComboBox>("cmblist", {0, 40, 80, 30});
    combo->addItems({"a", "b", "c"});
    // activated is the signal a user's choice emits, so it shows the choice arrived as a person's
    // would and not as a bare setCurrentIndex.
    QSignalSpy chosen(combo, &QComboBox::activated);
    EXPECT_EQ(WidgetDriver::select(window, "cmblist", 2), "");
    EXPECT_EQ(combo->currentIndex(), 2);
    ASSERT_EQ(chosen.size(), 1);
    // Index 3 is out of range for three items.
    EXPECT_NE(WidgetDriver::select(window, "cmblist", 3), "");

    auto *group = add<QWidget>("grpKind", {0, 80, 200, 30});
    auto *first = new QRadioButton("1", group), *second = new QRadioButton("2", group);
    first->setGeometry(0, 0, 90, 30);
    second->setGeometry(100, 0, 90, 30);
    // Index 1 of a group picks its second radio button.
    EXPECT_EQ(WidgetDriver::select(window, "grpKind", 1), "");
    EXPECT_TRUE(second->isChecked());

    auto *edit = add<QLineEdit>("edtName", {0, 120, 200, 30});
    edit->setFocus();
    // Keys go to the focused edit: "ab", then Backspace removes b, then "c小" gives "ac小".
    EXPECT_EQ(WidgetDriver::keys(window, "ab{Backspace}c小"), "");
    EXPECT_EQ(edit->text(), "ac小");
    EXPECT_NE(WidgetDriver::keys(window, "{NoSuchKey}"), "");

    button->setEnabled(false);
    EXPECT_NE(WidgetDriver::click(window, "btnGo"), "") << "a disabled button is not clicked";
    EXPECT_NE(WidgetDriver::click(window, "nothing"), "");
}
