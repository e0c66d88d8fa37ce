/*
 * Asks picture riddles loaded from cyc.xml into a CataloguePractice at each show. showRiddle asks
 * the practice for a turn, passes the current item's topic, key and picture paths to movie
 * variables, and reads the topic aloud. A right answer praises the child, advances the practice
 * and starts a 2200 ms timer whose tick shows the next riddle. btntype starts again from position
 * 0.
 */
#include "brain/PictureRiddlesWindow.h"

#include "windows/AnswerFeedback.h"
#include "windows/AppState.h"
#include "windows/BackgroundMusic.h"
#include "windows/Voice.h"
#include "platform/DataFolder.h"
#include "platform/Random.h"

namespace {
const QString Topic = QStringLiteral("CYCTopic");
const QString Key = QStringLiteral("SKey");
const QString BigPicture = QStringLiteral("BigPic");
// The movie variable of each picture attribute.
const std::pair<const char *, const char *> Pictures[] = {
    {"BigPic", "strbig"}, {"PicA", "stra"}, {"PicB", "strb"}, {"PicC", "strc"}, {"PicD", "strd"},
};
} // namespace

PictureRiddlesWindow::PictureRiddlesWindow(Services &services)
    : ModuleWindow(services, {.className = PictureRiddlesWindow::InterfaceName,
                              .caption = QStringLiteral("猜一猜"),
                              .designClient = {970, 481},
                              .movie = QStringLiteral("Data\\DLL\\cyc.dll"),
                              .exitCommand = QStringLiteral("btnexit"),
                              .returnTo = QStringLiteral("Tfrmyzxly"),
                              .pausesMusic = true,
                              .stopsVoice = true,
                              .titleBar = true}),
      tim_chuti(services.clock, 2200),
      practice_(services, {Topic, Key, BigPicture, QStringLiteral("PicA"), QStringLiteral("PicB"),
                           QStringLiteral("PicC"), QStringLiteral("PicD")})
{
    practice_.setEndBox(QStringLiteral("小朋友，你已经完成了本类型的练习了。\r\r是否继续游戏呢？\r\r"
                                       "点击[确定]，可重新游戏，点击[取消]，将退出游戏！"),
                        QStringLiteral("[ 猜一猜 ] 说明！"));
    // The tick stops the timer first, so it fires once per right answer; without the stop a new
    // riddle would come every 2200 ms.
    tim_chuti.onTick = [this] {
        tim_chuti.stop();
        showRiddle();
    };
    addCommand(QStringLiteral("btntype"), [this](const QString &) {
        practice_.setPosition(0);
        showRiddle();
    });
    addCommand(QStringLiteral("btnright"), [this](const QString &) { answeredRight(); });
    addCommand(QStringLiteral("btn_wrong"), [this](const QString &) {
        // draw(7) picks one of think0 to think6.
        PlayVoice(this->services, QStringLiteral("think%1").arg(this->services.random.draw(7)), QStringLiteral("bguse"));
    });
    addCommand(QStringLiteral("btnspeek"), [this](const QString &) { speakRiddle(); });
}

void PictureRiddlesWindow::FormShow()
{
    // Reloaded at each show, before the first riddle is asked.
    practice_.load(QStringLiteral("Data\\XML\\cyc.xml"));
    showRiddle();
    Flashbg->setFocus();
}

// The riddle at the practice position; past the last the child chooses to
// play again or to leave, and with no riddles at all nothing is asked.
void PictureRiddlesWindow::showRiddle()
{
    switch (practice_.turn(this)) {
    case CataloguePractice::Turn::Ended:
        // Ended: the child declined another round in the end box, so the window closes.
        closeWindow();
        return;
    case CataloguePractice::Turn::Empty:
        return;
    case CataloguePractice::Turn::Ask:
        break;
    }
    const CatalogueItem &riddle = practice_.current();
    Flashbg->SetVariable(QStringLiteral("Topic"), riddle.value(Topic));
    Flashbg->SetVariable(QStringLiteral("strkey"), riddle.value(Key));
    for (const auto &[attribute, variable] : Pictures)
        Flashbg->SetVariable(QLatin1String(variable), picturePath(riddle.value(QLatin1String(attribute))));
    // The movie starts at frame 4 when there is no big picture and at frame 0 when there is one.
    Flashbg->GotoFrame(riddle.value(BigPicture).isEmpty() ? 4 : 0);
    Flashbg->Play();
    speakRiddle();
}

// A picture of the riddle pack in movie form; a name that is empty or not a
// plain file name gives no picture.
QString PictureRiddlesWindow::picturePath(const QString &name) const
{
    if (name.isEmpty() || !DataFolder::isPlainName(name))
        return QString();
    // For a name "a1" this gives MovieAppPath followed by DATA/picture/Cyc/a1.png.
    return services.state.MovieAppPath + QStringLiteral("DATA/picture/Cyc/") + name + QStringLiteral(".png");
}

void PictureRiddlesWindow::answeredRight()
{
    Praise(services);
    // The position moves on at once, and the timer only delays the showing of the next riddle.
    practice_.advance();
    tim_chuti.start();
}

void PictureRiddlesWindow::speakRiddle()
{
    // A negative index means there is no current riddle, so nothing is spoken.
    if (practice_.currentIndex() >= 0)
        PlayVoice(services, practice_.current().value(Topic), QStringLiteral("biaoti"));
}

void PictureRiddlesWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    // Stopped so that a pending tick cannot show a riddle after the window has closed.
    tim_chuti.stop();
}
