/*
 * Turns the digit counts of an equation's numbers into a width code, and maps width codes to the
 * movie frames that lay them out. The generators pass the result of widthCode to questionFrameFor.
 */
#include "maths/Equation.h"

int widthCode(WidthBase base, std::initializer_list<qint64> numbers)
{
    int digits = 0;
    for (qint64 number : numbers) {
        // The do-while counts at least one digit, so 0 counts as one. A negative number counts
        // without its sign: -45 goes to -4, then 0, which is two digits.
        do {
            ++digits;
            number /= 10;
        } while (number != 0);
    }
    return base + digits;
}

std::optional<int> questionFrameFor(int widthCode)
{
    // Codes 106 to 116 map to frames 2 to 12; for example, 110 gives frame 6.
    if (widthCode >= 106 && widthCode <= 116)
        return widthCode - 104;
    if ((widthCode >= 117 && widthCode <= 122) || (widthCode >= 201 && widthCode <= 219))
        return 14;
    if (widthCode >= 220 && widthCode <= 229)
        return 15;
    switch (widthCode) {
    case 303: return 16;
    case 304: return 17;
    case 306: return 18;
    case 307: return 19;
    case 308: return 20;
    default: return std::nullopt;
    }
}
