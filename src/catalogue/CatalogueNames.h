#pragma once

#include <QString>
#include <QStringList>

class CatalogueDocument;

// How the values of a list are given back.
enum class NameForm {
    Decoded,   // DecodeText of each value
    Plain,     // as stored
    Indented,  // decoded, each after four spaces
};

// The named attribute of every child of the root whose element name is
// elementName, in file order. Throws CatalogueError when a child lacks the
// attribute: the list is whole or not at all.
QStringList CatalogueValues(const CatalogueDocument &document, const QString &elementName,
                            const QString &attributeName, NameForm form);

// The same from a catalogue file, read into a document of its own. Throws
// CatalogueError for a missing or malformed file too.
QStringList ReadCatalogueNames(const QString &fileName, const QString &elementName, const QString &attributeName);
QStringList ReadCatalogueNamesPlain(const QString &fileName, const QString &elementName,
                                    const QString &attributeName);
QStringList ReadCatalogueNamesIndented(const QString &fileName, const QString &elementName,
                                       const QString &attributeName);
