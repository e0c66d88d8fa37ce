#pragma once

#include "common/LessonWindow.h"

// The knowledge classroom, opened from the main menu: short topics about
// the world, one lesson each.
class Tfrmzsdkt : public LessonWindow {
    Q_OBJECT
public:
    explicit Tfrmzsdkt(Services &services);

protected:
    void FormShow() override;
    QString titleText(const QString &name) const override { return QStringLiteral("【 ") + name + QStringLiteral(" 】"); }
};
