/*
 * Runs five spot-the-difference scenes, at movie frames 1, 3, 5, 7 and 9, in a random order. The
 * order is built in two hidden list widgets at each show. btngood moves to the next scene,
 * wrapping back to the first after the fifth, and a miss plays one of six encouragements.
 */
#include "brain/SpotTheDifferenceWindow.h"

#include "windows/Voice.h"
#include "platform/Random.h"

#include <QListWidget>

SpotTheDifferenceWindow::SpotTheDifferenceWindow(Services &services)
    : ModuleWindow(services, {.className = SpotTheDifferenceWindow::InterfaceName,
                              .caption = QStringLiteral("找不同"),
                              .designClient = {845, 324},
                              .movie = QStringLiteral("Data\\DLL\\BAS3.dll"),
                              .exitCommand = QStringLiteral("btnexit"),
                              .returnTo = QStringLiteral("Tfrmyzxly"),
                              .titleBar = true})
{
    // Both lists stay hidden and serve only to hold the frame order.
    lblistyuan = new QListWidget(this);
    lblistyuan->setObjectName(QStringLiteral("lblistyuan"));
    lblistyuan->hide();
    lblistnew = new QListWidget(this);
    lblistnew->setObjectName(QStringLiteral("lblistnew"));
    lblistnew->hide();
    addCommand(QStringLiteral("btnwrong"), [this](const QString &) {
        // draw(6) gives 0 to 5, so one of think0 to think5 is played.
        PlayVoice(this->services, QStringLiteral("think%1").arg(this->services.random.draw(6)), QStringLiteral("bguse"));
    });
    addCommand(QStringLiteral("btngood"), [this](const QString &) { nextScene(); });
}

void SpotTheDifferenceWindow::FormShow()
{
    shuffleScenes();
    showScene(0);
    PlayVoice(services, QStringLiteral("zbt"), QStringLiteral("biaoti"));
    Flashbg->setFocus();
}

// Each of the five frames is drawn from those left and goes to the end of
// the order, so every order is equally likely.
void SpotTheDifferenceWindow::shuffleScenes()
{
    lblistyuan->clear();
    lblistnew->clear();
    for (const char *frame : {"1", "3", "5", "7", "9"})
        lblistyuan->addItem(QString::fromLatin1(frame));
    for (int i = 0; i < 5; ++i) {
        // draw(count) picks among the frames still left: 5 choices first, then 4, down to draw(1),
        // which is always 0.
        QListWidgetItem *drawn = lblistyuan->takeItem(services.random.draw(lblistyuan->count()));
        lblistnew->addItem(drawn);
    }
}

void SpotTheDifferenceWindow::showScene(int entry)
{
    lblistnew->setCurrentRow(entry);
    // The item's text is the frame number, for example "7" gives frame 7.
    const int frame = lblistnew->item(entry)->text().toInt();
    Flashbg->GotoFrame(frame);
    Flashbg->TCallFrame(QStringLiteral("_root"), frame);
}

void SpotTheDifferenceWindow::nextScene()
{
    const int next = lblistnew->currentRow() + 1;
    // After the fifth scene, index 4, next is 5, which is not below the count, so the order wraps
    // to 0.
    showScene(next < lblistnew->count() ? next : 0);
}
