#pragma once

#include "windows/ModuleWindow.h"

#include <QImage>

// The doodle board: the movie is the paper, the brushes, the eraser and the
// stamps; the window keeps the child's drawing as a PNG of her own, by the
// save button or, when she leaves with a drawing not yet kept, on the way
// out. The drawing is what the movie shows in the paper's rectangle, which
// the movie gives in "str_paper" ("x,y,width,height"); a PNG address as the
// command's argument stands for it (the automation sends one). A drawing that cannot be kept is never dropped without a word: she
// sees a box and the board stays open.
class DoodleWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmxsty";
    explicit DoodleWindow(Services &services);

    // Where drawings go; the user's pictures folder unless set.
    QString drawingsFolder;
    // The last drawing kept, empty before the first.
    QString lastSaved() const { return lastSaved_; }

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    QImage drawing(const QString &args) const;
    bool keepDrawing(const QString &args);
    void leave(const QString &unsaved);

    QString lastSaved_;
};
