/*
 * Converts catalogues between XML and a line-based source form. In the source form, @root and
 * @encoded directives come first, then items, each a run of NAME = VALUE lines ended by a blank
 * line. parseCatalogueSource reads that text into a CatalogueSource, and formatCatalogueSource
 * writes one back. buildCatalogue turns a CatalogueSource into XML, encoding the attributes listed
 * as encoded with EncodeText. sourceOfCatalogue does the reverse from a parsed document, detecting
 * which attributes hold only encoded values and decoding them. checkWritable guards both
 * directions and throws a CatalogueError naming the file and line. catalogueDifference compares
 * two documents and treats encoded values as equal when they differ only in white space.
 */
#include "CatalogueSource.h"

#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueText.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>
#include <sstream>

namespace {

// XML's NameStartChar without ":", which Qt's reader takes for a namespace
// prefix that no catalogue declares.
bool isNameStart(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6)
        || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D)
        || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F)
        || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF)
        || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool isNameChar(char32_t c)
{
    // A name's first character must pass isNameStart; the rest may also be digits, '-', '.', the
    // middle dot or combining marks.
    return isNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7
        || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// A leading U+FEFF is part of a name or value here, not a byte-order mark.
QString fromUtf8KeepingFeff(const char *text, bool *valid = nullptr)
{
    // ConvertInitialBom keeps a leading U+FEFF as a character instead of dropping it, and
    // Stateless makes each decode independent of the ones before.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = decoder(QByteArrayView(text));
    if (valid)
        *valid = !decoder.hasError();
    return decoded;
}

// The program shows bytes that are not UTF-8 as replacement characters; a
// dump would write those and build another catalogue, so it stops instead.
QString utf8Text(const char *text, const CatalogueDocument &document, pugi::xml_node node)
{
    bool valid = false;
    const QString decoded = fromUtf8KeepingFeff(text, &valid);
    // The error names the file and the line of the node whose text failed to decode.
    if (!valid)
        throw CatalogueError(QStringLiteral("%1:%2: a name or value is not UTF-8 text")
                                 .arg(document.fileName())
                                 .arg(document.lineOf(node)));
    return decoded;
}

// Qt's reader, which the directory movie uses, follows an older edition of
// XML's name rules and refuses some names the newer one allows (U+FEFF).
bool qtReadsName(const QString &name)
{
    // Only names the reader accepted are cached, so a rejected name is parsed again each time it
    // is asked about.
    static QSet<QString> known;
    if (known.contains(name))
        return true;
    // The name is tried as an empty element, "<name/>", and any reader error means Qt refuses it.
    QXmlStreamReader reader(QStringLiteral("<%1/>").arg(name));
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return false;
    known.insert(name);
    return true;
}

// An element or attribute name that both the source form and XML can hold.
bool isName(const QString &name)
{
    // toUcs4 turns a surrogate pair into one code point before the checks. The Qt parse runs last,
    // so only names that pass the character rules pay for it.
    const QList<uint> characters = name.toUcs4();
    if (characters.isEmpty() || !isNameStart(characters.first()))
        return false;
    return std::all_of(characters.begin(), characters.end(), [](uint c) { return isNameChar(c); }) && qtReadsName(name);
}

// Why text cannot stand in an XML 1.0 document, even as a character
// reference; empty when it can.
QString notXmlText(const QString &text)
{
    // Returns only the first problem found. For example, code point 11 gives "the character
    // U+000B": hex "b", upper-cased and padded to four digits.
    for (const uint c : text.toUcs4()) {
        if (c == 0)
            return QStringLiteral("a NUL character");
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE || c == 0xFFFF
            || (c >= 0xD800 && c <= 0xDFFF))
            return QStringLiteral("the character U+%1").arg(QString::number(c, 16).toUpper().rightJustified(4, u'0'));
    }
    return {};
}

// Spaces and tabs around a value; other white space, such as the
// ideographic space, belongs to the value.
QString withoutOuterSpaces(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start);
}

// The message has the form "file:line: why". Because the function never returns, callers need no
// value after calling it.
[[noreturn]] void fail(const QString &fileName, int line, const QString &why)
{
    throw CatalogueError(QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(why));
}

QString unescape(const QString &text, const QString &fileName, int line)
{
    QString value;
    // Each backslash must be followed by n, r, t, s or another backslash, and ++i then skips that
    // second character. For example, "a\sb" gives "a b", and a lone backslash at the end fails.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            value += text[i];
            continue;
        }
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        switch (next.unicode()) {
        case u'n': value += u'\n'; break;
        case u'r': value += u'\r'; break;
        case u't': value += u'\t'; break;
        case u's': value += u' '; break;
        case u'\\': value += u'\\'; break;
        default:
            fail(fileName, line, QStringLiteral("unknown escape \"\\%1\": use \\n \\r \\t \\s or \\\\ (a backslash)")
                                     .arg(next.isNull() ? QString() : QString(next)));
        }
        ++i;
    }
    return value;
}

// Inverse of unescape. A space is escaped only as the first or last character, since parsing
// strips outer spaces and tabs before unescaping. For example, " a b " becomes "\sa b\s", and a
// value of one space becomes "\s".
QString escape(const QString &value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\')
            text += QLatin1String("\\\\");
        else if (c == u'\n')
            text += QLatin1String("\\n");
        else if (c == u'\r')
            text += QLatin1String("\\r");
        else if (c == u'\t')
            text += QLatin1String("\\t");
        else if (c == u' ' && (i == 0 || i == value.size() - 1))
            text += QLatin1String("\\s");  // would be trimmed away
        else
            text += c;
    }
    return text;
}

// Plain loops, not regular expressions: these run for every value of a
// catalogue of any size.
QString withoutWhitespace(QString text)
{
    // Only these four ASCII characters are removed; base64 broken into lines contains only these.
    text.removeIf([](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; });
    return text;
}

bool isBase64(const QString &text)
{
    // The letters must all come before any '=', and at most two '=' may follow. An empty text
    // passes, so callers reject empty text before calling. For example, "QQ==" passes and "Q=Q="
    // fails.
    qsizetype padding = 0;
    for (const QChar c : text) {
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
                            || c == u'+' || c == u'/';
        if (c == u'=')
            ++padding;
        else if (!letter || padding > 0)
            return false;
    }
    return padding <= 2;
}

// Whether value is EncodeText of a text: base64 that decodes to UTF-8 text
// and encodes back the same (line breaks aside).
bool isEncodedForm(const QString &value)
{
    const QString compact = withoutWhitespace(value);
    // Base64 without white space always has a length that is a multiple of 4.
    if (compact.isEmpty() || compact.size() % 4 != 0 || !isBase64(compact))
        return false;
    const QString decoded = DecodeText(compact);
    // The value must decode to text XML allows and re-encode to the same characters, which rules
    // out base64 that EncodeText would write differently.
    return notXmlText(decoded).isEmpty() && withoutWhitespace(EncodeText(decoded)) == compact;
}

// The catalogue's names and values can be written in the source form and
// built back into the same XML; throws naming the first that cannot.
void checkWritable(const CatalogueSource &source, const QString &fileName, int rootLine)
{
    // rootLine is 0 when the call comes from buildCatalogue, which has no file behind it.
    if (!isName(source.rootName))
        fail(fileName, rootLine, QStringLiteral("the root name \"%1\" cannot be written in a catalogue source").arg(source.rootName));
    for (const CatalogueSourceItem &item : source.items) {
        // In the source form an item only begins with its first NAME = VALUE line, so an item
        // without attributes could not be read back.
        if (item.attributes.isEmpty())
            fail(fileName, item.line, QStringLiteral("a list item without attributes cannot be written in a catalogue source"));
        // The same name twice in one item could not be parsed back, since parsing rejects repeats
        // within an item.
        QSet<QString> seen;
        for (const auto &[name, value] : item.attributes) {
            if (!isName(name))
                fail(fileName, item.line, QStringLiteral("the attribute name \"%1\" cannot be written in a catalogue source").arg(name));
            if (seen.contains(name))
                fail(fileName, item.line, QStringLiteral("the item gives \"%1\" twice").arg(name));
            seen.insert(name);
            if (const QString problem = notXmlText(value); !problem.isEmpty())
                fail(fileName, item.line, QStringLiteral("\"%1\" holds %2, which XML does not allow").arg(name, problem));
        }
    }
}

} // namespace

CatalogueSource parseCatalogueSource(const QByteArray &text, const QString &fileName)
{
    CatalogueSource source;
    QHash<QString, int> encodedLines;
    CatalogueSourceItem *item = nullptr;
    QHash<QString, int> itemLines;  // attribute -> line, in the current item
    // Splitting on '\n' and chopping a trailing '\r' accepts both LF and CRLF line ends. A UTF-8
    // byte-order mark is dropped only at the very start of the text.
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int lineNumber = int(index) + 1;
        QByteArray bytes = lines[index];
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        if (index == 0 && bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        // A new decoder for each line, so an error is pinned to the line that holds it.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString line = utf8.decode(bytes);
        if (utf8.hasError())
            fail(fileName, lineNumber, QStringLiteral("not UTF-8 text"));
        // Every line is checked, comments and directives included, before it is trimmed.
        if (const QString problem = notXmlText(line); !problem.isEmpty())
            fail(fileName, lineNumber, QStringLiteral("%1 is not allowed in a catalogue").arg(problem));
        const QString trimmed = line.trimmed();
        // A blank line ends the current item, so the next NAME = VALUE line starts a new one.
        // Comment lines do not end an item.
        if (trimmed.isEmpty()) {
            item = nullptr;
            continue;
        }
        if (trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(u'@')) {
            if (!source.items.isEmpty())
                fail(fileName, lineNumber, QStringLiteral("%1 must come before the first item").arg(trimmed.section(u' ', 0, 0)));
            // Words are split on white space and commas, so "@encoded a, b" names a and b.
            // words[0] always exists, since the trimmed line starts with '@'.
            const QStringList words = trimmed.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
            if (words[0] == u"@root") {
                if (words.size() != 2 || !isName(words[1]))
                    fail(fileName, lineNumber, QStringLiteral("expected \"@root NAME\""));
                source.rootName = words[1];
            } else if (words[0] == u"@encoded") {
                for (const QString &name : words.mid(1)) {
                    if (!isName(name))
                        fail(fileName, lineNumber, QStringLiteral("\"%1\" is not an attribute name").arg(name));
                    // A name given twice is listed once, and its recorded line is the last one
                    // that names it.
                    if (!source.encoded.contains(name))
                        source.encoded << name;
                    encodedLines.insert(name, lineNumber);
                }
            } else {
                fail(fileName, lineNumber, QStringLiteral("unknown directive \"%1\": expected @root or @encoded").arg(words[0]));
            }
            continue;
        }
        // The first '=' splits the line, so a value may itself contain '='.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            fail(fileName, lineNumber, QStringLiteral("expected \"NAME = VALUE\""));
        const QString name = line.left(equals).trimmed();
        if (!isName(name))
            fail(fileName, lineNumber, QStringLiteral("\"%1\" is not an attribute name").arg(name));
        // Outer spaces and tabs are stripped before unescaping, so an escaped \s at either end
        // survives.
        const QString value = unescape(withoutOuterSpaces(line.mid(equals + 1)), fileName, lineNumber);
        if (!item) {
            source.items.append(CatalogueSourceItem{lineNumber, {}});
            // The pointer is used only until the next append, which happens only after a blank
            // line has reset it to null.
            item = &source.items.last();
            itemLines.clear();
        }
        if (itemLines.contains(name))
            fail(fileName, lineNumber,
                 QStringLiteral("\"%1\" is given twice in this item (first on line %2)").arg(name).arg(itemLines[name]));
        itemLines.insert(name, lineNumber);
        item->attributes.append({name, value});
    }
    // Each name in @encoded must appear in at least one item, and the error points at the
    // directive line that named it last.
    QSet<QString> used;
    for (const CatalogueSourceItem &each : source.items) {
        for (const auto &attribute : each.attributes)
            used.insert(attribute.first);
    }
    for (const QString &name : source.encoded) {
        if (!used.contains(name))
            fail(fileName, encodedLines[name], QStringLiteral("encoded attribute \"%1\" is in no item").arg(name));
    }
    return source;
}

QByteArray formatCatalogueSource(const CatalogueSource &source)
{
    QString text;
    // Elements left out when reading XML are noted in a comment, which parsing skips.
    if (source.skippedElements > 0)
        text += QStringLiteral("# %1 element(s) of the root that are not \"list\" items were left out\n")
                    .arg(source.skippedElements);
    text += QStringLiteral("@root %1\n").arg(source.rootName);
    if (!source.encoded.isEmpty())
        text += QStringLiteral("@encoded %1\n").arg(source.encoded.join(u' '));
    for (const CatalogueSourceItem &item : source.items) {
        text += u'\n';
        for (const auto &[name, value] : item.attributes)
            text += value.isEmpty() ? name + QStringLiteral(" =\n") : name + QStringLiteral(" = ") + escape(value) + u'\n';
    }
    return text.toUtf8();
}

QByteArray buildCatalogue(const CatalogueSource &source)
{
    // Checked before building, so bad names or characters never reach the XML writer.
    checkWritable(source, QStringLiteral("catalogue source"), 0);
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child(source.rootName.toUtf8().constData());
    for (const CatalogueSourceItem &item : source.items) {
        pugi::xml_node list = root.append_child(CatalogueItemName);
        for (const auto &[name, value] : item.attributes) {
            // Attributes named in @encoded are stored as EncodeText of their value, and the rest
            // are stored as written.
            const QString stored = source.encoded.contains(name) ? EncodeText(value) : value;
            list.append_attribute(name.toUtf8().constData()) = stored.toUtf8().constData();
        }
    }
    std::ostringstream out;
    // Saved as UTF-8 with a two-space indent.
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

CatalogueSource sourceOfCatalogue(const CatalogueDocument &document)
{
    CatalogueSource source;
    // The root name and every attribute must be UTF-8; utf8Text throws otherwise.
    source.rootName = utf8Text(document.root().name(), document, document.root());
    QStringList names;
    QSet<QString> notEncoded;
    QSet<QString> withText;
    for (pugi::xml_node child = document.root().first_child(); child; child = child.next_sibling()) {
        // Text and comment nodes are skipped without being counted. Other elements are counted in
        // skippedElements.
        if (child.type() != pugi::node_element)
            continue;
        if (std::strcmp(child.name(), CatalogueItemName) != 0) {
            ++source.skippedElements;
            continue;
        }
        CatalogueSourceItem item{document.lineOf(child), {}};
        for (const pugi::xml_attribute attribute : child.attributes()) {
            const QString name = utf8Text(attribute.name(), document, child);
            const QString value = utf8Text(attribute.value(), document, child);
            // names keeps the order in which attributes first appear, and @encoded follows that
            // order.
            if (!names.contains(name))
                names << name;
            // An empty value never decides anything. A name is encoded only if it has a non-empty
            // value somewhere and every non-empty value it has is in encoded form.
            if (!value.isEmpty()) {
                withText.insert(name);
                if (!isEncodedForm(value))
                    notEncoded.insert(name);
            }
            item.attributes.append({name, value});
        }
        source.items.append(item);
    }
    for (const QString &name : names) {
        if (withText.contains(name) && !notEncoded.contains(name))
            source.encoded << name;
    }
    // Encoded values are decoded only after every item has been seen, since the decision depends
    // on all of them.
    for (CatalogueSourceItem &item : source.items) {
        for (auto &[name, value] : item.attributes) {
            if (source.encoded.contains(name))
                value = DecodeText(value);
        }
    }
    // Checked after decoding, so the characters of the decoded text are what must be allowed in
    // XML.
    checkWritable(source, document.fileName(), document.lineOf(document.root()));
    return source;
}

namespace {

QList<pugi::xml_node> itemsOf(const CatalogueDocument &document)
{
    QList<pugi::xml_node> items;
    // Only children named CatalogueItemName, in document order; other elements do not count as
    // items.
    for (pugi::xml_node item = document.root().child(CatalogueItemName); item; item = item.next_sibling(CatalogueItemName))
        items << item;
    return items;
}

bool sameValue(const QString &a, const QString &b)
{
    // Two encoded forms that differ only in line breaks or spaces stand for the same text.
    return a == b || (isEncodedForm(a) && isEncodedForm(b) && withoutWhitespace(a) == withoutWhitespace(b));
}

} // namespace

// Returns an empty string when the documents match. Otherwise it describes the first difference:
// the root names, then the item counts, then each item's attributes in order, by name and value.
QString catalogueDifference(const CatalogueDocument &a, const CatalogueDocument &b)
{
    if (std::strcmp(a.root().name(), b.root().name()) != 0)
        return QStringLiteral("root \"%1\" against \"%2\"").arg(QString::fromUtf8(a.root().name()), QString::fromUtf8(b.root().name()));
    const QList<pugi::xml_node> itemsA = itemsOf(a);
    const QList<pugi::xml_node> itemsB = itemsOf(b);
    if (itemsA.size() != itemsB.size())
        return QStringLiteral("%1 items against %2").arg(itemsA.size()).arg(itemsB.size());
    for (qsizetype i = 0; i < itemsA.size(); ++i) {
        pugi::xml_attribute x = itemsA[i].first_attribute();
        pugi::xml_attribute y = itemsB[i].first_attribute();
        for (; x && y; x = x.next_attribute(), y = y.next_attribute()) {
            // Values are read keeping a leading U+FEFF, so a value that starts with one still
            // differs from one that does not.
            const QString valueX = fromUtf8KeepingFeff(x.value());
            const QString valueY = fromUtf8KeepingFeff(y.value());
            if (std::strcmp(x.name(), y.name()) != 0 || !sameValue(valueX, valueY))
                return QStringLiteral("item %1: %2=\"%3\" against %4=\"%5\"")
                    .arg(i + 1)
                    .arg(QString::fromUtf8(x.name()), valueX, QString::fromUtf8(y.name()), valueY);
        }
        // One list ran out before the other, so one item has more attributes than its partner.
        if (x || y)
            return QStringLiteral("item %1: the attributes differ in number").arg(i + 1);
    }
    return {};
}
