/*
 * Runs a lesson window on ModuleWindow's life cycle: FormShow reads the catalogue into XMLRead and
 * the list, then selects row 0. Selections from the list, the buttons and stepping go through
 * lbListClick, which replaces the item movie, places it, loads the lesson file and records
 * current_. lbListClick reads the list's current row, not current_, so stepping sets the row
 * before calling it. ListSlideIn watches both movies so the list appears at the left edge.
 */
#include "windows/LessonWindow.h"

#include "windows/AppState.h"
#include "windows/BackgroundMusic.h"
#include "windows/ItemMovieMaximiser.h"
#include "windows/LessonList.h"
#include "windows/ListSlideIn.h"
#include "windows/ScreenModes.h"
#include "windows/Windows.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueNames.h"
#include "windows/DirectoryWindow.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

#include <QPushButton>

#include <algorithm>

namespace {
constexpr int ItemMovieEdge = 20;
// The path that showTitle calls frame 0 of.
const QString Root = QStringLiteral("_root");
} // namespace

LessonWindow::LessonWindow(Services &services, LessonWindowSetup setup)
    : ModuleWindow(services, setup.window), setup_(std::move(setup)),
      maximiser_(new ItemMovieMaximiser(*this, services))
{
    lbList = new LessonList(this, setup_.listWidth, setup_.itemHeight, setup_.fontPixels);
    slideIn_ = new ListSlideIn(*lbList, this);
    connect(lbList, &QListWidget::itemClicked, this, [this] { lbListClick(); });
    setCommands({
        {"btnprev", [this](const QString &) { Getrec(QStringLiteral("prior")); }},
        {"btnnext", [this](const QString &) { Getrec(QStringLiteral("next")); }},
        {"btnplay", [this](const QString &) { lbListClick(); }},
        {"btnmulu", [this](const QString &) { openDirectoryHere(); }},
    });
}

void LessonWindow::FormCreate()
{
    lbList->placeAt(0, 0, services.state.MainClientHeight);
    if (setup_.listSlides)
        slideIn_->watch(*Flashbg, setup_.listEdge);
}

void LessonWindow::FormShow()
{
    loadLessons();
    selectFirstLesson();
    if (itemMovie_)
        itemMovie_->setFocus();
    // Flashbg takes the focus last, so it ends up holding it even when an item movie exists.
    Flashbg->setFocus();
}

int LessonWindow::lessonCount() const
{
    return lbList->count();
}

QString LessonWindow::lessonName(int index) const
{
    const QListWidgetItem *item = lbList->item(index);
    return item ? item->text() : QString();
}

bool LessonWindow::isMaximised() const
{
    return maximiser_->isMaximised();
}

void LessonWindow::loadLessons()
{
    lbList->clear();
    // A reload always starts from lesson 0, even when the list stays empty.
    current_ = 0;
    const QString file = services.data.resolve(QStringLiteral("Data\\XML\\") + catalogueName() + QStringLiteral(".xml"));
    // A failed load and a failed read of the names both end in the catch, which empties XMLRead
    // and the list together so that neither keeps part of a catalogue.
    try {
        XMLRead.load(file);
        lbList->addItems(CatalogueValues(XMLRead, QStringLiteral("list"), QStringLiteral("ChineseName"), NameForm::Plain));
    } catch (const CatalogueError &error) {
        qCDebug(lcLumikid) << className() << "no lessons:" << error.message();
        XMLRead.clear();
        lbList->clear();
    }
}

void LessonWindow::selectFirstLesson()
{
    if (lessonCount() == 0)
        return;
    lbList->setCurrentRow(0);
    lbListClick();
    showTitle();
}

void LessonWindow::showTitle()
{
    Flashbg->SetVariable(QStringLiteral("str_biaoti"), titleText(lessonName(current_)));
    Flashbg->TCallFrame(Root, 0);
}

void LessonWindow::makeItemMovie()
{
    if (tag == -1)
        tag = 0;  // the fresh window's first lesson: nothing to replace
    if (itemMovie_) {
        // The old movie may be the one whose command led here: it goes
        // once that command has returned.
        itemMovie_->hide();
        itemMovie_->deleteLater();
    }
    // A fresh movie for each selection, given the designed control's name; it is connected to the
    // window's command table only when the set-up asks.
    itemMovie_ = services.movies.create(this);
    itemMovie_->setObjectName(QStringLiteral("FlashPlay_Main"));
    if (setup_.itemCommands)
        connect(itemMovie_, &Movie::FSCommand, this, &LessonWindow::FlashbgFSCommand);
    if (setup_.listSlides)
        slideIn_->watch(*itemMovie_, ItemMovieEdge);
    itemMovieMade(*itemMovie_);
}

void LessonWindow::lbListClick()
{
    const int index = lbList->currentRow();
    // No selected row, a row past the end, or no lesson folder: nothing changes, current_
    // included.
    if (index < 0 || index >= lessonCount() || lessonFolder().isEmpty())
        return;
    makeItemMovie();
    // The new movie was created above its sibling widgets; raising the list keeps it above the
    // movie.
    lbList->raise();
    maximiser_->place(*itemMovie_, setup_.itemBounds);
    // When maximised, the restore button is raised above the new movie too.
    if (isMaximised())
        maximiser_->btnnotfull->raise();
    if (setup_.focusItemOnSelect)
        itemMovie_->setFocus();
    // Files are numbered from 1: row 0 plays <folder>\1.dat, row 4 plays <folder>\5.dat.
    itemMovie_->PutMovie(services.data.resolve(lessonFolder() + QStringLiteral("\\%1.dat").arg(index + 1)));
    current_ = index;
    lessonShown(index, lessonName(index));
}

void LessonWindow::lessonShown(int index, const QString &name)
{
    Q_UNUSED(index);
    Flashbg->SetVariable(QStringLiteral("str_biaoti"), titleText(name));
}

void LessonWindow::Getrec(const QString &key)
{
    const int count = lessonCount();
    if (count == 0)
        return;
    const StepMessages &messages = setup_.messages;
    // For example a title "%1 tip" in a window captioned Lessons becomes "Lessons tip".
    const QString title = QString(messages.title).replace(QStringLiteral("%1"), windowTitle());
    // With 5 lessons and current_ 4, "next" shows the last message and returns; with current_ 2 it
    // moves to 3 and plays that.
    if (key == u"prior") {
        if (current_ <= 0) {
            services.dialogs.message(this, messages.first, title, messages.icon);
            return;
        }
        --current_;
    } else if (key == u"next") {
        if (current_ + 1 >= count) {
            services.dialogs.message(this, messages.last, title, messages.icon);
            return;
        }
        ++current_;
    } else if (current_ < 0 || current_ >= count) {
        // The directory wrote no lesson of ours: the one on show stays the
        // current one, so that stepping goes on from it.
        current_ = std::max(0, lbList->currentRow());
        return;
    }
    // Any other key with current_ in range, such as iListIndex after setCurrentIndex, arrives here
    // unchanged and plays that lesson.
    lbList->setCurrentRow(current_);
    // A failing selection is only logged, so afterStep still refreshes the title.
    try {
        lbListClick();
    } catch (const std::exception &error) {
        qCDebug(lcLumikid) << className() << "selection failed:" << error.what();
    }
    afterStep();
}

void LessonWindow::afterStep()
{
    showTitle();
}

void LessonWindow::openDirectoryHere()
{
    openDirectory(services, *this, catalogueName(), false);
}

void LessonWindow::takeIndexFromMovie()
{
    bool whole = false;
    // " 3 " trims to 3; "3.5" or other text fails toInt and leaves whole false.
    const int index = Flashbg->GetVariable(QStringLiteral("iListIndex")).trimmed().toInt(&whole);
    if (!whole || index < 0 || index >= lessonCount())
        return;
    setCurrentIndex(index);
    // current_ is now in range, so Getrec plays it through its fallthrough branch.
    Getrec(QStringLiteral("iListIndex"));
}

AppWindow *LessonWindow::openOver(const QString &className, const QString &caption)
{
    AppWindow *window = services.windows.createNew(className);
    if (window) {
        window->setWindowTitle(caption);
        openChild(window);
    }
    return window;
}

void LessonWindow::stopLesson()
{
    if (itemMovie_)
        stopMovie(*itemMovie_);
}
