#pragma once

#include <QString>

class CatalogueDocument;

// Whether the key value is stored as plain text or encoded in the catalogue.
enum class KeyForm { Plain, Encoded };

// The decoded attribute of the first node that the XPath path selects, with
// the root element as context. Never throws: a single space " " when there
// is no document, no match, no such attribute or a malformed path.
//
// A path of the form list[@NAME="KEY"] (or with single quotes) is answered
// from the document's index, and KEY is taken literally up to the closing
// quote and bracket at the very end: a key with a quote inside finds only an
// item with that very key, never what the quote would make of the query.
QString ReadCatalogueAttribute(const CatalogueDocument &document, const QString &path, const QString &attributeName);

// The decoded attribute of the first "list" item whose keyAttribute equals
// key (EncodeText of key when the catalogue stores it encoded); " " when
// there is none. The safe look-up for keys that come from movies or
// catalogues: the key never becomes query text.
QString ReadCatalogueItemAttribute(const CatalogueDocument &document, const QString &keyAttribute, const QString &key,
                                   const QString &attributeName, KeyForm keyForm = KeyForm::Plain);
