#include "WindowMakers.h"
#include "shell/Program.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    MovieEngine::prepareGraphics();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumikid"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumikid"));
#ifdef LUMIKID_APP_ID
    // The menu entry's name and icon for the task bar, once installed.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMIKID_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(LUMIKID_APP_ID)));
#endif
    QApplication::setQuitOnLastWindowClosed(false);  // the main window ends the program

    Program program(QApplication::applicationDirPath(), parseProgramOptions(QApplication::arguments()), addWindowMakers);
    return program.run();
}
