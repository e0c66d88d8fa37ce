#include "app/AppState.h"
#include "app/Services.h"
#include "app/platform/Clock.h"
#include "app/platform/DataFolder.h"
#include "app/platform/Dialogs.h"
#include "app/platform/Random.h"
#include "app/platform/Screen.h"
#include "app/platform/Shell.h"
#include "media/MovieEngine.h"
#include "media/MovieView.h"

#include <QApplication>

int main(int argc, char **argv)
{
    MovieEngine::prepareGraphics();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumikid"));

    PrimaryScreen screen;
    RealClock clock;
    QtDialogs dialogs;
    SeededRandom random;
    random.reseed();
    DataFolder data(QApplication::applicationDirPath());
    MovieEngine engine(data);
    MovieViewFactory movies(engine);
    DesktopShell shell;
    AppState state;
    Services services{screen, clock, dialogs, random, movies, data, shell, state};

    QWidget window;
    window.setWindowTitle(QStringLiteral("Lumikid"));
    window.resize(854, 480);
    Movie *menu = services.movies.create(&window);
    menu->setBounds(0, 0, 854, 480);
    menu->PutMovie(data.resolve(QStringLiteral("Data\\DLL\\DFS.dll")));
    window.show();
    return app.exec();
}
