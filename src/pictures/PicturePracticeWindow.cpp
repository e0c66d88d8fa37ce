/*
 * Runs the picture practice. Each question fills four slots with pictures from the current
 * category, speaks and shows the name of the answer, and tells the movie which slot holds it. The
 * movie reports right or wrong answers; these update the counters and bring the next question. The
 * chinese and english buttons switch the language the name is asked in. names_ and XMLRead are
 * refilled from the category catalogue on every showing. On return the opening PicturesWindow is
 * told that the practice closed.
 */
#include "pictures/PicturePracticeWindow.h"

#include "windows/AppState.h"
#include "windows/Voice.h"
#include "catalogue/Catalogue.h"
#include "windows/LessonPicture.h"
#include "pictures/PictureCategory.h"
#include "pictures/PicturesWindow.h"
#include "platform/DataFolder.h"
#include "platform/Random.h"

namespace {
// The mode is held as a string; only these two values are assigned.
const QString Chinese = QStringLiteral("0");
const QString English = QStringLiteral("1");
} // namespace

PicturePracticeWindow::PicturePracticeWindow(Services &services)
    : ModuleWindow(services, {.className = PicturePracticeWindow::InterfaceName,
                              .caption = QStringLiteral("看图认物练习"),
                              .designClient = {854, 480},
                              .movie = QStringLiteral("Data\\DLL\\SYS4.Dll"),
                              .exitCommand = QStringLiteral("btnexit"),
                              .stopsVoice = true})
{
    setCommands({
        {"btnread", [this](const QString &args) { read(args); }},
        {"btnchinese", [this](const QString &) { setMode(Chinese); }},
        {"btnenglish", [this](const QString &) { setMode(English); }},
        {"btnright", [this](const QString &) { answered(true); }},
        {"btnwrong", [this](const QString &) { answered(false); }},
    });
}

void PicturePracticeWindow::FormShow()
{
    // The counters restart and the mode returns to Chinese on every showing, so a practice never
    // carries over the previous session's score.
    counters_.reset();
    mode_ = Chinese;
    // The catalogue is read again here because the menu may have written a different
    // PictureCategory since the last showing.
    names_ = ReadPictureCategory(services, XMLRead);
    Flashbg->SetVariable(QStringLiteral("strbiaoti"), QStringLiteral("(") + services.state.PictureChapter + u')');
    counters_.show(*Flashbg, QStringLiteral("txttotal"), QStringLiteral("txtright"), QStringLiteral("txtwrong"));
    newQuestion();
    Flashbg->setFocus();
}

QString PicturePracticeWindow::englishName() const
{
    // Finds the catalogue item whose ChineseName equals the current name and returns its
    // EnglishName attribute.
    return ReadCatalogueItemAttribute(XMLRead, QStringLiteral("ChineseName"), chineseName(),
                                      QStringLiteral("EnglishName"));
}

// Fewer than four pictures cannot make a question; the learning window
// never opens the practice on such a category.
void PicturePracticeWindow::newQuestion()
{
    const int count = pictureCount();
    if (count < 4)
        return;
    // The answer index is drawn before the reseed; the question built from it uses the reseeded
    // generator.
    const int answer = services.random.draw(count);
    services.random.reseed();
    question_ = DrawPictureQuestion(services.random, answer, count);
    askName();
    Flashbg->SetVariable(QStringLiteral("strpath"), services.state.MovieAppPath);
    // PicturesBySlot gives the picture index for each of the slots stra to strd, and strkey passes
    // question_.slot as a number, so the movie knows which slot is right.
    const std::array<int, 4> pictures = PicturesBySlot(question_);
    const char *slotNames[] = {"stra", "strb", "strc", "strd"};
    for (int i = 0; i < 4; ++i)
        Flashbg->SetVariable(QLatin1String(slotNames[i]),
                             LessonPicture(services, QStringLiteral("ktrw"), pictureName(pictures[i])));
    Flashbg->SetVariable(QStringLiteral("strkey"), QString::number(question_.slot));
    const char *praise[] = {"mysoundwell", "mysoundOK", "verygood"};
    const char *comfort[] = {"60down", "jiayou", "wrong"};
    // For each question, one of three praise names and one of three comfort names is drawn and
    // handed to the movie.
    Flashbg->SetVariable(QStringLiteral("sndok"), QLatin1String(praise[services.random.draw(3)]));
    Flashbg->SetVariable(QStringLiteral("sndwrong"), QLatin1String(comfort[services.random.draw(3)]));
    // Frame 1 of _root is called only after every variable for the question is set.
    Flashbg->TCallFrame(QStringLiteral("_root"), 1);
}

// The name asked for, said and shown in the practice's language.
void PicturePracticeWindow::askName()
{
    // English asks with the EnglishName in the word voice set; Chinese asks with the current name
    // in the zici set.
    if (mode_ == English) {
        PlayVoice(services, englishName(), QStringLiteral("word"));
        Flashbg->SetVariable(QStringLiteral("txttimu"), englishName());
    } else {
        PlayVoice(services, chineseName(), QStringLiteral("zici"));
        Flashbg->SetVariable(QStringLiteral("txttimu"), chineseName());
    }
}

void PicturePracticeWindow::read(const QString &args)
{
    // This guard matches newQuestion's, so nothing is read on a category with fewer than four
    // pictures.
    if (pictureCount() < 4)
        return;
    // An argument equal to the Chinese name reads it in Chinese; any other argument, the empty one
    // included, reads the English name.
    if (args == chineseName())
        PlayVoice(services, chineseName(), QStringLiteral("zici"));
    else
        PlayVoice(services, englishName(), QStringLiteral("word"));
}

void PicturePracticeWindow::setMode(const QString &mode)
{
    mode_ = mode;
    // The mode changes even on a small category; only the asking is skipped.
    if (pictureCount() >= 4)
        askName();
}

void PicturePracticeWindow::answered(bool right)
{
    if (right)
        counters_.countRight();
    else
        counters_.countWrong();
    // txttotal is refreshed every time, but only the counter that changed is written; a wrong
    // answer, for example, updates txttotal and txtwrong.
    Flashbg->SetVariable(QStringLiteral("txttotal"), QString::number(counters_.total));
    Flashbg->SetVariable(right ? QStringLiteral("txtright") : QStringLiteral("txtwrong"),
                         QString::number(right ? counters_.right : counters_.wrong));
    newQuestion();
}

void PicturePracticeWindow::returnToMenu()
{
    if (auto *learning = qobject_cast<PicturesWindow *>(opener.data()))
        learning->practiceClosed();
    // opener is cleared whether or not it was a PicturesWindow, so the link is dropped on every
    // return.
    opener.clear();
}
