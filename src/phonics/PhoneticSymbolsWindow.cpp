/*
 * Runs the phonetic-symbol lesson window over two background movies. Learning mode plays XYB with
 * a lesson movie inside it; reading mode swaps in DYB and drops the lesson movie. The movie's
 * buttons arrive as named commands: prior and next step through lessons via Getrec, and Listindex
 * takes the index the movie chose. Each shown lesson writes its topic into the movie's strtopic.
 * reading_ is the only mode flag. lessonFolder checks it, and switchToLearning restores the
 * current lesson's topic, list row and lesson movie after the swap.
 */
#include "phonics/PhoneticSymbolsWindow.h"

#include "windows/LessonList.h"
#include "windows/Windows.h"
#include "phonics/SoundTopics.h"
#include "platform/DataFolder.h"

namespace {
const QString LearningMovie = QStringLiteral("Data\\systxt\\XYB.txt");
const QString ReadingMovie = QStringLiteral("Data\\systxt\\DYB.txt");
} // namespace

PhoneticSymbolsWindow::PhoneticSymbolsWindow(Services &services)
    : LessonWindow(services, {
          .window = {.className = PhoneticSymbolsWindow::InterfaceName,
                     .caption = QStringLiteral("跟我读音标"),
                     .designClient = {854, 480},
                     .movie = LearningMovie,
                     .exitCommand = QStringLiteral("btnexit"),
                     .returnTo = QStringLiteral("Tfrmyygj"),
                     .pausesMusic = true},
          .catalogue = QStringLiteral("学音标"),
          .lessonFolder = QStringLiteral("Data\\RES\\yb"),
          .itemBounds = {81, 98, 466, 340},
          .listSlides = false,
          .messages = {.title = QStringLiteral("[ %1 ] 说明！"),
                       .icon = MessageIcon::Warning,
                       .first = QStringLiteral("当前已经是第一个学习内容了！"),
                       .last = QStringLiteral("已经是最后一个学习内容！\r\r你可以通过右侧的导航区，进行其它音标的学习！")},
          .itemCommands = false,
      })
{
    setCommands({
        {"btnprior", [this](const QString &) { Getrec(QStringLiteral("prior")); }},
        {"btnnext", [this](const QString &) { Getrec(QStringLiteral("next")); }},
        {"Listindex", [this](const QString &) { takeIndexFromMovie(); }},
        {"btnddp", [this](const QString &) { openMatchingGame(); }},
        {"btndyb", [this](const QString &) { switchToReading(); }},
        {"btnxyb", [this](const QString &) { switchToLearning(); }},
    });
}

void PhoneticSymbolsWindow::FormCreate()
{
    LessonWindow::FormCreate();
    applyShowConventions();
}

void PhoneticSymbolsWindow::FormShow()
{
    // tag is reset to -1 before the base show runs, on every showing.
    tag = -1;
    LessonWindow::FormShow();
    // The list widget stays hidden; lessons are chosen through the movie's own navigation and its
    // Listindex command.
    lbList->hide();
}

// In reading mode there is no lesson movie: stepping only records the
// lesson, which learning mode then shows.
QString PhoneticSymbolsWindow::lessonFolder() const
{
    return reading_ ? QString() : LessonWindow::lessonFolder();
}

void PhoneticSymbolsWindow::lessonShown(int index, const QString &)
{
    showTopic(index);
}

void PhoneticSymbolsWindow::showTopic(int index)
{
    // Any index outside 0 to 12 leaves strtopic as it was.
    if (index >= 0 && index < SoundTopics::phonetic().size())
        Flashbg->SetVariable(QStringLiteral("strtopic"), SoundTopics::phonetic().at(index));
}

void PhoneticSymbolsWindow::openMatchingGame()
{
    // hint changes only when openOver succeeds, so a failed opening leaves it untouched.
    if (openOver(QStringLiteral("Tfrmpyddp"), QStringLiteral("音标对对碰")))
        hint = QStringLiteral("对对碰");
}

void PhoneticSymbolsWindow::switchToReading()
{
    reading_ = true;
    // Gone from the screen now; deleted once the command that led here
    // has returned.
    if (itemMovie()) {
        itemMovie()->hide();
        itemMovie()->deleteLater();
    }
    replaceBackgroundMovie();
    Flashbg->PutMovie(services.data.resolve(ReadingMovie));
    Flashbg->setFocus();
}

void PhoneticSymbolsWindow::switchToLearning()
{
    reading_ = false;
    replaceBackgroundMovie();
    Flashbg->PutMovie(services.data.resolve(LearningMovie));
    // Reading mode only recorded the lesson. Here the topic, the list row and lbListClick bring
    // the current lesson back into the learning movie.
    showTopic(currentIndex());
    lbList->setCurrentRow(currentIndex());
    lbListClick();
    if (itemMovie())
        itemMovie()->setFocus();
    Flashbg->setFocus();
}

// A group of consonants, then the chart of every sound.
std::vector<TourStep> PhoneticSymbolsWindow::tourSteps()
{
    return {{QStringLiteral("consonants"),
             [this] {
                 // Index 10 falls among the consonant groups, which are entries 6 to 12 of
                 // SoundTopics::phonetic.
                 Flashbg->SetVariable(QStringLiteral("iListIndex"), QStringLiteral("10"));
                 takeIndexFromMovie();
             }},
            {QStringLiteral("reading"), [this] { switchToReading(); }}};
}
