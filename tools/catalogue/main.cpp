// lumikid-catalogue: reads and writes lesson catalogues for content authors.

#include "CatalogueSource.h"

#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueText.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace {

// Printed to standard error, with exit status 2, whenever run matches neither a command nor its
// argument count.
const char *const Usage =
    "usage: lumikid-catalogue dump FILE\n"
    "         every list item with its attributes decoded, in the source form\n"
    "       lumikid-catalogue get FILE KEYATTR KEY ATTR [--encoded-key]\n"
    "         ATTR, decoded, of the first item whose KEYATTR is KEY\n"
    "         (--encoded-key: the catalogue stores KEYATTR encoded)\n"
    "       lumikid-catalogue build SOURCE OUT\n"
    "         writes the catalogue OUT from the readable SOURCE\n";

// Writes the text as UTF-8 bytes with no line break of its own, so messages and decoded values
// keep every character.
void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// A tool-level error that main reports just like a CatalogueError, after the program name, ending
// with status 1.
struct Failure {
    QString message;
};

int dump(const QString &file)
{
    CatalogueDocument document;
    document.load(file);
    // Going through sourceOfCatalogue and back through formatCatalogueSource prints the canonical
    // readable form; a catalogue that no source could rebuild throws CatalogueError instead.
    const QByteArray text = formatCatalogueSource(sourceOfCatalogue(document));
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return 0;
}

int get(const QString &file, const QString &keyAttribute, const QString &key, const QString &attribute, bool encodedKey)
{
    CatalogueDocument document;
    document.load(file);
    const QByteArray name = keyAttribute.toUtf8();
    // With --encoded-key the key is encoded first, so it is compared with the stored form of
    // KEYATTR rather than its readable text.
    const QByteArray value = (encodedKey ? EncodeText(key) : key).toUtf8();
    const pugi::xml_node item = document.findItem(name.toStdString(), value.toStdString());
    if (!item)
        throw Failure{QStringLiteral("%1: no list item has %2 = \"%3\"%4")
                          .arg(file, keyAttribute, key, encodedKey ? QStringLiteral(" (encoded)") : QString())};
    const pugi::xml_attribute found = item.attribute(attribute.toUtf8().constData());
    if (!found)
        throw Failure{QStringLiteral("%1:%2: the item with %3 = \"%4\" has no attribute \"%5\"")
                          .arg(file)
                          .arg(document.lineOf(item))
                          .arg(keyAttribute, key, attribute)};
    // The stored value is always passed through DecodeText before printing.
    print(stdout, DecodeText(QString::fromUtf8(found.value())) + u'\n');
    return 0;
}

int build(const QString &sourceFile, const QString &outFile)
{
    QFile in(sourceFile);
    if (!in.open(QIODevice::ReadOnly))
        throw Failure{QStringLiteral("%1: cannot open: %2").arg(sourceFile, in.errorString())};
    const CatalogueSource source = parseCatalogueSource(in.readAll(), sourceFile);
    QSaveFile out(outFile);
    // QSaveFile replaces OUT only on commit, so a failed write leaves an existing OUT as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(buildCatalogue(source)) < 0 || !out.commit())
        throw Failure{QStringLiteral("%1: cannot write: %2").arg(outFile, out.errorString())};
    print(stdout, QStringLiteral("%1: %2 items\n").arg(outFile).arg(source.items.size()));
    return 0;
}

// args excludes the program path. A sixth argument other than --encoded-key, a wrong count or an
// unknown command all fall through to the usage text.
int run(const QStringList &args)
{
    const QString command = args.value(0);
    if (command == u"dump" && args.size() == 2)
        return dump(args[1]);
    if (command == u"get" && (args.size() == 5 || (args.size() == 6 && args[5] == u"--encoded-key")))
        return get(args[1], args[2], args[3], args[4], args.size() == 6);
    if (command == u"build" && args.size() == 3)
        return build(args[1], args[2]);
    std::fputs(Usage, stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    try {
        return run(QCoreApplication::arguments().mid(1));
    } catch (const CatalogueError &error) {
        print(stderr, QStringLiteral("lumikid-catalogue: %1\n").arg(error.message()));
    } catch (const Failure &failure) {
        print(stderr, QStringLiteral("lumikid-catalogue: %1\n").arg(failure.message));
    }
    return 1;
}
