/*
 * Finds the open Tfrminfo popup and shows the answer in it; nothing happens when none is found.
 */
#include "common/WrongAnswer.h"

#include "app/Windows.h"
#include "common/Tfrminfo.h"

void ShowWrongAnswer(Services &services, const QString &answer)
{
    if (auto *popup = qobject_cast<Tfrminfo *>(services.windows.find(QStringLiteral("Tfrminfo"))))
        popup->showAnswer(answer);
}
