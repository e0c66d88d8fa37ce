/*
 * Runs the word-completion window. A CataloguePractice over a book's EnglishName and ChineseName
 * items feeds AskCompletion, which draws a word with one gap and four letter choices and passes it
 * all to the background movie as variables. The movie reports a right answer through the btnright
 * command, and answeredRight starts the 2 s Timer1, whose tick advances the practice and asks
 * again. Picking another cmblist entry loads that book into a new practice, which replaces the
 * current one only if it has words. FormShow always goes back to the first book.
 */
#include "english/WordCompletionWindow.h"

#include "windows/AppState.h"
#include "windows/BackgroundMusic.h"
#include "windows/ScreenModes.h"
#include "windows/CataloguePractice.h"
#include "platform/DataFolder.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "english/WordBooks.h"

#include <QComboBox>

namespace {

const QString Title = QStringLiteral("[ 补全单词 ] 说明！");
const QStringList Books = {QStringLiteral("学前单词 1"),   QStringLiteral("学前单词 2"),   QStringLiteral("学前单词 3"),
                           QStringLiteral("学前单词 4"),   QStringLiteral("一年级  上册"), QStringLiteral("一年级  下册"),
                           QStringLiteral("二年级  上册"), QStringLiteral("二年级  下册")};
// Given in design-frame coordinates; PlaceControlInDesignFrame maps them onto the window's real
// size and placement.
const QRect BookListBounds(712, 19, 77, 22);
constexpr int BookListFontPixels = 9;

// Entry i of the book list asks the words of book i + 1.
std::unique_ptr<CataloguePractice> practiceOfBook(Services &services, int entry)
{
    auto practice = std::make_unique<CataloguePractice>(
        services, QStringList{QStringLiteral("EnglishName"), QStringLiteral("ChineseName")});
    practice->setEndBox(QStringLiteral("小朋友，你已经完成了本类型的练习了。\r\r是否继续练习呢？\r\r"
                                       "点击[确定]，可重新练习，点击[取消]，将退出本练习！"),
                        Title);
    // The entry is shifted by one, so entry 0 loads Data\XML\EngLish_Word_1.xml and the last
    // entry, 7, loads EngLish_Word_8.xml.
    practice->load(WordBooks::file(WordBooks::name(entry + 1)));
    return practice;
}

} // namespace

// practice_ starts as an empty practice with no fields, so answeredRight and practice() have an
// object to use before FormShow loads the first book.
WordCompletionWindow::WordCompletionWindow(Services &services)
    : ModuleWindow(services, {.className = WordCompletionWindow::InterfaceName,
                              .caption = QStringLiteral("补全单词"),
                              .designClient = {854, 480},
                              .movie = QStringLiteral("Data\\DLL\\BUQuan.dll"),
                              .exitCommand = QStringLiteral("btnexit"),
                              .returnTo = QStringLiteral("Tfrmyygj"),
                              .pausesMusic = true}),
      Timer1(services.clock, 2000), practice_(std::make_unique<CataloguePractice>(services, QStringList()))
{
    cmblist = new QComboBox(this);
    cmblist->setObjectName(QStringLiteral("cmblist"));
    cmblist->addItems(Books);
    cmblist->setCurrentIndex(0);
    cmblist->setStyleSheet(QStringLiteral("QComboBox { color: red; }"));
    // Only the child's own choice triggers this. The setCurrentIndex calls below do not, so
    // resetting the list cannot call cmblistChange again.
    connect(cmblist, &QComboBox::activated, this, &WordCompletionWindow::cmblistChange);
    // The tick stops itself first, so one right answer moves on by exactly one word.
    Timer1.onTick = [this] {
        Timer1.stop();
        practice_->advance();
        AskCompletion();
    };
    // The movie sends btnright when it judges a choice right; wrong choices never reach this
    // window.
    setCommands({
        {"btnright", [this](const QString &) { answeredRight(); }},
    });
}

WordCompletionWindow::~WordCompletionWindow() = default;

void WordCompletionWindow::FormCreate()
{
    Flashbg->SetVariable(QStringLiteral("str_read"), QStringLiteral("英文"));
    applyShowConventions();
    // Placed after applyShowConventions, and raised inside placeBookList so the list stays above
    // the movie.
    placeBookList();
}

void WordCompletionWindow::placeBookList()
{
    PlaceControlInDesignFrame(*cmblist, BookListBounds, services.state, services.screen);
    ScaleControlFont(*cmblist, BookListFontPixels, services.state);
    cmblist->raise();
}

void WordCompletionWindow::FormShow()
{
    // Each showing resets both the list and book_ to entry 0 and replaces any practice left from
    // an earlier showing.
    cmblist->setCurrentIndex(0);
    book_ = 0;
    practice_ = practiceOfBook(services, book_);
    Flashbg->setFocus();
    AskCompletion();
}

void WordCompletionWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    Timer1.stop();
}

void WordCompletionWindow::AskCompletion()
{
    // Empty shows nothing more, and Ended closes the window. Only Ask goes on to fill the movie.
    switch (practice_->turn(this)) {
    case CataloguePractice::Turn::Empty:
        return;
    case CataloguePractice::Turn::Ended:
        closeWindow();
        return;
    case CataloguePractice::Turn::Ask:
        break;
    }
    const CatalogueItem &row = practice_->current();
    const QString word = row.value(QStringLiteral("EnglishName"));
    const QString chinese = row.value(QStringLiteral("ChineseName"));
    // question_ holds the gapped word, four choices and the name of the slot with the right
    // letter. The movie checks the child's pick against str_key.
    question_ = DrawCompletionQuestion(services.random, word);
    Flashbg->SetVariable(QStringLiteral("str_word"), question_.gapped);
    // Position is zero-based, so the first of 12 words shows as "1/12".
    Flashbg->SetVariable(QStringLiteral("str_cur"), QStringLiteral("%1/%2").arg(practice_->position() + 1).arg(practice_->size()));
    const QStringList slotNames = {QStringLiteral("stra"), QStringLiteral("strb"), QStringLiteral("strc"), QStringLiteral("strd")};
    // Requires at least four choices; at() checks the index and does not grow the list.
    for (int slot = 0; slot < 4; ++slot)
        Flashbg->SetVariable(slotNames.at(slot), question_.choices.at(slot));
    Flashbg->SetVariable(QStringLiteral("str_key"), question_.rightSlotName());
    const QString sounds = QStringLiteral("file:///") + services.state.MovieAppPath + QStringLiteral("Data/sound/word/");
    Flashbg->SetVariable(QStringLiteral("allword"), word);
    Flashbg->SetVariable(QStringLiteral("showchinese"), chinese);
    Flashbg->SetVariable(QStringLiteral("str_chinese"), sounds + chinese + QStringLiteral(".mp3"));
    Flashbg->SetVariable(QStringLiteral("str_english"), sounds + word + QStringLiteral(".mp3"));
    // Runs after every variable is set, so frame 1 reads the new question when Play starts.
    Flashbg->TCallFrame(QStringLiteral("_root"), 1);
    Flashbg->Play();
}

// The praise plays for 2 s; a second report meanwhile changes nothing.
void WordCompletionWindow::answeredRight()
{
    // With no words there is nothing to advance to, so the pause never starts.
    if (practice_->isEmpty())
        return;
    Timer1.start();
}

// The child's choice of book: its words at once, in a fresh order. A book
// without words says so, and the book before stays, chosen in the list.
void WordCompletionWindow::cmblistChange(int index)
{
    // A negative index means no entry. Choosing the book already shown is ignored, so it does not
    // restart.
    if (index < 0 || index == book_)
        return;
    // The new practice is built before the current one is touched. If the book is empty, the
    // current question, Timer1 and book_ stay as they were.
    std::unique_ptr<CataloguePractice> chosen = practiceOfBook(services, index);
    if (chosen->isEmpty()) {
        chosen->turn(this);  // its one box
        // Puts the list back on the book still being asked, so the list and book_ agree.
        cmblist->setCurrentIndex(book_);
        return;
    }
    // Stops a pending pause so a tick meant for the old book cannot advance the new one.
    Timer1.stop();
    book_ = index;
    practice_ = std::move(chosen);
    AskCompletion();
}
