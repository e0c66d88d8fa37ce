#pragma once

#include <QString>
#include <QStringList>

// The English words a child answered wrongly in the matching-seats game, with
// how often: two lists in step, the words in the order first seen and their
// counts as decimal text. It lives in memory only; the game empties it when
// it opens and when its movie starts a new round.
struct WrongWordRecord {
    QStringList SListCuoCi;  // the words, compared exactly
    QStringList NListCuoCi;  // for the word at the same index, its count

    void clear()
    {
        SListCuoCi.clear();
        NListCuoCi.clear();
    }

    // One more wrong answer for the word: its count rises, or it is added
    // with the count 1.
    void count(const QString &word)
    {
        const qsizetype at = SListCuoCi.indexOf(word);
        if (at < 0) {
            SListCuoCi << word;
            NListCuoCi << QStringLiteral("1");
            return;
        }
        NListCuoCi[at] = QString::number(NListCuoCi[at].toInt() + 1);
    }

    qsizetype size() const { return SListCuoCi.size(); }
};
