#pragma once

#include "catalogue/CatalogueItems.h"

#include <QString>
#include <QStringList>

class CataloguePractice;
class Movie;
class ModuleWindow;
struct Services;

// The attributes of such a question: Topic, strkey, Pic, stra to strd.
QStringList OptionQuestionAttributes();

// The variables of a four-option question of a practice catalogue, as the
// practice movies read them: "Topic", "strkey", "Pic" (the picture in movie
// form, or empty) and "stra" to "strd".
void SetOptionQuestion(Movie &movie, const CatalogueItem &item, const QString &picture);

// The text of the option that the item's key names ("A" names "stra", any
// case); the key itself in capitals when it names none.
QString RightOptionText(const CatalogueItem &item);

// The practice's next question on the window's movie, its picture from
// Data\picture\<pictureFolder>: the index of the item asked, or -1 when
// there is none (the practice holds none, or the child chose to stop after
// the last one, and the window closes).
int ShowNextOptionQuestion(Services &services, ModuleWindow &window, CataloguePractice &practice,
                           const QString &pictureFolder);
