/*
 * Turns each "list" element under a loaded catalogue's root into a hash of the requested
 * attributes, decoded, in document order. The attribute names are converted to UTF-8 once, not
 * once per item. A missing attribute has pugixml's empty value, which decodes to empty text.
 */
#include "catalogue/CatalogueItems.h"

#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueText.h"

#include <cstring>

QList<CatalogueItem> CatalogueItems(const CatalogueDocument &document, const QStringList &attributes)
{
    QList<CatalogueItem> items;
    if (!document.isLoaded())
        return items;
    QList<QByteArray> keys;
    for (const QString &attribute : attributes)
        keys << attribute.toUtf8();
    for (pugi::xml_node child = document.root().first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || std::strcmp(child.name(), CatalogueItemName) != 0)
            continue;
        CatalogueItem item;
        for (qsizetype i = 0; i < attributes.size(); ++i)
            item.insert(attributes[i], DecodeText(QString::fromUtf8(child.attribute(keys[i].constData()).value())));
        items << item;
    }
    return items;
}
