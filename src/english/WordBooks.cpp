/*
 * Builds a word book's catalogue base name from its number and its file path below the program
 * folder, and shows the single information box used when a book has no words.
 */
#include "english/WordBooks.h"

#include "windows/Services.h"
#include "platform/Dialogs.h"

namespace WordBooks {

QString name(int number)
{
    return QStringLiteral("EngLish_Word_%1").arg(number);
}

QString file(const QString &name)
{
    return QStringLiteral("Data\\XML\\") + name + QStringLiteral(".xml");
}

void tellEmpty(Services &services, QWidget *parent, const QString &title)
{
    services.dialogs.message(parent, QStringLiteral("小朋友，这本书里还没有单词哦，换一本试试吧！"), title,
                             MessageIcon::Information);
}

} // namespace WordBooks
