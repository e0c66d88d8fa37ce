// The catalogue tool's dump of any catalogue the reader loads either fails
// with a message or builds back into the same catalogue.

#include "FuzzCheck.h"

#include "CatalogueSource.h"
#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueError.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <cstddef>
#include <cstdint>

// Takes the input bytes as catalogue XML; an input the reader refuses with CatalogueError ends the
// case without failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CatalogueDocument read;
    CatalogueSource dumped;
    try {
        read.loadXml(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), QStringLiteral("in.xml"));
        dumped = sourceOfCatalogue(read);
    } catch (const CatalogueError &) {
        return 0;  // refused with a message: allowed
    }
    const QByteArray text = formatCatalogueSource(dumped);
    QByteArray xml;
    CatalogueDocument rebuilt;
    try {
        // The dump text is parsed, built back into XML and loaded. A CatalogueError at any of
        // these steps means the dump did not hold what the reader had accepted.
        xml = buildCatalogue(parseCatalogueSource(text, QStringLiteral("dump.txt")));
        rebuilt.loadXml(xml, QStringLiteral("out.xml"));
    } catch (const CatalogueError &error) {
        propertyFailed("the dump does not build: " + error.message().toStdString() + "\n" + text.toStdString());
    }
    // An empty difference means the dump and rebuild kept the catalogue as first read.
    const QString difference = catalogueDifference(read, rebuilt);
    expect(difference.isEmpty(), "dump and build changed the catalogue: " + difference.toStdString());

    // Reads every token, so an error anywhere in the built XML is found, not only one near the
    // start.
    QXmlStreamReader qtReader(xml);
    while (!qtReader.atEnd())
        qtReader.readNext();
    expect(!qtReader.hasError(), "Qt's XML reader refuses the built catalogue: " + qtReader.errorString().toStdString());
    return 0;
}
