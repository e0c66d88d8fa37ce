/*
 * Builds the four-choice questions of the character practice from two parallel lists, characters
 * and readings, indexed by 1-based book position. DrawCharacterQuestion uses firstAskable to check
 * that the pool can give any question at all. It then draws four distinct positions, retries on a
 * bad draw, and falls back to the first askable character in book order. makeQuestion turns the
 * chosen positions into texts, and PlaceCharacterOptions puts the right text under one of four
 * letters.
 */
#include "chinese/CharacterQuestions.h"

#include "platform/Random.h"

#include <algorithm>

namespace {

// True for positions 1 to the list size, so a pool running past the book's end yields positions
// that are rejected.
bool inBook(const QStringList &readings, int position)
{
    return position >= 1 && position <= readings.size();
}

CharacterQuestion makeQuestion(const QStringList &characters, const QStringList &readings, int answer,
                               std::array<int, 3> others, CharacterQuestionKind kind)
{
    CharacterQuestion question;
    question.answer = answer;
    question.others = others;
    // Positions are 1-based, hence the -1. The reading is kept for both kinds, while the shown
    // topic and the expected option swap between character and reading.
    question.reading = readings.at(answer - 1);
    const bool characterShown = kind == CharacterQuestionKind::Character;
    question.topic = characterShown ? characters.at(answer - 1) : question.reading;
    question.expected = characterShown ? question.reading : characters.at(answer - 1);
    for (int i = 0; i < 3; ++i)
        question.options[i] = characterShown ? readings.at(others[i] - 1) : characters.at(others[i] - 1);
    return question;
}

// The first character of the pool, in book order, with three others of
// other readings, and those three.
std::optional<std::pair<int, std::array<int, 3>>> firstAskable(const QStringList &readings, CharacterPool pool)
{
    // Example: readings ma, ma, da, ni, hao with pool first 1 and count 5 give answer 1 with
    // others 3, 4 and 5; position 2 is skipped because it shares the reading ma.
    const int last = pool.first + pool.count - 1;
    for (int answer = pool.first; answer <= last; ++answer) {
        if (!inBook(readings, answer))
            continue;
        std::array<int, 3> others{};
        int found = 0;
        for (int other = pool.first; other <= last && found < 3; ++other) {
            if (other != answer && inBook(readings, other) && readings.at(other - 1) != readings.at(answer - 1))
                others[found++] = other;
        }
        if (found == 3)
            return std::make_pair(answer, others);
    }
    return std::nullopt;
}

} // namespace

bool CanAskCharacterQuestion(const QStringList &readings, CharacterPool pool)
{
    return firstAskable(readings, pool).has_value();
}

std::optional<CharacterQuestion> DrawCharacterQuestion(RandomSource &random, const QStringList &characters,
                                                       const QStringList &readings, CharacterPool pool,
                                                       CharacterQuestionKind kind, int attempts)
{
    // The check also proves the pool spans at least four in-book positions, which the distinct
    // draw below needs.
    if (characters.size() != readings.size() || !CanAskCharacterQuestion(readings, pool))
        return std::nullopt;
    auto drawPosition = [&] { return pool.first + random.draw(pool.count); };
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::array<int, 4> drawn{};
        for (int i = 0; i < 4; ++i) {
            int position = drawPosition();
            // Redraws until the position differs from every earlier one in this attempt.
            while (std::find(drawn.begin(), drawn.begin() + i, position) != drawn.begin() + i)
                position = drawPosition();
            drawn[i] = position;
        }
        // A drawn position beyond the book, or an other sharing the answer's reading, discards the
        // whole attempt.
        if (!std::all_of(drawn.begin(), drawn.end(), [&](int p) { return inBook(readings, p); }))
            continue;
        const QString &reading = readings.at(drawn[0] - 1);
        if (std::any_of(drawn.begin() + 1, drawn.end(), [&](int p) { return readings.at(p - 1) == reading; }))
            continue;
        return makeQuestion(characters, readings, drawn[0], {drawn[1], drawn[2], drawn[3]}, kind);
    }
    // Has a value because the entry check passed; reached only after every attempt failed, so the
    // result is then fixed by book order.
    const auto [answer, others] = *firstAskable(readings, pool);
    return makeQuestion(characters, readings, answer, others, kind);
}

PlacedOptions PlaceCharacterOptions(int s, const CharacterQuestion &question)
{
    const QString &e = question.expected;
    const auto &o = question.options;
    // Normalises s to 0..3, negative values included: s = -1 gives 3 and letter d; s = 6 gives 2
    // and letter c.
    switch (((s % 4) + 4) % 4) {
    case 0:
        return {QStringLiteral("a"), {e, o[0], o[1], o[2]}};
    case 1:
        return {QStringLiteral("b"), {o[0], e, o[1], o[2]}};
    case 2:
        return {QStringLiteral("c"), {o[0], o[1], e, o[2]}};
    default:
        return {QStringLiteral("d"), {o[1], o[2], o[0], e}};
    }
}
