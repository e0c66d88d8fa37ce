#pragma once

#include "catalogue/CatalogueItems.h"

#include <QString>
#include <QStringList>

class Movie;

// The attributes of such a question: Topic, strkey, Pic, stra to strd.
QStringList OptionQuestionAttributes();

// The variables of a four-option question of a practice catalogue, as the
// practice movies read them: "Topic", "strkey", "Pic" (the picture in movie
// form, or empty) and "stra" to "strd".
void SetOptionQuestion(Movie &movie, const CatalogueItem &item, const QString &picture);

// The text of the option that the item's key names ("A" names "stra", any
// case); the key itself in capitals when it names none.
QString RightOptionText(const CatalogueItem &item);
