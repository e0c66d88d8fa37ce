/*
 * Collects one attribute from every child element of a given name under a catalogue's root. The
 * values come back decoded, as stored, or decoded and indented. CatalogueValues works on a
 * document already loaded. The three ReadCatalogueNames variants each load the file into a
 * temporary document through readNames and delegate, so nothing of that document outlives the
 * call. A child without the attribute aborts the whole read with a CatalogueError naming the file,
 * line and item.
 */
#include "catalogue/CatalogueNames.h"

#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueText.h"

#include <cstring>

namespace {

// load throws for a missing or malformed file, and that error passes straight to the caller.
QStringList readNames(const QString &fileName, const QString &elementName, const QString &attributeName,
                      NameForm form)
{
    CatalogueDocument document;
    document.load(fileName);
    return CatalogueValues(document, elementName, attributeName, form);
}

} // namespace

QStringList CatalogueValues(const CatalogueDocument &document, const QString &elementName,
                            const QString &attributeName, NameForm form)
{
    if (!document.isLoaded())
        throw CatalogueError(QStringLiteral("no catalogue loaded"));
    const QByteArray element = elementName.toUtf8();
    const QByteArray attributeKey = attributeName.toUtf8();
    QStringList values;
    // Only element nodes with exactly this name count; comments, text and other elements are
    // skipped and not numbered.
    for (pugi::xml_node child = document.root().first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || std::strcmp(child.name(), element.constData()) != 0)
            continue;
        const pugi::xml_attribute attribute = child.attribute(attributeKey.constData());
        if (!attribute) {
            // The item number is the 1-based position among matching elements, e.g. the third
            // matching child is item 3. The line is 0 when pugixml cannot place the node.
            throw CatalogueError(QStringLiteral("%1:%2: item %3 has no attribute \"%4\"")
                                     .arg(document.fileName())
                                     .arg(document.lineOf(child))
                                     .arg(values.size() + 1)
                                     .arg(attributeName));
        }
        const QString value = QString::fromUtf8(attribute.value());
        switch (form) {
        case NameForm::Decoded:
            values << DecodeText(value);
            break;
        case NameForm::Plain:
            values << value;
            break;
        case NameForm::Indented:
            values << QStringLiteral("    ") + DecodeText(value);
            break;
        }
    }
    return values;
}

QStringList ReadCatalogueNames(const QString &fileName, const QString &elementName, const QString &attributeName)
{
    return readNames(fileName, elementName, attributeName, NameForm::Decoded);
}

QStringList ReadCatalogueNamesPlain(const QString &fileName, const QString &elementName,
                                    const QString &attributeName)
{
    return readNames(fileName, elementName, attributeName, NameForm::Plain);
}

QStringList ReadCatalogueNamesIndented(const QString &fileName, const QString &elementName,
                                       const QString &attributeName)
{
    return readNames(fileName, elementName, attributeName, NameForm::Indented);
}
