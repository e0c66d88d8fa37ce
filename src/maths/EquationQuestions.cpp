/*
 * Generates the arithmetic fill-in questions. Each Make method clamps the range, reseeds random_,
 * draws a form and then its numbers, and passes an Equation to write. write stores the text, the
 * answer key and the width code in record_. It sets the frame only when the width code has a
 * layout, so a code without one keeps the previous question's frame. The forms put the blank after
 * the equals sign, or in place of the first, second or third number. The bounds of each draw come
 * from the numbers drawn before it, which keeps sums, differences and quotients from going
 * negative or past the range where the comments say so.
 */
#include "maths/ArithmeticQuestions.h"

#include "platform/Random.h"
#include "maths/Equation.h"
#include "windows/QuestionRecord.h"

#include <algorithm>

using namespace EquationPiece;

namespace {

// A range above a million would overflow the draws' int bounds and the
// three-factor products; a negative one would draw negative numbers.
int clampRange(int range)
{
    return std::clamp(range, 0, 1'000'000);
}

QString num(qint64 value)
{
    return QString::number(value);
}

const QString EqualsBlank = Equals + Blank;

}  // namespace

void ArithmeticQuestions::write(const Equation &equation)
{
    record_.QuestionText = equation.text;
    record_.AnswerKey = num(equation.answer);
    record_.WidthCode = equation.widthCode;
    if (const auto frame = questionFrameFor(equation.widthCode))
        record_.QuestionFrame = *frame;
}

// Forms 0 to 2 (half of the six draws) ask for the sum of two numbers, form 3 for the sum of
// three, form 4 for the second addend and form 5 for the first. For example, with n = 10, b = 4, c
// = 3 and form 0, the text is 4＋3＝(     ), the answer is 7, and the width code is 104 + 2 = 106,
// which gives frame 2.
void ArithmeticQuestions::MakeAdditionQuestion(int range)
{
    const int n = clampRange(range);
    random_.reseed();
    const int form = random_.draw(6);
    const qint64 b = random_.draw(n + 1);
    const qint64 c = random_.draw(n + 1 - b);  // b + c <= n
    switch (form) {
    case 3: {
        // d is drawn below n + 1 - b - c, so the three addends together never pass n.
        const qint64 d = random_.draw(n + 1 - b - c);
        return write({num(b) + Plus + num(c) + Plus + num(d) + EqualsBlank, b + c + d,
                      widthCode(BlankAfterThree, {b, c, d})});
    }
    case 4:
        return write({num(b) + Plus + Blank + Equals + num(b + c), c, widthCode(BlankSecond, {b})});
    case 5:
        return write({Blank + Plus + num(c) + Equals + num(b + c), b, widthCode(BlankFirst, {c, b + c})});
    default:
        return write({num(b) + Plus + num(c) + EqualsBlank, b + c, widthCode(BlankAfterTwo, {b, c})});
    }
}

// The minuend m is drawn first, and each subtrahend is drawn below what remains, so m - c and m -
// c - d stay at or above 0. For example, with form 5, m = 9 and c = 4, the text is (     )－4＝5,
// the answer is 9, and the width code is 211 + 1 + 1 = 213, which gives frame 14.
void ArithmeticQuestions::MakeSubtractionQuestion(int range)
{
    const int n = clampRange(range);
    random_.reseed();
    const int form = random_.draw(6);
    const qint64 m = random_.draw(n + 1);
    const qint64 c = random_.draw(m + 1);  // c <= m
    switch (form) {
    case 3: {
        const qint64 d = random_.draw(m - c + 1);
        return write({num(m) + Minus + num(c) + Minus + num(d) + EqualsBlank, m - c - d,
                      widthCode(BlankAfterThree, {m, c, d})});
    }
    case 4:
        return write({num(m) + Minus + Blank + Equals + num(m - c), c, widthCode(BlankSecond, {m})});
    case 5:
        return write({Blank + Minus + num(c) + Equals + num(m - c), m, widthCode(BlankFirst, {c, m - c})});
    default:
        return write({num(m) + Minus + num(c) + EqualsBlank, m - c, widthCode(BlankAfterTwo, {m, c})});
    }
}

// half = n / 2 + 1 keeps the first factors within 0 to n / 2, while the last factor may reach n.
// With n = 10, x is in 0..5 and y is in 0..10. For example, with form 4, b = 3 and y = 7, the text
// is 3×(     )＝21, the answer is 7, and the width code is 302 + 1 = 303, which gives frame 16.
void ArithmeticQuestions::MakeMultiplicationQuestion(int range)
{
    const int n = clampRange(range);
    const int half = n / 2 + 1;
    random_.reseed();
    switch (random_.draw(6)) {
    case 3: {
        const qint64 b = random_.draw(half);
        const qint64 x = random_.draw(half);
        const qint64 y = random_.draw(n + 1);
        return write({num(b) + Times + num(x) + Times + num(y) + EqualsBlank, b * x * y,
                      widthCode(BlankAfterThree, {b, x, y})});
    }
    case 4: {
        // The shown factor is drawn from 1 up, so that the shown product pins down a single
        // missing factor. With b = 0, every y would give 0.
        const qint64 b = random_.draw(1, n + 1);
        const qint64 y = random_.draw(n + 1);
        return write({num(b) + Times + Blank + Equals + num(b * y), y, widthCode(BlankSecond, {b})});
    }
    case 5: {
        const qint64 b = random_.draw(n + 1);
        // The same holds here: c is never 0, so b is the only answer to b × c.
        const qint64 c = random_.draw(1, n + 1);
        return write({Blank + Times + num(c) + Equals + num(b * c), b, widthCode(BlankFirst, {c, b * c})});
    }
    default: {
        const qint64 x = random_.draw(half);
        const qint64 y = random_.draw(n + 1);
        return write({num(x) + Times + num(y) + EqualsBlank, x * y, widthCode(BlankAfterTwo, {x, y})});
    }
    }
}

// The divisor is drawn from 1 to 10, and each dividend is the divisor times a drawn quotient, so
// each division comes out exact. For example, with n = 20 and c = 4, quotients is 5; a draw of 3
// gives 12÷4＝(     ) with answer 3 and width code 104 + 2 + 1 = 107, which gives frame 3.
void ArithmeticQuestions::MakeDivisionQuestion(int range)
{
    const int n = clampRange(range);
    random_.reseed();
    const int form = random_.draw(6);
    const qint64 c = random_.draw(1, 11);
    const int quotients = int(n / c);  // a divisor above n leaves only quotient 0
    switch (form) {
    case 3: {
        const int x = random_.draw(1, quotients + 1);
        const qint64 d = random_.draw(1, x + 1);
        // Since e ≤ quotients / d, the product e × d stays at most quotients, so a = e × c × d
        // stays within n, and dividing a by c and then by d leaves e.
        const qint64 e = random_.draw(int(quotients / d) + 1);
        const qint64 a = e * c * d;
        return write({num(a) + Divide + num(c) + Divide + num(d) + EqualsBlank, e,
                      widthCode(BlankAfterThree, {a, c, d})});
    }
    case 4: {
        const qint64 a = c * random_.draw(1, quotients + 1);
        return write({num(a) + Divide + Blank + Equals + num(a / c), c, widthCode(BlankSecond, {a})});
    }
    case 5: {
        const qint64 q = random_.draw(quotients + 1);
        return write({Blank + Divide + num(c) + Equals + num(q), c * q, widthCode(BlankFirst, {c, q})});
    }
    default: {
        const qint64 a = c * random_.draw(quotients + 1);
        return write({num(a) + Divide + num(c) + EqualsBlank, a / c, widthCode(BlankAfterTwo, {a, c})});
    }
    }
}

// Three draws in ten give b＋c－d, two give b－c＋d, one each blanks the second or third number in
// either order, and the last gives four numbers.
void ArithmeticQuestions::MakeAddSubQuestion(int range)
{
    const int n = clampRange(range);
    random_.reseed();
    const int form = random_.draw(10);
    qint64 b = 0, c = 0, d = 0;
    // Both orders keep every partial result within 0 .. n.
    const auto plusFirst = [&] {
        b = random_.draw(n + 1);
        c = random_.draw(n + 1 - b);
        d = random_.draw(b + c + 1);
    };
    const auto minusFirst = [&] {
        b = random_.draw(n + 1);
        c = random_.draw(b + 1);
        d = random_.draw(n + 1 + c - b);
    };
    switch (form) {
    case 0: case 1: case 2:
        plusFirst();
        return write({num(b) + Plus + num(c) + Minus + num(d) + EqualsBlank, b + c - d,
                      widthCode(BlankAfterThree, {b, c, d})});
    case 3: case 4:
        minusFirst();
        return write({num(b) + Minus + num(c) + Plus + num(d) + EqualsBlank, b - c + d,
                      widthCode(BlankAfterThree, {b, c, d})});
    case 5:
        plusFirst();
        return write({num(b) + Plus + Blank + Minus + num(d) + Equals + num(b + c - d), c,
                      widthCode(BlankSecond, {b})});
    case 6:
        plusFirst();
        // For example, with b = 5, c = 3 and d = 6, the text is 5＋3－(     )＝2, the answer is 6,
        // and the width code is 304 + 1 + 1 = 306, which gives frame 18.
        return write({num(b) + Plus + num(c) + Minus + Blank + Equals + num(b + c - d), d,
                      widthCode(BlankThird, {b, c})});
    case 7:
        minusFirst();
        return write({num(b) + Minus + num(c) + Plus + Blank + Equals + num(b - c + d), d,
                      widthCode(BlankThird, {b, c})});
    case 8:
        minusFirst();
        return write({num(b) + Minus + Blank + Plus + num(d) + Equals + num(b - c + d), c,
                      widthCode(BlankSecond, {b})});
    default: {
        minusFirst();
        // e is drawn at most b - c + d, so the fourth number still leaves a result at or above 0.
        const qint64 e = random_.draw(b - c + d + 1);
        return write({num(b) + Minus + num(c) + Plus + num(d) + Minus + num(e) + EqualsBlank, b - c + d - e,
                      widthCode(BlankAfterFour, {b, c, d, e})});
    }
    }
}

// Three draws in ten give a sum with a product, two give a product minus a number, one gives two
// products, and one each gives a quotient plus a number, a number minus a quotient, a quotient and
// a product in either order, or a product with a parenthesised sum. For example, with case 7, n =
// 20, c = 5, a = 15 and r = 10, the text is 10－15÷5＝(     ), the answer is 7, and the width code
// is 106 + 2 + 2 + 1 = 111, which gives frame 7.
void ArithmeticQuestions::MakeMixedQuestion(int range)
{
    const int n = clampRange(range);
    const int half = n / 2 + 1;
    random_.reseed();
    switch (random_.draw(10)) {
    case 0: case 1: case 2: {
        const qint64 c = random_.draw(n + 1);
        const qint64 x = random_.draw(n + 1);
        const qint64 y = random_.draw(half);
        return write({num(c) + Plus + num(x) + Times + num(y) + EqualsBlank, c + x * y,
                      widthCode(BlankAfterThree, {c, x, y})});
    }
    case 3: case 4: {
        const qint64 r = random_.draw(half);
        const qint64 c = random_.draw(n + 1);
        qint64 d = random_.draw(n + 1);
        // Pull an oversized subtrahend back to just below the product. The
        // pull stays within the product, which is less than r when c is 0.
        if (d > r * c)
            d = r * c - random_.draw(int(std::min(r, r * c + 1)));
        return write({num(r) + Times + num(c) + Minus + num(d) + EqualsBlank, r * c - d,
                      widthCode(BlankAfterThree, {r, c, d})});
    }
    case 5: {
        const qint64 c = random_.draw(half);
        const qint64 d = random_.draw(n + 1);
        const qint64 x = random_.draw(n + 1);
        const qint64 y = random_.draw(half);
        return write({num(c) + Times + num(d) + Plus + num(x) + Times + num(y) + EqualsBlank, c * d + x * y,
                      widthCode(BlankAfterFour, {c, d, x, y})});
    }
    case 6: {
        const qint64 c = random_.draw(1, 11);
        const qint64 a = c * random_.draw(int(n / c) + 1);
        const qint64 q = a / c;
        // f is drawn at most n - q, so the quotient plus f stays within n.
        const qint64 f = random_.draw(int(n - q) + 1);
        return write({num(a) + Divide + num(c) + Plus + num(f) + EqualsBlank, q + f,
                      widthCode(BlankAfterThree, {a, c, f})});
    }
    case 7: {
        const qint64 c = random_.draw(1, 11);
        const qint64 a = c * random_.draw(int(n / c) + 1);
        const qint64 q = a / c;
        // r is drawn from q up, so subtracting the quotient never goes below 0.
        const qint64 r = random_.draw(int(q), n + 1);
        return write({num(r) + Minus + num(a) + Divide + num(c) + EqualsBlank, r - q,
                      widthCode(BlankAfterThree, {r, a, c})});
    }
    case 8: {
        const qint64 c = random_.draw(1, 11);
        const qint64 a = c * random_.draw(int(n / c) + 1);
        const qint64 q = a / c;
        const qint64 f = random_.draw(int(n - q) + 1);
        const qint64 g = random_.draw(int(n - q) + 1);
        const QString quotient = num(a) + Divide + num(c);
        const QString product = num(f) + Times + num(g);
        // The extra draw only orders the two terms. The answer and the width code, which lists a,
        // c, f and g, stay the same either way.
        const QString sum = random_.draw(2) == 0 ? quotient + Plus + product : product + Plus + quotient;
        return write({sum + EqualsBlank, q + f * g, widthCode(BlankAfterFour, {a, c, f, g})});
    }
    default: {
        // The factor is drawn at most 2n/3, and d + e stays within n because e is drawn below n +
        // 1 - d.
        const qint64 c = random_.draw(2 * n / 3 + 1);
        const qint64 d = random_.draw(n + 1);
        const qint64 e = random_.draw(int(n + 1 - d));
        return write({num(c) + Times + "(" + num(d) + Plus + num(e) + ")" + EqualsBlank, c * (d + e),
                      widthCode(BlankAfterFour, {c, d, e})});
    }
    }
}
