#pragma once

#include "windows/LessonWindow.h"

// Tongue twisters: the lesson movie plays by itself; its commands reach no
// one.
class TongueTwistersWindow : public LessonWindow {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Tfrmrkl";
    explicit TongueTwistersWindow(Services &services);

protected:
    QString titleText(const QString &name) const override { return QStringLiteral("【 ") + name + QStringLiteral(" 】"); }
    void lessonShown(int index, const QString &name) override;
};
