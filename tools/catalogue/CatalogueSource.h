#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class CatalogueDocument;

// A lesson catalogue in the readable form that content authors edit:
//
//   # a comment
//   @root xml
//   @encoded HanZi jieshi
//
//   ChineseName = 画蛇添足
//   jieshi = 画蛇时给蛇添上脚。\n比喻做了多余的事。
//
// One item a block of "NAME = VALUE" lines, blocks apart by blank lines.
// @encoded names the attributes stored as EncodeText. Values take the escapes
// \n \r \t \\ and \s (a space, for one at either end).
struct CatalogueSourceItem {
    int line = 0;  // where the block starts
    QList<QPair<QString, QString>> attributes;
};

struct CatalogueSource {
    QString rootName = QStringLiteral("catalogue");
    QStringList encoded;
    QList<CatalogueSourceItem> items;
    int skippedElements = 0;  // children of the root that are not items, when read from a catalogue
};

// Throws CatalogueError naming the file and line of the first fault.
CatalogueSource parseCatalogueSource(const QByteArray &text, const QString &fileName);
// The source in its canonical form; parsing it gives the same source back.
QByteArray formatCatalogueSource(const CatalogueSource &source);

// The catalogue XML, encoded attributes through EncodeText.
QByteArray buildCatalogue(const CatalogueSource &source);
// The source of a loaded catalogue, values decoded. An attribute counts as
// encoded when each of its values is the EncodeText form of some text.
// Throws CatalogueError, with the file and line, for a catalogue that no
// source could build again (a name that is not an XML name without ":", an
// item without attributes or with one twice, a character XML forbids).
CatalogueSource sourceOfCatalogue(const CatalogueDocument &document);

// How two catalogues differ as the program reads them: root name, items,
// their attributes in order and values, encoded values up to their line
// breaks. Empty when they do not.
QString catalogueDifference(const CatalogueDocument &a, const CatalogueDocument &b);
