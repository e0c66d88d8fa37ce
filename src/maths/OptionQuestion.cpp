#include "maths/OptionQuestion.h"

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
    const int option = key.size() == 1 ? key.at(0).unicode() - u'A' : -1;
    return option >= 0 && option < Options.size() ? item.value(Options.at(option)) : key;
}
