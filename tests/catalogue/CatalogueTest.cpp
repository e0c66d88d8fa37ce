/*
 * Checks the catalogue layer that reads lesson XML files: UTF-8 text stored as Base64 with a CRLF
 * after every 76 characters, name lists read from a file in whole or not at all, source lines of
 * loaded nodes, attribute lookups that answer one space on any failure, and two helpers that fill
 * and step a QListWidget. CatalogueFixture writes one lesson file through TestServices, and its
 * document must be loaded, by loaded() or by FillListFromCatalogue, before a lookup on it finds
 * anything. Name readers report failure by CatalogueError, FillListFromCatalogue by -1, and the
 * lookups tested here by a space.
 */
#include "catalogue/Catalogue.h"

#include "TestServices.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// Three lessons and a note; ChineseName plain, the rest encoded, and a
// duplicate key to show that the first item in file order wins.
QByteArray lessons()
{
    // ChineseName stays raw while HanZi and jieshi go through EncodeText, so only those two need
    // decoding; the third item repeats the first key with another HanZi, which lets a HanZi lookup
    // reach it.
    auto item = [](const QString &name, const QString &hanzi, const QString &jieshi) {
        return QStringLiteral("  <list ChineseName=\"%1\" HanZi=\"%2\" jieshi=\"%3\"/>\n")
            .arg(name, EncodeText(hanzi), EncodeText(jieshi));
    };
    // The note and the comment sit between items so that readers must skip nodes that are not list
    // elements.
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xml>\n") + item("画蛇添足", "蛇", "多此一举")
            + QStringLiteral("  <note text=\"not an item\"/>\n  <!-- comment -->\n") + item("守株待兔", "兔", "不劳而获")
            + item("画蛇添足", "龙", "second of the same key") + QStringLiteral("</xml>\n"))
        .toUtf8();
}

struct CatalogueFixture {
    // Only the file is written here; doc stays empty until loaded() or FillListFromCatalogue fills
    // it.
    CatalogueFixture() { path = t.writeFile("Data/XML/学成语.xml", lessons()); }

    CatalogueDocument &loaded()
    {
        // Loads on every call, so a second call reads the file again.
        doc.load(path);
        return doc;
    }

    TestServices t;
    QString path;
    CatalogueDocument doc;
};

// Puts the key between double quotes without escaping, so a quote in the key changes the path
// itself.
QString keyPath(const QString &attribute, const QString &key)
{
    return QStringLiteral("list[@%1=\"%2\"]").arg(attribute, key);
}

} // namespace

// Three bytes map to four characters with no padding; one and two trailing bytes need "==" and
// "=". The four Chinese characters are twelve UTF-8 bytes, hence sixteen characters.
TEST(CatalogueTextTest, EncodesAndDecodesUtf8Base64)
{
    EXPECT_EQ(EncodeText("abc"), "YWJj");
    EXPECT_EQ(DecodeText("YWJj"), "abc");
    EXPECT_EQ(EncodeText(""), "");
    EXPECT_EQ(DecodeText(""), "");
    EXPECT_EQ(EncodeText("画蛇添足"), "55S76JuH5re76Laz");
    EXPECT_EQ(DecodeText("55S76JuH5re76Laz"), "画蛇添足");
    EXPECT_EQ(DecodeText("YQ=="), "a");
    EXPECT_EQ(DecodeText("YWI="), "ab");
}

TEST(CatalogueTextTest, BreaksLongOutputEvery76CharactersAndDecodesItBack)
{
    const QString text = QString("床前明月光，疑是地上霜。").repeated(5);  // 180 bytes: 240 characters
    const QString encoded = EncodeText(text);
    const QStringList lines = encoded.split("\r\n");
    // 180 bytes give 240 characters: three full lines of 76 make 228, leaving 12 for the fourth,
    // with no break after the last.
    ASSERT_EQ(lines.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i].size(), 76);
    EXPECT_EQ(lines[3].size(), 12);
    EXPECT_FALSE(encoded.endsWith("\n"));
    EXPECT_EQ(DecodeText(encoded), text);
    EXPECT_EQ(DecodeText(lines.join("")), text);
    // Anything outside the alphabet is skipped, wherever it is.
    EXPECT_EQ(DecodeText(" 55S7\n6JuH\t5re7 6Laz \r\n"), "画蛇添足");
}

TEST(CatalogueTextTest, ReturnsTheInputWhenItCannotBeConverted)
{
    // Each case fails to decode for its own reason, and failure returns the input unchanged rather
    // than a partial result.
    const QString cases[] = {
        "画蛇添足",  // nothing in the alphabet: plain text passes through
        "YWJjZ",    // a lone sixth of a group
        "/w==",     // 0xFF is not UTF-8
        "=YWJj",    // the data ends before it starts
    };
    for (const QString &text : cases)
        EXPECT_EQ(DecodeText(text), text) << text.toStdString();
    // A lone high or low surrogate has no UTF-8 form, so EncodeText hands the string back as it
    // is.
    for (const QString loneSurrogate : {QString("a") + QChar(0xD800), QChar(0xDC00) + QString("a")})
        EXPECT_EQ(EncodeText(loneSurrogate), loneSurrogate);
}

TEST(CatalogueTextTest, KeepsALeadingZeroWidthNoBreakSpace)
{
    // U+FEFF at the start is kept as its three UTF-8 bytes rather than dropped as a byte order
    // mark, both ways.
    const QString text = QChar(0xFEFF) + QStringLiteral("值");
    EXPECT_EQ(EncodeText(text), QString::fromLatin1(text.toUtf8().toBase64()));
    EXPECT_EQ(DecodeText(EncodeText(text)), text);
}

TEST(CatalogueNamesTest, ReadsACatalogueInTheEncodingItDeclares)
{
    TestServices t;
    // The expected name only comes out if the bytes are read in the encoding the prolog declares,
    // not as UTF-8.
    const QString gb2312 = t.writeFile("gb.xml", "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
                                                 "<xml><list ChineseName=\"\xC4\xE3\xBA\xC3\"/></xml>\n");
    EXPECT_EQ(ReadCatalogueNamesPlain(gb2312, "list", "ChineseName"), QStringList({"你好"}));
    // An encoding that cannot be found throws CatalogueError whose message names the file and
    // quotes the declared encoding.
    const QString unknown = t.writeFile("unknown.xml", "<?xml version='1.0' encoding='x-no-such-code'?><xml/>");
    try {
        ReadCatalogueNamesPlain(unknown, "list", "ChineseName");
        ADD_FAILURE() << "read a catalogue in an unknown encoding";
    } catch (const CatalogueError &error) {
        EXPECT_TRUE(error.message().contains("unknown.xml: the catalogue is in the encoding \"x-no-such-code\""))
            << error.message().toStdString();
    }
}

TEST(CatalogueNamesTest, ReadsTheListItemsInFileOrderInEachForm)
{
    // Plain returns attributes as stored, ReadCatalogueNames decodes them and Indented also
    // prefixes four spaces; each keeps file order and duplicates, and any element name works, not
    // only list.
    CatalogueFixture f;
    EXPECT_EQ(ReadCatalogueNamesPlain(f.path, "list", "ChineseName"),
              QStringList({"画蛇添足", "守株待兔", "画蛇添足"}));
    EXPECT_EQ(ReadCatalogueNames(f.path, "list", "HanZi"), QStringList({"蛇", "兔", "龙"}));
    EXPECT_EQ(ReadCatalogueNamesIndented(f.path, "list", "HanZi"), QStringList({"    蛇", "    兔", "    龙"}));
    EXPECT_EQ(ReadCatalogueNamesPlain(f.path, "note", "text"), QStringList({"not an item"}));
    EXPECT_EQ(ReadCatalogueNames(f.path, "List", "HanZi"), QStringList());  // names match exactly
}

TEST(CatalogueNamesTest, FailsAsAWholeWithTheReason)
{
    TestServices t;
    // A null xml means the file is never written; reason is a piece the error message must
    // contain.
    struct Case {
        const char *name;
        QByteArray xml;
        QString reason;
    };
    const Case cases[] = {
        {"missing.xml", QByteArray(), "cannot open"},
        {"broken.xml", "<xml>\n  <list HanZi=\"a\">\n</xml>\n", "broken.xml:3: malformed XML"},
        {"empty.xml", "", "malformed XML"},
        {"lacking.xml", "<xml>\n  <list HanZi=\"YQ==\"/>\n  <list Other=\"x\"/>\n</xml>\n",
         "lacking.xml:3: item 2 has no attribute \"HanZi\""},
    };
    for (const Case &c : cases) {
        // QByteArray() is null while "" is empty but not null, so missing.xml stays absent but
        // empty.xml is written with no bytes.
        const QString path = c.xml.isNull() ? t.programDir() + "/" + c.name : t.writeFile(c.name, c.xml);
        try {
            const QStringList names = ReadCatalogueNames(path, "list", "HanZi");
            ADD_FAILURE() << c.name << " gave " << names.join(",").toStdString();
        } catch (const CatalogueError &error) {
            EXPECT_TRUE(error.message().contains(c.reason)) << error.message().toStdString();
        }
    }
}

TEST(CatalogueLinesTest, NamesTheLineOfEachItemAndForgetsThemOnReload)
{
    CatalogueDocument doc;
    std::vector<int> lines;
    // Clears lines first, so each call returns only the current document's lines.
    auto itemLines = [&] {
        lines.clear();
        for (pugi::xml_node item = doc.root().child("list"); item; item = item.next_sibling("list"))
            lines.push_back(doc.lineOf(item));
        return lines;
    };
    doc.loadXml("<xml>\n<list a=\"1\"/>\n\n<list a=\"2\"\n b=\"3\"/><list a=\"4\"/>\n</xml>");
    EXPECT_EQ(itemLines(), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(doc.lineOf(doc.root()), 1);
    // A new text brings new lines, not the last document's.
    doc.loadXml("<xml><list/><list/></xml>");
    EXPECT_EQ(itemLines(), (std::vector<int>{1, 1}));
    EXPECT_EQ(doc.lineOf(pugi::xml_node()), 0);
}

TEST(CatalogueLookupTest, FindsTheFirstItemWithTheKeyAndDecodes)
{
    // Keys on ChineseName match as written, keys on HanZi must be passed encoded, and the answer
    // is always decoded; of the two items keyed 画蛇添足, the first one's jieshi comes back.
    CatalogueFixture f;
    const CatalogueDocument &doc = f.loaded();
    EXPECT_EQ(ReadCatalogueAttribute(doc, keyPath("ChineseName", "画蛇添足"), "jieshi"), "多此一举");
    EXPECT_EQ(ReadCatalogueAttribute(doc, keyPath("HanZi", EncodeText("兔")), "ChineseName"), "守株待兔");
    EXPECT_EQ(ReadCatalogueAttribute(doc, "list[@ChineseName='守株待兔']", "jieshi"), "不劳而获");
    // The item form takes the key as written by default; with KeyForm::Encoded it encodes 龙 itself
    // before matching HanZi, reaching the second 画蛇添足 item.
    EXPECT_EQ(ReadCatalogueItemAttribute(doc, "ChineseName", "画蛇添足", "HanZi"), "蛇");
    EXPECT_EQ(ReadCatalogueItemAttribute(doc, "HanZi", "龙", "jieshi", KeyForm::Encoded), "second of the same key");
    // Any other XPath goes to the XPath engine, relative to the root.
    EXPECT_EQ(ReadCatalogueAttribute(doc, "list[2]", "jieshi"), "不劳而获");
    EXPECT_EQ(ReadCatalogueAttribute(doc, "note", "text"), "not an item");
}

TEST(CatalogueLookupTest, TheIndexAgreesWithTheXPathEngine)
{
    CatalogueFixture f;
    const CatalogueDocument &doc = f.loaded();
    // A duplicated, a unique, an absent and an empty key: both routes must agree, including the
    // space for no match.
    for (const QString key : {"画蛇添足", "守株待兔", "狐假虎威", ""}) {
        // "[1]" at the end keeps the path away from the index.
        EXPECT_EQ(ReadCatalogueAttribute(doc, keyPath("ChineseName", key), "HanZi"),
                  ReadCatalogueAttribute(doc, keyPath("ChineseName", key) + "[1]", "HanZi"))
            << key.toStdString();
    }
}

TEST(CatalogueLookupTest, GivesOneSpaceForEveryFailureAndNeverThrows)
{
    CatalogueFixture f;
    const CatalogueDocument &doc = f.loaded();
    // Quotes in the key must not widen the predicate: both quote cases find nothing instead of
    // another item or every item. A path selecting an attribute, a malformed path and an empty
    // path also give a space.
    const std::pair<QString, QString> cases[] = {
        {keyPath("ChineseName", "狐假虎威"), "jieshi"},     // no such key
        {keyPath("ChineseName", "画蛇添足"), "liju"},       // no such attribute
        {keyPath("ChineseName", "画\"蛇"), "jieshi"},       // a quote in the key
        {keyPath("ChineseName", "x\" or \"1\"=\"1"), "jieshi"},  // would select every item as XPath
        {"list[@ChineseName=", "jieshi"},                  // malformed
        {"list[@ChineseName=\"画蛇添足\"]/@jieshi", "jieshi"},  // selects an attribute, not an element
        {"", "jieshi"},
    };
    for (const auto &[path, attribute] : cases)
        EXPECT_EQ(ReadCatalogueAttribute(doc, path, attribute), " ") << path.toStdString();
    // Through the item form too, a quote in the key or in the attribute name finds nothing.
    EXPECT_EQ(ReadCatalogueItemAttribute(doc, "ChineseName", "x\" or \"1\"=\"1", "jieshi"), " ");
    EXPECT_EQ(ReadCatalogueItemAttribute(doc, "ChineseName\"]", "画蛇添足", "jieshi"), " ");
    const CatalogueDocument empty;
    EXPECT_EQ(ReadCatalogueAttribute(empty, keyPath("ChineseName", "画蛇添足"), "jieshi"), " ");
    EXPECT_EQ(ReadCatalogueItemAttribute(empty, "ChineseName", "画蛇添足", "jieshi"), " ");
}

TEST(CatalogueLookupTest, FindsLongEncodedKeysWithTheirLineBreaks)
{
    TestServices t;
    // Twelve characters of three bytes, three times over, make 108 bytes and 144 Base64
    // characters, so the encoded key holds one CRLF after its first 76.
    const QString poem = QString("白日依山尽，黄河入海流。").repeated(3);
    pugi::xml_document xml;
    pugi::xml_node item = xml.append_child("xml").append_child("list");
    item.append_attribute("HanZi") = EncodeText(poem).toUtf8().constData();
    item.append_attribute("PinYin") = EncodeText("bái rì").toUtf8().constData();
    std::ostringstream text;
    xml.save(text);
    CatalogueDocument doc;
    doc.load(t.writeFile("poem.xml", QByteArray::fromStdString(text.str())));
    ASSERT_TRUE(EncodeText(poem).contains("\r\n"));
    // Both the item form and a keyPath holding the encoded key, break and all, must find the item.
    EXPECT_EQ(ReadCatalogueItemAttribute(doc, "HanZi", poem, "PinYin", KeyForm::Encoded), "bái rì");
    EXPECT_EQ(ReadCatalogueAttribute(doc, keyPath("HanZi", EncodeText(poem)), "PinYin"), "bái rì");
}

TEST(FillListFromCatalogueTest, FillsSelectsTheFirstAndKeepsTheDocument)
{
    CatalogueFixture f;
    QListWidget list;
    // Returns 0 on success, with one row per list item holding the decoded HanZi in file order.
    EXPECT_EQ(FillListFromCatalogue(f.path, f.doc, &list, "list", "HanZi"), 0);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(1)->text(), "兔");
    EXPECT_EQ(list.currentRow(), 0);
    // The document passed in stays loaded, so lookups can follow without another load.
    EXPECT_EQ(ReadCatalogueAttribute(f.doc, keyPath("ChineseName", "守株待兔"), "jieshi"), "不劳而获");
}

TEST(FillListFromCatalogueTest, AFailureLeavesTheListAndDocumentEmpty)
{
    CatalogueFixture f;
    const QString lacking = f.t.writeFile("Data/XML/lacking.xml", "<xml><list HanZi=\"YQ==\"/><list/></xml>");
    const QString noItems = f.t.writeFile("Data/XML/none.xml", "<xml><note/></xml>");
    // An item without HanZi, a file with no list items and an absent file each fail; a good fill
    // before each shows that failure clears what was there.
    for (const QString &path : {lacking, noItems, f.t.programDir() + "/missing.xml"}) {
        QListWidget list;
        ASSERT_EQ(FillListFromCatalogue(f.path, f.doc, &list, "list", "HanZi"), 0);
        EXPECT_EQ(FillListFromCatalogue(path, f.doc, &list, "list", "HanZi"), -1) << path.toStdString();
        EXPECT_EQ(list.count(), 0);
        EXPECT_EQ(list.currentRow(), -1);
    }
    // The shared document is empty after the failures, so the lookup that worked after a good fill
    // now gives a space.
    EXPECT_EQ(ReadCatalogueAttribute(f.doc, keyPath("ChineseName", "守株待兔"), "jieshi"), " ");
}

TEST(StepListIndexTest, StepsWithinTheListAndWarnsAtItsEnds)
{
    struct Case {
        const char *command;
        int index;
        int result;
        int currentRow;
        QString warning;
    };
    // The list starts at row 1 in each case. At either end the index comes back unchanged with one
    // warning and the row is left alone; iListIndex only selects the index. Out of range, prior
    // from 7 lands on 2, next from -1 on 0, and next from 9 stays at 2 with the last-item warning.
    const Case cases[] = {
        {"next", 0, 1, 1, ""},
        {"prior", 2, 1, 1, ""},
        {"iListIndex", 2, 2, 2, ""},
        {"prior", 0, 0, 1, FirstItemWarning},
        {"next", 2, 2, 1, LastItemWarning},
        // Stale indexes step from the nearest end.
        {"prior", 7, 2, 2, ""},
        {"next", -1, 0, 0, ""},
        {"next", 9, 2, 1, LastItemWarning},
    };
    for (const Case &c : cases) {
        TestServices t;
        QListWidget list;
        list.addItems({"一", "二", "三"});
        list.setCurrentRow(1);
        EXPECT_EQ(StepListIndex(t.dialogs, c.command, c.index, &list), c.result) << c.command << c.index;
        EXPECT_EQ(list.currentRow(), c.currentRow) << c.command << c.index;
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(t.dialogs.shown().isEmpty()) << c.command << c.index;
            continue;
        }
        ASSERT_EQ(t.dialogs.shown().size(), 1);
        const MessageBoxRecord box = t.dialogs.shown().first();
        EXPECT_EQ(box.text, c.warning);
        EXPECT_EQ(box.title, "Lumikid___提示！");
        EXPECT_EQ(box.icon, MessageIcon::Warning);
    }
}

TEST(StepListIndexTest, AnEmptyListHasNothingToStep)
{
    TestServices t;
    QListWidget list;
    // With no rows every command returns -1 and shows no box, even prior and next at index 0.
    for (const char *command : {"prior", "next", "iListIndex"})
        EXPECT_EQ(StepListIndex(t.dialogs, command, 0, &list), -1);
    EXPECT_TRUE(t.dialogs.shown().isEmpty());
}
