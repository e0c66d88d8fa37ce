#pragma once

#include <QString>

class SettingsFile;

// What the profile card keeps about the child.
struct ChildProfile {
    QString name;
    QString age;
    QString love;
    QString picture;  // empty: keep the picture she had
    QString ownPictures[3];
};

// The card's "name$age$hobby": split at "$" only; missing parts are empty,
// and a "$" in the hobby stays in it.
ChildProfile ProfileFromCard(const QString &card);

// A value as the settings file keeps it: one line, no spaces at its ends.
QString SettingsText(const QString &text);

// Writes the whole profile to the UserSet section in one step and reads it
// back from the disk: true only when the file holds every value. A write
// that fails leaves the file as it was.
bool SaveProfile(SettingsFile &settings, const ChildProfile &profile);
