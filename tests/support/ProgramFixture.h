#pragma once

#include "TestServices.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class AppWindow;
class Movie;
class ModuleWindow;

// An attribute of a catalogue item, and whether it is stored encoded.
struct CatalogueValue {
    QString name;
    QString value;
    bool encoded = true;
};
using CatalogueRow = QList<CatalogueValue>;

// The program's windows on test services: every window class, the
// long-lived windows made as at start-up, the main window shown, and helpers
// to reach a module the way a child does.
struct ProgramFixture {
    ProgramFixture();

    // Opens the long-lived section menu from the main menu.
    AppWindow *openMenu(const QString &menuClass);
    // Sends the command to the menu's movie and returns the window it showed
    // (the one on screen afterwards), after the 20 ms slide.
    AppWindow *openFrom(const QString &menuClass, const QString &command);

    // Writes Data/XML/<name>.xml (name may hold a subfolder) with one "list"
    // item per row.
    void writeCatalogue(const QString &name, const QList<CatalogueRow> &rows);

    static FakeMovie *fake(Movie *movie);
    static FakeMovie *background(AppWindow *window);
    // Lets windows closed with deleteLater go.
    static void deleteClosedWindows();

    TestServices t;
    AppWindow *main = nullptr;
};
