/*
 * Shows paper-craft projects one step at a time. Project names come from an XML catalogue into a
 * hidden list. Each project's step texts and picture names are read from the same catalogue into
 * two arrays, and the current step is passed to the movie and read aloud. The movie's commands
 * move between steps, replay from the first, open the contents page and report the project chosen
 * there through iListIndex. project_, step_ and stepCount_ are the shared state, and step_ stays
 * below MostSteps.
 */
#include "creative/HandcraftWindow.h"

#include "windows/AppState.h"
#include "windows/Voice.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueLookup.h"
#include "catalogue/CatalogueNames.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/Log.h"

namespace {
const QString Catalogue = QStringLiteral("Data\\XML\\一起做手工.xml");
const QString Pictures = QStringLiteral("DATA/picture/yqzsg/");
const QString Voices = QStringLiteral("yqzsg");
const QString Title = QStringLiteral("[ 一起做手工 ] 学习说明！");

} // namespace

HandcraftWindow::HandcraftWindow(Services &services)
    : ModuleWindow(services, {.className = HandcraftWindow::InterfaceName,
                              .caption = QStringLiteral("一起做手工"),
                              .designClient = {854, 480},
                              .movie = QStringLiteral("Data\\DLL\\HandAll.dll"),
                              .exitCommand = QStringLiteral("btnexit"),
                              .returnTo = QStringLiteral("Tfrmwsqqs"),
                              .stopsVoice = true,
                              .titleBar = true}),
      lbList(new QListWidget(this))
{
    lbList->setObjectName(QStringLiteral("lbList"));
    lbList->hide();
    addCommand(QStringLiteral("btnprev"), [this](const QString &) { stepBack(); });
    addCommand(QStringLiteral("btnnext"), [this](const QString &) { stepOn(); });
    addCommand(QStringLiteral("btnplay"), [this](const QString &) {
        // Setting 1 and stepping back replays step 0 through showStep.
        step_ = 1;
        stepBack();
    });
    addCommand(QStringLiteral("btnmulu"), [this](const QString &) { openContents(); });
    addCommand(QStringLiteral("Listindex"), [this](const QString &) { chooseProject(); });
}

void HandcraftWindow::FormCreate()
{
    try {
        // A catalogue that fails to load is only logged; the list stays empty and the window shows
        // a project with an empty name.
        XMLRead.load(services.data.resolve(Catalogue));
        lbList->addItems(CatalogueValues(XMLRead, QStringLiteral("list"), QStringLiteral("ChineseName"), NameForm::Plain));
    } catch (const CatalogueError &error) {
        qCDebug(lcLumikid) << "handcraft catalogue:" << error.what();
    }
    project_ = 0;
    step_ = 0;
    if (lbList->count() > 0)
        lbList->setCurrentRow(0);
}

void HandcraftWindow::FormShow()
{
    ShowHandcraft();
}

void HandcraftWindow::FormClose(CloseAction &action)
{
    Q_UNUSED(action);
}

void HandcraftWindow::ShowHandcraft()
{
    const QString name = project_ < lbList->count() ? lbList->item(project_)->text() : QString();
    readSteps(name);
    Flashbg->SetVariable(QStringLiteral("txtbiaoti"), name);
    step_ = 0;
    showStep();
}

// Steps are read up to the first without a text of two characters or more.
void HandcraftWindow::readSteps(const QString &project)
{
    // Starting at MostSteps lets a project with all 12 texts keep 12; texts for steps 1 to 4 and
    // none for step 5 give 4.
    stepCount_ = MostSteps;
    texts_.fill(QString());
    pictures_.fill(QString());
    for (int n = 1; n <= MostSteps; ++n) {
        auto attribute = [&](const QString &attributeName) {
            return ReadCatalogueItemAttribute(XMLRead, QStringLiteral("ChineseName"), project, attributeName);
        };
        pictures_[n - 1] = attribute(QStringLiteral("buzhou%1_pic").arg(n));
        texts_[n - 1] = attribute(QStringLiteral("buzhou%1").arg(n));
        // A text shorter than two characters ends the list; that step's picture and text still sit
        // in the arrays, but past stepCount_.
        if (texts_[n - 1].size() < 2) {
            stepCount_ = n - 1;
            break;
        }
    }
}

void HandcraftWindow::showStep()
{
    const QString picture = pictures_[step_].trimmed();
    // The name goes into a path: a plain file name only.
    Flashbg->SetVariable(QStringLiteral("str_pic"), DataFolder::isPlainName(picture)
                                                        ? services.state.MovieAppPath + Pictures + picture + QStringLiteral(".jpg")
                                                        : QString());
    Flashbg->SetVariable(QStringLiteral("txtneirong"), texts_[step_]);
    Flashbg->TCallFrame(QStringLiteral("_root"), 1);
    // A step at or past stepCount_ is shown but not spoken, such as step 0 of a project without
    // steps.
    if (step_ < stepCount_)
        PlayVoice(services, texts_[step_], Voices);
}

void HandcraftWindow::stepBack()
{
    if (step_ <= 0) {
        warn(QStringLiteral("这已经是本手工的第一步了！"));
        return;
    }
    --step_;
    showStep();
}

void HandcraftWindow::stepOn()
{
    // With 4 steps (0 to 3), the last move is from 2 to 3; at 3 the warning shows.
    if (step_ < stepCount_ - 1) {
        ++step_;
        showStep();
        return;
    }
    warn(QStringLiteral("这已经是本手工的最后一步了！\r\r点击目录，可以学习其它手工的制作！"));
}

void HandcraftWindow::openContents()
{
    StopVoice(services);
    const QString app = QStringLiteral("file:///") + services.state.MovieAppPath;
    Flashbg->SetVariable(QStringLiteral("strxml"), app + QStringLiteral("Data/XML/一起做手工.xml"));
    Flashbg->SetVariable(QStringLiteral("strpath"), app + QStringLiteral("Data/picture/yqzsg/"));
    Flashbg->GotoFrame(2);
    Flashbg->TCallFrame(QStringLiteral("_root"), 3);
}

// An index outside the projects is ignored.
void HandcraftWindow::chooseProject()
{
    bool number = false;
    // Text that is not a whole number leaves number false and is ignored, like an index out of
    // range.
    const int index = Flashbg->GetVariable(QStringLiteral("iListIndex")).trimmed().toInt(&number);
    if (!number || index < 0 || index >= lbList->count())
        return;
    project_ = index;
    lbList->setCurrentRow(index);
    ShowHandcraft();
    // ShowHandcraft has already sent the step to the movie before it returns to frame 1.
    Flashbg->GotoFrame(1);
}

void HandcraftWindow::warn(const QString &text)
{
    services.dialogs.message(this, text, Title, MessageIcon::Warning);
}
