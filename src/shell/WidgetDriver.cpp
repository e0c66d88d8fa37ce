/*
 * Acts as a person would on the named children of a window. It builds mouse and key events and
 * delivers them at once with QApplication::sendEvent; a single click on a button goes through
 * click() instead. Each action finds its widget with find, checks that the widget can take input,
 * and returns an empty text on success or a message. describe, with textOf, valueOf and oneLine,
 * turns a window's named widgets into tab-separated report lines.
 */
#include "shell/WidgetDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>

namespace {

// The widget that a press at point (in widget's coordinates) reaches.
QWidget *target(QWidget &widget, QPoint &point)
{
    // childAt gives the deepest visible child at the point. The point is remapped into that
    // child's coordinates so the event lands where a real press would. With no child there, the
    // widget itself keeps the point.
    QWidget *child = widget.childAt(point);
    if (!child)
        return &widget;
    point = child->mapFrom(&widget, point);
    return child;
}

void sendMouse(QWidget &to, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    const QPointF local(at);
    // The positions are local, in the window and global. The button that acts is NoButton for a
    // move and the left button otherwise, while buttons is the state after the event: left held on
    // a press, none on a release.
    QMouseEvent event(type, local, to.mapTo(to.window(), local), to.mapToGlobal(local),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&to, &event);
}

void pressAndRelease(QWidget &widget, bool twice)
{
    // A button takes a click anywhere on it, not only on its box and text.
    if (auto *button = qobject_cast<QAbstractButton *>(&widget); button && !twice) {
        button->click();
        return;
    }
    QPoint point = widget.rect().center();
    QWidget *to = target(widget, point);
    // A real double click arrives as press, release, double-click, release, and this order copies
    // it.
    sendMouse(*to, QEvent::MouseButtonPress, point, Qt::LeftButton);
    sendMouse(*to, QEvent::MouseButtonRelease, point, Qt::NoButton);
    if (twice) {
        sendMouse(*to, QEvent::MouseButtonDblClick, point, Qt::LeftButton);
        sendMouse(*to, QEvent::MouseButtonRelease, point, Qt::NoButton);
    }
}

QString notFound(const QString &name)
{
    return QStringLiteral("no widget named ") + name;
}

// What the widget holds beside its text: a check state, a chosen row.
QString valueOf(const QWidget &widget)
{
    // Only checkable buttons report a state; other widgets of no listed class give an empty value.
    if (auto *button = qobject_cast<const QAbstractButton *>(&widget); button && button->isCheckable())
        return button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (auto *combo = qobject_cast<const QComboBox *>(&widget))
        return QString::number(combo->currentIndex());
    if (auto *list = qobject_cast<const QListWidget *>(&widget))
        return QString::number(list->currentRow());
    return {};
}

// A report list as its rows, "; " between rows and "," between the cells
// that hold text.
QString tableText(const QTreeWidget &table)
{
    QStringList rows;
    for (int i = 0; i < table.topLevelItemCount(); ++i) {
        QStringList cells;
        // Empty cells are dropped, so columns do not line up: the cells "a", "" and "c" give
        // "a,c".
        for (int column = 0; column < table.columnCount(); ++column)
            if (!table.topLevelItem(i)->text(column).isEmpty())
                cells << table.topLevelItem(i)->text(column);
        rows << cells.join(u',');
    }
    return rows.join(QStringLiteral("; "));
}

QString textOf(const QWidget &widget)
{
    // Widgets of other classes give an empty text.
    if (auto *button = qobject_cast<const QAbstractButton *>(&widget))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(&widget))
        return label->text();
    if (auto *combo = qobject_cast<const QComboBox *>(&widget))
        return combo->currentText();
    if (auto *line = qobject_cast<const QLineEdit *>(&widget))
        return line->text();
    if (auto *list = qobject_cast<const QListWidget *>(&widget))
        return list->currentItem() ? list->currentItem()->text() : QString();
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(&widget))
        return edit->toPlainText();
    if (auto *edit = qobject_cast<const QTextEdit *>(&widget))
        return edit->toPlainText();
    if (auto *table = qobject_cast<const QTreeWidget *>(&widget))
        return tableText(*table);
    return {};
}

} // namespace

namespace WidgetDriver {

QString oneLine(QString text)
{
    // Backslashes are doubled first. Otherwise the backslash written for a line feed would be
    // doubled too, turning "\n" into "\\n".
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t"));
    return text;
}

QWidget *find(QWidget &window, const QString &name)
{
    // An empty name is refused because findChild with an empty name matches any child. The search
    // is recursive, and with duplicate names only one match is returned.
    if (name.isEmpty())
        return nullptr;
    return window.findChild<QWidget *>(name);
}

QString click(QWidget &window, const QString &name)
{
    QWidget *widget = find(window, name);
    if (!widget)
        return notFound(name);
    // A hidden or disabled widget is refused rather than sent events, since a person could not
    // reach it.
    if (!widget->isVisible() || !widget->isEnabled())
        return name + QStringLiteral(" is not visible and enabled");
    pressAndRelease(*widget, false);
    return {};
}

QString doubleClick(QWidget &window, const QString &name)
{
    QWidget *widget = find(window, name);
    if (!widget)
        return notFound(name);
    if (!widget->isVisible() || !widget->isEnabled())
        return name + QStringLiteral(" is not visible and enabled");
    pressAndRelease(*widget, true);
    return {};
}

QString select(QWidget &window, const QString &name, int index)
{
    QWidget *widget = find(window, name);
    if (!widget)
        return notFound(name);
    // Selecting needs the widget to be enabled but not visible.
    if (!widget->isEnabled())
        return name + QStringLiteral(" is not enabled");
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (index < 0 || index >= combo->count())
            return QStringLiteral("%1 has no entry %2").arg(name).arg(index);
        combo->setCurrentIndex(index);
        // A change made in code does not emit activated, so it is emitted here. It is emitted even
        // when the index was already current.
        emit combo->activated(index);  // as a person's choice
        return {};
    }
    if (auto *list = qobject_cast<QListWidget *>(widget)) {
        if (index < 0 || index >= list->count())
            return QStringLiteral("%1 has no row %2").arg(name).arg(index);
        QListWidgetItem *item = list->item(index);
        list->setCurrentRow(index);
        // itemClicked is emitted for the same reason; setCurrentRow alone does not emit it.
        emit list->itemClicked(item);
        return {};
    }
    // Any widget with radio buttons among its descendants counts as a group, indexed in
    // findChildren order.
    const QList<QRadioButton *> radios = widget->findChildren<QRadioButton *>();
    if (!radios.isEmpty()) {
        if (index < 0 || index >= radios.size())
            return QStringLiteral("%1 has no button %2").arg(name).arg(index);
        pressAndRelease(*radios[index], false);
        return {};
    }
    return name + QStringLiteral(" is not a combo box, list or radio group");
}

QString keys(QWidget &window, const QString &text)
{
    // Keys go to the window's focused widget, or to the window itself when nothing has focus.
    QWidget *to = window.focusWidget();
    if (!to)
        to = &window;
    for (qsizetype i = 0; i < text.size(); ++i) {
        int key = 0;
        QString typed;
        // A '{' always starts a key name, which runs up to the next '}'. Only the key of the first
        // combination is sent, without any modifiers it names.
        if (text[i] == u'{') {
            const qsizetype end = text.indexOf(u'}', i);
            if (end < 0)
                return QStringLiteral("unclosed { in keys");
            const QKeySequence sequence = QKeySequence::fromString(text.mid(i + 1, end - i - 1));
            if (sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown)
                return QStringLiteral("unknown key ") + text.mid(i, end - i + 1);
            key = sequence[0].key();
            // i is left on the '}', and the loop's ++i steps past it.
            i = end;
        } else {
            typed = text[i];
            const QChar upper = text[i].toUpper();
            // Qt key codes for ASCII letters and digits equal their upper-case codes. So 'a' is
            // sent as Key_A with the text "a", while '中' gets key 0 and carries only its text.
            key = upper.unicode() < 128 ? upper.unicode() : 0;
        }
        // An event from braces has an empty text, and a typed character carries itself.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QApplication::sendEvent(to, &press);
        QApplication::sendEvent(to, &release);
    }
    return {};
}

// As a mouse would: the press goes to the child under the pointer, which
// then takes every move and the release (it grabs the mouse), each at the
// pointer's place relative to where the child is at that moment, since a
// child being dragged moves under the pointer.
QString drag(QWidget &window, const QString &name, int x, int y)
{
    QWidget *widget = find(window, name);
    if (!widget)
        return notFound(name);
    if (!widget->isVisible() || !widget->isEnabled())
        return name + QStringLiteral(" is not visible and enabled");
    // The press point is the centre, reached on the child found there. start is that point in
    // window coordinates.
    QPoint pressed = widget->rect().center();
    QWidget *grabber = target(*widget, pressed);
    const QPoint start = grabber->mapTo(&window, pressed);
    const QPoint end(x, y);
    sendMouse(*grabber, QEvent::MouseButtonPress, pressed, Qt::LeftButton);
    constexpr int steps = 4;
    // With start (100,100) and end (200,60), the moves go to (125,90), (150,80), (175,70) and
    // (200,60).
    for (int step = 1; step <= steps; ++step)
        sendMouse(*grabber, QEvent::MouseMove, grabber->mapFrom(&window, start + (end - start) * step / steps),
                  Qt::LeftButton);
    // The release lands exactly on the end point, whatever the last move did to the grabber.
    sendMouse(*grabber, QEvent::MouseButtonRelease, grabber->mapFrom(&window, end), Qt::NoButton);
    return {};
}

QStringList describe(QWidget &window)
{
    QStringList lines;
    // findChildren walks every descendant. Unnamed widgets and Qt's own "qt_" children are left
    // out.
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_"))
            continue;
        // The geometry is given relative to the window's top-left corner, not the parent's.
        const QRect place(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        // An absent "tag" property gives an empty field, keeping every line at eight fields.
        const QVariant tag = widget->property("tag");
        lines << QStringList{name,
                             QString::fromLatin1(widget->metaObject()->className()),
                             oneLine(textOf(*widget)),
                             widget->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden"),
                             widget->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                             QStringLiteral("%1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height()),
                             tag.isValid() ? tag.toString() : QString(),
                             valueOf(*widget)}
                     .join(u'\t');
    }
    return lines;
}

} // namespace WidgetDriver
