#pragma once

#include "windows/ModuleWindow.h"
#include "media/SoundEngine.h"

// The guessing game: a picture game with praise on a sound stream of its
// own, so that it never cuts off the voice or the music.
class GuessingGameWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrm_PubForm";
    explicit GuessingGameWindow(Services &services);
    ~GuessingGameWindow() override;

    // The praise file played last, for the record.
    QString lastPraise() const { return lastPraise_; }

protected:
    void FormClose(CloseAction &action) override;

private:
    void praise();

    SoundHandle stream_ = 0;
    QString lastPraise_;
};
