/*
 * Shows a book of characters one at a time. A hidden list holds the book's characters and current_
 * indexes it, while commands from the background movie step through it, jump by groups of five,
 * switch book or open the practice. Each move ends in showCharacter, which loads the character's
 * own movie and fills the background movie's word, reading, sentence and group row from the
 * catalogue. The book and position are read from settings when the window shows and written back
 * when it closes, with -1 meaning remembering is off.
 */
#include "chinese/CharactersWindow.h"

#include "windows/AppState.h"
#include "windows/BackgroundMusic.h"
#include "windows/ScreenModes.h"
#include "windows/Voice.h"
#include "windows/Windows.h"
#include "catalogue/Catalogue.h"
#include "windows/LessonPicture.h"
#include "chinese/CharacterPracticeWindow.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/Log.h"
#include "settings/SettingsKeys.h"

#include <QRegularExpression>
#include <algorithm>

namespace {
const QString Root = QStringLiteral("_root");
const QString HintTitle = QStringLiteral("学汉字___提示！");
const QString PracticeTitle = QStringLiteral("学汉字练习___提示！");
constexpr int GroupSize = 5;
} // namespace

// Example: n = 3 gives Data\XML\学汉字3.xml; callers resolve it against the data folder.
QString CharacterBookPath(int n)
{
    return QStringLiteral("Data\\XML\\学汉字%1.xml").arg(n);
}

CharactersWindow::CharactersWindow(Services &services)
    : ModuleWindow(services, {.className = CharactersWindow::InterfaceName,
                              .caption = QStringLiteral("学汉字"),
                              .designClient = {854, 480},
                              .movie = QStringLiteral("Data\\systxt\\CHZ.dat"),
                              .loading = MovieLoading::WhenShown,
                              .returnTo = QStringLiteral("Tfrmywtd"),
                              .pausesMusic = true,
                              .stopsVoice = true})
{
    // Kept hidden; it only carries the book's characters and the current row that StepListIndex
    // moves.
    lbList = new QListWidget(this);
    lbList->setObjectName(QStringLiteral("lbList"));
    lbList->hide();
    setCommands({
        {"btnexit", [this](const QString &) { closeWindow(); }},
        {"btnprior", [this](const QString &) { step(QStringLiteral("prior"), current_); }},
        {"btnnext", [this](const QString &) { step(QStringLiteral("next"), current_); }},
        {"btnpriorzu", [this](const QString &) { priorGroup(); }},
        {"btnnextzu", [this](const QString &) { nextGroup(); }},
        {"chkRem", [this](const QString &) { remember(true); }},
        {"chkNotRem", [this](const QString &) { remember(false); }},
        {"btnexcise", [this](const QString &) { openPractice(false); }},
        {"btnzonghe", [this](const QString &) { openPractice(true); }},
        {"btnmulu", [this](const QString &) { FlashPlay_Main->hide(); }},
        {"choicebook", [this](const QString &args) { chooseBook(args); }},
    });
    // Adds btnzu1 to btnzu5, each jumping to its own slot within the current group.
    for (int k = 1; k <= GroupSize; ++k)
        addCommand(QStringLiteral("btnzu%1").arg(k), [this, k](const QString &) { groupButton(k); });
}

QString CharactersWindow::character(int index) const
{
    const QListWidgetItem *item = lbList->item(index);
    // Returns empty text for an index outside the list, such as a slot past the end of a short
    // last group.
    return item ? item->text() : QString();
}

void CharactersWindow::FormCreate()
{
    FlashPlay_Main = services.movies.create(this);
    FlashPlay_Main->setObjectName(QStringLiteral("FlashPlay_Main"));
    FlashPlay_Main->hide();
    // A left press on the character movie replays its strokes and speaks the reading again,
    // without reloading.
    connect(FlashPlay_Main, &Movie::FSCommand, this, &CharactersWindow::FlashbgFSCommand);
    connect(FlashPlay_Main, &Movie::leftPressed, this, &CharactersWindow::replayCharacter);
}

void CharactersWindow::FormShow()
{
    FlashPlay_Main->PutBackgroundColor(-1);
    // The place must be read before these variables, since ichoise and chkRem reflect the book and
    // flag it sets. A failure is logged, and the window still takes focus.
    try {
        readRememberedPlace();
        Flashbg->SetVariable(QStringLiteral("strsndpath"),
                             QStringLiteral("file:///") + services.state.MovieAppPath + QStringLiteral("Data/sound/"));
        Flashbg->SetVariable(QStringLiteral("chkRem"), remembering_ ? QStringLiteral("1") : QStringLiteral("0"));
        Flashbg->SetVariable(QStringLiteral("ichoise"), QString::number(book_));
        Flashbg->TCallFrame(Root, 0);
        showCharacter();
    } catch (const std::exception &error) {
        qCDebug(lcLumikid) << "characters: opening failed:" << error.what();
    }
    Flashbg->setFocus();
}

// Remembering off opens book 1 at its first character, as the key written
// at close says. A book below 1, or one that cannot be read, opens book 1;
// a position outside the book opens its first character.
void CharactersWindow::readRememberedPlace()
{
    // FormClose writes -1 here when remembering is off, so any value from 0 up is both the flag
    // and the remembered index.
    const int remembered = readSetting(services.settings, Setting::RemChinese);
    remembering_ = remembered >= 0;
    const int wanted = remembering_ ? readSetting(services.settings, Setting::BookSelected) : 1;
    book_ = wanted >= 1 ? wanted : 1;
    // Falls back to book 1 only once; if book 1 fails too, the list stays empty and showCharacter
    // shows nothing.
    if (!loadBook(book_) && book_ != 1) {
        book_ = 1;
        loadBook(book_);
    }
    // Example: remembered 7 in a book of 12 opens index 7; in a book of 5 it opens index 0.
    current_ = remembering_ && remembered < characterCount() ? remembered : 0;
    if (characterCount() > 0)
        lbList->setCurrentRow(current_);
}

bool CharactersWindow::bookReadable(int n) const
{
    try {
        // A separate document, so probing a book never touches the one on show.
        CatalogueDocument probe;
        probe.load(services.data.resolve(CharacterBookPath(n)));
        return !CatalogueValues(probe, QStringLiteral("list"), QStringLiteral("HanZi"), NameForm::Decoded).isEmpty();
    } catch (const CatalogueError &) {
        return false;
    }
}

bool CharactersWindow::loadBook(int n)
{
    const QString file = services.data.resolve(CharacterBookPath(n));
    // True only when FillListFromCatalogue returns 0.
    return FillListFromCatalogue(file, XMLRead, lbList, QStringLiteral("list"), QStringLiteral("HanZi")) == 0;
}

void CharactersWindow::placeCharacterMovie()
{
    PlaceInDesignFrame(*FlashPlay_Main, 164, 169, 152, 152, services.state, services.screen);
}

QString CharactersWindow::attribute(const QString &name) const
{
    return ReadCatalogueItemAttribute(XMLRead, QStringLiteral("HanZi"), character(current_), name, KeyForm::Encoded);
}

void CharactersWindow::showCharacter()
{
    if (current_ < 0 || current_ >= characterCount())
        return;  // no book to show
    placeCharacterMovie();
    FlashPlay_Main->show();
    FlashPlay_Main->raise();
    // Movie files are numbered from 1: index 0 of book 2 loads Data\RES\xhz\2\1.dat.
    FlashPlay_Main->PutMovie(services.data.resolve(QStringLiteral("Data\\RES\\xhz\\%1\\%2.dat").arg(book_).arg(current_ + 1)));
    FlashPlay_Main->SetVariable(QStringLiteral("str_banquan"), QStringLiteral("\u3000"));
    FlashPlay_Main->GotoFrame(0);
    FlashPlay_Main->Play();

    const QString word = attribute(QStringLiteral("ZuCi"));
    // Stored so that replayCharacter can speak it again without a lookup.
    reading_ = attribute(QStringLiteral("PinYin"));
    Flashbg->SetVariable(QStringLiteral("str_hanzi"), LessonPicture(services, QStringLiteral("XHZ"), word));
    Flashbg->SetVariable(QStringLiteral("txt_zuci"), word);
    Flashbg->SetVariable(QStringLiteral("txt_pinyin"), reading_);
    Flashbg->SetVariable(QStringLiteral("txt_juzi"), attribute(QStringLiteral("JuZi")));
    Flashbg->SetVariable(QStringLiteral("txt_zu"), QString::number(group()));
    // Example: index 7 lies in group 2, so the row shows indices 5 to 9; indices past the book's
    // end show as empty.
    const int first = (group() - 1) * GroupSize;
    for (int k = 0; k < GroupSize; ++k)
        Flashbg->SetVariable(QStringLiteral("txt_zu%1").arg(k + 1), character(first + k));
    Flashbg->TCallFrame(Root, 1);
    PlayVoice(services, reading_, QStringLiteral("pinyin"));
}

void CharactersWindow::replayCharacter()
{
    // Guards an empty book, where current_ 0 is not below a count of 0.
    if (current_ >= characterCount())
        return;
    FlashPlay_Main->Play();
    PlayVoice(services, reading_, QStringLiteral("pinyin"));
}

void CharactersWindow::step(const QString &command, int index)
{
    // A negative result leaves current_ unchanged.
    const int stepped = StepListIndex(services.dialogs, command, index, lbList);
    if (stepped < 0)
        return;  // an empty book
    current_ = stepped;
    showCharacter();
}

void CharactersWindow::groupButton(int k)
{
    // Example: index 7 and button 3 give 5 + 2 = 7; a slot past the book's end is ignored.
    const int index = (group() - 1) * GroupSize + k - 1;
    if (index < characterCount())
        step(QStringLiteral("iListIndex"), index);
}

void CharactersWindow::priorGroup()
{
    if (group() == 1)
        warn(QStringLiteral("当前已经是第一组汉字！"), HintTitle);
    else
        current_ = std::max(0, StepListIndex(services.dialogs, QStringLiteral("iListIndex"), (group() - 2) * GroupSize, lbList));
    // Redraws in both branches, so after the warning the same character stays on show.
    showCharacter();
}

// The last group is the one that holds the last character.
void CharactersWindow::nextGroup()
{
    // Example: index 7 gives 10, the first index of group 3; with only 10 characters there is no
    // such group.
    const int next = group() * GroupSize;
    if (next >= characterCount())
        warn(QStringLiteral("已经学到最后一组汉字！"), HintTitle);
    else
        current_ = StepListIndex(services.dialogs, QStringLiteral("iListIndex"), next, lbList);
    showCharacter();
}

void CharactersWindow::remember(bool on)
{
    Flashbg->SetVariable(QStringLiteral("chkRem"), on ? QStringLiteral("1") : QStringLiteral("0"));
    // Only the flag changes here; FormClose stores it, so it takes effect the next time the window
    // opens.
    remembering_ = on;
}

void CharactersWindow::openPractice(bool wholeBook)
{
    // A group practice needs a full group of five. With 12 characters, index 11 is in group 3,
    // which would need 15, so it is refused. The whole book skips this check and relies on canAsk.
    if (!wholeBook && characterCount() < group() * GroupSize) {
        warn(QStringLiteral("本组汉字数量少于5个，不能练习！"), PracticeTitle);
        return;
    }
    // setPractice must run before canAsk, since canAsk tests the book that setPractice loads.
    auto *practice = qobject_cast<CharacterPracticeWindow *>(services.windows.createNew(QStringLiteral("Tfrmhanzilianxi")));
    if (!practice)
        return;
    practice->setPractice(book_, group(), wholeBook);
    if (!practice->canAsk()) {
        // Fewer than four characters, or too few readings to choose from.
        practice->deleteLater();
        warn(QStringLiteral("这些汉字不够出题，不能练习！"), PracticeTitle);
        return;
    }
    openChild(practice);
}

// The book changes only once the new one has loaded; otherwise the child is
// told and the book shown stays. The number names a file: only a positive
// whole number is taken.
void CharactersWindow::chooseBook(const QString &args)
{
    // At most six digits, so toInt cannot overflow. Any other text gives 0, which never equals
    // book_ because book_ is at least 1, so it falls to the warning.
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]{1,6}$"));
    const QString text = args.trimmed();
    const int n = wholeNumber.match(text).hasMatch() ? text.toInt() : 0;
    if (n == book_) {
        showCharacter();
        return;
    }
    placeCharacterMovie();
    // The probe comes first so that an unreadable book never reaches loadBook, which empties the
    // document and the list on failure.
    if (n >= 1 && bookReadable(n) && loadBook(n)) {
        book_ = n;
        current_ = 0;
        lbList->setCurrentRow(0);
        Flashbg->TCallFrame(Root, 0);
    } else {
        warn(QStringLiteral("没有找到所学的汉字内容！\r\r请检查软件的完整性或与客服联系！"), HintTitle);
    }
    // Sent in both branches, so after a failure the movie's book choice shows the book still
    // loaded.
    Flashbg->SetVariable(QStringLiteral("ichoise"), QString::number(book_));
    showCharacter();
}

void CharactersWindow::warn(const QString &text, const QString &title)
{
    services.dialogs.message(this, text, title, MessageIcon::Warning);
}

void CharactersWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
    // With remembering off, book 1 and -1 are written, which readRememberedPlace reads as book 1
    // at its first character.
    writeSetting(services.settings, Setting::BookSelected, remembering_ ? book_ : 1);
    writeSetting(services.settings, Setting::RemChinese, remembering_ ? current_ : -1);
    stopMovie(*FlashPlay_Main);
    stopMovie(*Flashbg);
}
