#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>


// Set.ini: sections of key=value lines in UTF-8. Every write reaches the
// disk at once and atomically; keys, sections, comments and order written by
// others are kept. A file that cannot be read as INI text reads as empty and
// is copied aside before the first write replaces it.
class SettingsFile {
public:
    explicit SettingsFile(const QString &path);
    ~SettingsFile();
    SettingsFile(const SettingsFile &) = delete;
    SettingsFile &operator=(const SettingsFile &) = delete;

    QString path() const { return path_; }

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    // Decimal text; anything else reads as the default.
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    // Any non-zero number is true; anything that is not a number is the default.
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;

    // False when the file could not be written; the value is then not kept.
    bool WriteString(const QString &section, const QString &key, const QString &value);
    bool WriteInteger(const QString &section, const QString &key, int value);
    // Written as "1" or "0".
    bool WriteBool(const QString &section, const QString &key, bool value);
    // Several keys of one section in one write: all of them reach the file,
    // or none does and the file stays as it was.
    bool WriteStrings(const QString &section, const QList<QPair<QString, QString>> &values);

    // Where an unreadable file was copied before it was replaced; empty if none.
    QString setAsidePath() const { return setAside_; }

private:
    struct Ini;
    void reloadIfChanged() const;
    bool save(const std::string &contents);
    bool setAsideUnreadableFile();

    QString path_;
    QString setAside_;
    std::unique_ptr<Ini> ini_;
    mutable QDateTime loadedModified_;
    mutable qint64 loadedSize_ = -1;
    mutable bool unreadable_ = false;
};
