/*
 * Drives the word memorizing window. loadBook fills lbList with a book's words, and lbListClick
 * makes the selected row current: it places and loads the word movie, passes the word, meaning and
 * sentences to the background movie, speaks the word and starts Timer4. Timer4Timer speaks the
 * meaning, and in auto-play picks the next word on a second tick; step4_ records which tick is
 * due. Movie commands step, toggle auto-play, play the sentence segment, switch books, enter the
 * speed panel or open other word windows. XMLRead keeps the current book so each word's attributes
 * can be looked up.
 */
#include "english/WordMemorizingWindow.h"

#include "windows/AppState.h"
#include "windows/BackgroundMusic.h"
#include "windows/LessonList.h"
#include "windows/ListSlideIn.h"
#include "windows/ScreenModes.h"
#include "windows/Voice.h"
#include "windows/Windows.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueLookup.h"
#include "catalogue/CatalogueNames.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "english/SpeedPanel.h"
#include "english/WordBooks.h"
#include "catalogue/WordFileKey.h"

#include <QFileInfo>

namespace {

const QString Caption = QStringLiteral("快乐记单词");
const QString Root = QStringLiteral("_root");
const QString LastWord = QStringLiteral("已经是当前列表中最后一个学习内容，可以选择其它内容进行学习！");
// Design-frame rectangle of the word movie, mapped to the real window by PlaceInDesignFrame.
const QRect WordMovieBounds(36, 155, 315, 227);
// The list slides in this close to the window's left edge.
constexpr int ListEdge = 10;

// The words of book n, as the list shows them (each after four spaces);
// empty when the book cannot be read.
QStringList readBook(Services &services, CatalogueDocument &document, int number)
{
    // Loads into the given document, so loadBook refills XMLRead while chooseBook can test a book
    // in a throwaway document.
    try {
        document.load(services.data.resolve(WordBooks::file(WordBooks::name(number))));
        // The indented form is why wordAt trims every row before using it as a word.
        return CatalogueValues(document, QStringLiteral("list"), QStringLiteral("EnglishName"), NameForm::Indented);
    } catch (const CatalogueError &error) {
        qCDebug(lcLumikid) << "Tfrmkljdc: no words in book" << number << error.message();
        // A failed read leaves the document empty rather than half filled. The empty list that
        // follows is treated as a book without words.
        document.clear();
        return {};
    }
}

} // namespace

// The background movie loads only when the window is shown. Timer4 ticks every MeaningDelayMs
// (3500 ms).
WordMemorizingWindow::WordMemorizingWindow(Services &services)
    : ModuleWindow(services, {.className = WordMemorizingWindow::InterfaceName,
                              .caption = Caption,
                              .designClient = {854, 480},
                              .movie = QStringLiteral("Data\\DLL\\SYS3.Dll"),
                              .loading = MovieLoading::WhenShown,
                              .exitCommand = QStringLiteral("btnexit"),
                              .returnTo = QStringLiteral("Tfrmyygj"),
                              .pausesMusic = true}), Timer4(services.clock, MeaningDelayMs),
      sentence_(services.sound, services.clock)
{
    lbList = new LessonList(this, 177, 64, 16);
    slideIn_ = new ListSlideIn(*lbList, this);
    // Only a real click arrives here. selectAndShow calls lbListClick itself, because setting the
    // row from code does not emit itemClicked.
    connect(lbList, &QListWidget::itemClicked, this, [this] { lbListClick(); });
    pnldcsj = new SpeedPanel(*this, services);
    // When the speed panel is left, leaveSpeedMode restores the caption and shows the current word
    // again.
    connect(pnldcsj, &SpeedPanel::left, this, &WordMemorizingWindow::leaveSpeedMode);
    Timer4.onTick = [this] { Timer4Timer(); };
    tim_form.onTick = [this] { slideAway(); };
    setCommands({
        {"btnprev", [this](const QString &) { step(-1); }},
        {"btnnext", [this](const QString &) { step(+1); }},
        {"btnauto", [this](const QString &args) { setAutoPlay(args); }},
        {"btnjuzi", [this](const QString &) { playSentence(); }},
        {"btnmulu", [this](const QString &) { showContents(); }},
        {"choicebook", [this](const QString &args) { chooseBook(args); }},
        {"btndcsj", [this](const QString &) { enterSpeedMode(); }},
        {"btnbcgg", [this](const QString &) { openWordWindow(this->services.windows.find(QStringLiteral("Tfrmbcgg"))); }},
        {"btnkllx", [this](const QString &) {
             // A practice window is created only when the book has words. Its hint is the book's
             // base name, so book 2 hands over "EngLish_Word_2". Spelling reuses whatever window
             // find returns.
             AppWindow *practice = wordCount() > 0 ? this->services.windows.createNew(QStringLiteral("Tfrmkllx")) : nullptr;
             if (practice)
                 practice->hint = WordBooks::name(book_);
             openWordWindow(practice);
         }},
    });
}

void WordMemorizingWindow::FormCreate()
{
    // Created here rather than in the constructor. Clicking the word movie speaks the current word
    // again and keeps focus on the movie.
    FlashWord = services.movies.create(this);
    FlashWord->setObjectName(QStringLiteral("FlashWord"));
    FlashWord->setCursor(Qt::PointingHandCursor);
    connect(FlashWord, &Movie::leftPressed, this, [this] {
        PlayVoice(services, word_, QStringLiteral("word"));
        FlashWord->setFocus();
    });
    // Over the background the list hides only beyond ListEdge (10 px) from the left edge. The
    // second call sets the rule for the word movie.
    slideIn_->watch(*Flashbg, ListEdge);
    slideIn_->watch(*FlashWord, 0);  // over the word movie the list always hides
}

void WordMemorizingWindow::FormShow()
{
    // Every showing starts with auto-play off and book 1, whatever was shown before.
    autoPlay_ = false;
    pnldcsj->layOut();
    Flashbg->SetVariable(QStringLiteral("strsndpath"),
                         QStringLiteral("file:///") + services.state.MovieAppPath + QStringLiteral("Data/sound/"));
    loadBook(1);
    Flashbg->setFocus();
}

void WordMemorizingWindow::FormClose(CloseAction &action)
{
    // Setting action to None keeps the window open while the panel closes.
    if (pnldcsj->isActive()) {
        // The close button leaves speed memorizing, not the window.
        pnldcsj->leave();
        action = CloseAction::None;
        return;
    }
    // A real close stops everything that could keep sounding: auto-play, the pending meaning, the
    // sentence and both movies.
    autoPlay_ = false;
    Timer4.stop();
    sentence_.stop();
    stopMovie(*Flashbg);
    stopMovie(*FlashWord);
}

int WordMemorizingWindow::wordCount() const
{
    // The list's row count, so it is zero after a book that could not be read.
    return lbList->count();
}

QString WordMemorizingWindow::wordAt(int index) const
{
    const QListWidgetItem *item = lbList->item(index);
    // An index outside the list gives an empty string instead of failing.
    return item ? item->text().trimmed() : QString();
}

void WordMemorizingWindow::loadBook(int number)
{
    // Everything tied to the old book is cleared before reading. A book that fails to load then
    // shows nothing from the previous one.
    Timer4.stop();
    sentence_.stop();
    book_ = number;
    current_ = 0;
    word_.clear();
    chinese_.clear();
    clip_ = {};
    lbList->clear();
    lbList->addItems(readBook(services, XMLRead, number));
    lbList->placeAt(-1, 0, services.state.MainClientHeight);
    // If there are words, the first one is shown. An empty book stops the word movie and shows the
    // box instead, with book_ already set to number.
    if (wordCount() > 0) {
        selectAndShow(0);
        return;
    }
    stopMovie(*FlashWord);
    WordBooks::tellEmpty(services, this, QStringLiteral("[ 快乐记单词 ] 说明！"));
}

void WordMemorizingWindow::selectAndShow(int index)
{
    // Setting the row from code emits no click, so lbListClick is called directly.
    lbList->setCurrentRow(index);
    lbListClick();
}

void WordMemorizingWindow::lbListClick()
{
    // No selection, or a row past the end, changes nothing.
    const int index = lbList->currentRow();
    if (index < 0 || index >= wordCount())
        return;
    sentence_.stop();
    current_ = index;
    word_ = wordAt(index);

    // The word movie is raised first and the list after it, so the list stays above the word.
    FlashWord->show();
    FlashWord->raise();
    lbList->raise();
    PlaceInDesignFrame(*FlashWord, WordMovieBounds.x(), WordMovieBounds.y(), WordMovieBounds.width(),
                       WordMovieBounds.height(), services.state, services.screen);
    FlashWord->setFocus();
    // The movie file is Data\sound\EngLish plus the word's WordFileKey plus ".mp3", resolved below
    // the data folder.
    FlashWord->PutMovie(services.data.resolveName(QStringLiteral("Data\\sound\\EngLish"), WordFileKey(word_),
                                                  QStringLiteral(".mp3")));

    // Finds the item in XMLRead whose encoded EnglishName matches word_ and returns the named
    // attribute.
    auto attribute = [this](const char *name) {
        return ReadCatalogueItemAttribute(XMLRead, QStringLiteral("EnglishName"), word_, QString::fromLatin1(name),
                                          KeyForm::Encoded);
    };
    chinese_ = attribute("ChineseName");
    Flashbg->SetVariable(QStringLiteral("ichoise"), QString::number(book_));
    Flashbg->SetVariable(QStringLiteral("txt_English"), word_);
    Flashbg->SetVariable(QStringLiteral("txt_Chinese"), chinese_);
    Flashbg->SetVariable(QStringLiteral("txt_English_juzi"), attribute("EngJuzi"));
    Flashbg->SetVariable(QStringLiteral("txt_Chinese_juzi"), attribute("ChJuzi"));
    // Index is zero-based, so the first of 20 words reads "第1词，共20词".
    Flashbg->SetVariable(QStringLiteral("str_cur"), QStringLiteral("第%1词，共%2词").arg(index + 1).arg(wordCount()));
    Flashbg->TCallFrame(Root, 0);

    PlayVoice(services, word_, QStringLiteral("word"));
    // Resetting step4_ makes the next tick speak the meaning, even if the previous word was
    // waiting for its auto-play step.
    step4_ = 0;
    Timer4.stop();  // a word shown again starts its meaning's wait afresh
    Timer4.start();
    // Only playSentence uses the clip, when the child asks for the example sentence.
    clip_ = SentenceClip::fromCatalogue(attribute("snd_juzi"));
}

void WordMemorizingWindow::Timer4Timer()
{
    // First tick, 3.5 s after the word: the meaning is spoken. Auto-play keeps the timer running
    // for one more 3.5 s; otherwise the cycle ends here.
    if (step4_ == 0) {
        PlayVoice(services, chinese_, QStringLiteral("word"));
        if (autoPlay_)
            step4_ = 1;
        else
            Timer4.stop();
        return;
    }
    // Second tick. Auto-play may have been turned off in between, so it is checked again before
    // moving on.
    Timer4.stop();
    if (!autoPlay_)
        return;
    // At the last word a box says so and the timer stays stopped; autoPlay_ stays set.
    if (current_ + 1 >= wordCount()) {
        warn(LastWord);
        return;
    }
    // selectAndShow resets step4_ and restarts Timer4, so auto-play goes on word by word until the
    // list ends.
    selectAndShow(current_ + 1);
    Flashbg->SetVariable(QStringLiteral("str_biaoti"), word_);
    Flashbg->TCallFrame(Root, 0);
}

// Past either end a box says so and the word stays.
void WordMemorizingWindow::step(int by)
{
    if (wordCount() == 0)
        return;
    // From index 0, by −1 gives −1 and a warning. From the last of 20, +1 gives 20 and a warning.
    // Otherwise the new word is shown.
    const int index = current_ + by;
    if (index < 0) {
        warn(QStringLiteral("当前已经是第一个学习内容了！"));
        return;
    }
    if (index >= wordCount()) {
        warn(LastWord);
        return;
    }
    selectAndShow(index);
    Flashbg->SetVariable(QStringLiteral("str_biaoti"), word_);
    Flashbg->TCallFrame(Root, 0);
}

void WordMemorizingWindow::warn(const QString &text)
{
    services.dialogs.message(this, text, QStringLiteral("[ 快乐记单词 ] 说明！"), MessageIcon::Warning);
}

void WordMemorizingWindow::setAutoPlay(const QString &args)
{
    // Only "1" turns auto-play on; any other argument turns it off. Turning it on shows the
    // current word again, so the word, meaning, next-word cycle restarts from it.
    autoPlay_ = args == u"1";
    if (autoPlay_)
        lbListClick();
}

void WordMemorizingWindow::playSentence()
{
    // A clip without a start stops any sentence still playing. A start without a usable span, or a
    // missing sten.dat, leaves it playing.
    if (!clip_.hasStart()) {
        sentence_.stop();
        return;
    }
    const std::optional<SentenceClip::Span> span = clip_.span();
    if (!span)
        return;
    const QString file = services.data.resolve(QStringLiteral("Data\\systxt\\sten.dat"));
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    sentence_.stop();
    // Plays only the part of sten.dat from span->start to span->end.
    sentence_.play(file, span->start, span->end);
}

// The background movie's contents page, with the books, covers the word.
void WordMemorizingWindow::showContents()
{
    // Raising the background movie covers both the word movie and the list.
    Flashbg->raise();
}

// Back from the contents page: with a book's number, that book from its
// first word; without one (or with the book shown), the current word again.
// A book without words says so and the current one stays.
void WordMemorizingWindow::chooseBook(const QString &args)
{
    // "3" picks book 3. An empty argument, a number below 1 or the book already shown falls back
    // to showing the current word again.
    bool number = false;
    const int chosen = args.trimmed().toInt(&number);
    if (!number || chosen < 1 || chosen == book_) {
        lbListClick();
        return;
    }
    // Testing the book in a separate document keeps XMLRead and the list on the current book if
    // the chosen one is empty. loadBook then reads it again into XMLRead.
    CatalogueDocument probe;
    if (readBook(services, probe, chosen).isEmpty()) {
        WordBooks::tellEmpty(services, this, QStringLiteral("[ 快乐记单词 ] 说明！"));
        lbListClick();
        return;
    }
    autoPlay_ = false;
    loadBook(chosen);
}

void WordMemorizingWindow::enterSpeedMode()
{
    // The book's trimmed words go to the speed panel. The word movie, auto-play, meaning timer and
    // sentence all stop first so nothing talks over it.
    if (wordCount() == 0)
        return;
    stopMovie(*FlashWord);
    autoPlay_ = false;
    Timer4.stop();
    sentence_.stop();
    QStringList words;
    for (int i = 0; i < wordCount(); ++i)
        words << wordAt(i);
    setWindowTitle(QStringLiteral("单词速记"));
    pnldcsj->enter(words, book_);
}

void WordMemorizingWindow::leaveSpeedMode()
{
    // Showing the current word again also speaks it and restarts its meaning wait.
    setWindowTitle(Caption);
    lbListClick();
}

void WordMemorizingWindow::openWordWindow(AppWindow *window)
{
    // A window that was not found or created, or an empty book, leaves this window as it is.
    if (!window || wordCount() == 0)
        return;
    autoPlay_ = false;
    Timer4.stop();
    sentence_.stop();
    StopVoice(services);
    // This window hides only if the other one actually became visible.
    window->showWindow();
    if (window->isVisible())
        hideOpener();
}

void WordMemorizingWindow::slideAway()
{
    // tim_form is stopped first so the slide happens once per start.
    tim_form.stop();
    moveOffScreen(*this);
    stopMovie(*FlashWord);
    sentence_.stop();
}
