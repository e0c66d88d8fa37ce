#pragma once

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The element name of a catalogue's items, the root's children.
inline constexpr const char *CatalogueItemName = "list";

// A loaded lesson catalogue: the document a window keeps (XMLRead) and runs
// its look-ups against. Never changed after loading, so the index behind
// findItem stays valid.
class CatalogueDocument {
public:
    CatalogueDocument() = default;
    CatalogueDocument(const CatalogueDocument &) = delete;
    CatalogueDocument &operator=(const CatalogueDocument &) = delete;

    // Replaces the content with the catalogue in the file. Throws
    // CatalogueError for a missing file or malformed XML; the document is
    // then empty.
    void load(const QString &fileName);
    // The same from bytes; fileName only names them in messages.
    void loadXml(const QByteArray &xml, const QString &fileName = QString());
    void clear();

    bool isLoaded() const { return bool(root()); }
    QString fileName() const { return fileName_; }
    // The root element; null when nothing is loaded.
    pugi::xml_node root() const { return doc_.document_element(); }

    // The first item, in document order, whose keyAttribute is exactly key;
    // null if none. Built on an index per key attribute, made on first use.
    pugi::xml_node findItem(std::string_view keyAttribute, std::string_view key) const;

    // 1-based line of a node in the loaded text; 0 when unknown. A binary
    // search in the line starts, found once per document, so that naming
    // the line of every item stays linear in the catalogue's size.
    int lineOf(pugi::xml_node node) const;

private:
    using KeyIndex = std::unordered_map<std::string_view, pugi::xml_node>;

    pugi::xml_document doc_;
    QString fileName_;
    QByteArray text_;
    mutable std::vector<qsizetype> lineStarts_;  // where each line begins, made on first use
    mutable std::unordered_map<std::string, KeyIndex> indexes_;
};
