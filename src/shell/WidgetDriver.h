#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Drives the widgets of a window as a person would, for the automation
// mode: clicks, selections, keys and drags arrive as the events a mouse and
// a keyboard send. Each returns an empty text on success, else what is wrong.
namespace WidgetDriver {

// A named child of window (its object name, the control's name), or null.
QWidget *find(QWidget &window, const QString &name);

QString click(QWidget &window, const QString &name);
QString doubleClick(QWidget &window, const QString &name);
// A combo box entry, a list row, or the n-th radio button of a group.
QString select(QWidget &window, const QString &name, int index);
// Key presses to the focused widget of window: characters as typed, and
// {Name} for a key by its name ({Return}, {Escape}, {Left}, {F1}...).
QString keys(QWidget &window, const QString &text);
// Press on the widget's centre, move to x, y (window coordinates), release.
QString drag(QWidget &window, const QString &name, int x, int y);

// Text on one line: backslash, carriage return, line feed and tab written
// as \\, \r, \n and \t.
QString oneLine(QString text);

// One line per named child: name, class, text, visible, enabled, geometry
// (in the window), tag and value (checked/unchecked, the chosen row),
// tab-separated.
QStringList describe(QWidget &window);

} // namespace WidgetDriver
