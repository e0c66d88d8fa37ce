#pragma once

#include <QString>

class Dialogs;
class QListWidget;

inline const QString FirstItemWarning = QStringLiteral("当前已经是第１个！");
inline const QString LastItemWarning = QStringLiteral("当前已经是最后一个！");
inline const QString LumikidHintTitle = QStringLiteral("Lumikid___提示！");

// Steps a list's selection for "prior" and "next"; any other command (e.g.
// "iListIndex") selects index itself. At either end a warning box tells the
// child so and the selection stays. Returns the index now current.
//
// An empty list has nothing to step: -1, no box. An index outside the list
// steps from the nearest end, so a stale index never selects a row that is
// not there.
int StepListIndex(Dialogs &dialogs, const QString &command, int index, QListWidget *list);
