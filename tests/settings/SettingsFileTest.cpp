/*
 * Tests SettingsFile, the INI reader and writer. A read matches sections and keys without regard
 * to case, takes the last of duplicate sections and falls back to the default on anything it
 * cannot parse. A write changes only its own line and keeps comments, the byte-order mark and line
 * endings. It puts a new key in its section and a new section at the end, and strips line breaks
 * from values. A file that cannot be read is set aside, interrupted saves never leave a broken
 * file, stale temporaries are removed and linked files are written at their target. Each test uses
 * a fresh TestServices folder, and its settings member points at Data/self/Set.ini.
 */
#include "settings/SettingsFile.h"

#include "TestServices.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <random>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// This path is relative to the program folder and is used with writeFile and to build full paths.
const QString SetIni = QStringLiteral("Data/self/Set.ini");

// A missing file gives a marker text, so it differs from any expected contents, empty ones
// included.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(SettingsFileTest, ReadsNumbersAndBooleansLikeTheIniFunctions)
{
    struct Case {
        const char *stored;  // nullptr: the key is absent
        int integer;         // read with default 7
        bool boolean;        // read with default true
    };
    // Spaces around a number are ignored, and any nonzero integer reads as true. Text, an empty
    // value, a fraction and 99999999999, which does not fit in an int, all give the defaults. The
    // key is stored in lower case but requested in mixed case.
    const Case cases[] = {
        {nullptr, 7, true}, {"57", 57, true}, {" -1 ", -1, true}, {"0", 0, false},
        {"2", 2, true},     {"abc", 7, true}, {"", 7, true},      {"1.5", 7, true},
        {"99999999999", 7, true},
    };
    for (const Case &c : cases) {
        // Each case starts from a new folder, so one case's file cannot affect the next.
        TestServices t;
        if (c.stored)
            t.writeFile(SetIni, QByteArray("[xhzset]\nremchinese=") + c.stored + "\n");
        SettingsFile settings(t.programDir() + "/" + SetIni);
        EXPECT_EQ(settings.ReadInteger("XHZSet", "RemChinese", 7), c.integer) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(settings.ReadBool("XHZSet", "RemChinese", true), c.boolean) << (c.stored ? c.stored : "absent");
    }
    // With no file at all, every read returns its default.
    TestServices t;
    EXPECT_EQ(t.settings.ReadString("UserSet", "User_Name", "none"), "none");
    EXPECT_FALSE(t.settings.ReadBool("UserSet", "bNormal", false));
}

TEST(SettingsFileTest, WritesChangeOnlyTheirOwnLine)
{
    TestServices t;
    // The original text has a UTF-8 byte-order mark, CRLF endings, spaces around '=', comments, a
    // line that is no key, and two sections whose names differ only in case.
    const QByteArray original = "\xEF\xBB\xBF; written by an older version\r\n"
                                "[UserSet]\r\n"
                                "User_Name = 小米\r\n"
                                "; the picture\r\n"
                                "User_Picture=C:\\kids\\a.jpg\r\n"
                                "not a key\r\n"
                                "\r\n"
                                "[CMY]\r\n"
                                "icur=3\r\n"
                                "[cmy]\r\n"
                                "icur=4\r\n"
                                "; last words\r\n";
    const QString path = t.writeFile(SetIni, original);
    SettingsFile settings(path);
    // [CMY] and [cmy] count as one section, and the later value 4 is the one read.
    EXPECT_EQ(settings.ReadInteger("CMY", "icur", 0), 4);  // the last of two

    // The existing line keeps its own spelling and its spaces around '='; only the value after
    // them changes.
    ASSERT_TRUE(settings.WriteString("UserSet", "user_name", "小明"));
    // The write goes to the occurrence that reads return, the last one, so icur=3 above it stays
    // untouched.
    ASSERT_TRUE(settings.WriteInteger("CMY", "icur", 9));
    // A new key goes right after the section's last key line, ahead of the non-key line and the
    // blank line. It keeps the file's CRLF ending and stores false as 0.
    ASSERT_TRUE(settings.WriteBool("UserSet", "bFullScreen", false));
    // A section not in the file is added at the end after one blank line.
    ASSERT_TRUE(settings.WriteInteger("JZW", "icur", -1));
    EXPECT_EQ(contentsOf(path), "\xEF\xBB\xBF; written by an older version\r\n"
                                "[UserSet]\r\n"
                                "User_Name = 小明\r\n"
                                "; the picture\r\n"
                                "User_Picture=C:\\kids\\a.jpg\r\n"
                                "bFullScreen=0\r\n"
                                "not a key\r\n"
                                "\r\n"
                                "[CMY]\r\n"
                                "icur=3\r\n"
                                "[cmy]\r\n"
                                "icur=9\r\n"
                                "; last words\r\n"
                                "\r\n"
                                "[JZW]\r\n"
                                "icur=-1\r\n");
    // A fresh object reads only what reached the disk.
    SettingsFile reread(path);
    EXPECT_EQ(reread.ReadString("UserSet", "User_Name", ""), "小明");
    EXPECT_EQ(reread.ReadInteger("CMY", "icur", 0), 9);
    EXPECT_FALSE(reread.ReadBool("UserSet", "bFullScreen", true));
    EXPECT_EQ(reread.ReadInteger("JZW", "icur", 0), -1);
}

TEST(SettingsFileTest, NewKeysGoToTheirSectionAndNewSectionsToTheEnd)
{
    struct Case {
        QByteArray before;
        const char *section;
        const char *key;
        QByteArray after;
    };
    // When the file has no final newline, one is added before the new line. An existing blank line
    // is reused, so no second one appears. A key for an empty section goes right below its header,
    // above the next section.
    const Case cases[] = {
        {"[UserSet]\nbNormal=0", "UserSet", "bFullScreen", "[UserSet]\nbNormal=0\nbFullScreen=1\n"},
        {"[UserSet]\nbNormal=0", "XHZSet", "RemChinese", "[UserSet]\nbNormal=0\n\n[XHZSet]\nRemChinese=1\n"},
        {"[UserSet]\n\n", "XHZSet", "RemChinese", "[UserSet]\n\n[XHZSet]\nRemChinese=1\n"},
        {"[UserSet]\n[XHZSet]\nibooksel=2\n", "UserSet", "bNormal", "[UserSet]\nbNormal=1\n[XHZSet]\nibooksel=2\n"},
        // A key above every section belongs to none.
        {"bNormal=0\n[UserSet]\n", "UserSet", "bNormal", "bNormal=0\n[UserSet]\nbNormal=1\n"},
    };
    for (const Case &c : cases) {
        TestServices t;
        const QString path = t.writeFile(SetIni, c.before);
        SettingsFile settings(path);
        ASSERT_TRUE(settings.WriteString(c.section, c.key, "1"));
        EXPECT_EQ(contentsOf(path), c.after) << c.before.data();
        EXPECT_EQ(settings.ReadString(c.section, c.key, ""), "1");
    }
}

TEST(SettingsFileTest, AValueCannotAddLinesAndBadNamesAreRefused)
{
    TestServices t;
    // Each line-break character becomes a space, so "\r\n" turns into two spaces. The header and
    // key inside the value stay text and start no line of their own, so bFullScreen keeps its
    // default.
    ASSERT_TRUE(t.settings.WriteString("UserSet", "User_Name", "小米\r\n[UserSet]\nbFullScreen=0"));
    EXPECT_EQ(t.settings.ReadString("UserSet", "User_Name", ""), "小米  [UserSet] bFullScreen=0");
    EXPECT_TRUE(t.settings.ReadBool("UserSet", "bFullScreen", true));
    const QByteArray before = contentsOf(t.settings.path());
    // Each pair is refused: an empty section, ']' in a section, '=' in a key, a key that starts
    // like a comment or with a space, and a line break in a key.
    const std::pair<QString, QString> refused[] = {
        {"", "key"}, {"Sec]tion", "key"}, {"Section", "k=ey"}, {"Section", "; key"}, {"Section", " key"},
        {"Section", "ke\ny"},
    };
    for (const auto &[section, key] : refused)
        EXPECT_FALSE(t.settings.WriteString(section, key, "1")) << section.toStdString() << "/" << key.toStdString();
    // None of the refused writes touched the file.
    EXPECT_EQ(contentsOf(t.settings.path()), before);
}

TEST(SettingsFileTest, AnUnreadableFileReadsAsMissingAndIsKeptBeforeTheFirstWrite)
{
    // The explicit length 27 keeps the bytes after the embedded NUL, which a plain C string would
    // cut off.
    for (const QByteArray &unreadable : {QByteArray("[UserSet]\nbFullScreen=0\n\0\x01\x02", 27),
                                         QByteArray("[UserSet]\nUser_Name=\xD0\n")}) {
        TestServices t;
        const QString path = t.writeFile(SetIni, unreadable);
        SettingsFile settings(path);
        // Contents the reader cannot take are treated as a missing file, so the default comes
        // back.
        EXPECT_TRUE(settings.ReadBool("UserSet", "bFullScreen", true));
        EXPECT_EQ(contentsOf(path), unreadable);  // reading changes nothing
        // The first write keeps the old bytes in a copy with the .unreadable suffix, then starts a
        // new file that holds only the written key.
        ASSERT_TRUE(settings.WriteBool("UserSet", "bNormal", true));
        EXPECT_EQ(settings.setAsidePath(), path + ".unreadable");
        EXPECT_EQ(contentsOf(path + ".unreadable"), unreadable);
        EXPECT_EQ(contentsOf(path), "[UserSet]\nbNormal=1\n");
        // Later writes leave that copy as it is and add to the new file.
        ASSERT_TRUE(settings.WriteBool("UserSet", "bFullScreen", false));
        EXPECT_EQ(contentsOf(path + ".unreadable"), unreadable);
        EXPECT_EQ(contentsOf(path), "[UserSet]\nbNormal=1\nbFullScreen=0\n");
    }
}

TEST(SettingsFileTest, SeesWhatOthersWroteAndKeepsIt)
{
    TestServices t;
    // A second object works on the same file.
    SettingsFile other(t.settings.path());
    ASSERT_TRUE(t.settings.WriteInteger("XHZSet", "RemChinese", 57));
    ASSERT_TRUE(other.WriteInteger("XHZSet", "ibooksel", 2));
    // Reads reflect what the other object saved, and the next write below keeps its key.
    EXPECT_EQ(t.settings.ReadInteger("XHZSet", "ibooksel", 0), 2);
    ASSERT_TRUE(t.settings.WriteInteger("XHZSet", "RemChinese", -1));
    EXPECT_EQ(contentsOf(t.settings.path()), "[XHZSet]\nRemChinese=-1\nibooksel=2\n");
}

TEST(SettingsFileTest, AFailedWriteChangesNothing)
{
    TestServices t;
    // A plain file sits where the Data/self folder should be, so the settings file cannot be made
    // there.
    t.writeFile("Data/self", "a file where the folder should be");
    EXPECT_FALSE(t.settings.WriteBool("UserSet", "bNormal", true));
    // The failed write left nothing that a read could see.
    EXPECT_FALSE(t.settings.ReadBool("UserSet", "bNormal", false));
}

// Several keys go in one write; one that cannot be written (a bad key name)
// stops all of them, and the file stays as it was.
TEST(SettingsFileTest, SeveralKeysAreWrittenAllOrNone)
{
    TestServices t;
    ASSERT_TRUE(t.settings.WriteString("UserSet", "User_Name", "小米"));
    const QByteArray before = contentsOf(t.settings.path());
    // The bad key comes last, yet the two valid keys before it are not written either.
    EXPECT_FALSE(t.settings.WriteStrings("UserSet", {{"User_Name", "小明"}, {"User_Age", "5"}, {"bad=key", "x"}}));
    EXPECT_EQ(contentsOf(t.settings.path()), before);
    EXPECT_EQ(t.settings.ReadString("UserSet", "User_Name", ""), "小米");
    ASSERT_TRUE(t.settings.WriteStrings("UserSet", {{"User_Name", "小明"}, {"User_Age", "5"}, {"User_Love", "画画"}}));
    // The keys are added in the order they were given.
    EXPECT_EQ(contentsOf(t.settings.path()), "[UserSet]\nUser_Name=小明\nUser_Age=5\nUser_Love=画画\n");
}

// A child process writes two keys in a loop and is killed at a different
// moment each round. The file must always hold one whole state: the text
// written with the number, or the one before it while the text was due.
TEST(SettingsFileTest, AKilledWriterNeverLeavesABrokenFile)
{
    TestServices t;
    // A comment and another section that every save must carry over unchanged.
    const QByteArray kept = "; kept by every write\n[Keep]\nother=1\n";
    const QString path = t.writeFile(SetIni, kept);
    // Each text is repeated 300 times, which makes every save several kilobytes long.
    auto textFor = [](int n) { return QStringLiteral("第%1次;").arg(n).repeated(300); };

    for (int round = 0; round < 12; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        // Each round forks one child that writes until it is killed.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // The child opens its own SettingsFile on the shared path after the fork.
            SettingsFile settings(path);
            // Counting starts from the stored n, so n keeps rising across rounds.
            for (int n = settings.ReadInteger("Loop", "n", 0) + 1;; ++n) {
                settings.WriteInteger("Loop", "n", n);
                settings.WriteString("Loop", "text", textFor(n));
                // One byte on the pipe reports one full pass, with both keys saved. _exit leaves
                // the child without running the test framework's teardown.
                if (::write(pipeFds[1], "w", 1) != 1)
                    ::_exit(1);
            }
        }
        ::close(pipeFds[1]);
        // Let the child finish a few writes, then kill it wherever it is.
        const int writes = 1 + round * 5 % 6;
        for (int done = 0; done < writes; ++done) {
            pollfd ready{pipeFds[0], POLLIN, 0};
            char byte;
            // The wait gives up after ten seconds, so a stalled child fails the test instead of
            // hanging it.
            if (::poll(&ready, 1, 10'000) != 1 || ::read(pipeFds[0], &byte, 1) != 1) {
                ADD_FAILURE() << "the writer stopped in round " << round;
                break;
            }
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(pipeFds[0]);

        const QByteArray bytes = contentsOf(path);
        // The kept text comes first, then the Loop section added after a blank line, and n is its
        // first key because it was written first.
        ASSERT_TRUE(bytes.startsWith(kept + "\n[Loop]\nn=")) << "round " << round << ": " << bytes.left(80).data();
        SettingsFile after(path);
        const int n = after.ReadInteger("Loop", "n", -1);
        const QString text = after.ReadString("Loop", "text", QString());
        // The parent waited for at least one full pass, so n is at least 1 and a text exists.
        ASSERT_GT(n, 0) << "round " << round;
        // A kill between the two writes leaves the new n with the previous text.
        EXPECT_TRUE(text == textFor(n) || text == textFor(n - 1)) << "round " << round << " n=" << n;
        EXPECT_TRUE(bytes.endsWith("\n"));
    }
    // After all the kills, the file can still be written through another object.
    EXPECT_TRUE(t.settings.WriteInteger("Keep", "other", 2));
    EXPECT_EQ(t.settings.ReadInteger("Keep", "other", 0), 2);
}

// A line that opens a section without closing it is no section for the
// reader either: a write must be read back.
TEST(SettingsFileTest, AnUnclosedSectionLineNeitherHidesNorStealsAWrite)
{
    TestServices t;
    // "[" and "[Other" are never closed, so they start no section, and bNormal=1 still belongs to
    // UserSet.
    const QString path = t.writeFile(SetIni, "[\n[UserSet]\nbFullScreen=1\n[Other\nbNormal=1\n");
    SettingsFile settings(path);
    EXPECT_TRUE(settings.ReadBool("UserSet", "bNormal", false));
    ASSERT_TRUE(settings.WriteBool("UserSet", "bFullScreen", false));
    // Both writes must land on UserSet lines that the reader also assigns to UserSet.
    ASSERT_TRUE(settings.WriteBool("UserSet", "bNormal", false));
    EXPECT_FALSE(settings.ReadBool("UserSet", "bFullScreen", true));
    EXPECT_FALSE(settings.ReadBool("UserSet", "bNormal", true));
    SettingsFile reread(path);
    EXPECT_FALSE(reread.ReadBool("UserSet", "bFullScreen", true));
    EXPECT_FALSE(reread.ReadBool("UserSet", "bNormal", true));
}

// A killed save leaves its temporary file; the next start removes those
// older than itself and nothing else.
TEST(SettingsFileTest, StartRemovesOnlyStaleTemporariesOfAKilledSave)
{
    TestServices t;
    const QString path = t.writeFile(SetIni, "[UserSet]\nbNormal=1\n");
    // One hour earlier, which is well before the SettingsFile below is made.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-3600);
    auto make = [&](const QString &name, bool old) {
        const QString file = t.writeFile("Data/self/" + name, "partial");
        if (old) {
            QFile handle(file);
            EXPECT_TRUE(handle.open(QIODevice::ReadWrite));
            EXPECT_TRUE(handle.setFileTime(before, QFileDevice::FileModificationTime));
        }
        return file;
    };
    // Only this file is removed: the Set.ini name with a suffix shaped like those shown, older
    // than the start. A newer file with that shape, a short suffix, the .unreadable copy, an extra
    // suffix and another file's name all stay.
    const QString stale = make("Set.ini.a1B2c3", true);
    const QStringList kept = {make("Set.ini.Z9y8X7", false), make("Set.ini.abc", true), make("Set.ini.unreadable", true),
                              make("Set.ini.a1B2c3.bak", true), make("Other.ini.a1B2c3", true)};
    // The cleanup happens while the object is made.
    SettingsFile settings(path);
    EXPECT_FALSE(QFile::exists(stale));
    for (const QString &file : kept)
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    EXPECT_TRUE(settings.ReadBool("UserSet", "bNormal", false));
}

// Set.ini may be a link to a file kept elsewhere: saves reach that file,
// and the link stays a link.
TEST(SettingsFileTest, ALinkedSetIniIsWrittenAtItsTarget)
{
    TestServices t;
    const QString target = t.writeFile("elsewhere/Set.ini", "[UserSet]\nbNormal=1\n");
    QDir().mkpath(t.programDir() + "/Data/self");
    const QString link = t.programDir() + "/" + SetIni;
    // QFile::link makes a symbolic link on this platform.
    ASSERT_TRUE(QFile::link(target, link));
    SettingsFile settings(link);
    ASSERT_TRUE(settings.WriteBool("UserSet", "bNormal", false));
    ASSERT_TRUE(settings.WriteInteger("CMY", "icur", 4));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentsOf(target), "[UserSet]\nbNormal=0\n\n[CMY]\nicur=4\n");
    EXPECT_EQ(SettingsFile(link).ReadInteger("CMY", "icur", 0), 4);
    // Only Set.ini remains beside the target, so the save left no temporary or backup there.
    EXPECT_TRUE(QDir(t.programDir() + "/elsewhere").entryList(QDir::Files) == QStringList{"Set.ini"});
}

// Files made of every kind of line the reader knows, and some it does not:
// every write is read back, by the same object and by a fresh one, and no
// other key changes.
TEST(SettingsFileTest, EveryWriteIsReadBackOverGeneratedFiles)
{
    // The lines include headers with spaces, trailing text, no closing bracket or no name, a key
    // with an empty name, ';' and '#' comments, junk text, blank lines, a tab-indented header and
    // a value that contains '='.
    const char *const lines[] = {"[UserSet]", "[userset]", " [ XHZSet ] ", "[XHZSet]tail", "[", "[Other", "[]",
                                 "bFullScreen=1", " bfullscreen = 0 ", "RemChinese=5", "User_Name=小米", "=x",
                                 "; [UserSet]", "# bNormal=1", "junk", "", "  ", "\t[CMY]", "icur=3=4"};
    // LF, CRLF and a lone CR are mixed within a single file.
    const char *const endings[] = {"\n", "\r\n", "\r"};
    const char *const sections[] = {"UserSet", "XHZSet", "Other", "CMY"};
    const char *const keys[] = {"bFullScreen", "RemChinese", "User_Name", "icur", "bNormal"};
    // The values include surrounding spaces, an embedded newline, an empty value and text that
    // looks like a header.
    const char *const values[] = {"0", "1", " a ", "x\ny", "小明", "", "[UserSet]"};
    // A fixed seed makes every generated file the same on each run, so a failure can be repeated.
    std::mt19937 draw(20261214);
    auto pick = [&draw](const auto &table) { return table[draw() % std::size(table)]; };

    for (int round = 0; round < 150; ++round) {
        // One file in four starts with a UTF-8 byte-order mark.
        QByteArray text = draw() % 4 == 0 ? "\xEF\xBB\xBF" : "";
        for (int n = int(draw() % 10); n > 0; --n)
            text += QByteArray(pick(lines)) + pick(endings);
        if (draw() % 3 == 0)
            text += pick(lines);  // no line break at the end
        TestServices t;
        const QString path = t.writeFile(SetIni, text);
        SettingsFile settings(path);
        // A snapshot of all twenty section and key pairs, with "<absent>" marking the missing
        // ones.
        std::map<std::pair<QString, QString>, QString> before;
        for (const char *section : sections) {
            for (const char *key : keys)
                before[{section, key}] = settings.ReadString(section, key, "<absent>");
        }
        const QString section = pick(sections), key = pick(keys), value = QString::fromUtf8(pick(values));
        ASSERT_TRUE(settings.WriteString(section, key, value)) << text.data();
        // A value cannot add lines, and the spaces around it are not kept.
        const QString expected = QString(value).replace(u'\n', u' ').trimmed();
        EXPECT_EQ(settings.ReadString(section, key, "<absent>"), expected) << text.data();
        SettingsFile reread(path);
        for (const auto &[name, old] : before) {
            // The written pair is matched without regard to case, as the reader does; every other
            // pair must keep its old value.
            const bool written = name.first.compare(section, Qt::CaseInsensitive) == 0 && name.second.compare(key, Qt::CaseInsensitive) == 0;
            EXPECT_EQ(reread.ReadString(name.first, name.second, "<absent>"), written ? expected : old)
                << "[" << name.first.toStdString() << "] " << name.second.toStdString() << " after writing [" << section.toStdString()
                << "] " << key.toStdString() << " in:\n" << text.data();
        }
    }
}
