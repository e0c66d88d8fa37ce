/*
 * Runs the character practice window. It loads a character book's catalogue and keeps every
 * character with its reading. Questions are drawn from a pool that is the whole book or a group of
 * five. FormCreate loads the book the character window has open, and FormShow asks the first
 * question and resets the counts. Each btn_click answer updates the counts, disables the movie and
 * starts Timer1. The tick shows the wrong-answer popup when due and asks the next question. chkzi
 * and chkyin switch the question kind and ask afresh.
 */
#include "chinese/CharacterPracticeWindow.h"

#include "windows/AppState.h"
#include "windows/Windows.h"
#include "catalogue/Catalogue.h"
#include "windows/WrongAnswer.h"
#include "chinese/CharactersWindow.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <utility>

namespace {
const QString Root = QStringLiteral("_root");
}

CharacterPracticeWindow::CharacterPracticeWindow(Services &services)
    : ModuleWindow(services, {.className = CharacterPracticeWindow::InterfaceName,
                              .caption = QStringLiteral("汉字练习"),
                              .designClient = {854, 480},
                              .movie = QStringLiteral("Data\\systxt\\xhz.res"),
                              .returnTo = QStringLiteral("Tfrmxhz")}),
      Timer1(services.clock, 1500)
{
    // Hidden; it only receives what FillListFromCatalogue loads, and characters_ is read back from
    // it.
    lbList = new QListWidget(this);
    lbList->setObjectName(QStringLiteral("lbList"));
    lbList->hide();
    Timer1.onTick = [this] { Timer1Timer(); };
    setCommands({
        {"btnexit", [this](const QString &) { closeWindow(); }},
        {"chkzi", [this](const QString &) { switchKind(CharacterQuestionKind::Character); }},
        {"chkyin", [this](const QString &) { switchKind(CharacterQuestionKind::Reading); }},
        {"btn_click", [this](const QString &args) { answered(args); }},
    });
}

// The book of the character window, the whole of it, until the opener says
// which group and mode.
void CharacterPracticeWindow::FormCreate()
{
    const auto *characters = qobject_cast<CharactersWindow *>(services.windows.find(QStringLiteral("Tfrmxhz")));
    // Without a character window, book 1 is used.
    setPractice(characters ? characters->book() : 1, 1, true);
    Flashbg->SetVariable(QStringLiteral("strsndpath"), soundFolder());
}

QString CharacterPracticeWindow::soundFolder() const
{
    return QStringLiteral("file:///") + services.state.MovieAppPath + QStringLiteral("Data/sound/pinyin/");
}

void CharacterPracticeWindow::setPractice(int book, int group, bool wholeBook)
{
    book_ = book;
    group_ = group;
    wholeBook_ = wholeBook;
    // Both lists are emptied first, so after a failed fill lbList has no rows and they stay empty.
    characters_.clear();
    readings_.clear();
    FillListFromCatalogue(services.data.resolve(CharacterBookPath(book_)), XMLRead, lbList, QStringLiteral("list"),
                          QStringLiteral("HanZi"));
    for (int i = 0; i < lbList->count(); ++i) {
        const QString character = lbList->item(i)->text();
        characters_ << character;
        // The HanZi key is stored encoded, so each decoded character is encoded again to find its
        // item. An item without PinYin gives " ".
        readings_ << ReadCatalogueItemAttribute(XMLRead, QStringLiteral("HanZi"), character, QStringLiteral("PinYin"),
                                                KeyForm::Encoded);
    }
}

CharacterPool CharacterPracticeWindow::pool() const
{
    if (wholeBook_)
        return {1, int(characters_.size())};
    // Group g covers five entries starting at 5(g-1)+1, e.g. group 3 gives {11, 5}. The whole book
    // gives {1, count}.
    return {5 * (group_ - 1) + 1, 5};
}

bool CharacterPracticeWindow::canAsk() const
{
    return CanAskCharacterQuestion(readings_, pool());
}

void CharacterPracticeWindow::FormShow()
{
    newQuestion();
    // The counts are reset after the question is drawn, and the movie shows them as 0.
    answers_ = rights_ = 0;
    Flashbg->SetVariable(QStringLiteral("txttotal"), QStringLiteral("0"));
    Flashbg->SetVariable(QStringLiteral("txtright"), QStringLiteral("0"));
    Flashbg->TCallFrame(Root, 0);
    Flashbg->setFocus();
}

// Not while the next question is on its way: the wrong-answer popup due
// then names the answer of the question that was asked.
void CharacterPracticeWindow::switchKind(CharacterQuestionKind kind)
{
    if (Timer1.isEnabled())
        return;
    kind_ = kind;
    newQuestion();
    Flashbg->TCallFrame(Root, 0);
}

void CharacterPracticeWindow::newQuestion()
{
    const std::optional<CharacterQuestion> drawn =
        DrawCharacterQuestion(services.random, characters_, readings_, pool(), kind_);
    // When no question can be drawn, the one already on show stays.
    if (!drawn)
        return;  // the opener checked that there is one to ask
    question_ = *drawn;
    showQuestion();
}

void CharacterPracticeWindow::showQuestion()
{
    Flashbg->SetVariable(QStringLiteral("strsndpath"), soundFolder());
    Flashbg->SetVariable(QStringLiteral("strread"), question_.reading);
    Flashbg->SetVariable(QStringLiteral("txttopic"), question_.topic);
    // The letter that PlaceCharacterOptions returns is kept and handed to the movie as strkey,
    // together with the four option texts.
    const PlacedOptions placed = PlaceCharacterOptions(services.random.draw(8), question_);
    letter_ = placed.letter;
    Flashbg->SetVariable(QStringLiteral("strkey"), letter_);
    const char *names[] = {"txta", "txtb", "txtc", "txtd"};
    for (int i = 0; i < 4; ++i)
        Flashbg->SetVariable(QLatin1String(names[i]), placed.texts[i]);
}

// The counts shown are those after this answer. While the next question is
// on its way, further answers count for nothing.
void CharacterPracticeWindow::answered(const QString &args)
{
    if (Timer1.isEnabled())
        return;
    ++answers_;
    // Only an argument of "1", ignoring surrounding space, counts as right; anything else marks
    // the answer wrong.
    if (args.trimmed() == u"1")
        ++rights_;
    else
        wrongMark_ = true;
    Flashbg->SetVariable(QStringLiteral("txttotal"), QString::number(answers_));
    Flashbg->SetVariable(QStringLiteral("txtright"), QString::number(rights_));
    // The movie takes no clicks until Timer1Timer enables it again.
    Flashbg->setEnabled(false);
    Timer1.start();
}

void CharacterPracticeWindow::Timer1Timer()
{
    Timer1.stop();
    // exchange reads and clears the mark, so the popup appears once per wrong answer. It names the
    // answer of the question just answered, because newQuestion runs only afterwards.
    if (std::exchange(wrongMark_, false))
        ShowWrongAnswer(services, question_.expected);
    newQuestion();
    Flashbg->setEnabled(true);
    Flashbg->TCallFrame(Root, 0);
}

void CharacterPracticeWindow::FormClose(CloseAction &action)
{
    // Stopping the timer keeps a pending tick from running after the window closes.
    Timer1.stop();
    action = CloseAction::Free;
}
