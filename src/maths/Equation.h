#pragma once

#include <QString>
#include <QtGlobal>
#include <initializer_list>
#include <optional>

// One fill-in equation: its text with the blank, the missing number and the
// width code from which the movie picks its layout.
struct Equation {
    QString text;
    qint64 answer = 0;
    int widthCode = 0;
};

namespace EquationPiece {
// Full-width operators and equals sign, as the movies' fonts lay them out.
inline const QString Plus = QStringLiteral("\uFF0B");
inline const QString Minus = QStringLiteral("\uFF0D");
inline const QString Times = QStringLiteral("\u00D7");
inline const QString Divide = QStringLiteral("\u00F7");
inline const QString Equals = QStringLiteral("\uFF1D");
// Five spaces: the typed answer goes there.
inline const QString Blank = QStringLiteral("(     )");
}

// Width-code bases: where the blank stands and how many numbers are shown.
enum WidthBase {
    BlankAfterTwo = 104,
    BlankAfterThree = 106,
    BlankAfterFour = 108,  // also three numbers with parentheses
    BlankSecond = 302,     // right after the first number and its operator
    BlankThird = 304,      // after the first two numbers
    BlankFirst = 211,
};

// The base plus the digit count of the numbers that the base names.
int widthCode(WidthBase base, std::initializer_list<qint64> numbers);

// The movie frame that lays out an equation of this width; none for widths
// without a layout, where the frame of the previous question stays.
std::optional<int> questionFrameFor(int widthCode);
