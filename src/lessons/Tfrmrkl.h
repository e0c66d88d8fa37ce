#pragma once

#include "common/LessonWindow.h"

// Tongue twisters: the lesson movie plays by itself; its commands reach no
// one.
class Tfrmrkl : public LessonWindow {
    Q_OBJECT
public:
    explicit Tfrmrkl(Services &services);

protected:
    QString titleText(const QString &name) const override { return QStringLiteral("【 ") + name + QStringLiteral(" 】"); }
    void lessonShown(int index, const QString &name) override;
};
