/*
 * Shows the pictures of one category one at a time in the movie, setting each one's name, pinyin,
 * English name and introduction as movie variables, then saying the Chinese name and after it the
 * English one. The movie's commands drive moving, speaking, the directory, the practice and
 * auto-browse. Timer1 steps to the next picture while browsing is on. timok polls the sound engine
 * until the Chinese voice ends, then starts the English one. loadCategory must run before
 * showPicture, because names_ and XMLRead feed every lookup.
 */
#include "pictures/PicturesWindow.h"

#include "windows/AppState.h"
#include "windows/BackgroundMusic.h"
#include "windows/Voice.h"
#include "windows/Windows.h"
#include "catalogue/Catalogue.h"
#include "windows/LessonPicture.h"
#include "pictures/PictureCategory.h"
#include "pictures/PicturePracticeWindow.h"
#include "windows/DirectoryWindow.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/Log.h"

#include <utility>

namespace {
// Root is the target of every frame call; On is the only value of a reading flag that turns that
// voice on.
const QString Root = QStringLiteral("_root");
const QString On = QStringLiteral("1");
} // namespace

PicturesWindow::PicturesWindow(Services &services)
    : ModuleWindow(services, {.className = PicturesWindow::InterfaceName,
                              .caption = QStringLiteral("看图认物学习"),
                              .designClient = {854, 480},
                              .movie = QStringLiteral("Data\\DLL\\SYS2.Dll"),
                              .loading = MovieLoading::WhenShown,
                              .exitCommand = QStringLiteral("btnexit"),
                              .returnTo = QStringLiteral("TfrmKtrw"),
                              .pausesMusic = true}),
      Timer1(services.clock, 5000), timok(services.clock, 10)
{
    Timer1.onTick = [this] { Timer1Timer(); };
    timok.onTick = [this] { timokTimer(); };
    // The move and speak buttons stop timok first, so an English name still pending never follows
    // after the user has moved on; str_read and str_engread store the movie's value as sent, and
    // speak compares it with On.
    setCommands({
        {"btnnext", [this](const QString &) { timok.stop(); Getrec(QStringLiteral("next")); }},
        {"btnPrior", [this](const QString &) { timok.stop(); Getrec(QStringLiteral("prior")); }},
        {"str_read", [this](const QString &args) { chineseReading_ = args; }},
        {"str_engread", [this](const QString &args) { englishReading_ = args; }},
        {"btnchinese", [this](const QString &) {
             timok.stop();
             PlayVoice(this->services, pictureName(current_), QStringLiteral("zici"));
         }},
        {"btnenglish", [this](const QString &) {
             timok.stop();
             PlayVoice(this->services, english(), QStringLiteral("word"));
         }},
        {"btnpractice", [this](const QString &) { openPractice(); }},
        {"btnmulu", [this](const QString &) {
             // The directory gets this category as its title, the same category whose index it
             // hands back.
             this->services.state.DirectoryTitle = this->services.state.PictureCategory;
             openDirectory(this->services, *this, this->services.state.PictureCategory, true);
         }},
        {"True_autobrow", [this](const QString &) { setAutoBrowse(true); }},
        {"False_autobrow", [this](const QString &) { setAutoBrowse(false); }},
    });
}

// Any command, even one that does not navigate, starts the 5 s wait again; a command that turns
// browsing off leaves the timer stopped, because autoBrowse_ is read only after the dispatch.
void PicturesWindow::FlashbgFSCommand(const QString &command, const QString &args)
{
    Timer1.stop();
    ModuleWindow::FlashbgFSCommand(command, args);
    if (autoBrowse_)
        Timer1.start();
}

void PicturesWindow::FormShow()
{
    timok.stop();
    // Both voices are on again at each show until the movie sends its own flags.
    chineseReading_ = englishReading_ = On;
    // An exception from loading or from the movie is logged and dropped; focus still goes to the
    // movie, possibly with no pictures, since showPicture(0) does nothing on an empty category.
    try {
        loadCategory();
        showPicture(0);
        Flashbg->SetVariable(QStringLiteral("strbiaoti"), services.state.PictureCategory);
        Flashbg->SetVariable(QStringLiteral("strpath"), services.state.MovieAppPath);
        Flashbg->TCallFrame(Root, 0);
        Flashbg->Play();
    } catch (const std::exception &error) {
        qCDebug(lcLumikid) << "pictures: opening failed:" << error.what();
    }
    Flashbg->setFocus();
}

// A catalogue that cannot be read leaves no pictures, not those of the
// category shown before.
void PicturesWindow::loadCategory()
{
    names_ = ReadPictureCategory(services, XMLRead);
    // A new category always starts at its first picture; the old index may not exist in it.
    current_ = 0;
}

QString PicturesWindow::english() const
{
    return ReadCatalogueItemAttribute(XMLRead, QStringLiteral("ChineseName"), pictureName(current_),
                                      QStringLiteral("EnglishName"));
}

void PicturesWindow::showPicture(int index)
{
    // An index out of range leaves current_ alone and says nothing.
    if (index < 0 || index >= pictureCount())
        return;
    current_ = index;
    const QString name = pictureName(index);
    // Each attribute comes from the catalogue item whose ChineseName equals the shown name.
    auto attribute = [&](const char *attributeName) {
        return ReadCatalogueItemAttribute(XMLRead, QStringLiteral("ChineseName"), name, QLatin1String(attributeName));
    };
    Flashbg->SetVariable(QStringLiteral("str"), LessonPicture(services, QStringLiteral("ktrw"), name));
    Flashbg->SetVariable(QStringLiteral("txtpingyin"), attribute("PingYin"));
    Flashbg->SetVariable(QStringLiteral("txthanyu"), name);
    Flashbg->SetVariable(QStringLiteral("txtyingyu"), attribute("EnglishName"));
    Flashbg->SetVariable(QStringLiteral("str_jianjie"), attribute("JianJie"));
    // Every shown picture is spoken, so prior, next and auto-browse all say the names.
    speak();
}

// Flags "1","1" say the Chinese name, then wait for it; "1","0" say it alone; "0","1" say only the
// English name; with neither flag on, any voice is stopped.
void PicturesWindow::speak()
{
    timok.stop();
    const bool chinese = chineseReading_ == On;
    const bool englishToo = englishReading_ == On;
    if (chinese) {
        PlayVoice(services, pictureName(current_), QStringLiteral("zici"));
        if (englishToo && services.state.VoiceChannel == 0) {
            PlayVoice(services, english(), QStringLiteral("word"));  // no Chinese name to wait for
        } else if (englishToo) {
            // The handle and the length are kept so timokTimer can tell that this voice is still
            // the one on the channel, and how long it lasts.
            chineseVoice_ = services.state.VoiceChannel;
            // The length comes in bytes and is turned into seconds, the same unit as the position
            // timokTimer reads.
            chineseSeconds_ = services.sound.bytesToSeconds(chineseVoice_, services.sound.length(chineseVoice_));
            timok.start();
        }
    } else if (englishToo) {
        PlayVoice(services, english(), QStringLiteral("word"));
    } else {
        StopVoice(services);
    }
}

// The English name follows only the Chinese one this window started: once
// another voice took the channel, or none could play, nothing follows.
void PicturesWindow::timokTimer()
{
    const SoundHandle voice = services.state.VoiceChannel;
    if (voice == 0 || voice != chineseVoice_) {
        timok.stop();
        return;
    }
    const double position = services.sound.bytesToSeconds(voice, services.sound.position(voice));
    // With a length of 1.2 s, a voice at 0.8 s that is still playing waits another tick; at 1.2 s,
    // or once it has stopped, the English name starts.
    if (position < chineseSeconds_ && services.sound.isPlaying(voice))
        return;
    timok.stop();
    PlayVoice(services, english(), QStringLiteral("word"));
}

void PicturesWindow::setCurrentIndex(int index)
{
    if (index >= 0 && index < pictureCount())
        current_ = index;
}

// An empty category returns before any dialog. Any key other than prior or next, such as the
// directory's, shows current_ without moving it.
void PicturesWindow::Getrec(const QString &key)
{
    const int count = pictureCount();
    if (count == 0)
        return;
    const QString title = QStringLiteral("[ 看图认物 ] 学习说明！");
    if (key == u"prior") {
        // At either end a message is shown and the index stays as it was; no frame is called.
        if (current_ <= 0) {
            services.dialogs.message(this, QStringLiteral("已经是本类第一项！"), title, MessageIcon::Information);
            return;
        }
        --current_;
    } else if (key == u"next") {
        if (current_ + 1 >= count) {
            services.dialogs.message(this,
                                     QStringLiteral("已经是本类最后一项！\r\r您可以通过左下方的［目录］按钮进行浏览！\r\r"
                                                    "也可以点击［练习］按钮进入有趣的练习模式！"),
                                     title, MessageIcon::Information);
            return;
        }
        ++current_;
    }
    showPicture(current_);
    Flashbg->TCallFrame(Root, 1);
}

// At the last picture browsing pauses: the flag stays on, so the next
// command starts the wait again.
void PicturesWindow::Timer1Timer()
{
    // With 5 pictures, the tick at index 3 moves to 4 and the timer goes on; the tick at index 4
    // stops the timer, and Getrec shows the last-item message.
    if (current_ + 1 >= pictureCount())
        Timer1.stop();
    Getrec(QStringLiteral("next"));
}

void PicturesWindow::setAutoBrowse(bool on)
{
    // The flag and the timer are set together; FlashbgFSCommand reads the flag to decide whether
    // to restart the timer.
    autoBrowse_ = on;
    if (on)
        Timer1.start();
    else
        Timer1.stop();
}

// With fewer than four pictures there is nothing to choose among: the
// button does nothing.
void PicturesWindow::openPractice()
{
    if (pictureCount() < 4)
        return;
    // The practice is looked up by its interface name; without it, nothing changes, and browsing
    // stays as it was.
    auto *practice = qobject_cast<PicturePracticeWindow *>(services.windows.find(QStringLiteral("Tfrmktrw_lianxi")));
    if (!practice)
        return;
    // Browsing is remembered, then paused, so practiceClosed can resume it; the movie is disabled
    // while the practice covers the window.
    browseBeforePractice_ = autoBrowse_;
    setAutoBrowse(false);
    timok.stop();  // no English name over the practice
    practice->opener = this;
    practice->showWindow();
    Flashbg->setEnabled(false);
    hideOpener();
}

void PicturesWindow::practiceClosed()
{
    // exchange clears the saved flag, so a second call does not start browsing again.
    if (std::exchange(browseBeforePractice_, false))
        setAutoBrowse(true);
    Flashbg->setEnabled(true);
    bringBack();
}

void PicturesWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    // The movie and both timers stop, so no tick and no English name run after closing; action is
    // left as the caller set it.
    stopMovie(*Flashbg);
    setAutoBrowse(false);
    timok.stop();
}
