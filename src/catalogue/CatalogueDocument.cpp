/*
 * Loads a catalogue from a file or from bytes and keeps the parsed pugixml document, its UTF-8
 * text and its file name. A declared non-Unicode encoding is converted to UTF-8 before parsing.
 * Both load paths start with clear, so a failed load leaves the document empty. findItem and
 * lineOf build lazy caches over the loaded text: one key index per attribute, and the line start
 * offsets. clear drops these caches along with the document, so they never outlive the data they
 * point into.
 */
#include "catalogue/CatalogueDocument.h"

#include "catalogue/CatalogueError.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace {

int lineAt(const QByteArray &text, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    return int(std::count(text.begin(), text.begin() + offset, '\n')) + 1;
}

// The encoding an XML declaration names, when the text starts with one in
// ASCII; empty otherwise (UTF-16 and UTF-32 are told by their first bytes).
QByteArray declaredEncoding(const QByteArray &xml)
{
    static const QRegularExpression declaration(
        QStringLiteral("^<\\?xml\\s[^?>]*encoding\\s*=\\s*([\"'])([A-Za-z][A-Za-z0-9._-]*)\\1"));
    // Only the first 200 bytes are searched, read as Latin-1 so that any byte maps to a character.
    // The pattern requires the declaration at the very start and the same quote on both sides of
    // the name.
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(xml.left(200)));
    return match.hasMatch() ? match.captured(2).toLatin1() : QByteArray();
}

bool isUnicodeName(const QByteArray &encoding)
{
    // Any name beginning "utf", in any case, is left for pugixml to read as it is.
    return encoding.toLower().startsWith("utf");
}

// Catalogues written by other tools may declare another encoding (GB2312
// is common for Chinese): read them as the text they are, as UTF-8.
QByteArray asUtf8(const QByteArray &xml, const QString &fileName)
{
    const QByteArray encoding = declaredEncoding(xml);
    if (encoding.isEmpty() || isUnicodeName(encoding))
        return xml;
    // QStringDecoder is invalid for a name Qt does not know, and that ends the load.
    QStringDecoder decoder(encoding.constData());
    if (!decoder.isValid())
        throw CatalogueError(QStringLiteral("%1: the catalogue is in the encoding \"%2\", which cannot be read")
                                 .arg(fileName, QString::fromLatin1(encoding)));
    const QString text = decoder.decode(xml);
    if (decoder.hasError())
        throw CatalogueError(QStringLiteral("%1: the catalogue is not \"%2\" text as it declares")
                                 .arg(fileName, QString::fromLatin1(encoding)));
    // These bytes still carry a declaration naming the old encoding, which is why loadXml tells
    // pugixml explicitly that they are UTF-8.
    return text.toUtf8();
}

} // namespace

void CatalogueDocument::clear()
{
    indexes_.clear();
    lineStarts_.clear();
    doc_.reset();
    fileName_.clear();
    text_.clear();
}

void CatalogueDocument::load(const QString &fileName)
{
    clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw CatalogueError(QStringLiteral("%1: cannot open: %2").arg(fileName, file.errorString()));
    loadXml(file.readAll(), fileName);
}

void CatalogueDocument::loadXml(const QByteArray &xml, const QString &fileName)
{
    clear();
    const QByteArray utf8 = asUtf8(xml, fileName);
    // asUtf8 returns the input itself when nothing was converted, so the two share their data. In
    // that case pugixml detects the encoding from the first bytes; converted bytes are declared
    // UTF-8.
    const pugi::xml_parse_result result = doc_.load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default,
                                                           utf8.constData() == xml.constData() ? pugi::encoding_auto
                                                                                               : pugi::encoding_utf8);
    // A parse that succeeds but yields no root element is rejected too. doc_ is reset so that
    // isLoaded reports false.
    if (!result || !doc_.document_element()) {
        const QString why = result ? QStringLiteral("no root element") : QString::fromUtf8(result.description());
        doc_.reset();
        throw CatalogueError(QStringLiteral("%1:%2: malformed XML: %3")
                                 .arg(fileName)
                                 .arg(lineAt(utf8, qsizetype(result.offset)))
                                 .arg(why));
    }
    // These are set only after a successful parse, so a failure leaves them cleared.
    fileName_ = fileName;
    text_ = utf8;
}

pugi::xml_node CatalogueDocument::findItem(std::string_view keyAttribute, std::string_view key) const
{
    // Each attribute name gets its own index, built on first use by one pass over the root's
    // "list" children; later calls are a single hash look-up.
    auto index = indexes_.find(std::string(keyAttribute));
    if (index == indexes_.end()) {
        KeyIndex items;
        const std::string name(keyAttribute);
        for (pugi::xml_node item = root().child(CatalogueItemName); item;
             item = item.next_sibling(CatalogueItemName)) {
            if (const pugi::xml_attribute attribute = item.attribute(name.c_str()))
                items.try_emplace(std::string_view(attribute.value()), item);  // the first one stays
        }
        index = indexes_.emplace(name, std::move(items)).first;
    }
    const auto item = index->second.find(key);
    return item == index->second.end() ? pugi::xml_node() : item->second;
}

int CatalogueDocument::lineOf(pugi::xml_node node) const
{
    // offset_debug is negative when pugixml cannot tell where the node is, which gives 0.
    const ptrdiff_t offset = node.offset_debug();
    if (offset < 0)
        return 0;
    if (lineStarts_.empty()) {
        lineStarts_.push_back(0);
        for (qsizetype i = 0; i < text_.size(); ++i) {
            if (text_[i] == '\n')
                lineStarts_.push_back(i + 1);
        }
    }
    const qsizetype at = std::min<qsizetype>(offset, text_.size());
    return int(std::upper_bound(lineStarts_.begin(), lineStarts_.end(), at) - lineStarts_.begin());
}
