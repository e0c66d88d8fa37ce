/*
 * Looks up the long-lived popup by its interface name and shows the answer; if there is none,
 * nothing happens.
 */
#include "windows/WrongAnswer.h"

#include "windows/Windows.h"
#include "windows/WrongAnswerPopup.h"

void ShowWrongAnswer(Services &services, const QString &answer)
{
    if (auto *popup = qobject_cast<WrongAnswerPopup *>(services.windows.find(QStringLiteral("Tfrminfo"))))
        popup->showAnswer(answer);
}
