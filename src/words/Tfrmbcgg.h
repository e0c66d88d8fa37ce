#pragma once

#include "app/ModuleWindow.h"

class Tfrmkljdc;

// Consolidate this word: the current word of the memorizing window spelt
// again from letter tiles, with its meaning and its voice. Long-lived;
// closing it brings the memorizing window back on the same word.
class Tfrmbcgg : public ModuleWindow {
    Q_OBJECT
public:
    explicit Tfrmbcgg(Services &services);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    Tfrmkljdc *memorizing() const;
    void speak(const QString &text);
};
