#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class RandomSource;

// The four-choice questions of the character practice, drawn over a book's
// characters and their readings (lists of the same length, in book order).

// Which characters a practice asks about: 1-based positions first to
// first + count - 1 (a group of five, or the whole book).
struct CharacterPool {
    int first = 1;
    int count = 0;
};

enum class CharacterQuestionKind {
    Character,  // a character is shown; its reading is chosen
    Reading,    // a reading is heard and shown; its character is chosen
};

struct CharacterQuestion {
    int answer = 0;                // 1-based position of the character asked about
    std::array<int, 3> others{};   // three other positions, in drawing order
    QString reading;               // the answer's reading (R)
    QString topic;                 // what the question shows
    QString expected;              // the right option
    std::array<QString, 3> options;  // the three other options, in drawing order
};

// Whether the pool holds a character and three others whose readings all
// differ from its own: without them no question can be asked.
bool CanAskCharacterQuestion(const QStringList &readings, CharacterPool pool);

// Draws the answer and three other positions of the pool, all different,
// each uniformly; draws again from the start while an other's reading equals
// the answer's. After `attempts` draws it takes, in book order, the first
// character that has three such others, and those. Nothing when the pool
// cannot give a question at all.
std::optional<CharacterQuestion> DrawCharacterQuestion(RandomSource &random, const QStringList &characters,
                                                       const QStringList &readings, CharacterPool pool,
                                                       CharacterQuestionKind kind, int attempts = 200);

// Where the options go for the draw s (0 to 7): the right letter "a" to
// "d" and the texts of a, b, c and d. For "d" the others move round:
// a holds the second other, b the third, c the first.
struct PlacedOptions {
    QString letter;
    std::array<QString, 4> texts;
};
PlacedOptions PlaceCharacterOptions(int s, const CharacterQuestion &question);
