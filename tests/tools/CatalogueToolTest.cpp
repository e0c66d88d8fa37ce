/*
 * Tests the catalogue command-line tool end to end by running it as a separate process in a
 * scratch folder. build turns a text source into catalogue XML, dump prints the XML back as
 * source, and get looks up one attribute. The results are checked with the program's own catalogue
 * readers and by comparing documents. Each error case is checked for its exit code and message,
 * for an empty standard output, and for an output file that was never written.
 */
#include "catalogue/Catalogue.h"
#include "CatalogueSource.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs lumikid-catalogue in a scratch folder.
struct CatalogueTool {
    ToolRun run(const QStringList &args)
    {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(LUMIKID_CATALOGUE_TOOL), args);
        // A run that does not finish within 60 s returns the default ToolRun, with exit code -1
        // and empty output.
        if (!process.waitForFinished(60'000))
            return {};
        // A crash reports -1 rather than whatever exit code QProcess gives for it.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    QString write(const QString &name, const QByteArray &contents)
    {
        QFile file(dir.filePath(name));
        // EXPECT_TRUE records a failed open but lets the test go on.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return file.fileName();
    }

    QByteArray read(const QString &name) const
    {
        QFile file(dir.filePath(name));
        // A missing file reads as a marker text, so a comparison shows that the file is absent
        // rather than an empty value.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
};

// The canonical form that dump prints: what build reads comes back unchanged.
const QByteArray Idioms = "@root xml\n"
                          "@encoded HanZi jieshi liju\n"
                          "\n"
                          "ChineseName = 画蛇添足\n"
                          "HanZi = 蛇\n"
                          "jieshi = 画蛇时给蛇添上脚。\\n比喻做了多余的事。\n"
                          "liju = \\s他说：“画蛇添足。”\\t\\\\ 完\\s\n"
                          "\n"
                          "ChineseName = 守株待兔\n"
                          "HanZi = 兔\n"
                          "jieshi = 比喻死守经验，不知变通。比喻死守经验，不知变通。比喻死守经验，不知变通。\n"
                          "liju =\n"
                          "kjframe = 12\n";

} // namespace

TEST(CatalogueToolTest, BuildsWhatTheReaderReadsAndDumpsTheSourceBack)
{
    CatalogueTool tool;
    tool.write("idioms.txt", Idioms);
    const ToolRun built = tool.run({"build", "idioms.txt", "idioms.xml"});
    ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();

    const QString xml = tool.dir.filePath("idioms.xml");
    // ChineseName is not on the @encoded line, so it is read plain; HanZi is on that line, so it
    // is read through the decoding reader.
    EXPECT_EQ(ReadCatalogueNamesPlain(xml, "list", "ChineseName"), QStringList({"画蛇添足", "守株待兔"}));
    EXPECT_EQ(ReadCatalogueNames(xml, "list", "HanZi"), QStringList({"蛇", "兔"}));
    CatalogueDocument doc;
    doc.load(xml);
    EXPECT_EQ(ReadCatalogueItemAttribute(doc, "HanZi", "蛇", "liju", KeyForm::Encoded), " 他说：“画蛇添足。”\t\\ 完 ");
    // Only the second item has kjframe, so an item may carry attributes that the others lack.
    EXPECT_EQ(ReadCatalogueAttribute(doc, "list[@ChineseName=\"守株待兔\"]", "kjframe"), "12");

    const ToolRun dumped = tool.run({"dump", "idioms.xml"});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err.toStdString();
    // dump has to reproduce the source byte for byte, which works only because Idioms is already
    // in dump's canonical form.
    EXPECT_EQ(dumped.out.toUtf8(), Idioms);

    // --encoded-key matches HanZi through its encoding; without the flag, the same lookup fails
    // among the lookup error cases.
    const ToolRun got = tool.run({"get", "idioms.xml", "HanZi", "兔", "jieshi", "--encoded-key"});
    EXPECT_EQ(got.exitCode, 0);
    EXPECT_EQ(got.out, "比喻死守经验，不知变通。比喻死守经验，不知变通。比喻死守经验，不知变通。\n");
    // get prints the decoded value, so \n becomes a real line break, and a newline follows.
    EXPECT_EQ(tool.run({"get", "idioms.xml", "ChineseName", "画蛇添足", "jieshi"}).out,
              "画蛇时给蛇添上脚。\n比喻做了多余的事。\n");
}

// dump lists only some attributes on the @encoded line, and the second item's empty PingYin stays
// plain text in the output. The non-list note element is left out, and a comment line says so.
TEST(CatalogueToolTest, DumpTellsEncodedAttributesFromPlainOnes)
{
    CatalogueTool tool;
    tool.write("words.xml", "<words>\n"
                            "  <list EnglishName=\"Lion\" ChineseName=\"54uu5a2Q\" PingYin=\"c2hpIHpp\" kjframe=\"2000\"/>\n"
                            "  <note/>\n"
                            "  <list EnglishName=\"Bear\" ChineseName=\"54aK\" PingYin=\"\" kjframe=\"3\"/>\n"
                            "</words>\n");
    const ToolRun dumped = tool.run({"dump", "words.xml"});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err.toStdString();
    EXPECT_EQ(dumped.out, "# 1 element(s) of the root that are not \"list\" items were left out\n"
                          "@root words\n"
                          "@encoded ChineseName PingYin\n"
                          "\n"
                          "EnglishName = Lion\n"
                          "ChineseName = 狮子\n"
                          "PingYin = shi zi\n"
                          "kjframe = 2000\n"
                          "\n"
                          "EnglishName = Bear\n"
                          "ChineseName = 熊\n"
                          "PingYin =\n"
                          "kjframe = 3\n");
}

// Each bad source has to exit with code 1, name the file and line in its message, and leave no
// out.xml.
TEST(CatalogueToolTest, SourceErrorsNameTheirLineAndWriteNothing)
{
    // Line numbers count every line, blank lines and comment lines included. A duplicate inside
    // one item names both of its lines. A misspelt @encoded name is caught because no item uses
    // it. The NUL case passes its length of 12, so the bytes after the NUL are kept.
    const std::pair<QByteArray, QString> cases[] = {
        {"@root xml\n\nHanZi = a\nbroken line\n", "src.txt:4: expected \"NAME = VALUE\""},
        {"HanZi = a\\x\n", "src.txt:1: unknown escape \"\\x\""},
        {"HanZi = a\n# a comment does not end the item\nHanZi = b\n", "src.txt:3: \"HanZi\" is given twice in this item (first on line 1)"},
        {"HanZi = a\n\n@encoded HanZi\n", "src.txt:3: @encoded must come before the first item"},
        {"@encoded jeishi\n\njieshi = a\n", "src.txt:1: encoded attribute \"jeishi\" is in no item"},
        {"@rooot xml\n", "src.txt:1: unknown directive \"@rooot\""},
        {"2nd = a\n", "src.txt:1: \"2nd\" is not an attribute name"},
        {"HanZi = a\n\nHanZi = \xE8\n", "src.txt:3: not UTF-8 text"},
        {"HanZi = a\x01" "b\n", "src.txt:1: the character U+0001 is not allowed in a catalogue"},
        {"HanZi = a\n\nHanZi = b\x1B\n", "src.txt:3: the character U+001B is not allowed"},
        {QByteArray("HanZi = a\0b\n", 12), "src.txt:1: a NUL character is not allowed"},
    };
    for (const auto &[source, message] : cases) {
        // Each case gets a fresh folder, so an out.xml left by an earlier case cannot hide a
        // failure.
        CatalogueTool tool;
        tool.write("src.txt", source);
        const ToolRun run = tool.run({"build", "src.txt", "out.xml"});
        EXPECT_EQ(run.exitCode, 1) << source.data();
        EXPECT_TRUE(run.err.contains(message)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(tool.dir.filePath("out.xml")));
    }
}

// Bad files and failed lookups exit with 1, wrong argument counts exit with 2, and none of them
// prints to standard output.
TEST(CatalogueToolTest, FileAndLookUpErrorsAreClear)
{
    CatalogueTool tool;
    tool.write("idioms.txt", Idioms);
    ASSERT_EQ(tool.run({"build", "idioms.txt", "idioms.xml"}).exitCode, 0);
    tool.write("broken.xml", "<xml>\n  <list a=\"1\">\n</xml>\n");
    struct Case {
        QStringList args;
        int exitCode;
        QString message;
    };
    // HanZi = 兔 without --encoded-key finds nothing because HanZi is stored encoded. A key that
    // holds quotes and an or-clause also finds no item, so keys are matched as text.
    const Case cases[] = {
        {{"dump", "missing.xml"}, 1, "missing.xml: cannot open"},
        {{"dump", "broken.xml"}, 1, "broken.xml:3: malformed XML"},
        {{"build", "missing.txt", "out.xml"}, 1, "missing.txt: cannot open"},
        {{"get", "idioms.xml", "ChineseName", "狐假虎威", "jieshi"}, 1, "no list item has ChineseName = \"狐假虎威\""},
        {{"get", "idioms.xml", "HanZi", "兔", "jieshi"}, 1, "no list item has HanZi = \"兔\""},
        {{"get", "idioms.xml", "ChineseName", "守株待兔", "pinyin"}, 1, "idioms.xml:4: the item with ChineseName = \"守株待兔\" has no attribute \"pinyin\""},
        {{"get", "idioms.xml", "ChineseName", "a\" or \"1\"=\"1", "jieshi"}, 1, "no list item"},
        {{}, 2, "usage:"},
        {{"get", "idioms.xml", "HanZi", "兔"}, 2, "usage:"},
    };
    for (const Case &c : cases) {
        const ToolRun run = tool.run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

// A catalogue dumped and built again is the catalogue the program read, or
// dump says why it cannot be written as a source.
TEST(CatalogueToolTest, DumpThenBuildGivesTheSameCatalogueOrDumpSaysWhy)
{
    // The value starts with a byte-order mark and is stored as base64, so the round trip has to
    // keep the mark.
    const QByteArray bomValue = QByteArray("\xEF\xBB\xBF值").toBase64();
    // An empty message means dump has to succeed and the rebuilt file has to match the input; any
    // other message means dump has to refuse with that message. The accepted cases include a
    // non-ASCII root name, values with leading and trailing whitespace, and character references
    // for line breaks and tabs.
    const std::pair<QByteArray, QString> cases[] = {
        {"<名字>\n<list 名字=\"值\" a=\"1\"/>\n</名字>\n", ""},
        {"<xml>\n<list a=\"\xE3\x80\x80值\xE3\x80\x80\" b=\" \t x\t \"/>\n</xml>\n", ""},
        {"<xml>\n<list a=\"" + bomValue + "\" b=\"YWJj\"/>\n</xml>\n", ""},
        {"<xml>\n<list a=\"x&#10;&#13;&#9;y\"/>\n</xml>\n", ""},
        {"<xml>\n<list a=\"1\" a=\"2\"/>\n</xml>\n", "in.xml:2: the item gives \"a\" twice"},
        {"<xml>\n<list a=\"1\"/>\n<list/>\n</xml>\n", "in.xml:3: a list item without attributes"},
        {"<xml>\n<list x:y=\"1\"/>\n</xml>\n", "in.xml:2: the attribute name \"x:y\" cannot be written"},
        {"<x:y>\n<list a=\"1\"/>\n</x:y>\n", "in.xml:1: the root name \"x:y\" cannot be written"},
        {"<xml>\n<list a=\"x&#1;y\"/>\n</xml>\n", "in.xml:2: \"a\" holds the character U+0001, which XML does not allow"},
    };
    for (const auto &[xml, message] : cases) {
        CatalogueTool tool;
        tool.write("in.xml", xml);
        const ToolRun dumped = tool.run({"dump", "in.xml"});
        if (!message.isEmpty()) {
            EXPECT_EQ(dumped.exitCode, 1) << xml.data();
            EXPECT_TRUE(dumped.err.contains(message)) << dumped.err.toStdString();
            EXPECT_TRUE(dumped.out.isEmpty()) << dumped.out.toStdString();
            continue;
        }
        ASSERT_EQ(dumped.exitCode, 0) << xml.data() << dumped.err.toStdString();
        tool.write("src.txt", dumped.out.toUtf8());
        const ToolRun built = tool.run({"build", "src.txt", "out.xml"});
        ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();
        CatalogueDocument before, after;
        before.load(tool.dir.filePath("in.xml"));
        after.load(tool.dir.filePath("out.xml"));
        // catalogueDifference is empty when the two documents agree; on failure, the input XML and
        // the dumped source are printed to show where they parted.
        EXPECT_EQ(catalogueDifference(before, after), QString()) << xml.data() << "\n" << dumped.out.toStdString();
    }
}
