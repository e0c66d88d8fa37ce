/*
 * Builds the program's windows on test services and drives them the way a child would. The
 * constructor registers every window class, makes the long-lived start-up windows and shows the
 * main one. openFrom reuses a visible menu or opens it, sends a command through the menu's
 * background movie, and returns the foreground window once the clock has moved on. writeCatalogue
 * writes rows as a catalogue XML file under the program folder.
 */
#include "ProgramFixture.h"

#include "WindowMakers.h"
#include "windows/ModuleWindow.h"
#include "windows/Windows.h"
#include "catalogue/CatalogueText.h"
#include "shell/Startup.h"

#include <QCoreApplication>
#include <QEvent>

ProgramFixture::ProgramFixture()
{
    addWindowMakers(t.windows);
    for (const StartupStep &step : startupSteps())
        t.windows.createLongLived(step.className);
    main = t.windows.find(QStringLiteral("TfrmMain"));
    main->showWindow();
}

AppWindow *ProgramFixture::openMenu(const QString &menuClass)
{
    AppWindow *menu = t.windows.createLongLived(menuClass);
    menu->showWindow();
    main->hideOpener();
    t.clock.advance(20);
    return menu;
}

AppWindow *ProgramFixture::openFrom(const QString &menuClass, const QString &command)
{
    AppWindow *menu = t.windows.find(menuClass);
    // A menu that is missing or hidden is opened as from the main menu, which also hides the main
    // window's opener.
    if (!menu || !menu->isVisible())
        menu = openMenu(menuClass);
    background(menu)->send(command);
    t.clock.advance(20);
    return t.windows.foreground();
}

void ProgramFixture::writeCatalogue(const QString &name, const QList<CatalogueRow> &rows)
{
    auto escaped = [](QString text) {
        // & is replaced first so that the ampersands the other two replacements add are not
        // escaped again.
        return text.replace(u'&', QStringLiteral("&amp;")).replace(u'"', QStringLiteral("&quot;")).replace(u'<', QStringLiteral("&lt;"));
    };
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n");
    for (const CatalogueRow &row : rows) {
        xml += QStringLiteral("  <list");
        // Values marked encoded, which is the default, go through EncodeText before they are
        // escaped.
        for (const CatalogueValue &value : row)
            xml += QStringLiteral(" %1=\"%2\"").arg(value.name, escaped(value.encoded ? EncodeText(value.value) : value.value));
        xml += QStringLiteral("/>\n");
    }
    xml += QStringLiteral("</root>\n");
    t.writeFile(QStringLiteral("Data/XML/") + name + QStringLiteral(".xml"), xml.toUtf8());
}

FakeMovie *ProgramFixture::fake(Movie *movie)
{
    // The cast has no check, so the movie must have been made by FakeMovieFactory.
    return static_cast<FakeMovie *>(movie);
}

FakeMovie *ProgramFixture::background(AppWindow *window)
{
    auto *module = qobject_cast<ModuleWindow *>(window);
    // A window that is not a module window gives null.
    return module ? fake(module->Flashbg) : nullptr;
}

void ProgramFixture::deleteClosedWindows()
{
    // Only deferred-delete events are delivered, so windows closed with deleteLater are destroyed
    // and no other posted events run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
