#include "catalogue/CatalogueDocument.h"

#include "catalogue/CatalogueError.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace {

int lineAt(const QByteArray &text, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    return int(std::count(text.begin(), text.begin() + offset, '\n')) + 1;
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
    const pugi::xml_parse_result result = doc_.load_buffer(xml.constData(), size_t(xml.size()));
    if (!result || !doc_.document_element()) {
        const QString why = result ? QStringLiteral("no root element") : QString::fromUtf8(result.description());
        doc_.reset();
        throw CatalogueError(QStringLiteral("%1:%2: malformed XML: %3")
                                 .arg(fileName)
                                 .arg(lineAt(xml, qsizetype(result.offset)))
                                 .arg(why));
    }
    fileName_ = fileName;
    text_ = xml;
}

pugi::xml_node CatalogueDocument::findItem(std::string_view keyAttribute, std::string_view key) const
{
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
