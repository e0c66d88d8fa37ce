#pragma once

#include <QString>
#include <vector>

// A line of src/activities.tsv: a window, and one way a child opens it.
struct Activity {
    QString interfaceName;  // "Tfrmxcy": className(), the automation, the tour
    QString className;      // "IdiomsWindow"
    QString file;           // "chinese/IdiomsWindow": src/<file>.h and .cpp
    QString movie;          // its background movie, from the top of the tree; empty: none
    QString from;           // the window whose button opens it; empty: the program
    QString command;        // the command that button sends
    QString tile;           // the button's caption; empty: none

    // What the button says when tapped, in Data.
    QString tileVoice() const { return QStringLiteral("Data/Sound/tiles/%1.mp3").arg(tile); }
};

// Every line of the table, in its order.
const std::vector<Activity> &Activities();
