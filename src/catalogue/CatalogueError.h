#pragma once

#include <QString>
#include <stdexcept>

// Why a catalogue could not be read as a whole: a missing file, malformed
// XML (with its line), an item without the attribute asked for.
class CatalogueError : public std::runtime_error {
public:
    explicit CatalogueError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
