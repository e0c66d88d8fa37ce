#include "windows/AppState.h"
#include "windows/ScreenModes.h"
#include "shell/MainMenuWindow.h"
#include "shell/SettingsWindow.h"

#include "TestServices.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The long-lived settings window, shown from the main menu.
struct SettingsFixture {
    explicit SettingsFixture(const QByteArray &setIni = QByteArray())
    {
        if (!setIni.isNull())
            t.writeFile("Data/self/Set.ini", setIni);
        t.windows.addMaker("Tfrmset", [](Services &s) { return new SettingsWindow(s); });
        window = static_cast<SettingsWindow *>(t.windows.createLongLived("Tfrmset"));
    }

    void show() { window->showWindow(); }
    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // A click on the box itself, as a child would.
    void setTicked(QCheckBox *box, bool ticked)
    {
        if (box->isChecked() != ticked)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(12, box->height() / 2));
        ASSERT_EQ(box->isChecked(), ticked);
    }
    QByteArray setIni() const
    {
        QFile file(t.settings.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    TestServices t;
    SettingsWindow *window = nullptr;
};

} // namespace

TEST(SettingsWindowTest, ShowsItsControlsAsDescribed)
{
    SettingsFixture s;
    s.show();
    SettingsWindow &w = *s.window;
    EXPECT_EQ(w.windowTitle(), "《Lumikid》提示与配置");
    EXPECT_EQ(w.size(), QSize(631, 386));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    const QSize frame = w.frameGeometry().size();
    EXPECT_EQ(w.frameGeometry().topLeft(), QPoint((1280 - frame.width()) / 2, (800 - frame.height()) / 2));

    const std::pair<QWidget *, QString> texts[] = {
        {w.lblSettings, "软件设置"},
        {w.CheckBox1, "直接全屏启动软件(需要重新启动本软件）"},
        {w.CheckBox3, "汉字学习时，自动记忆进度"},
        {w.CheckBox2, "界面启用无闪模式（如启用后界面显示有问题，请取消——默认不启用）"},
        {w.lblTips, "小提示"},
        {w.lblTip1, "1、在大部分学习界面，双击动画播放内容，就可以最大化显示动画！"},
        {w.lblTip2, "2、绝大多数有“目录”的模块中，鼠标移到左侧，可以直接显示目录列表，方便选择！"},
        {w.btnSave, "保存并退出"},
        {w.btnExit, "直接退出"},
    };
    for (const auto &[widget, text] : texts) {
        const QString shown = qobject_cast<QLabel *>(widget) ? static_cast<QLabel *>(widget)->text()
                                                             : static_cast<QAbstractButton *>(widget)->text();
        EXPECT_EQ(shown, text) << widget->objectName().toStdString();
        EXPECT_EQ(widget->isVisible(), widget != w.CheckBox2) << widget->objectName().toStdString();
    }
    EXPECT_EQ(w.CheckBox2->toolTip(), "如果启用无闪模式，进入软件各界面正常，\r\n\r\n那么建议启用，否则请重新将本设置取消。");
    EXPECT_TRUE(w.btnExit->isDefault());
    EXPECT_FALSE(w.btnSave->isDefault());
}

TEST(SettingsWindowTest, WithoutSetIniBothBoxesAreTickedAndSavingWritesNoPosition)
{
    SettingsFixture s;
    s.show();
    EXPECT_TRUE(s.window->CheckBox1->isChecked());
    EXPECT_TRUE(s.window->CheckBox3->isChecked());
    EXPECT_FALSE(s.window->CheckBox2->isChecked());
    s.click(s.window->btnSave);
    EXPECT_EQ(s.setIni(), "[UserSet]\nbNormal=0\nbFullScreen=1\n");
    EXPECT_FALSE(s.window->isVisible());
    EXPECT_EQ(s.t.windows.find("Tfrmset"), s.window);  // hidden, not freed
}

TEST(SettingsWindowTest, ARememberedPositionSurvivesUntilTheBoxIsUnticked)
{
    SettingsFixture s("[XHZSet]\nRemChinese=57\n");
    const QByteArray userSet = "\n[UserSet]\nbNormal=0\nbFullScreen=1\n";
    s.show();
    s.click(s.window->btnSave);
    EXPECT_EQ(s.setIni(), "[XHZSet]\nRemChinese=57\n" + userSet);

    s.show();
    s.setTicked(s.window->CheckBox3, false);
    s.click(s.window->btnSave);
    EXPECT_EQ(s.setIni(), "[XHZSet]\nRemChinese=-1\n" + userSet);

    s.show();
    EXPECT_FALSE(s.window->CheckBox3->isChecked());
    s.setTicked(s.window->CheckBox3, true);
    s.click(s.window->btnSave);
    EXPECT_EQ(s.setIni(), "[XHZSet]\nRemChinese=0\n" + userSet);
}

TEST(SettingsWindowTest, TheFullScreenChoiceWaitsForTheNextStart)
{
    SettingsFixture s;
    s.t.state.ScreenMode = FullScreenMode;
    s.t.state.FullScreenOn = 1;
    s.show();
    s.setTicked(s.window->CheckBox1, false);
    s.click(s.window->btnSave);
    EXPECT_EQ(s.t.state.ScreenMode, FullScreenMode);
    EXPECT_EQ(s.t.state.FullScreenOn, 1);
    EXPECT_EQ(s.setIni(), "[UserSet]\nbNormal=0\nbFullScreen=0\n");

    MainMenuWindow nextStart(s.t.services);
    nextStart.create();
    EXPECT_EQ(s.t.state.ScreenMode, WindowedMode);
}

TEST(SettingsWindowTest, LeavingWithoutSavingWritesNothing)
{
    const QByteArray stored = "[UserSet]\nbFullScreen=1\n[XHZSet]\nRemChinese=57\n";
    enum Leave { ExitButton, EnterKey, CloseButton };
    for (const QByteArray &before : {QByteArray(), stored}) {
        for (Leave leave : {ExitButton, EnterKey, CloseButton}) {
            SettingsFixture s(before);
            const QByteArray file = s.setIni();
            s.show();
            s.setTicked(s.window->CheckBox1, false);
            s.setTicked(s.window->CheckBox3, false);
            if (leave == ExitButton)
                s.click(s.window->btnExit);
            else if (leave == EnterKey)
                QTest::keyClick(s.window->CheckBox3, Qt::Key_Return);
            else
                s.window->closeWindow();
            EXPECT_FALSE(s.window->isVisible()) << leave;
            EXPECT_EQ(s.setIni(), file) << leave;
        }
    }
}

TEST(SettingsWindowTest, FlickerFreeFollowsTheHiddenBox)
{
    SettingsFixture s("[UserSet]\nbNormal=5\n");
    s.show();
    EXPECT_TRUE(s.window->CheckBox2->isChecked());
    EXPECT_EQ(s.t.state.FlickerFree, 1);
    s.window->CheckBox2->setChecked(false);
    s.click(s.window->btnSave);
    EXPECT_EQ(s.t.state.FlickerFree, 0);
    EXPECT_EQ(s.setIni(), "[UserSet]\nbNormal=0\nbFullScreen=1\n");
}

TEST(SettingsWindowTest, FailedWritesAreSkippedSilently)
{
    SettingsFixture s;
    s.t.writeFile("Data/self", "a file where the folder should be");
    s.show();
    s.window->CheckBox2->setChecked(true);
    s.setTicked(s.window->CheckBox3, false);
    s.click(s.window->btnSave);
    EXPECT_FALSE(s.window->isVisible());
    EXPECT_EQ(s.t.state.FlickerFree, 1);
    EXPECT_TRUE(s.t.dialogs.shown().isEmpty());
}
