#pragma once

#include <QString>

class DataFolder;

// Where Set.ini lives: Data\self\Set.ini when that folder can be written
// (a portable program folder) and is not the installed pack; otherwise
// Set.ini in configDir, seeded from the bundled Set.ini the first time.
QString settingsFilePath(const DataFolder &data, const QString &configDir);

// The same with the user's configuration folder.
QString settingsFilePath(const DataFolder &data);

// The rule itself, given whether the bundled file's folder can be written.
QString chooseSettingsFile(const QString &bundledPath, bool bundledFolderWritable, const QString &configDir);
