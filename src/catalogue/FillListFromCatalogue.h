#pragma once

#include <QString>

class CatalogueDocument;
class QListWidget;

// Loads the catalogue into document (which the window keeps for its
// look-ups) and fills the list with the decoded attribute of every
// elementName item, selecting the first.
//
// Returns the selected row: 0 after a fill with items, -1 when the file was
// missing or malformed, an item lacked the attribute, or there were no
// items. After a failure the list and the document are both empty, so that
// they never disagree. Nothing is shown to the child.
int FillListFromCatalogue(const QString &fileName, CatalogueDocument &document, QListWidget *list,
                          const QString &elementName, const QString &attributeName);
