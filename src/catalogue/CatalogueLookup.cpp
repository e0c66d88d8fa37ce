/*
 * Answers single-attribute look-ups on a loaded catalogue, giving a decoded value or Missing.
 * Paths of the exact form list[@NAME="KEY"] are split by parseKeyTest and served from findItem's
 * index. Other paths run as a pugixml XPath query, whose failures are logged and count as no
 * match. ReadCatalogueItemAttribute uses no path text at all and encodes the key first when the
 * catalogue stores it encoded.
 */
#include "catalogue/CatalogueLookup.h"

#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueText.h"
#include "platform/Log.h"

#include <QByteArray>
#include <cstring>

namespace {

const QString Missing = QStringLiteral(" ");

bool isNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

struct KeyTest {
    std::string_view attribute;
    std::string_view key;
};

// Recognises list[@NAME="KEY"] and list[@NAME='KEY'], the paths the windows
// build; anything else is left to the XPath engine.
bool parseKeyTest(std::string_view path, KeyTest &test)
{
    constexpr std::string_view head = "list[@";
    if (!path.starts_with(head))
        return false;
    size_t at = head.size();
    const size_t nameStart = at;
    // The name must start with a letter or underscore; it then runs over letters, digits, "_", "-"
    // and ".".
    if (at >= path.size() || !isNameStart(path[at]))
        return false;
    while (at < path.size() && isNameChar(path[at]))
        ++at;
    test.attribute = path.substr(nameStart, at - nameStart);
    // After the name there must be "=" and, at the next position, a quote.
    if (at + 1 >= path.size() || path[at] != '=')
        return false;
    const char quote = path[at + 1];
    if (quote != '"' && quote != '\'')
        return false;
    const size_t keyStart = at + 2;
    // The key runs to the matching quote just before the final "]". For example, list[@id="7"] has
    // keyStart 10 and size 13, giving key "7". An empty key ("") is accepted.
    if (path.size() < keyStart + 2 || path[path.size() - 2] != quote || path.back() != ']')
        return false;
    test.key = path.substr(keyStart, path.size() - 2 - keyStart);
    return true;
}

QString decodedAttribute(pugi::xml_node node, const QString &attributeName)
{
    if (!node)
        return Missing;
    const pugi::xml_attribute attribute = node.attribute(attributeName.toUtf8().constData());
    if (!attribute)
        return Missing;
    return DecodeText(QString::fromUtf8(attribute.value()));
}

pugi::xml_node selectFirst(const CatalogueDocument &document, const QByteArray &path)
{
    try {
        // A malformed path or an evaluation failure surfaces as an exception here and becomes a
        // null node.
        const pugi::xpath_query query(path.constData());
        // The root element is the context, and the first selected node in document order is taken.
        return document.root().select_node(query).node();
    } catch (const std::exception &error) {
        qCDebug(lcLumikid) << "catalogue path" << path << "failed:" << error.what();
        return {};
    }
}

} // namespace

QString ReadCatalogueAttribute(const CatalogueDocument &document, const QString &path, const QString &attributeName)
{
    if (!document.isLoaded())
        return Missing;
    const QByteArray utf8 = path.toUtf8();
    KeyTest test;
    if (parseKeyTest(std::string_view(utf8.constData(), size_t(utf8.size())), test))
        return decodedAttribute(document.findItem(test.attribute, test.key), attributeName);
    return decodedAttribute(selectFirst(document, utf8), attributeName);
}

QString ReadCatalogueItemAttribute(const CatalogueDocument &document, const QString &keyAttribute, const QString &key,
                                   const QString &attributeName, KeyForm keyForm)
{
    if (!document.isLoaded())
        return Missing;
    const QByteArray attribute = keyAttribute.toUtf8();
    // An encoded key must match the stored text exactly, so the key goes through EncodeText,
    // including its 76-character lines and CR LF breaks.
    const QByteArray value = (keyForm == KeyForm::Encoded ? EncodeText(key) : key).toUtf8();
    return decodedAttribute(document.findItem(std::string_view(attribute.constData(), size_t(attribute.size())),
                                              std::string_view(value.constData(), size_t(value.size()))),
                            attributeName);
}
