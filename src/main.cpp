#include "WindowMakers.h"
#include "shell/Program.h"

#include <QApplication>

int main(int argc, char **argv)
{
    MovieEngine::prepareGraphics();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumikid"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumikid"));
    QApplication::setQuitOnLastWindowClosed(false);  // the main window ends the program

    Program program(QApplication::applicationDirPath(), parseProgramOptions(QApplication::arguments()), addWindowMakers);
    return program.run();
}
