/*
 * Tests the content tools against small Data trees built in temporary folders. The tools covered
 * are the content check, which lists the files the program would ask for and cannot find together
 * with catalogue problems, the character movie writer, pinyin tone conversion, the score parser
 * and renderer, and the picture recipes. Pack builds one complete tree that passes. Each test
 * removes or rewrites a few files, then checks the exact missing list, who asked for each file,
 * and the text of the problems. One test runs the command-line check as a process to check its
 * exit code and output.
 */
#include "CharacterMovies.h"
#include "ContentCheck.h"
#include "ContentError.h"
#include "Music.h"
#include "Pictures.h"
#include "Voices.h"

#include "catalogue/CatalogueText.h"
#include "catalogue/WordFileKey.h"
#include "platform/DataFolder.h"
#include "maths/MixedSubjects.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A program folder with a small Data tree: every fixed file, one picture
// catalogue of four items with their pictures and voices, and a movie
// manifest of one movie. Files are spelt in the letter case of the build,
// not of the program's requests.
struct Pack {
    Pack()
    {
        // Each fixed file is made under its first alternative name, with both odd spellings of the
        // sound folder changed to Data\Sound, so that all sounds end up in one folder.
        for (const RequiredFile &file : FixedFiles())
            touch(QString(file.alternatives.first())
                      .replace(QStringLiteral("DATA\\Sound"), QStringLiteral("Data\\Sound"))
                      .replace(QStringLiteral("Data\\sound"), QStringLiteral("Data\\Sound")));
        // Every picture category gets the same four items, so the pictures and voices made below
        // serve all categories.
        for (const QString &category : PictureCategories())
            writeCatalogue(category, items());
        for (const auto &[name, english] : items()) {
            touch(QStringLiteral("Data\\picture\\ktrw\\%1.png").arg(name));
            touch(QStringLiteral("Data\\Sound\\zici\\%1.mp3").arg(name));
            touch(QStringLiteral("Data\\Sound\\word\\%1.mp3").arg(english));
        }
        // Each book gets six characters with six different readings, so no reading is shared.
        for (int book : CharacterBooks())
            writeBook(book, {{"人", "rén"}, {"口", "kǒu"}, {"日", "rì"}, {"月", "yuè"}, {"山", "shān"}, {"水", "shuǐ"}});
        // Lesson catalogues and spoken ones, empty: nothing to agree with.
        for (const LessonFolder &lessons : LessonFolders())
            if (!lessons.catalogue.isEmpty())
                write(path(QStringLiteral("Data\\XML\\%1.xml").arg(lessons.catalogue)), "<xml/>");
        for (const SpokenCatalogue &spoken : SpokenCatalogues())
            write(path(QStringLiteral("Data\\XML\\%1.xml").arg(spoken.catalogue)), "<xml/>");
        // Four words with four different meanings, the least the word practices accept according
        // to the word-book test.
        writeWordBook(1, {{"cat", "猫"}, {"ice cream", "冰淇淋"}, {"T-shirt", "T恤"}, {"dog", "狗"}});
        touch(QStringLiteral("Data\\DLL\\DFS.dll"));
        for (const char *games : {"cyc", "ddpEnglish", "dhrz", "一起做手工", "LDGZ_DS"})
            write(path(QStringLiteral("Data\\XML\\%1.xml").arg(QString::fromUtf8(games))), "<xml/>\n");
        for (const MixedSubject &subject : MixedSubjects())
            for (int category = 0; category < subject.categories.size(); ++category)
                write(path(MixedCatalogue(subject.name, category)), "<xml/>\n");
        manifest = dir.filePath(QStringLiteral("manifest.txt"));
        // The manifest names one movie and the file it needs, DLL/DFS.dll, which is touched above.
        write(manifest, "# movies\nMainMenu.qml    DLL/DFS.dll\n");
    }

    static std::vector<std::pair<QString, QString>> items()
    {
        return {{"小猫", "cat"}, {"小狗", "dog"}, {"冰淇淋", "ice cream"}, {"熊猫", "panda"}};
    }

    // Tests spell paths with backslashes as the program does; they become forward slashes under
    // the temporary folder.
    QString path(const QString &relative) const { return dir.filePath(QString(relative).replace(u'\\', u'/')); }

    void write(const QString &file, const QByteArray &contents)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        // An ASSERT inside a void helper returns only from the helper, and the test goes on.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(contents);
    }

    // One-byte files pass the check wherever touch is used, so their contents do not matter to it.
    void touch(const QString &relative) { write(path(relative), "x"); }
    void remove(const QString &relative) { ASSERT_TRUE(QFile::remove(path(relative))); }

    void writeCatalogue(const QString &category, const std::vector<std::pair<QString, QString>> &entries)
    {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xml>\n";
        // ChineseName stays plain, while the other three attributes go through EncodeText.
        for (const auto &[name, english] : entries)
            xml += QStringLiteral("  <list ChineseName=\"%1\" EnglishName=\"%2\" PingYin=\"%3\" JianJie=\"%4\"/>\n")
                       .arg(name, EncodeText(english), EncodeText(QStringLiteral("pīn yīn")), EncodeText(QStringLiteral("一句话。")))
                       .toUtf8();
        write(path(QStringLiteral("Data\\XML\\%1.xml").arg(category)), xml + "</xml>\n");
    }

    // A book of characters with their movies (with strokes), reading voices
    // and word pictures; the word is the character twice.
    void writeBook(int book, const std::vector<std::pair<QString, QString>> &characters)
    {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xml>\n";
        int n = 0;
        for (const auto &[character, reading] : characters) {
            xml += QStringLiteral("  <list HanZi=\"%1\" PinYin=\"%2\" ZuCi=\"%3\" JuZi=\"%4\"/>\n")
                       .arg(EncodeText(character), EncodeText(reading), EncodeText(character + character),
                            EncodeText(QStringLiteral("一句话。")))
                       .toUtf8();
            // Movies are numbered from 1 in catalogue order under the book's folder, and each has
            // one stroke so that the stroke check passes.
            write(path(QStringLiteral("Data\\RES\\xhz\\%1\\%2.dat").arg(book).arg(++n)),
                  R"(Item { readonly property var glyph: {"character":"x","strokes":["M 0 0 Z"],"medians":[[[0,0]]]} })");
            touch(QStringLiteral("Data\\Sound\\pinyin\\%1.mp3").arg(reading));
            // The word picture is named by the character written twice, the same text as ZuCi.
            touch(QStringLiteral("Data\\picture\\XHZ\\%1%1.png").arg(character));
        }
        write(path(QStringLiteral("Data\\XML\\学汉字%1.xml").arg(book)), xml + "</xml>\n");
    }

    // A word book with each word's voices, word movie and picture.
    void writeWordBook(int book, const std::vector<std::pair<QString, QString>> &words)
    {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xml>\n";
        for (const auto &[english, chinese] : words) {
            xml += QStringLiteral("  <list EnglishName=\"%1\" ChineseName=\"%2\" EngJuzi=\"%3\" ChJuzi=\"%4\" snd_juzi=\"%5\"/>\n")
                       .arg(EncodeText(english), EncodeText(chinese), EncodeText(QStringLiteral("A sentence.")),
                            EncodeText(QStringLiteral("一句话。")), EncodeText(QStringLiteral("0:00,0:01")))
                       .toUtf8();
            touch(QStringLiteral("Data\\Sound\\word\\%1.mp3").arg(english));
            touch(QStringLiteral("Data\\Sound\\word\\%1.mp3").arg(chinese));
            // The English voice is named by WordFileKey, which the word-book test shows turning
            // ice cream into ice__cream.
            touch(QStringLiteral("Data\\Sound\\EngLish\\%1.mp3").arg(WordFileKey(english)));
            touch(QStringLiteral("Data\\picture\\words\\%1.png").arg(english));
        }
        write(path(QStringLiteral("Data\\XML\\EngLish_Word_%1.xml").arg(book)), xml + "</xml>\n");
    }

    // Each call builds a new DataFolder, so the check sees every change made since the last one.
    CheckReport check() const { return CheckContent(DataFolder(dir.path()), manifest); }

    QTemporaryDir dir;
    QString manifest;
};

// The first name of each missing file, a line each.
std::string missingPaths(const CheckReport &report)
{
    QStringList paths;
    for (const RequiredFile &file : report.missing)
        paths << file.alternatives.first();
    return paths.join(u'\n').toStdString();
}

TEST(ContentCheck, AWholePackPassesWhateverTheLetterCaseOfItsFolders)
{
    Pack pack;
    const CheckReport report = pack.check();
    EXPECT_TRUE(report.passed()) << missingPaths(report) << report.problems.join(u'\n').toStdString();
    // The report also requires files named in the catalogues, so it holds more than the fixed
    // files.
    EXPECT_GT(report.required.size(), FixedFiles().size());
}

TEST(ContentCheck, ReportsEachMissingFileWithWhatAsksForIt)
{
    Pack pack;
    pack.remove(QStringLiteral("Data\\Sound\\word\\ice cream.mp3"));
    pack.remove(QStringLiteral("Data\\Sound\\bguse\\wrong.WAV"));
    pack.remove(QStringLiteral("Data\\DLL\\DFS.dll"));
    const CheckReport report = pack.check();
    EXPECT_FALSE(report.passed());
    // The list follows the check's order, not the order of removal. Each file shows its first
    // alternative name in the program's letter case, such as Data\sound rather than Data\Sound.
    EXPECT_EQ(missingPaths(report), "Data\\sound\\bguse\\wrong.WAV\nData\\DLL\\DFS.dll\nDATA\\Sound\\word\\ice cream.mp3");
    // Every category lists ice cream, yet only one asker is named: the category 颜色形状 and its item.
    EXPECT_EQ(report.missing.back().askedBy, QStringLiteral("颜色形状: 冰淇淋"));
}

// The picture riddles name a voice by their text and five pictures (the
// clue may be left out); the word games name a picture of the pack and
// voices by the word as stored.
TEST(ContentCheck, TheGamesCataloguesNameTheirVoicesAndPictures)
{
    Pack pack;
    auto encoded = [](const char *text) { return EncodeText(QString::fromUtf8(text)); };
    // The first riddle leaves BigPic empty, which is allowed, and names 猫 and 狗. The second
    // riddle's key 5 falls outside 1 to 4 and becomes a problem.
    pack.write(pack.path(QStringLiteral("Data\\XML\\cyc.xml")),
               QStringLiteral("<xml><list CYCTopic=\"%1\" SKey=\"%2\" BigPic=\"\" PicA=\"%3\" PicB=\"%4\" PicC=\"%3\" PicD=\"%3\"/>"
                              "<list CYCTopic=\"%5\" SKey=\"%6\" BigPic=\"%3\" PicA=\"%3\" PicB=\"%3\" PicC=\"%3\" PicD=\"%3\"/></xml>")
                   .arg(encoded("谜一"), encoded("2"), encoded("猫"), encoded("狗"), encoded("谜二"), encoded("5"))
                   .toUtf8());
    pack.write(pack.path(QStringLiteral("Data\\XML\\dhrz.xml")), "<xml><list EnglishName=\"cake\" Picture=\"ktrw/蛋糕\"/></xml>");
    // Only the cat picture is added, so the dog picture is reported missing.
    pack.touch(QStringLiteral("Data\\picture\\Cyc\\猫.png"));
    const CheckReport report = pack.check();
    // dhrz names its picture as a folder and name under Data\picture, and asks for the word's
    // voice in both the word folder and its own folder.
    EXPECT_EQ(missingPaths(report), "Data\\Sound\\biaoti\\谜一.mp3\nData\\picture\\Cyc\\狗.png\n"
                                    "Data\\Sound\\biaoti\\谜二.mp3\nData\\picture\\ktrw\\蛋糕.png\n"
                                    "DATA\\Sound\\word\\cake.mp3\nData\\sound\\dhrz\\cake.mp3");
    EXPECT_EQ(report.problems, QStringList(QStringLiteral("Data\\XML\\cyc.xml: \"谜二\" has no key 1 to 4")));
}

TEST(ContentCheck, APictureMayBeAJpgButNotMissing)
{
    Pack pack;
    pack.remove(QStringLiteral("Data\\picture\\ktrw\\熊猫.png"));
    // A .jpg takes the place of the missing .png; when both are gone, the .png name is reported.
    pack.touch(QStringLiteral("Data\\picture\\ktrw\\熊猫.jpg"));
    EXPECT_TRUE(pack.check().passed());
    pack.remove(QStringLiteral("Data\\picture\\ktrw\\熊猫.jpg"));
    EXPECT_EQ(missingPaths(pack.check()), "Data\\picture\\ktrw\\熊猫.png");
}

TEST(ContentCheck, LessonDocumentsAskForTheFilesTheyName)
{
    Pack pack;
    // Lesson documents name files with forward slashes from the Data folder, and the report shows
    // them with backslashes.
    pack.write(pack.path(QStringLiteral("Data\\RES\\samples\\quiz\\1.dat")),
               "Scene { property var lesson: ({\"title\":{\"voice\":\"Data/Sound/lesson/samples/quiz/1_0.mp3\"},"
               "\"picture\":\"Data/picture/samples/apples.png\"}) }");
    pack.write(pack.path(QStringLiteral("Data\\RES\\samples\\quiz\\2.dat")),
               "Scene { property var lesson: ({\"sound\":\"Data/Sound/tunes/a.mp3\"}) }");
    pack.touch(QStringLiteral("Data\\Sound\\lesson\\samples\\quiz\\1_0.mp3"));
    const CheckReport report = pack.check();
    EXPECT_EQ(missingPaths(report), "Data\\picture\\samples\\apples.png\nData\\Sound\\tunes\\a.mp3");
    // The asker is the lesson folder and number: samples\quiz\2.dat reads as sample quiz 2.
    EXPECT_EQ(report.missing.back().askedBy, QStringLiteral("sample quiz 2"));
    // Removing one of the pack's own lesson documents makes that document a missing file.
    pack.remove(QStringLiteral("Data\\RES\\samples\\poem\\1.dat"));
    EXPECT_TRUE(QString::fromStdString(missingPaths(pack.check())).contains(QStringLiteral("Data\\RES\\samples\\poem\\1.dat")));
}

// The idioms' lessons are the idioms of their catalogue, one each, in its
// order; the lesson movie names its voices like a lesson document.
TEST(ContentCheck, LessonsMatchTheirCatalogueAndMoviesAskForTheirVoices)
{
    Pack pack;
    auto lesson = [&](int n, const char *title) {
        pack.write(pack.path(QStringLiteral("Data\\RES\\cy\\%1.dat").arg(n)),
                   QStringLiteral("Scene { property var lesson: ({\"title\":{\"pinyin\":\"x\",\"text\":\"%1\"}}) }")
                       .arg(QString::fromUtf8(title)).toUtf8());
    };
    pack.write(pack.path(QStringLiteral("Data\\XML\\学成语.xml")),
               "<xml><list ChineseName=\"画蛇添足\"/><list ChineseName=\"守株待兔\"/></xml>");
    lesson(1, "画蛇添足");
    lesson(2, "守株待兔");
    EXPECT_TRUE(pack.check().passed()) << pack.check().problems.join(u'\n').toStdString();
    // Lesson 2 now names the wrong idiom and lesson 3 goes past the catalogue's two items, so two
    // problems appear.
    lesson(2, "亡羊补牢");
    lesson(3, "守株待兔");
    const QString problems = pack.check().problems.join(u'\n');
    EXPECT_TRUE(problems.contains(QStringLiteral("Data\\RES\\cy: 3 lessons for the 2 items of 学成语"))) << problems.toStdString();
    EXPECT_TRUE(problems.contains(QStringLiteral("Data\\RES\\cy\\2.dat: the lesson \"亡羊补牢\" where 学成语 has \"守株待兔\"")));

    pack.write(pack.path(QStringLiteral("Data\\systxt\\SZJ.dat")),
               "Scene { property var lesson: ({\"lines\":[{\"voice\":\"Data/Sound/lesson/szj/1_1.mp3\"}]}) }");
    EXPECT_EQ(missingPaths(pack.check()), "Data\\Sound\\lesson\\szj\\1_1.mp3");
}

// The poem practice reads its questions and answers: each needs its voice.
TEST(ContentCheck, SpokenCataloguesAskForAVoiceForEachText)
{
    Pack pack;
    // strb holds a slash, so it cannot become a voice file name; it is reported as a problem
    // rather than as a missing file.
    pack.write(pack.path(QStringLiteral("Data\\XML\\学古诗练习.xml")),
               QStringLiteral("<xml><list Topic=\"%1\" strkey=\"%2\" stra=\"%3\" strb=\"%4\"/></xml>")
                   .arg(EncodeText(QStringLiteral("谁写的？")), EncodeText("a"), EncodeText(QStringLiteral("李白")),
                        EncodeText(QStringLiteral("a/b")))
                   .toUtf8());
    // Only the answer's voice exists, so the question's voice is the one missing file; the key a
    // asks for no voice.
    pack.touch(QStringLiteral("Data\\Sound\\gushi\\李白.mp3"));
    const CheckReport report = pack.check();
    EXPECT_EQ(missingPaths(report), "Data\\Sound\\gushi\\谁写的？.mp3");
    EXPECT_EQ(report.missing.front().askedBy, QStringLiteral("poem practice"));
    EXPECT_TRUE(report.problems.join(u'\n').contains(QStringLiteral("\"a/b\" cannot name a voice")));
}

TEST(ContentCheck, FaultyCataloguesAreProblems)
{
    Pack pack;
    // The catalogue stops in the middle of an element, so it fails to parse and is reported by its
    // file name.
    pack.write(pack.path(QStringLiteral("Data\\XML\\认识动物.xml")), "<xml><list ChineseName=\"猫\"");
    // Three items are one short of the four the practice needs.
    pack.writeCatalogue(QStringLiteral("认识乐器"), {{"鼓", "drum"}, {"钢琴", "piano"}, {"吉他", "guitar"}});
    pack.write(pack.path(QStringLiteral("Data\\XML\\认识其它.xml")),
               "<xml><list ChineseName=\"a\"/><list ChineseName=\"b\"/><list ChineseName=\"c\"/><list ChineseName=\"d\"/></xml>");
    // ../up would point outside the picture folder, so it cannot name a file.
    pack.write(pack.path(QStringLiteral("Data\\XML\\百科知识.xml")),
               QStringLiteral("<xml><list ChineseName=\"../up\" EnglishName=\"%1\" PingYin=\"%1\" JianJie=\"%1\"/>"
                              "<list ChineseName=\"b\"/><list ChineseName=\"c\"/><list ChineseName=\"d\"/></xml>")
                   .arg(EncodeText("x")).toUtf8());
    const QString problems = pack.check().problems.join(u'\n');
    EXPECT_TRUE(problems.contains(QStringLiteral("Data\\XML\\认识动物.xml: "))) << problems.toStdString();
    EXPECT_TRUE(problems.contains(QStringLiteral("认识乐器.xml: 3 items, the practice needs at least 4")));
    EXPECT_TRUE(problems.contains(QStringLiteral("认识其它.xml: \"a\" has no EnglishName")));
    EXPECT_TRUE(problems.contains(QStringLiteral("百科知识.xml: \"../up\" cannot name a file")));
}

// Each character of a book asks for its movie, which must write strokes,
// its reading and its word's picture; a group never repeats a reading.
TEST(ContentCheck, CharacterBooksAskForMoviesReadingsAndPictures)
{
    Pack pack;
    // 口 and 山 appear in every book, yet the missing files are asked for once, by book 1 and the
    // character.
    pack.remove(QStringLiteral("Data\\Sound\\pinyin\\kǒu.mp3"));
    pack.remove(QStringLiteral("Data\\picture\\XHZ\\山山.png"));
    // Book 2's third movie is rewritten with no strokes; it is reported as shown whole, not as
    // missing.
    pack.write(pack.path(QStringLiteral("Data\\RES\\xhz\\2\\3.dat")),
               R"(Item { readonly property var glyph: {"character":"日","strokes":[],"medians":[]} })");
    // 人, 仁 and 水 all read rén, yet only 仁 is reported, so 水 is compared within another group.
    pack.writeBook(3, {{"人", "rén"}, {"仁", "rén"}, {"日", "rì"}, {"月", "yuè"}, {"石", "shí"}, {"水", "rén"}});
    const CheckReport report = pack.check();
    EXPECT_EQ(missingPaths(report), "DATA\\Sound\\pinyin\\kǒu.mp3\nData\\picture\\XHZ\\山山.png");
    EXPECT_EQ(report.missing.front().askedBy, QStringLiteral("学汉字1: 口"));
    EXPECT_EQ(report.problems, QStringList({
        QStringLiteral("Data\\RES\\xhz\\2\\3.dat: no stroke data for \"日\", it shows whole"),
        QStringLiteral("Data\\XML\\学汉字3.xml: \"仁\" shares its reading rén with another of its group"),
    })) << report.problems.join(u'\n').toStdString();
}

TEST(ContentCheck, WordBooksAskForVoicesMoviesAndPicturesAndFourMeanings)
{
    Pack pack;
    pack.remove(QStringLiteral("Data\\Sound\\EngLish\\ice__cream.mp3"));
    pack.remove(QStringLiteral("Data\\Sound\\word\\T恤.mp3"));
    // Book 2 has three words but only two meanings, because moon and star share 月亮.
    pack.writeWordBook(2, {{"sun", "太阳"}, {"moon", "月亮"}, {"star", "月亮"}});
    const CheckReport report = pack.check();
    EXPECT_EQ(missingPaths(report), "Data\\sound\\EngLish\\ice__cream.mp3\nDATA\\Sound\\word\\T恤.mp3");
    EXPECT_EQ(report.problems, QStringList(QStringLiteral(
                                   "Data\\XML\\EngLish_Word_2.xml: 2 different meanings, the practices need at least 4")))
        << report.problems.join(u'\n').toStdString();
}

// One movie a character, in book order; a character the stroke data lacks
// is written whole and named.
TEST(CharacterMovies, EachCharacterOfTheBookGetsItsStrokes)
{
    // The stroke data is a folder with one JSON file per character; the template's CHARACTER_DATA
    // token is replaced by the glyph.
    QTemporaryDir dir;
    const QString strokes = dir.filePath(QStringLiteral("strokes"));
    QDir().mkpath(strokes);
    QFile person(strokes + QStringLiteral("/人.json"));
    ASSERT_TRUE(person.open(QIODevice::WriteOnly));
    // radStrokes is not copied into the movie, and the keys of the glyph come out sorted.
    person.write(R"({"strokes": ["M 1 2 Z", "M 3 4 Z"], "medians": [[[1, 2], [5, 6]], [[3, 4]]], "radStrokes": [0]})");
    person.close();
    const QString templateFile = dir.filePath(QStringLiteral("template.qml"));
    QFile movie(templateFile);
    ASSERT_TRUE(movie.open(QIODevice::WriteOnly));
    movie.write("Item { property var glyph: CHARACTER_DATA }\n");
    movie.close();
    const QString catalogue = dir.filePath(QStringLiteral("book.xml"));
    QFile xml(catalogue);
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write(QStringLiteral("<xml><list HanZi=\"%1\"/><list HanZi=\"%2\"/><list HanZi=\"%3\"/></xml>")
                  .arg(EncodeText(QStringLiteral("人")), EncodeText(QStringLiteral("火")), EncodeText(QStringLiteral("../人")))
                  .toUtf8());
    xml.close();

    const CharacterMoviesResult result = WriteCharacterMovies(catalogue, strokes, templateFile, dir.filePath("out"));
    // Characters without stroke data still get a movie, and they are listed in catalogue order.
    EXPECT_EQ(result.written, 3);
    EXPECT_EQ(result.withoutStrokes, QStringList({"火", "../人"}));
    auto read = [&](int n) {
        QFile file(dir.filePath(QStringLiteral("out/%1.dat").arg(n)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(read(1), QByteArray(R"(Item { property var glyph: {"character":"人","medians":[[[1,2],[5,6]],[[3,4]]],"strokes":["M 1 2 Z","M 3 4 Z"]} })"
                                  "\n"));
    EXPECT_TRUE(CharacterMovieHasStrokes(read(1)));
    EXPECT_FALSE(CharacterMovieHasStrokes(read(2)));
    EXPECT_TRUE(read(2).contains(R"("character":"火")"));
    EXPECT_THROW(WriteCharacterMovies(catalogue, strokes, catalogue, dir.filePath("out")), ContentError)
        << "a template without the token";
}

TEST(ContentCheck, TheCommandFailsAndNamesTheMissingFile)
{
    Pack pack;
    // 100.mp3 is a fixed file of the number voices, so the command reports it by its first
    // alternative name and its asker.
    pack.remove(QStringLiteral("Data\\Sound\\Number\\100.mp3"));
    QProcess tool;
    tool.start(QStringLiteral(LUMIKID_CONTENT_TOOL), {"check", pack.path("Data"), "--manifest", pack.manifest});
    ASSERT_TRUE(tool.waitForFinished(60'000));
    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_TRUE(out.contains(QStringLiteral("missing: DATA\\Sound\\Number\\100.mp3 (number voices)"))) << out.toStdString();
    // Exit code 1 while any file is missing; exit code 0 once the file is back.
    EXPECT_TRUE(out.contains(QStringLiteral(", 1 missing, 0 problems")));

    pack.touch(QStringLiteral("Data\\Sound\\Number\\100.mp3"));
    tool.start(QStringLiteral(LUMIKID_CONTENT_TOOL), {"check", pack.path("Data"), "--manifest", pack.manifest});
    ASSERT_TRUE(tool.waitForFinished(60'000));
    EXPECT_EQ(tool.exitCode(), 0);
}

TEST(Pinyin, ToneMarksBecomeNumbers)
{
    // Tone marks become a number after the syllable and ü stays. Capitals are lowered and neutral
    // syllables get no number. The apostrophe in xī'ān becomes a space, while ! is kept.
    const std::pair<const char *, const char *> cases[] = {
        {"píng guǒ", "ping2 guo3"},   {"lǜ sè", "lü4 se4"},         {"bà ba", "ba4 ba"},
        {"Xióng Māo", "xiong2 mao1"}, {"nǐ hǎo!", "ni3 hao3!"},     {"qǐ é", "qi3 e2"},
        {"xī'ān", "xi1 an1"},         {"máo mao chóng", "mao2 mao chong2"},
    };
    for (const auto &[marked, numbered] : cases) {
        EXPECT_EQ(PinyinToneNumbers(QString::fromUtf8(marked)), QString::fromUtf8(numbered)) << marked;
        EXPECT_TRUE(IsNumberedPinyin(QString::fromUtf8(numbered))) << numbered;
    }
    // A group of letters with two tone marks, xīhóng, throws ContentError.
    EXPECT_THROW(PinyinToneNumbers(QStringLiteral("xīhóng shì")), ContentError);
    // Hanzi, tone 6, a capital letter and the empty string all fail as numbered pinyin.
    for (const char *text : {"苹果", "ping6", "Ping2", ""})
        EXPECT_FALSE(IsNumberedPinyin(QString::fromUtf8(text))) << text;
}

TEST(Music, TheLoopIsExactlyTheScoreAndRingsOnIntoItsStart)
{
    // Two beats at 120 a minute: one second. The bell struck on the last
    // half beat rings past the end, into the start of the next time round.
    const Score score = ParseScore(QStringLiteral("tempo 120\npart a\nlead bell: r/1.5 A4/0.5\nplay a\n"));
    const int rate = 8000;
    const std::vector<float> samples = RenderScore(score, rate);
    // One second of interleaved stereo at 8000 Hz is 16000 floats, so the ringing tail does not
    // lengthen the loop.
    ASSERT_EQ(samples.size(), size_t(2 * rate));
    float startPeak = 0, peak = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
        // 400 interleaved samples are 200 frames, or 0.1 s at 8000 Hz. The piece starts with a
        // rest, so any sound there is the bell's tail wrapped round to the start.
        if (i < 2 * 200)  // the first 0.1 s, both channels
            startPeak = std::max(startPeak, std::abs(samples[i]));
    }
    // 10^(-1/20) ≈ 0.891.
    EXPECT_NEAR(peak, 0.891, 0.01);  // -1 dBFS
    EXPECT_GT(startPeak, 0.05);
}

TEST(Music, ScoreFaultsNameTheirLine)
{
    // Each fault has to name its score line, counted from 1; the missing play line names no line.
    const std::pair<const char *, const char *> cases[] = {
        {"part a\nlead bell: C4 D4\nbass bass: C/1\nplay a\n", "score:3: track \"bass\" of part \"a\" lasts 1 beats"},
        {"part a\nlead bell: H4\nplay a\n", "score:2: \"H4\" is not a note"},
        {"part a\nlead bell: C4\nplay a b\n", "score:3: no part \"b\""},
        {"part a\nlead kazoo: C4\nplay a\n", "score:2: no instrument \"kazoo\""},
        {"part a\nlead bell: C4\n", "score: no \"play\" line"},
    };
    for (const auto &[text, message] : cases) {
        try {
            ParseScore(QString::fromUtf8(text));
            // A score that parses without throwing is recorded as a failure.
            ADD_FAILURE() << text;
        } catch (const ContentError &error) {
            // startsWith lets the messages carry more text after the named fault.
            EXPECT_TRUE(error.message().startsWith(QString::fromUtf8(message))) << error.message().toStdString();
        }
    }
}

TEST(Pictures, RecipesDrawOnACardAndRefuseWhatTheyCannotDraw)
{
    // Each recipe has to make the centre pixel opaque and different from a point near the left
    // edge, which lies on the card around the drawing.
    for (const char *recipe : {"emoji 1F34E", "emoji 1F9D1-200D-1F680 #E3F2FD", "shape star #FDD835", "colour #E53935"}) {
        const QImage image = DrawPicture(QString::fromUtf8(recipe), 256);
        ASSERT_EQ(image.size(), QSize(256, 256)) << recipe;
        EXPECT_EQ(qAlpha(image.pixel(128, 128)), 255) << recipe;
        EXPECT_NE(image.pixel(128, 128), image.pixel(20, 128)) << recipe << ": nothing drawn on the card";
    }
    // Unknown keywords, an unknown shape, a colour that is not in # form and an emoji with no code
    // all throw.
    for (const char *recipe : {"emoji E000", "shape blob #FFFFFF", "colour red", "paint 1F34E", "emoji"})
        EXPECT_THROW(DrawPicture(QString::fromUtf8(recipe), 256), ContentError) << recipe;
}

}  // namespace
