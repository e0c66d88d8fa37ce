#pragma once

#include <QString>

// A window that the directory hands the chosen item to.
class DirectoryReceiver {
public:
    virtual ~DirectoryReceiver() = default;
    virtual void setCurrentIndex(int index) = 0;
    // Shows the item at the current index; source names where it came from
    // ("iListIndex" for the directory).
    virtual void Getrec(const QString &source) = 0;
};
