#include "CatalogueSource.h"

#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueText.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <cstring>
#include <sstream>

namespace {

bool isName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
    return pattern.match(name).hasMatch();
}

[[noreturn]] void fail(const QString &fileName, int line, const QString &why)
{
    throw CatalogueError(QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(why));
}

QString unescape(const QString &text, const QString &fileName, int line)
{
    QString value;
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
    text.removeIf([](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; });
    return text;
}

bool isBase64(const QString &text)
{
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
    if (compact.isEmpty() || compact.size() % 4 != 0 || !isBase64(compact))
        return false;
    const QString decoded = DecodeText(compact);
    for (const QChar c : decoded) {
        if (c.unicode() < 0x20 && c != u'\n' && c != u'\r' && c != u'\t')
            return false;
    }
    return withoutWhitespace(EncodeText(decoded)) == compact;
}

} // namespace

CatalogueSource parseCatalogueSource(const QByteArray &text, const QString &fileName)
{
    CatalogueSource source;
    QHash<QString, int> encodedLines;
    CatalogueSourceItem *item = nullptr;
    QHash<QString, int> itemLines;  // attribute -> line, in the current item
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int lineNumber = int(index) + 1;
        QByteArray bytes = lines[index];
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        if (index == 0 && bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = utf8.decode(bytes);
        if (utf8.hasError())
            fail(fileName, lineNumber, QStringLiteral("not UTF-8 text"));
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            item = nullptr;
            continue;
        }
        if (trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(u'@')) {
            if (!source.items.isEmpty())
                fail(fileName, lineNumber, QStringLiteral("%1 must come before the first item").arg(trimmed.section(u' ', 0, 0)));
            const QStringList words = trimmed.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
            if (words[0] == u"@root") {
                if (words.size() != 2 || !isName(words[1]))
                    fail(fileName, lineNumber, QStringLiteral("expected \"@root NAME\""));
                source.rootName = words[1];
            } else if (words[0] == u"@encoded") {
                for (const QString &name : words.mid(1)) {
                    if (!isName(name))
                        fail(fileName, lineNumber, QStringLiteral("\"%1\" is not an attribute name").arg(name));
                    if (!source.encoded.contains(name))
                        source.encoded << name;
                    encodedLines.insert(name, lineNumber);
                }
            } else {
                fail(fileName, lineNumber, QStringLiteral("unknown directive \"%1\": expected @root or @encoded").arg(words[0]));
            }
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            fail(fileName, lineNumber, QStringLiteral("expected \"NAME = VALUE\""));
        const QString name = line.left(equals).trimmed();
        if (!isName(name))
            fail(fileName, lineNumber, QStringLiteral("\"%1\" is not an attribute name").arg(name));
        const QString value = unescape(line.mid(equals + 1).trimmed(), fileName, lineNumber);
        if (!item) {
            source.items.append(CatalogueSourceItem{lineNumber, {}});
            item = &source.items.last();
            itemLines.clear();
        }
        if (itemLines.contains(name))
            fail(fileName, lineNumber,
                 QStringLiteral("\"%1\" is given twice in this item (first on line %2)").arg(name).arg(itemLines[name]));
        itemLines.insert(name, lineNumber);
        item->attributes.append({name, value});
    }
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
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child(source.rootName.toUtf8().constData());
    for (const CatalogueSourceItem &item : source.items) {
        pugi::xml_node list = root.append_child(CatalogueItemName);
        for (const auto &[name, value] : item.attributes) {
            const QString stored = source.encoded.contains(name) ? EncodeText(value) : value;
            list.append_attribute(name.toUtf8().constData()) = stored.toUtf8().constData();
        }
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

CatalogueSource sourceOfCatalogue(const CatalogueDocument &document)
{
    CatalogueSource source;
    source.rootName = QString::fromUtf8(document.root().name());
    QStringList names;
    QSet<QString> notEncoded;
    QSet<QString> withText;
    for (pugi::xml_node child = document.root().first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (std::strcmp(child.name(), CatalogueItemName) != 0) {
            ++source.skippedElements;
            continue;
        }
        CatalogueSourceItem item{document.lineOf(child), {}};
        for (const pugi::xml_attribute attribute : child.attributes()) {
            const QString name = QString::fromUtf8(attribute.name());
            const QString value = QString::fromUtf8(attribute.value());
            if (!names.contains(name))
                names << name;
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
    for (CatalogueSourceItem &item : source.items) {
        for (auto &[name, value] : item.attributes) {
            if (source.encoded.contains(name))
                value = DecodeText(value);
        }
    }
    return source;
}
