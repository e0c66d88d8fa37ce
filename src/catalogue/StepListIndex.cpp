/*
 * Moves a list widget's selection one step for "prior" and "next", warning through Dialogs at
 * either end.
 */
#include "catalogue/StepListIndex.h"

#include "platform/Dialogs.h"

#include <QListWidget>
#include <algorithm>

int StepListIndex(Dialogs &dialogs, const QString &command, int index, QListWidget *list)
{
    if (!list || list->count() == 0)
        return -1;
    const int last = list->count() - 1;
    int next = index;
    if (command == u"prior") {
        if (index <= 0) {
            dialogs.message(nullptr, FirstItemWarning, LumikidHintTitle, MessageIcon::Warning);
            return 0;
        }
        // A stale index past the end steps back from the last row, e.g. count 3 and index 7 give
        // 2.
        next = std::min(index - 1, last);
    } else if (command == u"next") {
        if (index >= last) {
            dialogs.message(nullptr, LastItemWarning, LumikidHintTitle, MessageIcon::Warning);
            return last;
        }
        // A negative index steps forward to row 0.
        next = std::max(index + 1, 0);
    }
    list->setCurrentRow(next);
    return next;
}
