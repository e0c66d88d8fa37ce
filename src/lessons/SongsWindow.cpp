/*
 * Plays three song lists in one window. The list name lives in shared state: loadSongList stores
 * it, and its folder code gives the lesson folder and the background's type. Checkbox commands
 * switch the list or turn auto-continue off and on. Every item movie made is connected, so its
 * "return" command moves playback to the next row while auto-continue is on.
 */
#include "lessons/SongsWindow.h"

#include "windows/AppState.h"
#include "windows/LessonList.h"
#include "windows/Windows.h"

#include <QHash>

SongsWindow::SongsWindow(Services &services)
    : LessonWindow(services, {
          .window = {.className = SongsWindow::InterfaceName,
                     .caption = QStringLiteral("音乐转转乐"),
                     .designClient = {854, 480},
                     .movie = QStringLiteral("Data\\systxt\\ZHCT.dat"),
                     .exitCommand = QStringLiteral("btnexit"),
                     .pausesMusic = true},
          .itemBounds = {78, 58, 496, 374},
          .listWidth = 153,
          .messages = {.title = QStringLiteral("音乐播放提示！"),
                       .icon = MessageIcon::Warning,
                       .first = QStringLiteral("当前已经是第一个儿歌（童谣）了！"),
                       .last = QStringLiteral("已经是最后一个儿歌（童谣），你可以通过［目录］按钮进行内容之间的快速浏览！")},
          .itemCommands = false,
      })
{
    addCommand(QStringLiteral("chkzhong"), [this](const QString &) { loadSongList(QStringLiteral("中文儿歌")); });
    addCommand(QStringLiteral("chkying"), [this](const QString &) { loadSongList(QStringLiteral("英文儿歌")); });
    addCommand(QStringLiteral("chktong"), [this](const QString &) { loadSongList(QStringLiteral("童谣")); });
    addCommand(QStringLiteral("chkNotAuto"), [this](const QString &) { autoContinue_ = false; });
    // The current selection plays again before auto-continue is switched back on.
    addCommand(QStringLiteral("chkAuto"), [this](const QString &) {
        lbListClick();
        autoContinue_ = true;
    });
}

QString SongsWindow::folderCode(const QString &songList)
{
    // A list name outside these three gets an empty code, and an empty code means an unknown list.
    static const QHash<QString, QString> codes = {{"中文儿歌", "CHsong"}, {"英文儿歌", "essong"}, {"童谣", "TongYao"}};
    return codes.value(songList);
}

QString SongsWindow::catalogueName() const
{
    return services.state.SongListName;
}

QString SongsWindow::lessonFolder() const
{
    const QString code = folderCode(services.state.SongListName);
    return code.isEmpty() ? QString() : QStringLiteral("Data\\RES\\Music\\") + code;
}

void SongsWindow::FormShow()
{
    // Auto-continue is reset at each show, so turning it off on an earlier visit does not carry
    // over.
    tag = -1;
    autoContinue_ = true;
    // Reopens the list name kept in shared state, so the last list chosen comes back.
    loadSongList(services.state.SongListName);
    if (itemMovie())
        itemMovie()->setFocus();
    Flashbg->setFocus();
}

void SongsWindow::loadSongList(const QString &name)
{
    // The name is stored even when it is unknown, so catalogueName and lessonFolder follow it; an
    // unknown name leaves the list empty.
    services.state.SongListName = name;
    if (folderCode(name).isEmpty()) {
        XMLRead.clear();
        lbList->clear();
        return;
    }
    loadLessons();
    // With an empty list, nothing is selected and no song plays.
    if (lessonCount() == 0)
        return;
    lbList->setCurrentRow(0);
    lbListClick();
}

void SongsWindow::lessonShown(int index, const QString &name)
{
    Q_UNUSED(index);
    itemMovie()->SetVariable(QStringLiteral("strdgg"), QStringLiteral("1"));
    Flashbg->SetVariable(QStringLiteral("str_biaoti"), name);
    Flashbg->SetVariable(QStringLiteral("str_type"), folderCode(services.state.SongListName));
    // The background restarts at frame 0 after the new title and type are set.
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
}

void SongsWindow::itemMovieMade(Movie &movie)
{
    // Each new item movie is connected here, so the "return" it sends when a song ends reaches the
    // handler below.
    connect(&movie, &Movie::FSCommand, this, &SongsWindow::FlashPlay_MainFSCommand);
}

// A song's movie says "return" when it has played.
void SongsWindow::FlashPlay_MainFSCommand(const QString &command, const QString &)
{
    if (command != u"return" || !autoContinue_ || lessonCount() == 0)
        return;
    // The selection moves to the next row and wraps at the end. With five songs, row 4 moves to
    // row 0.
    lbList->setCurrentRow(currentIndex() + 1 < lessonCount() ? currentIndex() + 1 : 0);
    lbListClick();
}

void SongsWindow::returnToMenu()
{
    // Only the hint "frmyygj" returns to that menu; any other hint goes to the main window.
    AppWindow *menu = services.windows.find(hint == u"frmyygj" ? QStringLiteral("Tfrmyygj") : QStringLiteral("TfrmMain"));
    if (menu)
        menu->bringBack();
}
