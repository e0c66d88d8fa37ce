#include "maths/ArithmeticQuestions.h"

#include "platform/Random.h"
#include "maths/CountingPrompts.h"
#include "windows/QuestionRecord.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// Bounds every search for a distinct value. Within the windows' limits a
// free value is always in reach, with odds of at least one in ten on each
// pass, so the bound is never met there; past the limits it ends a search
// that cannot succeed.
constexpr int PassLimit = 100'000;

QString letter(int index)
{
    return QString(QChar(u'a' + index));
}

// The correct value stands at 0; it trades places with the value at a drawn
// position. Returns that position.
template <std::size_t Size>
int placeAnswer(RandomSource &random, std::array<int, Size> &values)
{
    const int position = random.draw(int(Size));
    std::swap(values[0], values[position]);
    return position;
}

// Redraws `value` while it equals one of the values drawn before it. A pass
// compares it with those in drawing order and replaces it at each match;
// passes repeat until one finds no match. False when the bound runs out.
template <typename Redraw>
bool resolveCollisions(int &value, std::span<const int> earlier, Redraw redraw)
{
    for (int pass = 0; pass < PassLimit; ++pass) {
        bool matched = false;
        for (const int x : earlier) {
            if (value == x) {
                value = redraw(x);
                matched = true;
            }
        }
        if (!matched)
            return true;
    }
    return false;
}

template <typename Attempt>
bool retry(Attempt attempt)
{
    for (int pass = 0; pass < PassLimit; ++pass) {
        if (attempt())
            return true;
    }
    return false;
}

template <typename Range>
bool pairwiseDistinct(const Range &values)
{
    for (auto a = values.begin(); a != values.end(); ++a) {
        if (std::find(a + 1, values.end(), *a) != values.end())
            return false;
    }
    return true;
}

// Whether the value at 0 is the one right option of a comparison. Always so
// within the callers' limits; ranges past them can leave negative values, or
// a wrong value that also answers.
bool answerIsTheOnlyOne(int kind, std::span<const int, 6> values, int lower, int upper)
{
    if (!pairwiseDistinct(values) || std::ranges::any_of(values, [](int v) { return v < 0; }))
        return false;
    const int answer = values[0];
    const auto wrong = values.subspan(1);
    switch (kind) {
    case 0: return std::ranges::all_of(wrong, [&](int v) { return v < answer; });
    case 1: return std::ranges::all_of(wrong, [&](int v) { return v > answer; });
    default: {
        const auto between = [&](int v) { return v > lower && v < upper; };
        return between(answer) && std::ranges::none_of(wrong, between);
    }
    }
}

}  // namespace

ArithmeticQuestions::ArithmeticQuestions(RandomSource &random, QuestionRecord &record, QString movieAppPath)
    : random_(random), record_(record), movieAppPath_(std::move(movieAppPath))
{
}

void ArithmeticQuestions::MakeCompareQuestion(int floor, int ceiling, int lower, int upper)
{
    random_.reseed();
    std::array<int, 6> values{};
    const auto earlier = [&](int position) { return std::span<const int>(values.data(), position); };
    QString text;
    const int kind = random_.draw(3);
    switch (kind) {
    case 0: {
        text = QStringLiteral("下面的数字中，哪个数最大？");
        // Five distinct non-negative values below the answer need it to be at
        // least 5; with lower 0 the draw would otherwise start at 4.
        const int answer = random_.draw(std::max(lower + 4, 5), upper);
        const int half = answer / 2;
        values[0] = answer;
        for (int i = 1; i <= 5; ++i) {
            values[i] = random_.draw(floor, answer);
            const auto redraw = [&](int x) { return x < half ? random_.draw(x + 1, answer) : random_.draw(half); };
            if (!resolveCollisions(values[i], earlier(i), redraw))
                return;
        }
        break;
    }
    case 1: {
        text = QStringLiteral("下面的数字中，哪个数最小？");
        const int answer = random_.draw(lower, upper);
        const int mid = (answer + ceiling) / 2;
        values[0] = answer;
        for (int i = 1; i <= 5; ++i) {
            values[i] = random_.draw(answer + 1, ceiling);
            const auto redraw = [&](int x) {
                return x < mid ? random_.draw(x + 1, ceiling) : random_.draw(answer + 1, x);
            };
            if (!resolveCollisions(values[i], earlier(i), redraw))
                return;
        }
        break;
    }
    default: {
        text = QStringLiteral("下面的数字中，比%1大，比%2小的是哪个？").arg(lower).arg(upper);
        values[0] = random_.draw(lower + 1, upper);
        values[1] = random_.draw(upper, ceiling);
        values[2] = random_.draw(lower);
        values[5] = random_.draw(upper, ceiling);
        if (values[5] == values[1]) {
            // Move away from the first wrong value towards the wider side.
            const int p1 = values[1];
            values[5] = p1 - upper < ceiling - p1 ? random_.draw(p1 + 1, ceiling) : random_.draw(upper, p1);
        }
        const auto outside = [&](int v) { return v <= lower || v >= upper; };
        const auto drawPair = [&] {
            values[3] = random_.draw(ceiling);
            values[4] = random_.draw(ceiling);
            const int p3 = values[3], p4 = values[4];
            return outside(p3) && outside(p4)
                && p3 != values[1] && p3 != values[2] && p3 != values[5]
                && p4 != values[1] && p4 != values[2] && p4 != p3 && p4 != values[5];
        };
        if (!retry(drawPair))
            return;
        break;
    }
    }
    if (!answerIsTheOnlyOne(kind, values, lower, upper))
        return;
    const int position = placeAnswer(random_, values);
    record_.QuestionText = text;
    for (std::size_t i = 0; i < values.size(); ++i)
        record_.OptionTexts[i] = QString::number(values[i]);
    record_.AnswerKey = QString::number(position + 1);
}

void ArithmeticQuestions::MakeCountingQuestion(int countLimit, int optionLimit)
{
    random_.reseed();
    const int count = random_.draw(countLimit);
    const int half = optionLimit / 2;
    std::array<int, 4> values{count};
    values[1] = random_.draw(optionLimit);
    // The first wrong value decides by the count and ends below or above it.
    const auto redrawFirst = [&](int) {
        return count < half ? random_.draw(count + 1, optionLimit) : random_.draw(half);
    };
    const auto redraw = [&](int x) { return x <= half ? random_.draw(x + 1, optionLimit) : random_.draw(half); };
    if (!resolveCollisions(values[1], std::span<const int>(values.data(), 1), redrawFirst))
        return;
    for (int i = 2; i <= 3; ++i) {
        values[i] = random_.draw(optionLimit);
        if (!resolveCollisions(values[i], std::span<const int>(values.data(), i), redraw))
            return;
    }
    const int position = placeAnswer(random_, values);
    const int variant = random_.draw(5);

    int prompt = count + 14;
    if (count == 0)
        prompt = variant;
    else if (count <= 9)
        prompt = variant <= 2 ? 5 : 2 * count + variant + 1;
    if (prompt >= CountingPromptCount)
        return;  // no prompt and no picture for this count

    const QString folder = movieAppPath_ + QStringLiteral("DATA/picture/xueshu/");
    record_.QuestionText = countingPrompt(prompt);
    for (std::size_t i = 0; i < values.size(); ++i)
        record_.OptionTexts[i] = QString::number(values[i]);
    record_.AnswerKey = letter(position);
    record_.QuestionPicture = count <= 9 ? folder + QStringLiteral("%1_%2.png").arg(count).arg(variant)
                                         : folder + QStringLiteral("%1.png").arg(count);
}

void ArithmeticQuestions::MakeNumberRowQuestion(int low, int high, int mode)
{
    if (mode == 0)
        missingNumberRow(low, high);
    else if (mode == 1)
        countWithinBounds(low, high);
}

void ArithmeticQuestions::missingNumberRow(int low, int high)
{
    static constexpr int steps[] = {1, 10, 1, 5};
    const int step = steps[random_.draw(4)];
    const int direction = random_.draw(2);
    const int spread = random_.draw(1, 11);
    const int start = random_.draw(low, low + spread);

    std::array<QString, 10> texts;
    for (int i = 0; i < 6; ++i)
        texts[direction == 0 ? i : 5 - i] = QString::number(start + i * step);
    const int gap = random_.draw(6);
    const int key = random_.draw(4);
    texts[6 + key] = texts[gap];
    texts[gap] = QStringLiteral("？");

    const auto options = std::span(texts).subspan(6);
    for (int slot = 0; slot < 4; ++slot) {
        if (slot == key)
            continue;
        const auto drawDistinct = [&] {
            options[slot] = QString::number(random_.draw(low, high));
            for (int other = 0; other < 4; ++other) {
                if (other != slot && options[other] == options[slot])
                    return false;
            }
            return true;
        };
        if (!retry(drawDistinct))
            return;
    }

    record_.QuestionText = QStringLiteral("下面的数字顺序中，少了哪个数字？");
    record_.OptionTexts = texts;
    record_.AnswerKey = letter(key);
}

void ArithmeticQuestions::countWithinBounds(int low, int high)
{
    std::array<int, 6> row{};
    for (int &value : row)
        value = random_.draw(0, 101);
    const auto counts = [&](int v) { return v > low && v < high; };
    int count = int(std::ranges::count_if(row, counts));
    if (count == 0) {
        const int at = random_.draw(6);
        row[at] = random_.draw(low + 1, high);
        if (!counts(row[at]))
            return;  // no number lies between bounds this close
        count = 1;
    }

    // Slot 0 is drawn once; later attempts change it only by putting the
    // count there. Seven values hold four distinct ones, so this ends.
    std::array<int, 4> options{};
    options[0] = random_.draw(7);
    int key = 0;
    do {
        for (int slot = 1; slot < 4; ++slot)
            options[slot] = random_.draw(7);
        key = random_.draw(4);
        options[key] = count;
    } while (!pairwiseDistinct(options));

    record_.QuestionText = QStringLiteral("比%1大，比%2小的有几个？").arg(low).arg(high);
    for (int i = 0; i < 6; ++i)
        record_.OptionTexts[i] = QString::number(row[i]);
    for (int slot = 0; slot < 4; ++slot)
        record_.OptionTexts[6 + slot] = QString::number(options[slot]);
    record_.AnswerKey = letter(key);
}

QString ArithmeticQuestions::MakeListenQuestion()
{
    std::array<int, 4> values{random_.draw(101)};
    const QString answer = QString::number(values[0]);
    do {
        for (int i = 1; i < 4; ++i)
            values[i] = random_.draw(101);
    } while (!pairwiseDistinct(values));
    const int position = placeAnswer(random_, values);
    for (std::size_t i = 0; i < values.size(); ++i)
        record_.OptionTexts[i] = QString::number(values[i]);
    record_.AnswerKey = letter(position);
    return answer;
}
