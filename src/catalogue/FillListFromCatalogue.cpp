/*
 * Loads a catalogue into the caller's document and fills a list widget with one decoded attribute
 * per item. Any CatalogueError is logged, clears the document and gives -1. The list was cleared
 * up front, so it stays empty. With a null list the document remains loaded but the result is
 * still -1.
 */
#include "catalogue/FillListFromCatalogue.h"

#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueNames.h"
#include "platform/Log.h"

#include <QListWidget>

int FillListFromCatalogue(const QString &fileName, CatalogueDocument &document, QListWidget *list,
                          const QString &elementName, const QString &attributeName)
{
    if (list)
        list->clear();
    QStringList names;
    try {
        document.load(fileName);
        names = CatalogueValues(document, elementName, attributeName, NameForm::Decoded);
    } catch (const CatalogueError &error) {
        qCDebug(lcLumikid) << "catalogue list not filled:" << error.message();
        document.clear();
        return -1;
    }
    if (!list || names.isEmpty())
        return -1;
    list->addItems(names);
    list->setCurrentRow(0);
    return 0;
}
