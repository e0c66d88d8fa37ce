#pragma once

#include "settings/SettingsFile.h"

#include <QString>

// Every key of Set.ini, with its section and default, in one place.
struct TextSetting {
    const char *section;
    const char *key;
};
struct IntSetting {
    const char *section;
    const char *key;
    int defaultValue;
};
struct BoolSetting {
    const char *section;
    const char *key;
    bool defaultValue;
};

namespace Setting {
// The child profile; pictures in movie form.
inline constexpr TextSetting UserName{"UserSet", "User_Name"};
inline constexpr TextSetting UserAge{"UserSet", "User_Age"};
inline constexpr TextSetting UserLove{"UserSet", "User_Love"};
inline constexpr TextSetting UserPicture{"UserSet", "User_Picture"};
inline constexpr TextSetting UserPictureSelf1{"UserSet", "User_Picture_self1"};
inline constexpr TextSetting UserPictureSelf2{"UserSet", "User_Picture_self2"};
inline constexpr TextSetting UserPictureSelf3{"UserSet", "User_Picture_self3"};
// Start in full screen; takes effect at the next start.
inline constexpr BoolSetting FullScreen{"UserSet", "bFullScreen", true};
// FlickerFree: windows use double buffering.
inline constexpr BoolSetting Normal{"UserSet", "bNormal", false};
// -1: do not remember the character-learning position; 0 or more: the position.
inline constexpr IntSetting RemChinese{"XHZSet", "RemChinese", 0};
inline constexpr IntSetting BookSelected{"XHZSet", "ibooksel", 0};
inline constexpr IntSetting RiddleShown{"CMY", "icur", 0};
inline constexpr IntSetting BrainTeaserShown{"JZW", "icur", 0};
// The page the main menu's web button opens; empty for none.
inline constexpr TextSetting WebAddress{"Vendor", "WebAddress"};
} // namespace Setting

inline QString readSetting(const SettingsFile &file, TextSetting setting)
{
    return file.ReadString(QLatin1String(setting.section), QLatin1String(setting.key), QString());
}

inline int readSetting(const SettingsFile &file, IntSetting setting)
{
    return file.ReadInteger(QLatin1String(setting.section), QLatin1String(setting.key), setting.defaultValue);
}

inline bool readSetting(const SettingsFile &file, BoolSetting setting)
{
    return file.ReadBool(QLatin1String(setting.section), QLatin1String(setting.key), setting.defaultValue);
}

inline bool writeSetting(SettingsFile &file, TextSetting setting, const QString &value)
{
    return file.WriteString(QLatin1String(setting.section), QLatin1String(setting.key), value);
}

inline bool writeSetting(SettingsFile &file, IntSetting setting, int value)
{
    return file.WriteInteger(QLatin1String(setting.section), QLatin1String(setting.key), value);
}

inline bool writeSetting(SettingsFile &file, BoolSetting setting, bool value)
{
    return file.WriteBool(QLatin1String(setting.section), QLatin1String(setting.key), value);
}
