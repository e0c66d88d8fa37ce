/*
 * Tests the pinyin tools: turning tone numbers into marks and back, and checking each syllable
 * against a small Unihan table. Further tests scan a content folder for spoken pinyin, read
 * syllable lists and check voice names. readings() parses the same table text for every check.
 * problems() runs CheckReading on one text and returns its messages. Faults that stop reading
 * throw ContentError, while reading mistakes are collected in a PinyinReport.
 */
#include "ContentError.h"
#include "MandarinReadings.h"
#include "PinyinCheck.h"
#include "Syllables.h"
#include "Voices.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Pinyin, ToneNumbersBecomeMarksOnTheRightVowel)
{
    // The mark goes on a (hǎo), on o in "ou" (gǒu), and on the second vowel of "iu" or "ui" (liù,
    // guī). Both "lü4" and "lv4" give lǜ; tone 5 or no number gives no mark, and punctuation
    // stays.
    const std::pair<const char *, const char *> cases[] = {
        {"hao3", "hǎo"},   {"gou3", "gǒu"},     {"liu4", "liù"},  {"gui1", "guī"},    {"lü4", "lǜ"},
        {"lv4 se4", "lǜ sè"}, {"ba4 ba", "bà ba"}, {"ma5", "ma"}, {"xue2, xi2!", "xué, xí!"}, {"er2", "ér"},
    };
    for (const auto &[numbered, marked] : cases) {
        EXPECT_EQ(PinyinToneMarks(QString::fromUtf8(numbered)), QString::fromUtf8(marked)) << numbered;
        // Only cases that convert back exactly are reversed: "lv4" would return as "lü4" and "ma5"
        // as "ma".
        if (!QString::fromUtf8(numbered).contains(u'v') && !QString::fromUtf8(numbered).contains(u'5'))
            EXPECT_EQ(PinyinToneNumbers(QString::fromUtf8(marked)), QString::fromUtf8(numbered)) << marked;
    }
}

// A few characters as Unihan gives them.
MandarinReadings readings()
{
    // Readings come from the kMandarin, kHanyuPinyin, kTGHZ2013 and kXHC1983 lines, as the good
    // cases show: zhuó is only in kTGHZ2013, and le only in kHanyuPinyin. The later messages list
    // 行 only as háng xíng, without the kDefinition text.
    return MandarinReadings::parse(QStringLiteral(
        "# Unihan_Readings.txt\n"
        "U+4E00\tkMandarin\tyī\n"
        "U+4E0D\tkMandarin\tbù\n"
        "U+4E2A\tkMandarin\tgè\n"
        "U+4E86\tkHanyuPinyin\t10048.060:liǎo,le,liào\n"
        "U+5353\tkMandarin\tzhuō\n"
        "U+5353\tkTGHZ2013\t489.180:zhuó\n"
        "U+7238\tkMandarin\tbà\n"
        "U+884C\tkXHC1983\t0442.080:háng 1290.030:xíng\n"
        "U+884C\tkDefinition\tgo; walk\n"));
}

// "f:1" is the place that starts every message, as in "f:1: 乙 has no Mandarin reading in Unihan".
std::vector<std::string> problems(const char *characters, const char *numbered)
{
    PinyinReport report;
    CheckReading(readings(), QString::fromUtf8(characters), QString::fromUtf8(numbered), QStringLiteral("f:1"), report);
    std::vector<std::string> found;
    for (const QString &problem : report.problems)
        found.push_back(problem.toStdString());
    return found;
}

TEST(Pinyin, EachSyllableMustBeAReadingOfItsCharacter)
{
    // Tone changes are accepted: 一 before 个 (fourth tone) as yi2, and 不 before 个 as bu2, while 不
    // before 行 (second tone) stays bu4. Syllables without a number are taken as neutral, as in
    // "ba4 ba" and "le".
    const std::pair<const char *, const char *> good[] = {
        {"行", "xing2"},   {"行", "hang2"},         {"爸爸", "ba4 ba"},   {"一个", "yi2 ge4"},
        {"不行！", "bu4 xing2!"}, {"不个", "bu2 ge4"}, {"了", "liao3"}, {"了", "le"}, {"卓", "zhuo2"},
    };
    for (const auto &[characters, numbered] : good)
        EXPECT_TRUE(problems(characters, numbered).empty()) << characters << " " << numbered << ": " << problems(characters, numbered)[0];
    // Each yields exactly one problem: a wrong tone, the neutral tone on the wrong 爸, 一 alone
    // changed, one syllable for two characters, a neutral 个 after the comma, and a character
    // missing from the table.
    const std::pair<const char *, const char *> bad[] = {
        {"行", "xing4"}, {"爸爸", "ba ba4"}, {"一", "yi2"}, {"一个", "yi1"}, {"个，个", "ge4, ge"}, {"乙", "yi3"},
    };
    for (const auto &[characters, numbered] : bad)
        EXPECT_EQ(problems(characters, numbered).size(), 1u) << characters << " " << numbered;
    EXPECT_EQ(problems("行", "xing4")[0], "f:1: 行 is read xìng, which is none of its readings (háng xíng)");
    EXPECT_EQ(problems("一个", "yi1")[0], "f:1: 2 characters in \"一个\" but 1 syllables in \"yi1\"");
    EXPECT_EQ(problems("乙", "yi3")[0], "f:1: 乙 has no Mandarin reading in Unihan");
}

TEST(Pinyin, TheContentFolderIsCheckedWhereverItSpeaks)
{
    QTemporaryDir dir;
    // Parent folders are made first so nested paths such as catalogues/sub work. A failed ASSERT
    // returns only from the lambda.
    auto write = [&](const QString &name, const QByteArray &text) {
        QDir().mkpath(QFileInfo(dir.filePath(name)).absolutePath());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(QStringLiteral("voices/a.cmn.txt"), "x\tyi1\t一\n一个\tyi2 ge4\ny\tzzz1\n");
    write(QStringLiteral("voices/b.syllables.txt"), "háng zhuó\n");
    write(QStringLiteral("catalogues/sub/c.txt"), "@root xml\n\nChineseName = 行\nPingYin = xìng\n");
    write(QStringLiteral("lessons/d.txt"), "@template Poem\n\ntitle = 爸\nsay = bà\nline = 行\nsay = xing3\n");
    // English lessons speak no pinyin, whatever Chinese they show.
    write(QStringLiteral("lessons/e.txt"), "@template Poem\n@language en\n\ntitle = Hi 行\nline = Go\nsay = go\n");
    const PinyinReport report = CheckContentPinyin(readings(), dir.path());
    // The expected text fixes the order: voices, then catalogues, then lessons. Line numbers count
    // the "@" and blank lines, and the third line of a.cmn.txt is reported because "zzz1" is no
    // syllable.
    EXPECT_EQ(report.problems.join(u'\n').replace(dir.path(), QStringLiteral("C")).toStdString(),
              "C/voices/a.cmn.txt:3: \"zzz1\" is not a Mandarin syllable\n"
              "C/catalogues/sub/c.txt:3: 行 is read xìng, which is none of its readings (háng xíng)\n"
              "C/lessons/d.txt:6: 行 is read xǐng, which is none of its readings (háng xíng)");
    EXPECT_EQ(report.syllables, 6);
    EXPECT_EQ(report.bare, 3);
}

// The sounds of the pinyin table are drilled alone in every tone, also in
// tones no character has (ēr, ōng, rī); other syllables must be Mandarin.
TEST(Pinyin, SyllableListsMayHoldTheSoundsTaughtAlone)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("voices")));
    QFile file(dir.filePath(QStringLiteral("voices/p.syllables.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only bōng is reported, and in its numbered form "bong1"; ēr, ōng and rī pass as taught
    // sounds although readings() has no such characters.
    file.write("ēr ōng rī yué bōng\n");
    file.close();
    const PinyinReport report = CheckContentPinyin(readings(), dir.path());
    EXPECT_EQ(report.problems.join(u'\n').replace(dir.path(), QStringLiteral("C")).toStdString(),
              "C/voices/p.syllables.txt:1: \"bong1\" is not a Mandarin syllable");
}

TEST(Syllables, AListOfMarkedSyllablesNamesItsVoices)
{
    QTemporaryDir dir;
    auto read = [&](const QByteArray &text) {
        QFile file(dir.filePath(QStringLiteral("s.txt")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        return ReadSyllableList(file.fileName());
    };
    const std::vector<Syllable> syllables = read("# a\nrén  lǜ\n\nnǚ ma\n");
    ASSERT_EQ(syllables.size(), 4u);
    EXPECT_EQ(syllables[1].marked, QStringLiteral("lǜ"));
    EXPECT_EQ(syllables[1].numbered, QStringLiteral("lü4"));
    EXPECT_EQ(syllables[2].line, 4);
    EXPECT_EQ(syllables[3].numbered, QStringLiteral("ma"));
    const std::pair<QByteArray, const char *> faults[] = {
        {QString(QStringLiteral("lu\u0308\u0300")).toUtf8(), "has a separate tone mark"},
        {"rénmín", "\"rénmín\" has two tone marks"},
        {"Rén", "\"Rén\" is not one pinyin syllable"},
        {"ren2", "\"ren2\" is not one pinyin syllable"},
        {"rén\nrén", "\"rén\" is listed twice (first on line 1)"},
    };
    for (const auto &[text, message] : faults) {
        try {
            read(text);
            ADD_FAILURE() << message;
        } catch (const ContentError &error) {
            const QString shown = error.message().replace(dir.path() + u'/', QString());
            // Each fault sits on the text's last line, so the expected line is the newline count
            // plus one, e.g. 2 for "rén\nrén".
            EXPECT_TRUE(shown.startsWith(QStringLiteral("s.txt:%1: ").arg(text.count('\n') + 1)) && shown.contains(QString::fromUtf8(message)))
                << shown.toStdString();
        }
    }
}

TEST(Voices, ANameMayBeTheTextItselfButNotAPath)
{
    // A name may be the spoken text itself, with Chinese punctuation, spaces or brackets.
    for (const char *name : {"数一数，图中共有多少个小立方体？", "rén", "ice cream", "【儿歌】小星星"})
        EXPECT_NO_THROW(CheckVoiceName(QString::fromUtf8(name))) << name;
    // Each of these throws: separators, "..", a leading dot, a colon, a leading space, a
    // 70-character name and a ü with combining marks.
    for (const QString &name : {QStringLiteral("a/b"), QStringLiteral("a\\b"), QStringLiteral(".."), QStringLiteral(".hidden"),
                                QStringLiteral("c:x"), QStringLiteral(" x"), QString(70, QChar(u'字')),
                                QStringLiteral("lu\u0308\u0300")})
        EXPECT_THROW(CheckVoiceName(name), ContentError) << name.toStdString();
}

}  // namespace
