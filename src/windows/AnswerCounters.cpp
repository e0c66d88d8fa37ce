/*
 * Writes the three counts into the movie as decimal texts, under whichever variable names the
 * caller passes.
 */
#include "windows/AnswerCounters.h"

#include "media/Movie.h"

void AnswerCounters::show(Movie &movie, const QString &totalName, const QString &rightName,
                          const QString &wrongName) const
{
    movie.SetVariable(totalName, QString::number(total));
    movie.SetVariable(rightName, QString::number(right));
    movie.SetVariable(wrongName, QString::number(wrong));
}
