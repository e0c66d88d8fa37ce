/*
 * Builds the tangram window from fixed settings: class name, caption, design size, the movie it
 * hosts and the window it returns to.
 */
#include "games/Tfrmqqb.h"

Tfrmqqb::Tfrmqqb(Services &services)
    : GameWindow(services, {.className = QStringLiteral("Tfrmqqb"),
                            .caption = QStringLiteral("七巧板"),
                            .designClient = {688, 316},
                            .movie = QStringLiteral("Data\\systxt\\QQB.dat"),
                            .returnTo = QStringLiteral("Tfrmyzxly")})
{
}
