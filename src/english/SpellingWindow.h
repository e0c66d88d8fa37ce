#pragma once

#include "windows/ModuleWindow.h"

class WordMemorizingWindow;

// Consolidate this word: the current word of the memorizing window spelt
// again from letter tiles, with its meaning and its voice. Long-lived;
// closing it brings the memorizing window back on the same word.
class SpellingWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmbcgg";
    explicit SpellingWindow(Services &services);

protected:
    void FormShow() override;
    void returnToMenu() override;

private:
    WordMemorizingWindow *memorizing() const;
    void speak(const QString &text);
};
