/*
 * Tests the lesson builder end to end. SourceFile writes source text to a temporary cy.txt, and
 * ReadLessonSource plus BuildLessons turn it into BuiltLesson records. The tests compare each
 * record's JSON data and voice list exactly, or catch the thrown ContentError and match its
 * message. The last tests also write a kind's .qml template into a templates folder first, because
 * WriteLessonMovie and WriteLessonDocuments fill that template with each lesson's data.
 */
#include "ContentError.h"
#include "LessonSource.h"
#include "Lessons.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Owns the temporary directory, which is deleted with the object, so build() and error() must run
// while the SourceFile is alive.
struct SourceFile {
    QTemporaryDir dir;
    // This initializer reads dir, so it relies on dir being declared above path and therefore
    // constructed first.
    QString path = dir.filePath(QStringLiteral("cy.txt"));

    // A failed open only records a test failure and goes on. The QFile closes, and so flushes,
    // when the constructor ends, before any build reads the file.
    explicit SourceFile(const QByteArray &text)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The voice prefix given here is the one every expected voice path in these tests starts with,
    // e.g. Data/Sound/lesson/cy/1_0.mp3.
    std::vector<BuiltLesson> build() const { return BuildLessons(ReadLessonSource(path), QStringLiteral("Data/Sound/lesson/cy")); }

    QString error() const
    {
        // Only a ContentError is turned into a message; any other exception escapes and fails the
        // test.
        try {
            build();
        } catch (const ContentError &e) {
            // Replacing the temporary path makes a message read "cy.txt:5: ...", wherever the
            // directory was made, so the cases can compare text.
            return e.message().replace(path, QStringLiteral("cy.txt"));
        }
        // A build that succeeds yields this text, which starts with none of the expected messages,
        // so the case fails and prints it.
        return QStringLiteral("no error");
    }
};

QString json(const QJsonValue &value)
{
    // A value that is not an object becomes an empty object. QJsonObject keeps its keys sorted,
    // which is why the expected strings list "answers" before "picture".
    return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

// Voices are named lesson_index, with the index counting the lesson's say lines in order: title
// 1_0, question 1_1, right answer 1_2. The wrong answer has no say, so it has no voice.
TEST(Lessons, EachLessonBecomesDataWithItsVoicesNumberedInOrder)
{
    const SourceFile source("# two quizzes\n@template Quiz\n\n"
                            "title = 小问答\nsay = xiǎo wèn dá\nquestion = 哪一个是水果？\nsay = na3 yi2 ge4 shi4 shui3 guo3?\n"
                            "picture = Data/picture/samples/apples.png\nright = 1F34C\nsay = xiāng jiāo\nwrong = 汽车\n\n"
                            "title = 数一数\nsay = shǔ yì shǔ\nemoji = 🍎\nquestion = 几个？\nsay = jǐ gè?\nwrong = 5\nright = 7\n");
    const std::vector<BuiltLesson> lessons = source.build();
    ASSERT_EQ(lessons.size(), 2u);
    // The numbered say "na3 yi2 ..." appears in the data with tone marks, "nǎ yí ...", and the
    // right answer's hex code appears as its emoji character.
    EXPECT_EQ(json(lessons[0].data),
              QStringLiteral("{\"kind\":\"Quiz\",\"number\":1,\"questions\":[{\"answers\":["
                             "{\"emoji\":\"🍌\",\"pinyin\":\"xiāng jiāo\",\"right\":true,\"voice\":\"Data/Sound/lesson/cy/1_2.mp3\"},"
                             "{\"right\":false,\"text\":\"汽车\"}],"
                             "\"picture\":\"Data/picture/samples/apples.png\",\"pinyin\":\"nǎ yí gè shì shuǐ guǒ?\","
                             "\"text\":\"哪一个是水果？\",\"voice\":\"Data/Sound/lesson/cy/1_1.mp3\"}],"
                             "\"title\":{\"pinyin\":\"xiǎo wèn dá\",\"text\":\"小问答\",\"voice\":\"Data/Sound/lesson/cy/1_0.mp3\"}}"));
    ASSERT_EQ(lessons[0].voices.size(), 3u);
    EXPECT_EQ(lessons[0].voices[1].name, QStringLiteral("1_1"));
    // The voice keeps the numbered spelling as written, while the data carries the marked form.
    EXPECT_EQ(lessons[0].voices[1].numbered, QStringLiteral("na3 yi2 ge4 shi4 shui3 guo3?"));
    EXPECT_EQ(lessons[0].voices[1].characters, QStringLiteral("哪一个是水果？"));
    EXPECT_TRUE(lessons[0].voices[1].where.endsWith(QStringLiteral("cy.txt:7")));
    // The numbering restarts for the second lesson, at 2_0.
    EXPECT_EQ(lessons[1].voices[0].name, QStringLiteral("2_0"));
    EXPECT_EQ(lessons[1].data[QStringLiteral("emoji")].toString(), QStringLiteral("🍎"));
}

// The second song has no sound, so it has no "sound" key, and its line carries no "at". The faults
// test shows "at" is only demanded when a sound is given.
TEST(Lessons, SongsTimeTheirLinesToATuneOrChantThem)
{
    const SourceFile source("@template Song\n\ntitle = 歌\nsay = ge1\nsound = Data/Sound/tunes/a.mp3\n"
                            "line = 一\nsay = yī\nat = 1.5\nline = 二\nsay = èr\nat = 4\n\n"
                            "title = 歌\nsay = ge1\nline = 三\nsay = sān\n");
    const std::vector<BuiltLesson> lessons = source.build();
    EXPECT_EQ(lessons[0].data[QStringLiteral("lines")][1][QStringLiteral("at")].toDouble(), 4.0);
    EXPECT_EQ(lessons[0].data[QStringLiteral("sound")].toString(), QStringLiteral("Data/Sound/tunes/a.mp3"));
    EXPECT_FALSE(lessons[1].data.contains(QStringLiteral("sound")));
}

TEST(Lessons, EnglishLessonsReadTheirOwnWordsOrTheirSay)
{
    const SourceFile source("@template Quiz\n@language en\n\n"
                            "title = Colours\nquestion = Which one is red?\\n哪个是红色？\nsay = Which one is red?\n"
                            "right = 🟥\nsay = red\nwrong = 🟨\nwrong = three\n");
    const std::vector<BuiltLesson> lessons = source.build();
    ASSERT_EQ(lessons.size(), 1u);
    const std::vector<LessonVoice> &voices = lessons[0].voices;
    // Four voices: the title reads its own English (no say), the question, "red", and the word
    // answer "three". The 🟨 picture answer has no say and gets no voice.
    ASSERT_EQ(voices.size(), 4u);
    EXPECT_EQ(voices[0].numbered, QStringLiteral("Colours"));
    EXPECT_EQ(voices[1].numbered, QStringLiteral("Which one is red?")) << "the Chinese meaning is shown, not read";
    EXPECT_EQ(voices[2].numbered, QStringLiteral("red"));
    EXPECT_EQ(voices[3].numbered, QStringLiteral("three")) << "a word answer says itself; a picture without a say does not";
    const QJsonObject question = lessons[0].data[QStringLiteral("questions")][0].toObject();
    EXPECT_EQ(question[QStringLiteral("text")].toString(), QStringLiteral("Which one is red?\n哪个是红色？"));
    // English lessons carry no pinyin key.
    EXPECT_FALSE(question.contains(QStringLiteral("pinyin")));
    EXPECT_EQ(question[QStringLiteral("answers")][1][QStringLiteral("emoji")].toString(), QStringLiteral("🟨"));
    EXPECT_FALSE(question[QStringLiteral("answers")][1].toObject().contains(QStringLiteral("voice")));
}

TEST(Lessons, FaultsNameTheFileAndLine)
{
    const std::pair<const char *, const char *> cases[] = {
        {"title = 一\nsay = yī\n", "cy.txt: no \"@template KIND\" line"},
        {"@template Movie\n\ntitle = 一\nsay = yī\n", "cy.txt: no lesson kind \"Movie\" (Narrated, Poem, Song, Steps, Quiz, Recital, Pinyin, Phonetic)"},
        {"@template Poem\n\ntitle = 一\nsay = yī\n@template Song\n", "cy.txt:5: @template must come before the first lesson"},
        {"@template Poem\n@language fr\n", "cy.txt:2: expected \"@template KIND\", \"@movie PATH\" or \"@language cmn|en\""},
        {"@template Narrated\n@language en\n\ntitle = 🍎\npage = a\n", "cy.txt:4: \"title\" has no English to read"},
        {"@template Poem\n\nsay = yī\n", "cy.txt:3: \"say\" reads the field above it, and there is none"},
        {"@template Poem\n\ntitle = 一\nsay = yī\nsay = yī\n", "cy.txt:5: \"title\" on line 3 has its \"say\" already"},
        {"@template Poem\n\ntitle = 一\nline = 二\nsay = èr\n", "cy.txt:3: \"title\" needs a \"say\" line below it"},
        {"@template Poem\n\ntitle = 一\nsay = yī\nline = 二\nsay = er9\n", "cy.txt:5: the \"say\" on line 6: \"er9\" is not pinyin"},
        {"@template Poem\n\ntitle = 一\nsay = yī\npage = 二\n", "cy.txt:5: a Poem lesson takes no \"page\" here"},
        {"@template Poem\n\ntitle = 一\nsay = yī\nline = 二\nsay = èr\nemoji = 1F34E\n", "cy.txt:7: a line of a Poem lesson takes no \"emoji\""},
        {"@template Poem\n\ntitle = 一\nsay = yī\n", "cy.txt:3: lesson 1: 0 lines: a Poem lesson has 1 to 40"},
        {"@template Poem\n\nauthor = 一\nsay = yī\nline = 二\nsay = èr\n", "cy.txt:3: lesson 1: no \"title\""},
        {"@template Narrated\n\ntitle = 一\nsay = yī\npage = 二\nsay = èr\npicture = ../x.png\n",
         "cy.txt:7: \"../x.png\" is not a picture in Data"},
        {"@template Quiz\n\ntitle = 一\nsay = yī\nquestion = 二\nsay = èr\nright = a\n",
         "cy.txt:3: lesson 1: the question on line 5 has 1 answers: give it 2 to 4"},
        {"@template Quiz\n\ntitle = 一\nsay = yī\nquestion = 二\nsay = èr\nwrong = a\nwrong = b\n",
         "cy.txt:3: lesson 1: the question on line 5 has no right answer"},
        {"@template Song\n\ntitle = 一\nsay = yī\nsound = Data/Sound/a.mp3\nline = 二\nsay = èr\n",
         "cy.txt:3: lesson 1: with a sound every line needs \"at\""},
        {"@template Song\n\ntitle = 一\nsay = yī\nsound = Data/Sound/a.mp3\nline = 二\nsay = èr\nat = 3\nline = 三\nsay = sān\nat = 2\n",
         "cy.txt:3: lesson 1: the lines' \"at\" times must grow"},
        {"@template Steps\n\ntitle = 一\nsay = yī\nstep = 二\nsay = èr\nemoji = 1F34E\nemoji = 1F34C\n",
         "cy.txt:8: \"emoji\" is given twice in this step"},
    };
    // startsWith lets a message go on past the expected text.
    for (const auto &[text, message] : cases) {
        const QString error = SourceFile(text).error();
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(message))) << text << "\n -> " << error.toStdString();
    }
}

// The sound lessons say syllables and English sounds and words with the
// voices named by what they say, shared by every lesson that says them.
TEST(Lessons, SoundLessonsNameTheVoicesOfWhatTheySay)
{
    // Syllables in reads, tones and row get voices under Data/Sound/pinyin named by the marked
    // syllable; "ī=yī" shows ī but voices yī.
    const SourceFile pinyin("@template Pinyin\n\ntitle = 单韵母i\nsay = dān yùn mǔ\nsound = i\nreads = ī=yī\n"
                            "tones = ī=yī í=yí\nword = 衣服\nsay = yī fu\nemoji = 1F455\nrow = bī pí\n");
    const std::vector<BuiltLesson> lessons = pinyin.build();
    ASSERT_EQ(lessons.size(), 1u);
    EXPECT_EQ(json(lessons[0].data),
              QStringLiteral("{\"emoji\":\"👕\",\"kind\":\"Pinyin\",\"number\":1,"
                             "\"reads\":{\"text\":\"ī\",\"voice\":\"Data/Sound/pinyin/yī.mp3\"},"
                             "\"rows\":[{\"syllables\":[{\"text\":\"bī\",\"voice\":\"Data/Sound/pinyin/bī.mp3\"},"
                             "{\"text\":\"pí\",\"voice\":\"Data/Sound/pinyin/pí.mp3\"}]}],"
                             "\"sound\":\"i\",\"title\":{\"pinyin\":\"dān yùn mǔ\",\"text\":\"单韵母i\","
                             "\"voice\":\"Data/Sound/lesson/cy/1_0.mp3\"},"
                             "\"tones\":[{\"text\":\"ī\",\"voice\":\"Data/Sound/pinyin/yī.mp3\"},"
                             "{\"text\":\"í\",\"voice\":\"Data/Sound/pinyin/yí.mp3\"}],"
                             "\"word\":{\"pinyin\":\"yī fu\",\"text\":\"衣服\",\"voice\":\"Data/Sound/lesson/cy/1_1.mp3\"}}"));
    // Only the title and the word use lesson-numbered voices, so there are 2.
    EXPECT_EQ(lessons[0].voices.size(), 2u) << "the syllables are voices of the syllable list";

    // Symbols are voiced from Data/Sound/yinbiao/<symbol>.mp3 and example words from
    // Data/Sound/word/<word>.mp3; each example is a word followed by an emoji code.
    const SourceFile phonetic("@template Phonetic\n\ntitle = 元音第一组\nsay = yuán yīn dì yī zǔ\n"
                              "symbol = iː\nexample = tree 1F333\nexample = bee 1F41D\nsymbol = ɪ\nexample = fish 1F41F\n");
    EXPECT_EQ(json(phonetic.build()[0].data["symbols"].toArray()[0]),
              QStringLiteral("{\"examples\":[{\"emoji\":\"🌳\",\"text\":\"tree\",\"voice\":\"Data/Sound/word/tree.mp3\"},"
                             "{\"emoji\":\"🐝\",\"text\":\"bee\",\"voice\":\"Data/Sound/word/bee.mp3\"}],"
                             "\"text\":\"iː\",\"voice\":\"Data/Sound/yinbiao/iː.mp3\"}"));

    const QByteArray head = "@template Pinyin\n\ntitle = 声母b\nsay = shēng mǔ\nsound = b\nword = 爸\nsay = bà\nemoji = 1F468\n";
    // The row case checks only the location prefix, not the wording after it.
    const std::pair<QByteArray, const char *> faults[] = {
        {head + "reads = bo\n", "cy.txt:9: \"bo\" has no tone mark"},
        {head + "reads = bōbō\n", "cy.txt:9: \"bōbō\" in \"bōbō\" has two tone marks"},
        {head + "reads = bō=bō=bō\n", "cy.txt:9: \"bō=bō=bō\" is not a syllable"},
        {head + "reads = bō\nrow = bō x/y\n", "cy.txt:10: "},
        {"@template Phonetic\n\ntitle = 一\nsay = yī\nsymbol = p b\n", "cy.txt:5: \"p b\" is more than one symbol"},
        {"@template Phonetic\n\ntitle = 一\nsay = yī\nsymbol = p\nexample = pen\n", "cy.txt:6: \"pen\" is not a word and its emoji"},
        {"@template Phonetic\n\ntitle = 一\nsay = yī\nsymbol = p\nexample = a/b 1F58A\n", "cy.txt:6: \"a/b\" is not a plain file name"},
    };
    for (const auto &[text, message] : faults) {
        const QString error = SourceFile(text).error();
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(message))) << text.constData() << "\n -> " << error.toStdString();
    }
}

TEST(Lessons, TheTemplateTakesTheDataOnceAsAnExpression)
{
    // U+2028 and the quote must come out escaped, as the expected bytes show, so the filled data
    // stays a single string expression.
    const QJsonObject data{{QStringLiteral("title"), QStringLiteral("a\u2028b\"")}};
    EXPECT_EQ(FillTemplate("property var lesson: (LESSON_DATA)\n", data, QStringLiteral("Poem.qml")),
              QByteArray("property var lesson: ({\"title\":\"a\\u2028b\\\"\"})\n"));
    // The token must appear exactly once: missing or doubled, FillTemplate throws.
    for (const QByteArray &text : {QByteArray("no token"), QByteArray("LESSON_DATA LESSON_DATA")})
        EXPECT_THROW(FillTemplate(text, data, QStringLiteral("Poem.qml")), ContentError) << text.constData();
}

// The Three-Character text is one lesson written as its window's movie.
TEST(Lessons, ASourceThatNamesAMovieWritesItsOneLessonThere)
{
    // The @movie line makes this source a single lesson written to one file instead of a numbered
    // folder.
    const SourceFile source("@template Recital\n@movie systxt/SZJ.dat\n\ntitle = 三字经\nsay = sān zì jīng\n"
                            "line = 人之初，\nsay = rén zhī chū,\n");
    // The templates folder is looked up as templates/<kind>.qml, so Recital.qml must exist before
    // WriteLessonMovie runs.
    const QString templates = source.dir.filePath(QStringLiteral("templates"));
    QDir().mkpath(templates);
    QFile recital(templates + QStringLiteral("/Recital.qml"));
    ASSERT_TRUE(recital.open(QIODevice::WriteOnly));
    recital.write("Item { property var lesson: (LESSON_DATA) }\n");
    recital.close();
    // The movie path is passed in full; the test does not rely on the path named in @movie.
    const QString movie = source.dir.filePath(QStringLiteral("Data/systxt/SZJ.dat"));
    WriteLessonMovie(source.path, movie, templates, QStringLiteral("Data/Sound/lesson/szj"));
    QFile written(movie);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("\"kind\":\"Recital\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"pinyin\":\"rén zhī chū,\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"voice\":\"Data/Sound/lesson/szj/1_1.mp3\"")));
    // Not a folder of lessons, and a folder's source is no movie.
    EXPECT_THROW(WriteLessonDocuments(source.path, source.dir.filePath("RES"), templates, "Data/Sound/lesson/szj"), ContentError);
    const SourceFile folder("@template Recital\n\ntitle = 一\nsay = yī\nline = 二\nsay = èr\n");
    // A source without @movie is rejected as a movie.
    EXPECT_THROW(WriteLessonMovie(folder.path, movie, templates, "Data/Sound/lesson/szj"), ContentError);
    const SourceFile two("@template Recital\n@movie systxt/SZJ.dat\n\ntitle = 一\nsay = yī\nline = 二\nsay = èr\n\n"
                         "title = 三\nsay = sān\nline = 四\nsay = sì\n");
    // A movie source with two lessons is rejected as well.
    EXPECT_THROW(WriteLessonMovie(two.path, movie, templates, "Data/Sound/lesson/szj"), ContentError);
}

TEST(Lessons, DocumentsAreNumberedFromOneAndOldOnesGo)
{
    const SourceFile source("@template Poem\n\ntitle = 一\nsay = yī\nline = 二\nsay = èr\n\ntitle = 三\nsay = sān\nline = 四\nsay = sì\n");
    const QString templates = source.dir.filePath(QStringLiteral("templates"));
    QDir().mkpath(templates);
    QFile poem(templates + QStringLiteral("/Poem.qml"));
    ASSERT_TRUE(poem.open(QIODevice::WriteOnly));
    poem.write("Item { property var lesson: (LESSON_DATA) }\n");
    poem.close();
    const QString folder = source.dir.filePath(QStringLiteral("RES/cy"));
    QDir().mkpath(folder);
    // Empty 3.dat and 4.dat stand for documents left from an earlier run; writing two lessons must
    // remove them.
    for (const char *stale : {"3.dat", "4.dat"}) {
        QFile file(folder + u'/' + QLatin1String(stale));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The return value is the number of documents written, numbered 1.dat upward.
    EXPECT_EQ(WriteLessonDocuments(source.path, folder, templates, QStringLiteral("Data/Sound/lesson/cy")), 2);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), QStringList({"1.dat", "2.dat"}));
    QFile second(folder + QStringLiteral("/2.dat"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(second.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Item { property var lesson: ({\"kind\":\"Poem\""))) << text.toStdString();
    // Document N uses voices N_index, so the second lesson's first say is 2_1.
    EXPECT_TRUE(text.contains(QStringLiteral("\"voice\":\"Data/Sound/lesson/cy/2_1.mp3\"")));
}

}  // namespace
