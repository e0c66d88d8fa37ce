/*
 * Shows brain teasers or riddles one question at a time through movie variables, with the table
 * chosen by the window's caption. A combo box numbered from 1 selects the question, and the
 * previous and next buttons step through it. FormShow fills the box and restores the stored
 * position before showing a question. FormClose stores the position in the setting of whichever
 * table was shown and then empties the box.
 */
#include "brain/BrainTeasersWindow.h"

#include "windows/AppState.h"
#include "windows/ScreenModes.h"
#include "platform/Dialogs.h"
#include "platform/Log.h"

#include <QComboBox>

namespace {
const QString BrainTeasersCaption = QStringLiteral("急转弯");
const QString RiddlesCaption = QStringLiteral("猜谜语");
// Design-frame bounds of the number box, placed by PlaceControlInDesignFrame at each show.
const QRect NumberBoxBounds(738, 20, 33, 24);
} // namespace

BrainTeasersWindow::BrainTeasersWindow(Services &services)
    : ModuleWindow(services, {.className = BrainTeasersWindow::InterfaceName,
                              .caption = BrainTeasersCaption,
                              .designClient = {779, 345},
                              .movie = QStringLiteral("Data\\DLL\\jzw.dll"),
                              .exitCommand = QStringLiteral("btnexit"),
                              .returnTo = QStringLiteral("Tfrmyzxly"),
                              .titleBar = true})
{
    cmbnumber = new QComboBox(this);
    cmbnumber->setObjectName(QStringLiteral("cmbnumber"));
    cmbnumber->setEditable(false);
    // activated comes from the child's choice only, never from filling.
    connect(cmbnumber, &QComboBox::activated, this, [this] { cmbnumberChange(); });
    addCommand(QStringLiteral("btnprio"), [this](const QString &) { stepBack(); });
    addCommand(QStringLiteral("btnnext"), [this](const QString &) { stepOn(); });
}

bool BrainTeasersWindow::asksRiddles() const
{
    // Only a caption exactly equal to RiddlesCaption selects riddles.
    return windowTitle() == RiddlesCaption;
}

// Any caption but the riddles' asks the brain teasers, the window's own.
const QList<Teaser> &BrainTeasersWindow::table() const
{
    return asksRiddles() ? RiddleTable() : BrainTeaserTable();
}

IntSetting BrainTeasersWindow::positionSetting() const
{
    // Each table keeps its own stored position, so moving between teasers and riddles never mixes
    // numbers.
    return asksRiddles() ? Setting::RiddleShown : Setting::BrainTeaserShown;
}

void BrainTeasersWindow::FormShow()
{
    // Filling comes first, because showSelected reads the box's current index.
    fillNumbers();
    showSelected();
    Flashbg->SetVariable(QStringLiteral("timutype"), windowTitle());
    Flashbg->TCallFrame(QStringLiteral("_root"), 1);
    PlaceControlInDesignFrame(*cmbnumber, NumberBoxBounds, services.state, services.screen);
    QFont font = cmbnumber->font();
    // With a ScaleHeight of 480 this gives 8 points and with 960 it gives 16; the max stops a
    // small height from giving 0.
    font.setPointSize(std::max(1, services.state.ScaleHeight * 8 / 480));
    cmbnumber->setFont(font);
    cmbnumber->show();
    // raise stacks the box above its sibling widgets.
    cmbnumber->raise();
    Flashbg->setFocus();
}

// "1" to the table's size; the stored number is selected, or the first when
// it is outside the table.
void BrainTeasersWindow::fillNumbers()
{
    const int count = int(table().size());
    cmbnumber->clear();
    for (int number = 1; number <= count; ++number)
        cmbnumber->addItem(QString::number(number));
    const int stored = readSetting(services.settings, positionSetting());
    // A stored number outside the table falls back to 0; for example 12 with 10 questions selects
    // the first. An empty table leaves the index at -1.
    cmbnumber->setCurrentIndex(stored >= 0 && stored < count ? stored : (count > 0 ? 0 : -1));
}

void BrainTeasersWindow::showSelected()
{
    const int i = cmbnumber->currentIndex();
    // Covers the -1 of an empty box.
    if (i < 0 || i >= table().size())
        return;
    const Teaser &teaser = table().at(i);
    Flashbg->SetVariable(QStringLiteral("lblkey"), QStringLiteral("【 ") + teaser.answer + QStringLiteral(" 】"));
    Flashbg->SetVariable(QStringLiteral("txttopic"), u' ' + teaser.question + u' ');
}

void BrainTeasersWindow::cmbnumberChange()
{
    showSelected();
}

void BrainTeasersWindow::stepBack()
{
    // "<= 0" also catches the -1 of an empty box, which gets the first-question message instead of
    // a step.
    if (cmbnumber->currentIndex() <= 0) {
        tellEnd(QStringLiteral("当前已经是第一题！"));
        return;
    }
    // setCurrentIndex does not emit activated, so the question is shown here directly.
    cmbnumber->setCurrentIndex(cmbnumber->currentIndex() - 1);
    showSelected();
}

void BrainTeasersWindow::stepOn()
{
    // In an empty box, count - 1 is -1, which the current index -1 meets, so this gives the
    // last-question message.
    if (cmbnumber->currentIndex() >= cmbnumber->count() - 1) {
        tellEnd(QStringLiteral("当前已经是最后一题！"));
        return;
    }
    cmbnumber->setCurrentIndex(cmbnumber->currentIndex() + 1);
    showSelected();
}

void BrainTeasersWindow::tellEnd(const QString &text)
{
    services.dialogs.message(this, text, QStringLiteral("[ ") + windowTitle() + QStringLiteral(" ] 说明！"),
                             MessageIcon::Information);
}

void BrainTeasersWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    // An empty selection stores 0, and a failed write is only logged.
    if (!writeSetting(services.settings, positionSetting(), std::max(0, cmbnumber->currentIndex())))
        qCDebug(lcLumikid) << "the question number was not stored";
    // Clearing must come after the save, because clear resets the current index to -1.
    cmbnumber->clear();
}
