/*
 * openDirectory creates the backdrop, stores the title in AppState.DirectoryTitle and shows a
 * fresh directory linked to that backdrop. FormShow places the directory and passes the movie its
 * XML and picture paths. When the movie sends "Listindex", sendIndex reads iListIndex, finds the
 * shown receiver window for the title and hands it the index. Closing frees the directory and
 * closes its backdrop.
 */
#include "windows/DirectoryWindow.h"

#include "windows/AppState.h"
#include "windows/DirectoryReceiver.h"
#include "windows/DirectoryBackdrop.h"
#include "windows/Windows.h"
#include "platform/DataFolder.h"

namespace {
const QString PicturesHint = QStringLiteral("看图认物");
}

DirectoryWindow::DirectoryWindow(Services &services)
    : ModuleWindow(services, {.className = DirectoryWindow::InterfaceName,
                              .caption = QStringLiteral("目录"),
                              .designClient = {854, 480},
                              .movie = QStringLiteral("Data\\systxt\\ML.txt"),
                              .loading = MovieLoading::WhenShown,
                              .exitCommand = QStringLiteral("btnexit"),
                              .followsScreenMode = false})
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setCommands({
        {"Listindex", [this](const QString &) { sendIndex(); }},
    });
}

QString DirectoryWindow::receiverFor(const QString &title)
{
    // Built once. Every title not listed, the empty one included, goes to Tfrmktrwall.
    static const QHash<QString, QString> receivers = [] {
        QHash<QString, QString> table{
            {"知识大课堂", "Tfrmzsdkt"}, {"学成语", "Tfrmxcy"}, {"绕口令", "Tfrmrkl"},
            {"中文儿歌", "Tfrmyyzzl"}, {"英文儿歌", "Tfrmyyzzl"}, {"童谣", "Tfrmyyzzl"},
            {"学古诗", "Tfrmxgs"},
        };
        for (const char *category : {"弟子规", "语文游戏", "童话故事", "寓言故事", "英语故事", "快乐连线",
                                      "布置与装扮", "趣味填色", "跟我学折纸", "轻松说口语", "趣味游戏",
                                      "数学游戏", "数学讲堂", "图形天地", "七巧板", "空间与方位"})
            table.insert(QString::fromUtf8(category), QStringLiteral("Tfrmdzg"));
        return table;
    }();
    return receivers.value(title, QStringLiteral("Tfrmktrwall"));
}

void DirectoryWindow::FormShow()
{
    placeInsideBackdrop();
    const QString root = QStringLiteral("file:///") + services.state.MovieAppPath;
    Flashbg->SetVariable(QStringLiteral("strxml"), root + QStringLiteral("Data/XML/") + services.state.DirectoryTitle + QStringLiteral(".xml"));
    Flashbg->SetVariable(QStringLiteral("strpath"),
                         root + (hint == PicturesHint ? QStringLiteral("Data/picture/ktrw/") : QStringLiteral("Data/picture/LookRec/")));
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->setFocus();
}

// 99 % of the main window, half a percent in from the backdrop's corner.
void DirectoryWindow::placeInsideBackdrop()
{
    if (const AppWindow *main = services.windows.find(QStringLiteral("TfrmMain"))) {
        const QSize mainSize = main->frameGeometry().size();
        // Integer percent: a main frame of 1000×600 gives 990×594.
        resize(mainSize.width() * 99 / 100, mainSize.height() * 99 / 100);
    }
    if (backdrop) {
        const QRect frame = backdrop->frameGeometry();
        // A backdrop frame at (0,0), 1000×600, puts the directory at (5,3).
        move(frame.x() + frame.width() / 200, frame.y() + frame.height() / 200);
    }
}

void DirectoryWindow::sendIndex()
{
    bool whole = false;
    const int index = Flashbg->GetVariable(QStringLiteral("iListIndex")).trimmed().toInt(&whole);
    if (!whole)
        return;  // nothing chosen that we can show: the directory stays open
    // When no shown window of that class is a DirectoryReceiver, the index is dropped, but the
    // directory still closes.
    AppWindow *window = services.windows.findShown(receiverFor(services.state.DirectoryTitle));
    if (auto *receiver = dynamic_cast<DirectoryReceiver *>(window)) {
        receiver->setCurrentIndex(index);
        receiver->Getrec(QStringLiteral("iListIndex"));
    }
    closeWindow();
}

void DirectoryWindow::FormClose(CloseAction &action)
{
    // The directory is always freed, however it was made.
    action = CloseAction::Free;
    if (backdrop)
        backdrop->closeWindow();
}

void openDirectory(Services &services, AppWindow &caller, const QString &title, bool pictures)
{
    auto *backdrop = qobject_cast<DirectoryBackdrop *>(services.windows.createNew(QStringLiteral("Tfrmbg")));
    // Without a backdrop the directory still opens and is only resized, not moved.
    if (backdrop)
        backdrop->showOver(caller);
    // Set before the directory is shown, because FormShow reads it.
    services.state.DirectoryTitle = title;
    auto *directory = qobject_cast<DirectoryWindow *>(services.windows.createNew(DirectoryWindow::InterfaceName));
    if (!directory)
        return;
    directory->backdrop = backdrop;
    if (pictures)
        directory->hint = PicturesHint;
    directory->showWindow();
}
