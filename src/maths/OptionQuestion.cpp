/*
 * Helpers shared by four-option catalogue practices. They copy an item's question, key, picture
 * and options into movie variables, work out the text of the right option, and advance a practice
 * to show its next item.
 */
#include "maths/OptionQuestion.h"

#include "windows/CataloguePractice.h"
#include "windows/LessonPicture.h"
#include "windows/ModuleWindow.h"

#include "media/Movie.h"

#include <QStringList>

namespace {
const QStringList Options = {QStringLiteral("stra"), QStringLiteral("strb"), QStringLiteral("strc"), QStringLiteral("strd")};
} // namespace

QStringList OptionQuestionAttributes()
{
    return QStringList{QStringLiteral("Topic"), QStringLiteral("strkey"), QStringLiteral("Pic")} + Options;
}

void SetOptionQuestion(Movie &movie, const CatalogueItem &item, const QString &picture)
{
    movie.SetVariable(QStringLiteral("Topic"), item.value(QStringLiteral("Topic")));
    movie.SetVariable(QStringLiteral("strkey"), item.value(QStringLiteral("strkey")));
    movie.SetVariable(QStringLiteral("Pic"), picture);
    for (const QString &option : Options)
        movie.SetVariable(option, item.value(option));
}

QString RightOptionText(const CatalogueItem &item)
{
    const QString key = item.value(QStringLiteral("strkey")).trimmed().toUpper();
    // Example: key " b " becomes "B", which gives 1 and "strb". "E" gives 4, past the last option,
    // and "AB" gives -1, so both return the key itself.
    const int option = key.size() == 1 ? key.at(0).unicode() - u'A' : -1;
    return option >= 0 && option < Options.size() ? item.value(Options.at(option)) : key;
}

int ShowNextOptionQuestion(Services &services, ModuleWindow &window, CataloguePractice &practice,
                           const QString &pictureFolder)
{
    switch (practice.turn(&window)) {
    // Ended closes the window; Empty returns -1 and leaves it open; only Ask goes on to show an
    // item.
    case CataloguePractice::Turn::Ended:
        window.closeWindow();
        return -1;
    case CataloguePractice::Turn::Empty:
        return -1;
    case CataloguePractice::Turn::Ask:
        break;
    }
    const CatalogueItem &item = practice.current();
    // The picture is resolved from the item's own Pic value inside the given folder.
    SetOptionQuestion(*window.Flashbg, item, LessonPicture(services, pictureFolder, item.value(QStringLiteral("Pic"))));
    return practice.currentIndex();
}
