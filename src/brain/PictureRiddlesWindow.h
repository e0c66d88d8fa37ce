#pragma once

#include "windows/CataloguePractice.h"
#include "windows/ModuleWindow.h"
#include "platform/Timer.h"

// Picture riddles: a riddle is read aloud and shown with an optional big
// picture; of four answer pictures the movie knows the right one. The
// riddles come from Data\XML\cyc.xml in a fresh shuffled order at each
// opening; after the last a box asks whether to play again.
class PictureRiddlesWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmcyc";
    explicit PictureRiddlesWindow(Services &services);

    const CataloguePractice &riddles() const { return practice_; }

    // 2200 ms after a right answer: the next riddle.
    Timer tim_chuti;

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void showRiddle();
    void answeredRight();
    void speakRiddle();
    QString picturePath(const QString &name) const;

    CataloguePractice practice_;
};
