#include "ContentCheck.h"
#include "media/MovieEngine.h"
#include "media/MovieSound.h"
#include "media/MovieView.h"

#include "TestServices.h"
#include "WarningCatcher.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

QString dataFile(const QString &target)
{
    return QStringLiteral(LUMIKID_BUILD_DATA_DIR "/") + target;
}

const QString toolkitFixture = QStringLiteral(LUMIKID_TEST_DIR "/movies/fixtures/Toolkit.qml");

struct MovieFile {
    QString name;
    QString path;
};

void PrintTo(const MovieFile &file, std::ostream *out)
{
    *out << file.path.toStdString();
}

// The generated lesson documents: every sample (one or two of each kind),
// and the first of each other folder, so that a template and its data meet
// here without loading hundreds of documents that differ only in text.
std::vector<MovieFile> lessonFiles()
{
    std::vector<MovieFile> files;
    const QString root = dataFile(QStringLiteral("RES"));
    QDirIterator folders(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList found;
    while (folders.hasNext())
        found << folders.next();
    found.sort();
    for (const QString &folder : found) {
        const QString relative = QDir(root).relativeFilePath(folder);
        const bool sample = relative.startsWith(QStringLiteral("samples/"));
        for (int n = 1; QFileInfo::exists(QStringLiteral("%1/%2.dat").arg(folder).arg(n)) && (sample || n == 1); ++n) {
            // Test names take letters, digits and "_" only.
            QString name = QStringLiteral("Lesson_");
            for (const uint c : relative.toUcs4())
                name += c < 128 && QChar::isLetterOrNumber(c) ? QString(QChar(c)) : QStringLiteral("_%1").arg(c, 0, 16);
            name += QStringLiteral("_%1").arg(n);
            files.push_back({name, QStringLiteral("%1/%2.dat").arg(folder).arg(n)});
        }
    }
    return files;
}

// Every movie the manifest copies into Data.
std::vector<MovieFile> manifestFiles()
{
    std::vector<MovieFile> files;
    QFile manifest(QStringLiteral(LUMIKID_MOVIE_MANIFEST));
    if (manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!manifest.atEnd()) {
            const QString line = QString::fromUtf8(manifest.readLine()).section(u'#', 0, 0).simplified();
            const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
            if (fields.size() == 2)
                files.push_back({QFileInfo(fields[0]).completeBaseName(), dataFile(fields[1])});
        }
    }
    return files;
}

// The manifest's movies, the lesson documents, and the toolkit fixture.
std::vector<MovieFile> movieFiles()
{
    std::vector<MovieFile> files = manifestFiles();
    for (MovieFile &lesson : lessonFiles())
        files.push_back(std::move(lesson));
    files.push_back({QStringLiteral("ToolkitFixture"), toolkitFixture});
    return files;
}

void collect(QQuickItem *item, QList<QQuickItem *> &into)
{
    into << item;
    for (QQuickItem *child : item->childItems())
        collect(child, into);
}

bool inherits(const QQuickItem *item, const char *className)
{
    for (const QMetaObject *type = item->metaObject(); type; type = type->superClass())
        if (qstrcmp(type->className(), className) == 0)
            return true;
    return false;
}

// A Rectangle with a radius and a plain fill, other than a circle: the
// software renderer draws it in pieces that show seams under the stage's
// scaling (Panel draws in one piece).
bool isSeamedBox(const QQuickItem *item)
{
    if (!inherits(item, "QQuickRectangle") || !item->isVisible())
        return false;
    const qreal radius = item->property("radius").toReal();
    const QJSValue gradient = item->property("gradient").value<QJSValue>();
    const bool plain = !gradient.isQObject() && !gradient.isNumber();
    const bool circle = 2 * radius >= std::max(item->width(), item->height());
    return radius > 0 && plain && !circle && item->property("color").value<QColor>().alpha() > 0;
}

bool isButton(const QQuickItem *item)
{
    for (const QMetaObject *type = item->metaObject(); type; type = type->superClass()) {
        const QByteArray name = type->className();
        if (name.startsWith("PictureButton_QMLTYPE") || name.startsWith("AnswerTile_QMLTYPE"))
            return true;
    }
    return false;
}

struct MovieFixture {
    TestServices t;
    MovieEngine engine{t.data};
    MovieViewFactory factory{engine};
    QWidget window;
    WarningCatcher catcher;
    MovieView *movie = nullptr;
    QQuickWidget *surface = nullptr;
    QStringList commands;

    MovieView *open(const QString &path, QSize area = {1280, 800})
    {
        delete movie;
        window.resize(area);
        movie = static_cast<MovieView *>(factory.create(&window));
        movie->setBounds(0, 0, area.width(), area.height());
        QObject::connect(movie, &Movie::FSCommand, [this](const QString &command, const QString &) {
            commands << command;
        });
        window.show();
        movie->PutMovie(path);
        surface = movie->findChild<QQuickWidget *>();
        settle();
        return movie;
    }

    // Lays out positioners and bindings as a painted frame would.
    void settle() { surface->grabFramebuffer(); }

    QList<QQuickItem *> items() const
    {
        QList<QQuickItem *> all;
        if (movie && movie->rootItem())
            collect(movie->rootItem(), all);
        return all;
    }

    QList<QQuickItem *> buttons() const
    {
        QList<QQuickItem *> found;
        for (QQuickItem *item : items())
            if (item->isVisible() && isButton(item))
                found << item;
        return found;
    }

    QQuickItem *find(const QString &objectName) const
    {
        for (QQuickItem *item : items())
            if (item->objectName() == objectName)
                return item;
        return nullptr;
    }

    QRectF onScreen(QQuickItem *item) const { return item->mapRectToScene(item->boundingRect()); }

    // The commands one click at the item's centre sends.
    QStringList click(QQuickItem *item)
    {
        commands.clear();
        QTest::mouseClick(surface, Qt::LeftButton, {}, onScreen(item).center().toPoint());
        settle();
        return std::exchange(commands, {});
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (QQuickItem *item : items()) {
            const QVariant text = item->property("text");
            if (item->isVisible() && text.typeId() == QMetaType::QString && !text.toString().isEmpty())
                texts << text.toString();
        }
        return texts;
    }

    QString warnings() const { return WarningCatcher::warnings().join(u'\n'); }

    // Lessons show the pack's pictures and play its voices: the built ones,
    // seen from the test's program folder.
    void seeBuiltPack()
    {
        QDir().mkpath(t.programDir() + QStringLiteral("/Data"));
        for (const QString &folder : {QStringLiteral("picture"), QStringLiteral("Sound")})
            QFile::link(dataFile(folder), t.programDir() + QStringLiteral("/Data/") + folder);
        t.data.refresh();
    }

    // Movies play their sounds, and the test hears which; the mixer runs
    // only when the test renders, the sound's end shows on the clock.
    void hearSounds()
    {
        engine.attachSound(t.sound, t.clock);
        t.sound.setRecordingOpens(true);
    }

    QStringList heard()
    {
        QStringList names;
        for (const SoundEngine::Opened &opened : t.sound.takeOpened())
            names << (opened.found ? QString() : QStringLiteral("missing ")) + t.data.shortName(opened.path);
        return names;
    }

    void playOn(double seconds)
    {
        std::vector<std::int16_t> out(std::size_t(44100 * seconds) * 2);
        t.sound.render(out.data(), int(out.size() / 2));
        t.clock.advance(MovieSound::kPollMs);
    }
};

class EveryMovie : public ::testing::TestWithParam<MovieFile>, public MovieFixture {};

TEST_P(EveryMovie, LoadsCleanlyAndKeepsItsButtonsInsideAnyArea)
{
    seeBuiltPack();
    for (const QSize area : {QSize(1280, 800), QSize(854, 480), QSize(768, 457), QSize(1920, 1080), QSize(427, 240)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()).toStdString());
        open(GetParam().path, area);
        ASSERT_NE(movie->rootItem(), nullptr);
        // The first frames, and 30, where the letters menu rests while its
        // practice is open.
        for (int frame : {0, 1, 2, 30})
            movie->TCallFrame(QStringLiteral("_root"), frame);
        movie->GotoFrame(0);
        settle();
        const QRectF shown(QPointF(0, 0), QSizeF(area));
        for (QQuickItem *button : buttons())
            EXPECT_TRUE(shown.contains(onScreen(button))) << button->objectName().toStdString();
    }
    for (QQuickItem *item : items())
        EXPECT_FALSE(isSeamedBox(item)) << "a rounded Rectangle with a plain fill at "
                                        << onScreen(item).topLeft().x() << "," << onScreen(item).topLeft().y();
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// At 1280 x 800 a finger finds every button, and each sends the command it
// shows (none when it shows none, as a wrong answer); a button under another
// item would send nothing.
TEST_P(EveryMovie, EveryButtonIsBigAndAnswersAClickAtItsCentre)
{
    seeBuiltPack();
    open(GetParam().path);
    movie->TCallFrame(QStringLiteral("_root"), 1);
    settle();
    for (QQuickItem *button : buttons()) {
        const QString name = button->objectName();
        EXPECT_GE(onScreen(button).height(), 96.0) << name.toStdString();
        const QString command = button->property("command").toString();
        EXPECT_EQ(click(button), command.isEmpty() ? QStringList() : QStringList(command)) << name.toStdString();
    }
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// A child who cannot read hears each button of the menus: every caption
// has its voice in the pack, and the content checker asks for it.
class MenuCaptions : public ::testing::TestWithParam<MovieFile>, public MovieFixture {};

TEST_P(MenuCaptions, EachHasItsVoice)
{
    const QStringList known = TileLabels();
    const DataFolder pack(QFileInfo(QStringLiteral(LUMIKID_BUILD_DATA_DIR)).absolutePath());
    seeBuiltPack();
    hearSounds();
    open(GetParam().path);
    movie->TCallFrame(QStringLiteral("_root"), 1);
    settle();
    QStringList labels;
    for (QQuickItem *button : buttons()) {
        const QString label = button->property("label").toString();
        labels << label;
        // Pressed, it says its caption, whatever it sends.
        QTest::mousePress(surface, Qt::LeftButton, {}, onScreen(button).center().toPoint());
        EXPECT_EQ(heard(), label.isEmpty() ? QStringList() : QStringList(QStringLiteral("Data/Sound/tiles/") + label + ".mp3"));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, onScreen(button).center().toPoint());
        settle();
        // Some buttons change their caption once tapped (full screen, read along).
        labels << button->property("label").toString();
    }
    labels.removeAll(QString());
    labels.removeDuplicates();
    for (const QString &label : std::as_const(labels)) {
        EXPECT_TRUE(known.contains(label)) << label.toStdString() << " is not in TileLabels()";
        EXPECT_TRUE(pack.exists(QStringLiteral("Data\\Sound\\tiles\\%1.mp3").arg(label))) << label.toStdString();
    }
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Movies, MenuCaptions, ::testing::ValuesIn(manifestFiles()),
                         [](const ::testing::TestParamInfo<MovieFile> &info) { return info.param.name.toStdString(); });

INSTANTIATE_TEST_SUITE_P(Movies, EveryMovie, ::testing::ValuesIn(movieFiles()),
                         [](const ::testing::TestParamInfo<MovieFile> &info) { return info.param.name.toStdString(); });

class Toolkit : public ::testing::Test, public MovieFixture {};

TEST_F(Toolkit, FramesRunTheirActionsForTheirTimelineOnly)
{
    open(toolkitFixture);
    movie->TCallFrame("_root", 1);
    EXPECT_EQ(movie->GetVariable("ran"), "1");
    movie->GotoFrame(2);
    EXPECT_EQ(movie->GetVariable("ran"), "2");
    movie->TCallFrame("other", 1);
    EXPECT_EQ(movie->GetVariable("ran"), "2");
}

// Each piece's own actions run without a warning, and counters follow the
// variables the host sets.
TEST_F(Toolkit, PiecesPlayTheirEffectsAndCountersFollowTheHost)
{
    open(toolkitFixture);
    movie->SetVariable("txt_right", "4");
    settle();
    EXPECT_EQ(find("right")->property("value").toString(), "4");
    EXPECT_EQ(find("wrong")->property("value").toString(), "0");

    QMetaObject::invokeMethod(find("three"), "showRight");
    QMetaObject::invokeMethod(find("word"), "showWrong");
    QMetaObject::invokeMethod(find("countdown"), "start", Q_ARG(QVariant, 5));
    QMetaObject::invokeMethod(find("praise"), "start", Q_ARG(QVariant, QStringLiteral("好！")));
    settle();
    EXPECT_EQ(find("three")->property("mark").toString(), "right");
    EXPECT_EQ(find("word")->property("mark").toString(), "wrong");
    EXPECT_EQ(find("countdown")->property("remaining").toInt(), 5);
    EXPECT_TRUE(find("countdown")->property("running").toBool());
    EXPECT_TRUE(find("praise")->isVisible());
    EXPECT_TRUE(shownTexts().contains("好！"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

class HitEffect : public ::testing::Test, public MovieFixture {};

// Laid over a window's own drawing, the effect shows nothing but its burst:
// it bursts when the host plays it, and stops itself when the burst is over.
TEST_F(HitEffect, BurstsWhenPlayedAndStopsByItselfSeeThroughMeanwhile)
{
    open(dataFile("systxt/lose.txt"), QSize(178, 152));
    movie->PutTransparent(true);
    movie->Stop();
    settle();
    EXPECT_EQ(qAlpha(surface->grabFramebuffer().pixel(5, 5)), 0) << "see-through while it rests";
    QQuickItem *burst = find("burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->isVisible());
    movie->Play();
    settle();
    EXPECT_TRUE(burst->isVisible());
    EXPECT_TRUE(movie->IsPlaying());
    QMetaObject::invokeMethod(burst, "done");
    EXPECT_FALSE(movie->IsPlaying()) << "so the next hit may take it";
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

class MainMenu : public ::testing::Test, public MovieFixture {
protected:
    // What the main window sets before it calls frame 1.
    void openAsTheMainWindowDoes(const QString &fullScreen = QStringLiteral("true"))
    {
        open(dataFile("DLL/DFS.dll"));
        movie->SetVariable("str_selfimg", "");
        movie->SetVariable("bFullScreen", fullScreen);
        movie->SetVariable("str_name", "");
        movie->SetVariable("str_age", "");
        movie->SetVariable("str_love", "");
        movie->SetVariable("strbq", "无广告，精品启蒙学习平台");
        movie->TCallFrame("_root", 1);
        settle();
    }
};

TEST_F(MainMenu, EachButtonSendsTheCommandOfTheMenuTable)
{
    const struct {
        const char *button;
        const char *command;
    } table[] = {
        {"btnKTRW", "btnKTRW"},   {"btnYWTD", "btnYWTD"},   {"btnSXLY", "btnSXLY"},
        {"btnYYGJ", "btnYYGJ"},   {"btnYZXLY", "btnYZXLY"}, {"btnWSQQS", "btnWSQQS"},
        {"btnZSDKT", "btnZSDKT"}, {"btnMusic", "btnMusic"}, {"btnzhlx", "btnzhlx"},
        {"card", "btnDTT"},       {"btnset", "btnset"},     {"btnWeb", "btnWeb"},
        {"btnExit", "btnExit"},   {"music", "btnCloseMusic"}, {"screen", "btnNotFull"},
    };
    openAsTheMainWindowDoes();
    for (const auto &row : table) {
        QQuickItem *button = find(QString::fromLatin1(row.button));
        ASSERT_NE(button, nullptr) << row.button;
        EXPECT_EQ(click(button), QStringList(QString::fromLatin1(row.command))) << row.button;
    }
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

TEST_F(MainMenu, MusicAndScreenButtonsFollowTheirState)
{
    const struct {
        const char *fullScreen;
        const char *button;
        QStringList commands;  // one click each
    } cases[] = {
        {"true", "music", {"btnCloseMusic", "btnOpenMusic", "btnCloseMusic"}},
        {"true", "screen", {"btnNotFull", "btnFull", "btnNotFull"}},
        {"false", "screen", {"btnFull", "btnNotFull"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.button) + " bFullScreen=" + c.fullScreen);
        openAsTheMainWindowDoes(QString::fromLatin1(c.fullScreen));
        QStringList sent;
        for (int i = 0; i < c.commands.size(); ++i)
            sent += click(find(QString::fromLatin1(c.button)));
        EXPECT_EQ(sent, c.commands);
    }
}

TEST_F(MainMenu, FrameOneShowsTheProfileAndTheSlogan)
{
    QImage face(40, 40, QImage::Format_RGB32);
    face.fill(Qt::magenta);
    QByteArray png;
    QBuffer buffer(&png);
    face.save(&buffer, "PNG");
    t.writeFile("Data/self/me.png", png);
    const QString picture = engine.appPath() + "Data/self/me.png";

    open(dataFile("DLL/DFS.dll"));
    movie->SetVariable("str_selfimg", picture);
    movie->SetVariable("bFullScreen", "true");
    movie->SetVariable("str_name", "小明");
    movie->SetVariable("str_age", "5岁");
    movie->SetVariable("str_love", "画画");
    movie->SetVariable("strbq", "快乐学习");
    settle();
    EXPECT_FALSE(shownTexts().contains("小明"));

    movie->TCallFrame("_root", 1);
    settle();
    const QStringList texts = shownTexts();
    for (const char *expected : {"小明", "5岁", "画画", "快乐学习"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.join(u'|').toStdString();
    QQuickItem *portrait = find("portrait");
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->property("source").toUrl(), engine.localUrl(picture));
    EXPECT_EQ(portrait->property("status").toInt(), 1);  // Image.Ready
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

TEST_F(MainMenu, AnEmptyProfileShowsNoStrayText)
{
    openAsTheMainWindowDoes();
    for (const QString &text : shownTexts())
        EXPECT_FALSE(text.contains("undefined") || text.contains("null")) << text.toStdString();
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// Each section menu shows one button for each command of its window's table
// and its exit; EveryMovie checks that each button sends its command.
struct MenuCommands {
    const char *movie;
    const char *target;
    QStringList commands;
};

void PrintTo(const MenuCommands &menu, std::ostream *out)
{
    *out << menu.target;
}

class SectionMenuMovie : public ::testing::TestWithParam<MenuCommands>, public MovieFixture {};

TEST_P(SectionMenuMovie, HasOneButtonForEachCommandOfItsWindow)
{
    open(dataFile(QString::fromLatin1(GetParam().target)));
    movie->GotoFrame(0);
    movie->Stop();
    settle();
    QStringList shown;
    for (QQuickItem *button : buttons())
        shown << button->property("command").toString();
    QStringList expected = GetParam().commands;
    shown.sort();
    expected.sort();
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Movies, SectionMenuMovie,
    ::testing::Values(
        MenuCommands{"Pictures", "DLL/SYS1.Dll",
                     {"btnYSXZ", "btnRW", "btnYW", "btnSHYP", "btnWHYP", "btnJTGJ", "btnMLZR", "btnCJSC", "btnMWSW",
                      "btnJYDQ", "btnDW", "btnMusic", "btnQT", "btncyc", "btnExit"}},
        MenuCommands{"Chinese", "systxt/ywtd.dat",
                     {"btnxpy", "btnxhz", "btnxcy", "btnxgs", "btnddn", "btnszj", "btndzg", "btnrkl", "btnthgs",
                      "btnyygs", "btnbkzs", "btnywyx", "btnzhlx", "btnExit"}},
        MenuCommands{"English", "DLL/GJENG.dll",
                     {"btndhrz", "btngwdyb", "btnkxxzm", "btnzhlx", "btnkljdc", "btnyweg", "btnbqdc", "btnqssky",
                      "btnqwyx", "btnddp", "btngsxs", "btnExit"}},
        MenuCommands{"Maths", "systxt/sxly.dat",
                     {"btnsdxx", "btnsdys", "btnzzgl", "btngcyxx", "btnsxjt", "btntxtd", "btnldgz", "btnkjyfw",
                      "btnsxyx", "btnzhlx", "btnexit"}},
        MenuCommands{"Brain", "DLL/YZXL.dll",
                     {"btnjyl", "btnptx", "btnzbt", "btncyc", "btnjzw", "btncmy", "btnqqb", "btnexit"}},
        MenuCommands{"Handcraft", "DLL/WSQQS.dll", {"xsty", "qwts", "bzyzb", "gwxzz", "kllx", "yqzsg", "btnexit"}},
        MenuCommands{"Letters", "systxt/XZM.txt", {"btnexcise", "btnexit"}}),
    [](const ::testing::TestParamInfo<MenuCommands> &info) { return std::string(info.param.movie); });

class Directory : public ::testing::Test, public MovieFixture {
protected:
    // What the directory window does: the catalogue and picture folder in
    // movie form, then frame 0.
    void openAsTheDirectoryWindowDoes(const QString &title)
    {
        open(dataFile("systxt/ML.txt"));
        const QString root = QStringLiteral("file:///") + engine.appPath();
        movie->SetVariable("strxml", root + "Data/XML/" + title + ".xml");
        movie->SetVariable("strpath", root + "Data/picture/LookRec/");
        movie->TCallFrame("_root", 0);
        settle();
    }

    QStringList names() const
    {
        QStringList found;
        const int count = find("cards")->property("count").toInt();
        for (int i = 0; i < count; ++i)
            if (QQuickItem *card = find(QStringLiteral("item%1").arg(i)))
                found << card->property("name").toString();
        return found;
    }
};

TEST_F(Directory, ShowsTheListItemsInOrderWithTheirNamesDecoded)
{
    QFile fixture(QStringLiteral(LUMIKID_TEST_DIR "/movies/fixtures/Catalogue.xml"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const struct {
        const char *title;
        QByteArray xml;  // none: no file
        QStringList names;
    } cases[] = {
        {"学古诗", fixture.readAll(), {"小白兔", "画", "Kids"}},
        {"弟子规", {}, {}},
        {"童谣", "<lessons><list ChineseName=\"5bCP\">", {}},
    };
    for (const auto &c : cases) {
        const QString title = QString::fromUtf8(c.title);
        SCOPED_TRACE(c.title);
        if (!c.xml.isEmpty())
            t.writeFile("Data/XML/" + title + ".xml", c.xml);
        openAsTheDirectoryWindowDoes(title);
        EXPECT_EQ(names(), c.names);
        const QStringList texts = shownTexts();
        EXPECT_TRUE(texts.contains(title)) << texts.join(u'|').toStdString();
        EXPECT_EQ(texts.contains(QString::fromUtf8("这里还没有内容")), c.names.isEmpty());
    }
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

TEST_F(Directory, ShowsAPictureWhereTheItemHasOneAndATapChoosesTheItem)
{
    QFile fixture(QStringLiteral(LUMIKID_TEST_DIR "/movies/fixtures/Catalogue.xml"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    t.writeFile(QString::fromUtf8("Data/XML/学古诗.xml"), fixture.readAll());
    QImage face(40, 40, QImage::Format_RGB32);
    face.fill(Qt::magenta);
    QByteArray png;
    QBuffer buffer(&png);
    face.save(&buffer, "PNG");
    t.writeFile(QString::fromUtf8("Data/picture/LookRec/小白兔.png"), png);

    openAsTheDirectoryWindowDoes(QString::fromUtf8("学古诗"));
    EXPECT_TRUE(find("item0")->property("pictured").toBool());
    EXPECT_FALSE(find("item1")->property("pictured").toBool());

    EXPECT_EQ(click(find("item2")), QStringList("Listindex"));
    EXPECT_EQ(movie->GetVariable("iListIndex"), "2");
    EXPECT_EQ(click(find("item0")), QStringList("Listindex"));
    EXPECT_EQ(movie->GetVariable("iListIndex"), "0");
    EXPECT_EQ(click(find("btnexit")), QStringList("btnexit"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

class GuessGame : public ::testing::Test, public MovieFixture {};

// Round after round, of three different pictures only the hidden one sends
// "nextgame", once; the others send nothing.
TEST_F(GuessGame, OnlyTheHiddenPictureSendsNextgameOncePerRound)
{
    open(dataFile("DLL/KTRWCYC.dll"), {649, 460});
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const QString hidden = find("hidden")->property("text").toString();
        QQuickItem *right = nullptr;
        QList<QQuickItem *> wrong;
        QStringList pictures;
        for (int i = 0; i < 3; ++i) {
            QQuickItem *choice = find(QStringLiteral("choice%1").arg(i));
            ASSERT_NE(choice, nullptr);
            pictures << choice->property("emoji").toString();
            if (pictures.last() == hidden)
                right = choice;
            else
                wrong << choice;
        }
        EXPECT_EQ(pictures.removeDuplicates(), 0) << pictures.join(u' ').toStdString();
        ASSERT_NE(right, nullptr) << hidden.toStdString();
        for (QQuickItem *choice : wrong)
            EXPECT_EQ(click(choice), QStringList());
        EXPECT_EQ(click(right), QStringList("nextgame"));
        EXPECT_EQ(click(right), QStringList());
        QMetaObject::invokeMethod(movie->rootItem(), "newRound");
        settle();
    }
    EXPECT_EQ(click(find("btnexit")), QStringList("btnexit"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

class Lesson : public ::testing::Test, public MovieFixture {
protected:
    void openSample(const char *kind, int n)
    {
        seeBuiltPack();
        open(dataFile(QStringLiteral("RES/samples/%1/%2.dat").arg(QLatin1String(kind)).arg(n)));
    }
};

// The pages turn with the buttons, not past either end, and the text shown
// is the page's.
TEST_F(Lesson, NarratedPagesTurnBackAndOn)
{
    openSample("narrated", 1);
    auto page = [&] { return find("pageText")->property("text").toString(); };
    EXPECT_EQ(page(), QString::fromUtf8("小蜗牛背着房子，慢慢地爬出了家门。"));
    EXPECT_FALSE(find("back")->isEnabled());
    click(find("next"));
    click(find("next"));
    EXPECT_EQ(page(), QString::fromUtf8("天黑了，小蜗牛在房子里睡着了。"));
    EXPECT_FALSE(find("next")->isEnabled());
    click(find("back"));
    EXPECT_EQ(page(), QString::fromUtf8("它看见了红红的花，还听见了小鸟唱歌。"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// The title is read first; when its voice ends the first page is read.
TEST_F(Lesson, NarrationReadsTheTitleThenThePages)
{
    hearSounds();
    openSample("narrated", 2);
    EXPECT_EQ(heard(), QStringList("Data/Sound/lesson/samples/narrated/2_0.mp3"));
    playOn(4);
    EXPECT_EQ(heard(), QStringList("Data/Sound/lesson/samples/narrated/2_1.mp3"));
    click(find("next"));
    EXPECT_EQ(heard(), QStringList("Data/Sound/lesson/samples/narrated/2_2.mp3"));
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

// A wrong answer is marked and taken away; the right one is marked and
// counted once; nothing is sent to the window.
TEST_F(Lesson, QuizAnswersAreMarkedAndTheRightOnesCounted)
{
    openSample("quiz", 2);
    QMetaObject::invokeMethod(movie->rootItem(), "ask");
    settle();
    EXPECT_EQ(find("question")->property("text").toString(), QString::fromUtf8("想一想，下一个是什么？"));
    QQuickItem *grapes = find("answer0");
    QQuickItem *banana = find("answer1");
    EXPECT_EQ(click(grapes), QStringList());
    EXPECT_EQ(grapes->property("mark").toString(), "wrong");
    EXPECT_FALSE(grapes->isEnabled());
    EXPECT_EQ(click(banana), QStringList());
    EXPECT_EQ(banana->property("mark").toString(), "right");
    click(banana);
    click(find("answer2"));
    EXPECT_EQ(find("answer2")->property("mark").toString(), "");
    EXPECT_EQ(find("score")->property("value").toString(), "1");
    EXPECT_TRUE(WarningCatcher::warnings().isEmpty()) << warnings().toStdString();
}

} // namespace
