/*
 * Drives the happy practice movie. load reads the Chinese and English names of the book's list
 * into two parallel lists, and ask draws a random index. buildQuestion then sends the word, four
 * answer texts chosen by DrawPracticeChoices, the hint, the sound path and the right slot to the
 * movie. Movie commands ask again in the same or a switched direction, or toggle the hint, and
 * FormShow resets hint and direction each time. When the lists cannot both offer four choices, no
 * question is asked and the movie is not started.
 */
#include "english/HappyPracticeWindow.h"

#include "windows/AppState.h"
#include "windows/Voice.h"
#include "windows/Windows.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueNames.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "english/PracticeChoices.h"
#include "english/WordMemorizingWindow.h"
#include "english/WordBooks.h"

namespace {
const QString Root = QStringLiteral("_root");
// Movie variables for the four answer slots, in order; buildQuestion fills slot i with the answer
// at choices.entries[i].
const QStringList Slots = {QStringLiteral("btna"), QStringLiteral("btnb"), QStringLiteral("btnc"), QStringLiteral("btnd")};
// Frame the movie is sent to for every question after the first, which starts at frame 0.
constexpr int QuestionFrame = 36;
} // namespace

HappyPracticeWindow::HappyPracticeWindow(Services &services)
    : ModuleWindow(services, {.className = HappyPracticeWindow::InterfaceName,
                              .caption = QStringLiteral("快乐练习"),
                              .designClient = {854, 480},
                              .movie = QStringLiteral("Data\\DLL\\KLLX.dll"),
                              .exitCommand = QStringLiteral("btnExit")})
{
    // btn keeps the current direction; btnEnglish and btnChinese switch it before the new
    // question.
    setCommands({
        {"btn", [this](const QString &) { askAgain(direction_); }},
        {"btnEnglish", [this](const QString &) { askAgain(Direction::English); }},
        {"btnChinese", [this](const QString &) { askAgain(Direction::Chinese); }},
        {"btnshowhint", [this](const QString &) { showHint(true); }},
        {"btnhidehint", [this](const QString &) { showHint(false); }},
        {"btnword", [this](const QString &) { PlayVoice(this->services, word_, QStringLiteral("word")); }},
    });
}

void HappyPracticeWindow::FormShow()
{
    load();
    hintOn_ = true;
    direction_ = Direction::English;
    // Without a usable book, FormShow returns before the movie is sent to a frame or played.
    if (!ask())
        return;
    Flashbg->TCallFrame(Root, 0);
    Flashbg->Play();
    Flashbg->setFocus();
}

// The word the practice came from plays again.
void HappyPracticeWindow::returnToMenu()
{
    // Acts only if Tfrmkljdc is open and is a WordMemorizingWindow; otherwise nothing happens.
    if (auto *words = qobject_cast<WordMemorizingWindow *>(services.windows.find(QStringLiteral("Tfrmkljdc")))) {
        words->bringBack();
        words->lbListClick();
    }
}

// The book the opener named; without a name, the first book.
void HappyPracticeWindow::load()
{
    lbListChinese.clear();
    lbListEnglish.clear();
    // hint holds the book name given by the opener; an empty hint picks book 1.
    const QString book = hint.isEmpty() ? WordBooks::name(1) : hint;
    const QString file = services.data.resolveName(QStringLiteral("Data\\XML"), book, QStringLiteral(".xml"));
    // A read error is only logged; whatever was read is then dropped by the size check or rejected
    // by CanOfferFourChoices.
    try {
        lbListChinese = ReadCatalogueNames(file, QStringLiteral("list"), QStringLiteral("ChineseName"));
        lbListEnglish = ReadCatalogueNames(file, QStringLiteral("list"), QStringLiteral("EnglishName"));
    } catch (const CatalogueError &error) {
        qCDebug(lcLumikid) << "Tfrmkllx: no words:" << error.message();
    }
    // Entries are paired by index, so lists of different lengths cannot be paired and both are
    // dropped.
    if (lbListChinese.size() != lbListEnglish.size()) {
        lbListChinese.clear();
        lbListEnglish.clear();
    }
    canAsk_ = CanOfferFourChoices(lbListChinese) && CanOfferFourChoices(lbListEnglish);
    if (!canAsk_)
        WordBooks::tellEmpty(services, this, QStringLiteral("[ 快乐练习 ] 说明！"));
}

bool HappyPracticeWindow::ask()
{
    if (!canAsk_)
        return false;
    // The index is drawn over the English list; the size check in load makes it valid for the
    // Chinese list as well.
    buildQuestion(services.random.draw(int(lbListEnglish.size())));
    return true;
}

void HappyPracticeWindow::askAgain(Direction direction)
{
    direction_ = direction;
    if (!ask())
        return;
    Flashbg->TCallFrame(Root, QuestionFrame);
}

void HappyPracticeWindow::buildQuestion(int target)
{
    // English direction shows the English word and offers Chinese answers; Chinese direction does
    // the reverse.
    const bool english = direction_ == Direction::English;
    const QStringList &words = english ? lbListEnglish : lbListChinese;
    const QStringList &answers = english ? lbListChinese : lbListEnglish;
    const PracticeChoices choices = DrawPracticeChoices(services.random, target, answers);
    word_ = words.at(target);
    counterpart_ = answers.at(target);
    for (int slot = 0; slot < 4; ++slot)
        Flashbg->SetVariable(Slots.at(slot), answers.at(choices.entries.at(slot)));
    Flashbg->SetVariable(QStringLiteral("txthint"), hintOn_ ? word_ : QString());
    PlayVoice(services, word_, QStringLiteral("word"));
    // The recording is found by the word's text, so the word "cat" gives
    // .../Data/sound/word/cat.mp3.
    Flashbg->SetVariable(QStringLiteral("txtread"), services.state.MovieAppPath + QStringLiteral("Data/sound/word/") + word_
                                                        + QStringLiteral(".mp3"));
    Flashbg->SetVariable(QStringLiteral("strkey"), QString::number(choices.right));
}

void HappyPracticeWindow::showHint(bool on)
{
    // hintOn_ carries over to later questions until FormShow resets it.
    hintOn_ = on;
    Flashbg->SetVariable(QStringLiteral("txthint"), on ? word_ : QString());
}
