#pragma once

#include <QStringList>

class CatalogueDocument;
struct Services;

// Reads the catalogue of the picture category (Data\XML\<PictureCategory>.xml)
// into document and gives its names (ChineseName, as stored) in order.
// A catalogue that cannot be read gives no names and an empty document.
QStringList ReadPictureCategory(const Services &services, CatalogueDocument &document);
