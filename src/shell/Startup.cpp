/*
 * Lists the long-lived windows in start-up order and makes them behind the splash, moving its bar
 * forward as they are made. When they are all made, the main window is shown and the splash
 * hidden.
 */
#include "shell/Startup.h"

#include "windows/AppWindow.h"
#include "shell/SplashWindow.h"
#include "windows/Windows.h"
#include "platform/Log.h"

const std::vector<StartupStep> &startupSteps()
{
    // Built once, on the first call. Non-zero progress values rise from 20 to 95, and a zero entry
    // leaves the bar where it is.
    static const std::vector<StartupStep> steps = {
        {20, "TfrmMain"},
        {0, "Tfrmxhz"},
        {45, "TfrmKtrw"},
        {0, "Tfrmdzg"},
        {50, "Tfrmjzw"},
        {0, "Tfrmszj"},
        {55, "Tfrmdtt"},
        {0, "Tfrmywtd"},
        {60, "Tfrmyygj"},
        {0, "Tfrmkljdc"},
        {0, "Tfrmbcgg"},
        {65, "Tfrmsxly"},
        {0, "Tfrmktrw_lianxi"},
        {70, "Tfrmwsqqs"},
        {0, "Tfrmktrwall"},
        {75, "Tfrmyzxly"},
        {80, "Tfrm_PubForm"},
        {83, "TfrmGuanCha"},
        {86, "Tfrmcuoci"},
        {90, "Tfrmset"},
        {95, "Tfrminfo"},
    };
    return steps;
}

AppWindow *runStartup(Services &services, SplashWindow &splash)
{
    // The bar starts at 10 before any window is made, so the first step moves it to 20.
    splash.setProgress(10);
    splash.showWindow();
    for (const StartupStep &step : startupSteps()) {
        if (step.progress > 0)
            splash.setProgress(step.progress);
        if (services.windows.createLongLived(step.className))  // unknown classes are skipped
            qCDebug(lcLumikid) << "made" << step.className;
    }
    splash.setProgress(100);
    // Looked up only after every window is made; it may be null, and the null is returned as is.
    AppWindow *main = services.windows.find(QStringLiteral("TfrmMain"));
    if (main)
        main->showWindow();
    // The splash is hidden only after the main window is shown, so some window stays on screen
    // throughout.
    splash.hide();
    qCDebug(lcLumikid) << "main window shown";
    return main;
}
