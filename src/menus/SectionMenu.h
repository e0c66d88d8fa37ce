#pragma once

#include "windows/ModuleWindow.h"

#include <optional>
#include <vector>

// One row of a section menu: the command, the module it opens and what the
// menu hands over before showing it.
struct ModuleOpening {
    QString command;
    QString className;
    bool fresh = false;  // made anew on every opening; otherwise long-lived
    std::optional<int> tag;
    std::optional<QString> hint;
    std::optional<QString> caption;
    std::optional<QString> lessonCategory;
    std::optional<QString> songListName;
    std::optional<QString> pictureCategory;
    std::optional<QString> pictureChapter;
    bool hideAtOnce = false;  // the menu hides itself instead of sliding away
};

// A module made anew on every opening, with nothing handed over.
ModuleOpening freshModule(const char *command, const char *className);
// The category lesson window on a lesson category; hint names the menu it
// returns to.
ModuleOpening categoryLessons(const char *command, const char *lessonCategory, const char *hint);

// A section menu: a menu movie whose commands open the modules of the
// section. Closing it brings the main window back.
class SectionMenu : public ModuleWindow {
    Q_OBJECT
public:
    SectionMenu(Services &services, WindowSetup setup, std::vector<ModuleOpening> openings);

    const std::vector<ModuleOpening> &openings() const { return openings_; }

protected:
    // The module of the row, opened and shown; null when it is not built.
    AppWindow *open(const ModuleOpening &row);

private:
    std::vector<ModuleOpening> openings_;
};
