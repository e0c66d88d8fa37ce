/*
 * Tests the path helpers. Windows-style paths are turned into the movie form with a "C|/" drive
 * and forward slashes, and converted back. Data paths are resolved without regard to case, under
 * the program folder, another Data folder or an installed one, and paths or names that climb out
 * are refused. The tests also check where the settings file is placed, and that only web addresses
 * reach the shell. Each test gets a fresh TestServices program folder, whose writeFile creates
 * files and whose data member is the DataFolder under test.
 */
#include "platform/DataFolder.h"
#include "platform/MoviePath.h"
#include "platform/SettingsLocation.h"
#include "platform/Shell.h"

#include "TestServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(MoviePathTest, TurnsDrivesAndBackslashesIntoMovieForm)
{
    // A drive letter's colon becomes a pipe and backslashes become slashes. Non-ASCII names,
    // relative paths and POSIX paths only have their separators changed, and an empty path stays
    // empty.
    const std::pair<QString, QString> cases[] = {
        {"C:\\kids\\a.jpg", "C|/kids/a.jpg"},
        {"D:\\Lumikid\\Data\\picture\\ktrw\\猫.png", "D|/Lumikid/Data/picture/ktrw/猫.png"},
        {"relative\\a\\b.mp3", "relative/a/b.mp3"},
        {"/opt/lumikid/a.png", "/opt/lumikid/a.png"},
        {"", ""},
    };
    // Streaming the input path names the failing case in the test output.
    for (const auto &[path, movieForm] : cases)
        EXPECT_EQ(toMovieForm(path), movieForm) << path.toStdString();
}

TEST(MoviePathTest, AppPathEndsInOneSlashAndReadsBack)
{
    // The app path gets exactly one trailing slash, whether or not the input already had one.
    EXPECT_EQ(movieAppPath("/opt/lumikid"), "/opt/lumikid/");
    EXPECT_EQ(movieAppPath("/opt/lumikid/"), "/opt/lumikid/");
    EXPECT_EQ(fromMovieForm("file:///" + movieAppPath("/opt/lumikid") + "Data/XML/a.xml"), "/opt/lumikid/Data/XML/a.xml");
    // The pipe turns back into a drive colon, with or without the file scheme.
    EXPECT_EQ(fromMovieForm("file:///C|/kids/a.jpg"), "C:/kids/a.jpg");
    EXPECT_EQ(fromMovieForm("C|/kids/a.jpg"), "C:/kids/a.jpg");
    // Only the form is converted here: the upper-case DATA is not matched against anything on
    // disk.
    EXPECT_EQ(fromMovieForm("/opt/lumikid/DATA/picture/x.png"), "/opt/lumikid/DATA/picture/x.png");
}

TEST(DataFolderTest, MatchesEveryComponentWithoutRegardToCase)
{
    TestServices t;
    const QString music = t.writeFile("Data/sound/bguse/bg.mp3", "x");
    t.writeFile("Data/XML/学成语.xml", "x");
    // Every component is matched without regard to case, so both spellings reach the file written
    // as Data/sound/bguse/bg.mp3, whichever separators are used.
    EXPECT_EQ(t.data.resolve("DATA\\Sound\\bguse\\BG.MP3"), music);
    EXPECT_EQ(t.data.resolve("data/SOUND/BGUSE/bg.mp3"), music);
    EXPECT_TRUE(t.data.exists("Data\\xml\\学成语.xml"));
    // What does not exist keeps its spelling below the part that does.
    EXPECT_EQ(t.data.resolve("DATA\\Sound\\zici\\猫.mp3"), t.programDir() + "/Data/sound/zici/猫.mp3");
    // A path that resolves to a name still does not exist until a file is there.
    EXPECT_FALSE(t.data.exists("DATA\\Sound\\zici\\猫.mp3"));
}

TEST(DataFolderTest, PrefersTheExactSpellingAndSeesNewFilesAfterRefresh)
{
    TestServices t;
    const QString upper = t.writeFile("Data/A.txt", "upper");
    const QString lower = t.writeFile("Data/a.txt", "lower");
    // When two files differ only in case, the exact spelling wins, so each of them can still be
    // reached.
    EXPECT_EQ(t.data.resolve("Data\\A.txt"), upper);
    EXPECT_EQ(t.data.resolve("Data\\a.txt"), lower);
    // The test relies on writeFile refreshing the folder's listing, so a file created after
    // construction is then found under another case.
    EXPECT_FALSE(t.data.exists("Data\\new.txt"));
    t.writeFile("Data/NEW.txt", "");  // refreshes
    EXPECT_TRUE(t.data.exists("Data\\new.txt"));
}

TEST(DataFolderTest, RefusesPathsAndNamesThatClimbOut)
{
    TestServices t;
    t.writeFile("secret.txt", "x");
    // Each of these escapes the program folder in a different way: a parent step, more parent
    // steps than the Data component, an absolute POSIX path, a drive and a root-relative
    // backslash. All of them resolve to an empty string.
    for (const QString &path : {"..\\secret.txt", "Data\\..\\..\\etc\\passwd", "/etc/passwd", "C:\\x", "\\x"})
        EXPECT_TRUE(t.data.resolve(path).isEmpty()) << path.toStdString();
    // A name given to resolveName must be a single plain component: separators, parent steps, an
    // empty name and a drive prefix are refused. The plain name below shows that the folder and
    // suffix themselves are accepted.
    for (const QString &name : {"../secret", "..", "a/b", "a\\b", "", "c:x"})
        EXPECT_TRUE(t.data.resolveName("DATA\\Sound\\word", name, ".mp3").isEmpty()) << name.toStdString();
    EXPECT_FALSE(t.data.resolveName("DATA\\Sound\\word", "apple", ".mp3").isEmpty());
}

TEST(DataFolderTest, AnotherDataFolderStandsInForTheProgramsOwn)
{
    TestServices t;
    const QString own = t.writeFile("Data/XML/a.xml", "own");
    const QString other = t.writeFile("elsewhere/XML/a.xml", "other");
    // The second argument takes the place of the program's own Data folder.
    const DataFolder data(t.programDir(), t.programDir() + "/elsewhere");
    // The Data component maps into the other folder, and its files are matched without regard to
    // case there too.
    EXPECT_EQ(data.resolve("DATA\\xml\\A.xml"), other);
    // A missing file under Data is still mapped into the other folder, keeping the spelling it was
    // given.
    EXPECT_EQ(data.resolve("Data\\self\\Set.ini"), t.programDir() + "/elsewhere/self/Set.ini");
    EXPECT_EQ(data.resolve("lumikid.txt"), t.programDir() + "/lumikid.txt") << "outside Data: the program folder";
    // Climbing out is refused with the other folder as well.
    EXPECT_TRUE(data.resolve("Data\\..\\..\\x").isEmpty());
    // shortName gives a Data-relative name, the same for the other folder and for the program's
    // own.
    EXPECT_EQ(data.shortName(other), "Data/XML/a.xml");
    EXPECT_EQ(t.data.shortName(own), "Data/XML/a.xml");
}

TEST(DataFolderTest, FindsDataBesideTheProgramOrElseTheInstalledPack)
{
    TestServices t;
    const QString bin = t.programDir() + "/bin";
    QDir().mkpath(bin);
    const QString shared = t.writeFile("share/lumikid/Data/XML/a.xml", "installed");

    // The relative path is taken from the program folder, which here has no Data beside it, so the
    // installed pack under share is used.
    const DataFolder installed = DataFolder::ofProgram(bin, "../share/lumikid/Data");
    EXPECT_TRUE(installed.isInstalled());
    EXPECT_EQ(installed.resolve("DATA\\xml\\A.xml"), shared);
    EXPECT_EQ(installed.shortName(shared), "Data/XML/a.xml");

    // A Data folder beside the program (the build folder) comes first.
    const QString own = t.writeFile("bin/Data/XML/a.xml", "own");
    // Once bin/Data exists, the same call picks it over the installed pack.
    const DataFolder beside = DataFolder::ofProgram(bin, "../share/lumikid/Data");
    EXPECT_FALSE(beside.isInstalled());
    EXPECT_EQ(beside.resolve("Data\\XML\\a.xml"), own);

    // Neither: Data beside the program, as a portable folder would have it.
    const DataFolder none = DataFolder::ofProgram(t.programDir(), "../share/lumikid/Data");
    // Neither folder exists here, and resolving still gives a path under the program folder.
    EXPECT_FALSE(none.isInstalled());
    EXPECT_EQ(none.resolve("Data\\XML\\a.xml"), t.programDir() + "/Data/XML/a.xml");
}

TEST(SettingsLocationTest, NeverWritesIntoTheInstalledPackEvenWhereItCould)
{
    TestServices t;
    QDir().mkpath(t.programDir() + "/bin");
    QDir().mkpath(t.programDir() + "/share/lumikid/Data/self");  // writable, as it is for root
    const DataFolder installed = DataFolder::ofProgram(t.programDir() + "/bin", "../share/lumikid/Data");
    ASSERT_TRUE(installed.isInstalled());
    const QString config = t.programDir() + "/config";
    // The installed pack's self folder exists and can be written, but settings still go to the
    // config folder.
    EXPECT_EQ(settingsFilePath(installed, config), config + "/Set.ini");
    EXPECT_TRUE(QDir(t.programDir() + "/share/lumikid/Data/self").isEmpty());
}

TEST(SettingsLocationTest, UsesDataSelfWhenWritable)
{
    TestServices t;
    QDir().mkpath(t.programDir() + "/Data/self");
    // mkpath does not go through writeFile, so the listing is refreshed by hand before the
    // Data/self folder can be seen.
    t.data.refresh();
    EXPECT_EQ(settingsFilePath(t.data, t.programDir() + "/config"), t.programDir() + "/Data/self/Set.ini");
}

TEST(SettingsLocationTest, FallsBackToTheConfigFolderSeededFromTheBundledFileOnce)
{
    TestServices t;
    const QString bundled = t.writeFile("Data/self/Set.ini", "[UserSet]\nUser_Name=Mia\n");
    const QString config = t.programDir() + "/config";
    // With false as the second argument the config folder is chosen, and the bundled file is
    // copied there as a start.
    const QString path = chooseSettingsFile(bundled, false, config);
    EXPECT_EQ(path, config + "/Set.ini");
    // A missing file reads as the marker text, so it can never match the expected contents.
    auto contents = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    };
    EXPECT_EQ(contents(), "[UserSet]\nUser_Name=Mia\n");
    // The child's own file is never overwritten by the bundled one again.
    QFile own(path);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("[UserSet]\nUser_Name=Leo\n");
    own.close();
    // A second call finds the copy in place and leaves its edited contents as they are.
    chooseSettingsFile(bundled, false, config);
    EXPECT_EQ(contents(), "[UserSet]\nUser_Name=Leo\n");
}

TEST(SettingsLocationTest, FallsBackWhenThereIsNoDataSelfFolder)
{
    TestServices t;
    const QString config = t.programDir() + "/config";
    EXPECT_EQ(settingsFilePath(t.data, config), config + "/Set.ini");
    // Falling back creates the config folder if it is not there.
    EXPECT_TRUE(QFileInfo(config).isDir());
}

TEST(ShellTest, OpensOnlyWebAddresses)
{
    // Only the http and https schemes are accepted, in any letter case, and they need something
    // after the scheme. Local files, scripts, other schemes, bare paths and empty input are all
    // refused.
    const std::pair<QString, bool> cases[] = {
        {"http://example.org/", true},
        {"https://example.org/kids?x=1", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"/usr/bin/xterm", false},
        {"http://", false},
        {"", false},
    };
    for (const auto &[address, web] : cases)
        EXPECT_EQ(isWebAddress(address), web) << address.toStdString();
    // RecordingShell lists the addresses it was asked to open, so a refused address is shown never
    // to reach it.
    RecordingShell shell;
    EXPECT_FALSE(shell.openWebAddress("file:///etc/passwd"));
    EXPECT_TRUE(shell.openWebAddress("https://example.org"));
    EXPECT_EQ(shell.opened, QStringList({"https://example.org"}));
}
