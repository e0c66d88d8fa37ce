/*
 * Connects the profile card movie to the app state and settings. On show, sendProfile pushes the
 * stored pictures, name, age, likes and display flag into the movie. The movie then reports a
 * chosen sticker through "myself", a request for one of three own pictures through btnself1 to
 * btnself3, and the finished card through btnsave. pickOwnPicture stores a picked file in the
 * settings and the state at once. save writes the whole profile, and only after that write
 * succeeds copies the fields into the state, refreshes the main menu's movie and closes.
 */
#include "creative/ProfileCardWindow.h"

#include "windows/AppState.h"
#include "windows/Voice.h"
#include "windows/Windows.h"
#include "creative/ChildProfile.h"
#include "media/Movie.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/MoviePath.h"
#include "settings/SettingsKeys.h"

namespace {
const QString Title = QStringLiteral("大头贴说明！");
const QString Instructions = QStringLiteral("选一张好看的照片，写上你的名字，再点保存吧！");
// Movie variable names for own pictures 1 to 3, indexed by n - 1 in pickOwnPicture.
const char *const OwnVariables[] = {"stra", "strb", "strc"};

// 1 and 2 map to their own slots; any other n, not only 3, falls to the third.
QString &ownPicture(AppState &state, int n)
{
    return n == 1 ? state.UserPictureSelf1 : n == 2 ? state.UserPictureSelf2 : state.UserPictureSelf3;
}

TextSetting ownPictureSetting(int n)
{
    return n == 1 ? Setting::UserPictureSelf1 : n == 2 ? Setting::UserPictureSelf2 : Setting::UserPictureSelf3;
}

// Flags reach the movie as the text "true" or "false", since SetVariable takes strings.
QString trueOrFalse(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

ProfileCardWindow::ProfileCardWindow(Services &services)
    : ModuleWindow(services, {.className = ProfileCardWindow::InterfaceName,
                              .caption = QStringLiteral("大头贴"),
                              .designClient = {854, 480},
                              .movie = QStringLiteral("Data\\systxt\\DTT.res"),
                              .loading = MovieLoading::WhenShown,
                              .exitCommand = QStringLiteral("btnexit"),
                              .returnTo = QStringLiteral("TfrmMain"),
                              .stopsVoice = true})
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // The movie's argument is kept as chosen_ as it stands; save later copies it into the profile.
    addCommand(QStringLiteral("myself"), [this](const QString &picture) { chosen_ = picture; });
    // Registers btnself1, btnself2 and btnself3, each lambda capturing its own n.
    for (int n = 1; n <= 3; ++n)
        addCommand(QStringLiteral("btnself%1").arg(n), [this, n](const QString &) { pickOwnPicture(n); });
    addCommand(QStringLiteral("btnsavenamenone"), [this](const QString &) {
        this->services.dialogs.message(this, QStringLiteral("宝宝的姓名，至少要2个字噢！"), Title, MessageIcon::Information);
    });
    addCommand(QStringLiteral("btnsave"), [this](const QString &card) { save(card); });
}

void ProfileCardWindow::FormShow()
{
    sendProfile();
    // Cleared on every showing, so save sees only a sticker picked since the card was last shown.
    chosen_.clear();
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    PlayVoice(services, Instructions, QStringLiteral("biaoti"));
}


void ProfileCardWindow::sendProfile()
{
    const AppState &state = services.state;
    // strpath is a file URL to the folder of stored pictures, built on MovieAppPath.
    Flashbg->SetVariable(QStringLiteral("strpath"),
                         QStringLiteral("file:///") + state.MovieAppPath + QStringLiteral("Data/picture/LookRec/"));
    Flashbg->SetVariable(QStringLiteral("stra"), state.UserPictureSelf1);
    Flashbg->SetVariable(QStringLiteral("strb"), state.UserPictureSelf2);
    Flashbg->SetVariable(QStringLiteral("strc"), state.UserPictureSelf3);
    Flashbg->SetVariable(QStringLiteral("str_selfimg"), state.UserPicture);
    Flashbg->SetVariable(QStringLiteral("str_name"), state.UserName);
    Flashbg->SetVariable(QStringLiteral("str_age"), state.UserAge);
    Flashbg->SetVariable(QStringLiteral("str_love"), state.UserLove);
    // bNormal is "true" only when FlickerFree is exactly 1.
    Flashbg->SetVariable(QStringLiteral("bNormal"), trueOrFalse(state.FlickerFree == 1));
}

// A picture the settings file cannot take now is kept for this run and
// written with the next save of the card.
void ProfileCardWindow::pickOwnPicture(int n)
{
    const QString file = services.dialogs.openPicture(
        this, QStringLiteral("请选择自宝义的大头贴图片！"),
        QStringLiteral("支持的图片格式 (*.png *.jpg *.jpeg *.gif);;PNG (*.png);;JPEG (*.jpg *.jpeg);;GIF (*.gif)"));
    // An empty result from the dialog leaves settings, state and movie untouched.
    if (file.isEmpty())
        return;
    services.movies.allowChosenFile(file);
    const QString picture = toMovieForm(file);
    // The state and the movie take the path whatever writeSetting does, so the picture shows this
    // run and the next save writes it with the card.
    writeSetting(services.settings, ownPictureSetting(n), picture);
    ownPicture(services.state, n) = picture;
    Flashbg->SetVariable(QString::fromLatin1(OwnVariables[n - 1]), picture);
    // str_tran tells the movie which of the three slots changed before film_zdy1 is sent to frame
    // 0.
    Flashbg->SetVariable(QStringLiteral("str_tran"), QString::number(n));
    Flashbg->TCallFrame(QStringLiteral("film_zdy1"), 0);
}

void ProfileCardWindow::save(const QString &card)
{
    AppState &state = services.state;
    // Name, age and likes come from the card text; the picture comes from chosen_ and the three
    // own pictures from the state, so a picture kept only in the state this run is written here.
    ChildProfile profile = ProfileFromCard(card);
    profile.picture = chosen_;
    profile.ownPictures[0] = state.UserPictureSelf1;
    profile.ownPictures[1] = state.UserPictureSelf2;
    profile.ownPictures[2] = state.UserPictureSelf3;
    // On failure the state is left unchanged and the window stays open, so the child can press
    // save again with the card intact.
    if (!SaveProfile(services.settings, profile)) {
        services.dialogs.message(this,
                                 QStringLiteral("小朋友，你的大头贴这次没有保存好，你写的都还在。\r\r"
                                                "请爸爸妈妈看看设置文件（%1）能不能写入，再点一次保存。")
                                     .arg(services.settings.path()),
                                 Title, MessageIcon::Warning);
        return;
    }
    state.UserName = SettingsText(profile.name);
    state.UserAge = SettingsText(profile.age);
    state.UserLove = SettingsText(profile.love);
    // An empty chosen_ keeps the previous UserPicture.
    if (!chosen_.isEmpty())
        state.UserPicture = toMovieForm(SettingsText(chosen_));
    showOnMainMenu();
    closeWindow();
}

void ProfileCardWindow::showOnMainMenu()
{
    auto *main = qobject_cast<ModuleWindow *>(services.windows.find(QStringLiteral("TfrmMain")));
    // Without an open main window or its movie, only the state carries the change.
    if (!main || !main->Flashbg)
        return;
    const AppState &state = services.state;
    Movie *menu = main->Flashbg;
    menu->SetVariable(QStringLiteral("str_selfimg"), state.UserPicture);
    menu->SetVariable(QStringLiteral("str_name"), state.UserName);
    menu->SetVariable(QStringLiteral("bFullScreen"), trueOrFalse(state.FullScreenOn == 1));
    menu->SetVariable(QStringLiteral("str_age"), state.UserAge);
    menu->SetVariable(QStringLiteral("str_love"), state.UserLove);
    // Sent after every variable is set, so the frame reads the new card.
    menu->TCallFrame(QStringLiteral("_root"), 1);
}
