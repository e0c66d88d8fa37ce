#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One meaningful line of a content source: blank lines and lines starting
// with "#" are skipped; the line number is kept for messages.
struct SourceLine {
    int number = 0;
    QString text;
};

// Reads a UTF-8 text file into its meaningful lines. Throws ContentError
// when the file cannot be read.
std::vector<SourceLine> ReadSourceLines(const QString &fileName);

// A name<TAB>value list: each line split at its tabs. Throws ContentError
// for a line with fewer than minFields fields, or an empty or duplicate name
// (the first field), naming the file and line.
struct ListEntry {
    int line = 0;
    QStringList fields;
};
std::vector<ListEntry> ReadTabList(const QString &fileName, int minFields);
