#pragma once

#include "windows/LessonWindow.h"

// The knowledge classroom, opened from the main menu: short topics about
// the world, one lesson each.
class KnowledgeWindow : public LessonWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmzsdkt";
    explicit KnowledgeWindow(Services &services);

protected:
    void FormShow() override;
    QString titleText(const QString &name) const override { return QStringLiteral("【 ") + name + QStringLiteral(" 】"); }
};
