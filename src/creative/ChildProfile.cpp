/*
 * Turns the profile card's text into a ChildProfile and saves a profile to the settings file, each
 * value flattened to a single trimmed line.
 */
#include "creative/ChildProfile.h"

#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"

#include <QRegularExpression>

ChildProfile ProfileFromCard(const QString &card)
{
    const QStringList parts = card.split(u'$');
    ChildProfile profile;
    profile.name = parts.value(0);
    profile.age = parts.value(1);
    // For example, "x$5$draw$sing" gives love "draw$sing"; "x" alone gives an empty age and love,
    // since QList::value returns an empty string past the end.
    profile.love = parts.size() > 2 ? parts.mid(2).join(u'$') : QString();
    return profile;
}

QString SettingsText(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n\\t]"));
    // Each CR, LF or tab becomes one space before trimming, so " a\r\nb " becomes "a  b" with two
    // spaces.
    return QString(text).replace(breaks, QStringLiteral(" ")).trimmed();
}

namespace {

QPair<QString, QString> entry(TextSetting setting, const QString &value)
{
    return {QLatin1String(setting.key), SettingsText(value)};
}

} // namespace

bool SaveProfile(SettingsFile &settings, const ChildProfile &profile)
{
    QList<QPair<QString, QString>> values = {entry(Setting::UserName, profile.name),
                                             entry(Setting::UserAge, profile.age),
                                             entry(Setting::UserLove, profile.love)};
    if (!profile.picture.isEmpty())
        values << entry(Setting::UserPicture, profile.picture);
    const TextSetting own[] = {Setting::UserPictureSelf1, Setting::UserPictureSelf2, Setting::UserPictureSelf3};
    for (int n = 0; n < 3; ++n)
        if (!profile.ownPictures[n].isEmpty())
            values << entry(own[n], profile.ownPictures[n]);

    const QString section = QLatin1String(Setting::UserName.section);
    if (!settings.WriteStrings(section, values))
        return false;
    // A second SettingsFile on the same path is compared with each value as written, already
    // flattened; a single mismatch makes the save return false.
    const SettingsFile onDisk(settings.path());
    for (const auto &[key, value] : values)
        if (onDisk.ReadString(section, key, QString()) != value)
            return false;
    return true;
}
