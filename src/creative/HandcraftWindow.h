#pragma once

#include "catalogue/CatalogueDocument.h"
#include "windows/ModuleWindow.h"

#include <QListWidget>
#include <array>

// Handcraft together: paper projects step by step, a picture and a short
// sentence each, read aloud; the movie draws the step and a contents page
// of all projects.
class HandcraftWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmyqzsg";
    explicit HandcraftWindow(Services &services);

    static constexpr int MostSteps = 12;

    // The projects' names, hidden.
    QListWidget *lbList;
    CatalogueDocument XMLRead;

    int currentProject() const { return project_; }
    int currentStep() const { return step_; }
    int stepCount() const { return stepCount_; }

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void ShowHandcraft();
    void readSteps(const QString &project);
    void showStep();
    void stepBack();
    void stepOn();
    void openContents();
    void chooseProject();
    void warn(const QString &text);

    int project_ = 0;
    int step_ = 0;
    int stepCount_ = 0;
    std::array<QString, MostSteps> texts_;
    std::array<QString, MostSteps> pictures_;
};
