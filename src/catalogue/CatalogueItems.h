#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class CatalogueDocument;

// One item of a catalogue: its attributes by name, decoded.
using CatalogueItem = QHash<QString, QString>;

// Every "list" child of the root, in file order, with the named attributes
// decoded from base64; a missing attribute reads as empty text. Other
// elements are skipped. Empty when nothing is loaded.
QList<CatalogueItem> CatalogueItems(const CatalogueDocument &document, const QStringList &attributes);
