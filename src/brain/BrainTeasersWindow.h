#pragma once

#include "windows/ModuleWindow.h"
#include "brain/TeaserTables.h"
#include "settings/SettingsKeys.h"

class QComboBox;

// Brain teasers or riddles, by the caption the brain-training menu gives it:
// one question at a time with its answer, stepped with the buttons or
// chosen by number. The number shown last is remembered in Set.ini for the
// next time. Long-lived: closing only hides it.
class BrainTeasersWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmjzw";
    explicit BrainTeasersWindow(Services &services);

    // The child chose a number in the box: that question shows. Filling or
    // emptying the box does not come here.
    void cmbnumberChange();

    QComboBox *cmbnumber;

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    bool asksRiddles() const;
    const QList<Teaser> &table() const;
    IntSetting positionSetting() const;
    void fillNumbers();
    void showSelected();
    void stepBack();
    void stepOn();
    void tellEnd(const QString &text);
};
