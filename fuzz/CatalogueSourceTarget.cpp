// Any catalogue source that parses builds into XML that both readers
// accept, with the values of the source; its canonical form parses back to
// the same source, and a dump of the built catalogue builds it again.

#include "FuzzCheck.h"

#include "CatalogueSource.h"
#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueText.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <cstddef>
#include <cstdint>

namespace {

// Compares root name, the encoded set, the item count and each item's attributes in order; nothing
// else about items is compared.
bool sameSource(const CatalogueSource &a, const CatalogueSource &b)
{
    if (a.rootName != b.rootName || a.encoded != b.encoded || a.items.size() != b.items.size())
        return false;
    for (qsizetype i = 0; i < a.items.size(); ++i) {
        if (a.items[i].attributes != b.items[i].attributes)
            return false;
    }
    return true;
}

// The items as Qt's XML reader, which the directory movie uses, sees them.
QList<QList<QPair<QString, QString>>> readWithQt(const QByteArray &xml)
{
    // The root element is at depth 1 and items at depth 2, so elements with the item name nested
    // deeper are not counted.
    QList<QList<QPair<QString, QString>>> items;
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // For "<root><item/></root>": root opens at depth 1, item opens at 2 and is recorded, item
        // closes back to 1, root closes to 0.
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (++depth == 2 && reader.name() == QLatin1String(CatalogueItemName)) {
            QList<QPair<QString, QString>> attributes;
            // Attributes keep the order Qt reports, and the checks below compare them by index
            // with the source.
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                attributes.append({attribute.qualifiedName().toString(), attribute.value().toString()});
            items.append(attributes);
        }
    }
    expect(!reader.hasError(), "Qt's XML reader refuses the built catalogue: " + reader.errorString().toStdString());
    return items;
}

} // namespace

// Takes the input bytes as catalogue source text; text the parser refuses with CatalogueError ends
// the case without failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CatalogueSource source;
    try {
        source = parseCatalogueSource(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)),
                                      QStringLiteral("src.txt"));
    } catch (const CatalogueError &) {
        return 0;  // refused with file and line: allowed
    }
    try {
        // Formatting and parsing again must give the same source, so the canonical form loses
        // nothing.
        expect(sameSource(parseCatalogueSource(formatCatalogueSource(source), QStringLiteral("canonical.txt")), source),
               "the canonical form parses to another source");
        const QByteArray xml = buildCatalogue(source);
        const QList<QList<QPair<QString, QString>>> items = readWithQt(xml);
        // Counts and names are checked before values, so each index below lies inside both lists.
        expect(items.size() == source.items.size(), "Qt's reader sees another number of items");
        for (qsizetype i = 0; i < items.size(); ++i) {
            const auto &attributes = source.items[i].attributes;
            expect(items[i].size() == attributes.size(), "Qt's reader sees other attributes");
            for (qsizetype a = 0; a < attributes.size(); ++a) {
                const auto &[name, value] = attributes[a];
                const QString stored = items[i][a].second;
                expect(items[i][a].first == name, "an attribute is read under another name");
                // Attributes named in the encoded set are stored encoded in the XML, so DecodeText
                // is applied before comparing with the source value.
                expect((source.encoded.contains(name) ? DecodeText(stored) : stored) == value,
                       "the value read is not the value of the source: " + name.toStdString());
            }
        }
        // A second round trip: the built catalogue is dumped, parsed, built and loaded again, and
        // must match what was built.
        CatalogueDocument built;
        built.loadXml(xml, QStringLiteral("built.xml"));
        CatalogueDocument again;
        again.loadXml(buildCatalogue(parseCatalogueSource(formatCatalogueSource(sourceOfCatalogue(built)),
                                                          QStringLiteral("dump.txt"))),
                      QStringLiteral("again.xml"));
        const QString difference = catalogueDifference(built, again);
        expect(difference.isEmpty(), "dump and build changed a built catalogue: " + difference.toStdString());
    } catch (const CatalogueError &error) {
        // Once the source has parsed, any CatalogueError from formatting, building or loading
        // fails the property.
        propertyFailed("a parsed source failed later: " + error.message().toStdString());
    }
    return 0;
}
