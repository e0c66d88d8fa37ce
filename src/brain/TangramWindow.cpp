/*
 * Configures ModuleWindow for the tangram game: a titled 688 by 316 client hosting the QQB movie.
 * The exit command is btnexit and the return window is Tfrmyzxly, and the movie itself does the
 * rest.
 */
#include "brain/TangramWindow.h"

TangramWindow::TangramWindow(Services &services)
    : ModuleWindow(services, {.className = TangramWindow::InterfaceName,
                              .caption = QStringLiteral("七巧板"),
                              .designClient = {688, 316},
                              .movie = QStringLiteral("Data\\systxt\\QQB.dat"),
                              .exitCommand = QStringLiteral("btnexit"),
                              .returnTo = QStringLiteral("Tfrmyzxly"),
                              .titleBar = true})
{
}
