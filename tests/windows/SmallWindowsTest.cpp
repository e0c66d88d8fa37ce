/*
 * Tests small windows: the directory that routes a chosen index to a lesson window, its backdrop,
 * the picture guessing game, and the wrong-answer popup. Each test builds a Program with every
 * window maker registered and the main window shown. lessonWindow adds a Receiver under a lesson
 * class name so that calls the directory makes to it land in the Receiver's log. Windows close
 * through deferred deletion, so tests flush those events before checking their QPointers.
 */
#include "windows/AppState.h"
#include "windows/DirectoryReceiver.h"
#include "windows/ModuleWindow.h"
#include "windows/ScreenModes.h"
#include "pictures/GuessingGameWindow.h"
#include "windows/WrongAnswerPopup.h"
#include "windows/DirectoryWindow.h"
#include "WindowMakers.h"
#include "windows/Windows.h"

#include "TestServices.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// A lesson window as the directory sees it.
class Receiver : public AppWindow, public DirectoryReceiver {
public:
    Receiver(Services &services, const QString &className) : AppWindow(services, className) {}
    // Each call is logged so a test can check which calls arrived and in what order.
    void setCurrentIndex(int index) override { log << QStringLiteral("index %1").arg(index); }
    void Getrec(const QString &source) override { log << "Getrec " + source; }
    QStringList log;
};

struct Program {
    Program()
    {
        addWindowMakers(t.windows);
        main = t.windows.createLongLived("TfrmMain");
        main->showWindow();
    }

    Receiver *lessonWindow(const QString &className)
    {
        // The maker is registered under the given class name, so the directory finds this Receiver
        // in place of the real lesson window.
        t.windows.addMaker(className, [className](Services &s) { return new Receiver(s, className); });
        auto *window = static_cast<Receiver *>(t.windows.createNew(className));
        window->showWindow();
        return window;
    }

    static FakeMovie *movieOf(AppWindow *window)
    {
        // This relies on the test services creating FakeMovie objects for each ModuleWindow's
        // Flashbg.
        return static_cast<FakeMovie *>(static_cast<ModuleWindow *>(window)->Flashbg);
    }

    // Closed windows are deleted through posted DeferredDelete events, which only run when they
    // are flushed here.
    void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TestServices t;
    AppWindow *main = nullptr;
};

} // namespace

TEST(DirectoryTest, SendsTheChosenIndexToTheWindowItsTitleNames)
{
    // Several titles share a receiver class, such as the three song titles that all go to
    // Tfrmyyzzl.
    const std::pair<const char *, const char *> routes[] = {
        {"知识大课堂", "Tfrmzsdkt"}, {"学成语", "Tfrmxcy"},   {"绕口令", "Tfrmrkl"},      {"中文儿歌", "Tfrmyyzzl"},
        {"英文儿歌", "Tfrmyyzzl"},   {"童谣", "Tfrmyyzzl"},   {"学古诗", "Tfrmxgs"},      {"弟子规", "Tfrmdzg"},
        {"七巧板", "Tfrmdzg"},       {"空间与方位", "Tfrmdzg"}, {"快乐连线", "Tfrmdzg"}, {"认识动物", "Tfrmktrwall"},
        {"动动脑", "Tfrmktrwall"},
    };
    for (const auto &[title, receiverClass] : routes) {
        // A fresh Program for each title, so windows left over from one route cannot answer
        // another.
        Program p;
        Receiver *lesson = p.lessonWindow(receiverClass);
        openDirectory(p.t.services, *lesson, title, false);
        QPointer<AppWindow> directory = p.t.windows.findShown("Tfrmmulu");
        QPointer<AppWindow> backdrop = p.t.windows.findShown("Tfrmbg");
        ASSERT_TRUE(directory && backdrop) << title;

        Program::movieOf(directory)->setByMovie("iListIndex", "7");
        // The movie stores the index in iListIndex and then sends Listindex. The lesson gets
        // setCurrentIndex(7), then Getrec with the variable's name, and the directory and backdrop
        // both close.
        Program::movieOf(directory)->send("Listindex");
        p.deleteClosedWindows();
        EXPECT_EQ(lesson->log, QStringList({"index 7", "Getrec iListIndex"})) << title;
        EXPECT_TRUE(directory.isNull()) << title;
        EXPECT_TRUE(backdrop.isNull()) << title;
    }
}

TEST(DirectoryTest, AnIndexThatIsNotAWholeNumberLeavesItOpen)
{
    // Cases are an empty index, letters, a decimal and digits followed by letters; none of them
    // reaches the lesson.
    for (const char *index : {"", "abc", "3.5", "2a"}) {
        Program p;
        Receiver *lesson = p.lessonWindow("Tfrmxcy");
        openDirectory(p.t.services, *lesson, "学成语", false);
        QPointer<AppWindow> directory = p.t.windows.findShown("Tfrmmulu");
        Program::movieOf(directory)->setByMovie("iListIndex", index);
        Program::movieOf(directory)->send("Listindex");
        p.deleteClosedWindows();
        EXPECT_TRUE(lesson->log.isEmpty()) << index;
        ASSERT_FALSE(directory.isNull()) << index;
        EXPECT_TRUE(directory->isVisible()) << index;
        // btnexit is the way out that is left, and it closes the directory.
        Program::movieOf(directory)->send("btnexit");
        p.deleteClosedWindows();
        EXPECT_TRUE(directory.isNull());
    }
}

TEST(DirectoryTest, TellsItsMovieWhereTheCatalogueAndPicturesAre)
{
    for (const bool pictures : {false, true}) {
        Program p;
        Receiver *lesson = p.lessonWindow("Tfrmktrwall");
        openDirectory(p.t.services, *lesson, "认识动物", pictures);
        FakeMovie *movie = Program::movieOf(p.t.windows.findShown("Tfrmmulu"));
        const QString root = "file:///" + p.t.programDir() + "/";
        // The order is fixed: the list text file, the catalogue URL named by the title, the
        // picture folder (ktrw when pictures is true, otherwise LookRec), and then the call to
        // frame 0.
        EXPECT_EQ(movie->calls, QStringList({
            "PutMovie " + p.t.programDir() + "/Data/systxt/ML.txt",
            "SetVariable strxml=" + root + "Data/XML/认识动物.xml",
            "SetVariable strpath=" + root + (pictures ? "Data/picture/ktrw/" : "Data/picture/LookRec/"),
            "TCallFrame _root 0",
        }));
    }
}

TEST(DirectoryTest, CoversNinetyNinePercentOfTheScreenInsideTheBackdrop)
{
    Program p;
    Receiver *lesson = p.lessonWindow("Tfrmxcy");
    openDirectory(p.t.services, *lesson, "学成语", false);
    AppWindow *backdrop = p.t.windows.findShown("Tfrmbg");
    AppWindow *directory = p.t.windows.findShown("Tfrmmulu");
    EXPECT_FALSE(backdrop->isEnabled());
    // The backdrop cannot be clicked and is drawn at an opacity of about 150 out of 255.
    EXPECT_NEAR(backdrop->windowOpacity(), 150 / 255.0, 0.01);
    const QRect back = backdrop->frameGeometry();
    EXPECT_EQ(directory->size(), QSize(1280 * 99 / 100, 800 * 99 / 100));
    // The directory is 99% of the 1280x800 screen (1267x792). It is offset from the backdrop's
    // corner by 1/200 of the backdrop's width and height, so half the spare 1% falls on each side.
    EXPECT_EQ(directory->pos(), back.topLeft() + QPoint(back.width() / 200, back.height() / 200));
}

TEST(BackdropTest, WindowedTakesTheMainWindowsClientSizeWhereverTheLessonIs)
{
    Program p;
    // Sending btnNotFull to the main window first puts the program in windowed mode, as the test
    // name says.
    static_cast<ModuleWindow *>(p.main)->FlashbgFSCommand("btnNotFull", "");
    Receiver *lesson = p.lessonWindow("Tfrmxcy");
    lesson->resize(500, 300);
    lesson->move(37, 41);
    openDirectory(p.t.services, *lesson, "学成语", false);
    AppWindow *backdrop = p.t.windows.findShown("Tfrmbg");
    EXPECT_EQ(backdrop->size(), QSize(p.t.state.MainClientWidth, p.t.state.MainClientHeight));
    // The backdrop takes the main window's client size from the state but the lesson window's
    // position.
    EXPECT_EQ(backdrop->pos(), QPoint(37, 41));
}

TEST(GuessingGameTest, PraisesWithOneOfFiveSoundsInAnyLetterCase)
{
    Program p;
    AppWindow *menu = p.t.windows.createLongLived("TfrmKtrw");
    menu->showWindow();
    Program::movieOf(menu)->send("btncyc");
    // The clock moves 20 units forward so the step that hides the menu and opens the game has time
    // to run.
    p.t.clock.advance(20);
    ASSERT_TRUE(menu->isOffScreen());
    QPointer<AppWindow> game = p.t.windows.findShown("Tfrm_PubForm");
    ASSERT_TRUE(game);
    QSet<QString> praised;
    const char *spellings[] = {"nextgame", "NEXTGAME", "NextGame"};
    // 300 sends give each of the five praise sounds room to turn up, and each letter case is sent
    // 100 times.
    for (int i = 0; i < 300; ++i) {
        Program::movieOf(game)->send(spellings[i % 3]);
        praised.insert(static_cast<GuessingGameWindow *>(game.data())->lastPraise().section('/', -1));
    }
    EXPECT_EQ(praised, QSet<QString>({"right_1.mp3", "right_2.mp3", "right_3.mp3", "right_4.mp3", "right_5.mp3"}));
    // After praising, the state's VoiceChannel is back at 0.
    EXPECT_EQ(p.t.state.VoiceChannel, 0u);
    Program::movieOf(game)->send("BtnExit");
    p.deleteClosedWindows();
    EXPECT_TRUE(game.isNull());
    // Closing the game brings the menu back on screen.
    EXPECT_FALSE(menu->isOffScreen());
}

TEST(WrongAnswerPopupTest, NamesTheAnswerInAModalBox)
{
    TestServices t;
    WrongAnswerPopup popup(t.services);
    popup.showAnswer("12");
    EXPECT_EQ(popup.lblkey->text(), "12");
    // The answer shows whole, and it and the button are inside the card.
    EXPECT_LE(popup.lblkey->sizeHint().width(), popup.lblkey->width());
    EXPECT_TRUE(popup.rect().contains(popup.lblkey->geometry()));
    EXPECT_TRUE(popup.rect().contains(popup.button5->geometry()));
    // The popup is recorded as one dialog titled with the wrong-answer text and holding the
    // answer.
    ASSERT_EQ(t.dialogs.shown().size(), 1);
    EXPECT_EQ(t.dialogs.shown()[0].title, "答错啦！");
    EXPECT_EQ(t.dialogs.shown()[0].text, "12");
}
