/*
 * Keeps Set.ini's text in memory and writes it to disk on each change. Before each read or write,
 * the file is reloaded if its modification time or size changed, and values are looked up through
 * IniText. A write edits a copy of the text, replaces the file atomically and only then keeps the
 * copy. A file that is not UTF-8 text is copied to a ".unreadable" file before the first write,
 * and temporary files left by earlier runs' saves are removed when the object is built.
 */
#include "settings/SettingsFile.h"

#include "settings/IniText.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringConverter>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The text as loaded: reads look values up in it and writes edit it, both
// through IniText, so that what other code wrote stays byte for byte.
struct SettingsFile::Ini {
    std::string text;

    void take(std::string contents) { text = std::move(contents); }
};

namespace {

bool isText(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);  // decode() converts only when assigned
    return !decoder.hasError();
}

bool parseNumber(const QString &text, long long &number)
{
    bool ok = false;
    // Decimal only, after trimming: "0x10", "1.5" and an empty value all fail, so a missing key
    // reads as the default.
    number = text.trimmed().toLongLong(&ok);
    return ok;
}

bool writeAll(int fd, const std::string &contents)
{
    const char *data = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        // A write cut short by a signal is retried, a partial write continues from where it
        // stopped, and a zero-byte write counts as failure so the loop cannot spin.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= size_t(written);
    }
    return true;
}

void syncFolder(const QString &folder)
{
    // This makes the rename itself lasting; when the folder cannot be opened, the step is skipped.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file a write replaces: a link's target, so that the link stays and
// the linked file gets the write.
QString writtenFile(const QString &path)
{
    QString current = path;
    // Each hop takes QFileInfo's absolute target; after 40 hops, the path reached so far is used.
    for (int hops = 0; hops < 40 && QFileInfo(current).isSymLink(); ++hops)
        current = QFileInfo(current).symLinkTarget();
    return current;
}

// Temp file, fsync, rename, fsync of the folder: a crash leaves the old file
// or the new one, never a torn one.
bool writeAtomically(const QString &linkOrPath, const std::string &contents)
{
    const QString path = writtenFile(linkOrPath);
    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);
    // The temporary file sits beside its target, so the rename stays inside one file system and
    // replaces the file in one step.
    QByteArray temp = QFile::encodeName(path + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    struct stat existing{};
    // The permission bits of the file being replaced carry over; a new file gets 0644 instead of
    // mkstemp's 0600.
    const mode_t mode = ::stat(QFile::encodeName(path).constData(), &existing) == 0 ? existing.st_mode & 0777 : 0644;
    ::fchmod(fd, mode);
    const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    ::close(fd);
    // On any failure, the temporary file is removed and the old file is left as it was.
    if (!written || ::rename(temp.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    syncFolder(folder);
    return true;
}

// The temporary files of writeAtomically for file: its name, a dot and the
// six letters or digits of mkstemp.
bool isTemporaryOf(const QString &fileName, const QString &file)
{
    static const QRegularExpression suffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    return fileName.startsWith(file) && suffix.match(fileName.mid(file.size())).hasMatch();
}

void removeTemporariesOlderThan(const QString &file, const QDateTime &startedAt)
{
    const QFileInfo info(file);
    const QDir folder = info.absoluteDir();
    const QFileInfoList entries = folder.entryInfoList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        // Links, other names and files changed since this run began are left alone, so this run's
        // own temporaries stay.
        if (entry.isSymLink() || !isTemporaryOf(entry.fileName(), info.fileName()) || entry.lastModified() >= startedAt)
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            qCDebug(lcLumikid) << "removed what a broken save left:" << entry.absoluteFilePath();
    }
}

// Taken when the libraries load, before main: files older than this were
// left by an earlier run.
const QDateTime ProgramStart = QDateTime::currentDateTimeUtc();

} // namespace

SettingsFile::SettingsFile(const QString &path) : path_(path), ini_(std::make_unique<Ini>())
{
    // Temporaries are made beside the link's target; when path_ is a link, the link's own folder
    // is swept as well.
    removeTemporariesOlderThan(writtenFile(path_), ProgramStart);
    if (writtenFile(path_) != path_)
        removeTemporariesOlderThan(path_, ProgramStart);
    // On the first load of a missing file, the unset time and the size of -1 already match, so the
    // text stays empty.
    reloadIfChanged();
}

SettingsFile::~SettingsFile() = default;

void SettingsFile::reloadIfChanged() const
{
    const QFileInfo info(path_);
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    const qint64 size = info.exists() ? info.size() : -1;
    // Only time and size are compared; the contents are read again only when one of them differs.
    if (modified == loadedModified_ && size == loadedSize_)
        return;
    loadedModified_ = modified;
    loadedSize_ = size;
    // The text is cleared first, so any failure below leaves reads empty and returning their
    // defaults.
    ini_->take(std::string());
    unreadable_ = false;
    if (!info.exists())
        return;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcLumikid) << "settings unreadable:" << path_ << file.errorString();
        unreadable_ = true;  // so that no write replaces what could not be read
        return;
    }
    const QByteArray bytes = file.readAll();
    if (!isText(bytes)) {
        qCDebug(lcLumikid) << "settings are not INI text:" << path_;
        unreadable_ = true;
        return;
    }
    ini_->take(bytes.toStdString());
}

QString SettingsFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    reloadIfChanged();
    const std::optional<std::string> value = readIniValue(ini_->text, section.toStdString(), key.toStdString());
    // A key present with an empty value gives "", not the default.
    return value ? QString::fromStdString(*value) : defaultValue;
}

int SettingsFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    long long number = 0;
    // "3000000000" does not fit an int and reads as the default.
    if (!parseNumber(ReadString(section, key, QString()), number) || number < INT_MIN || number > INT_MAX)
        return defaultValue;
    return int(number);
}

bool SettingsFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    long long number = 0;
    if (!parseNumber(ReadString(section, key, QString()), number))
        return defaultValue;
    return number != 0;
}

bool SettingsFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    return WriteStrings(section, {{key, value}});
}

bool SettingsFile::WriteStrings(const QString &section, const QList<QPair<QString, QString>> &values)
{
    reloadIfChanged();
    // Once the unreadable file is set aside the text is empty, so the new file holds only these
    // values.
    if (unreadable_ && !setAsideUnreadableFile())
        return false;
    std::string contents = ini_->text;
    for (const auto &[key, value] : values) {
        std::optional<std::string> changed =
            setIniValue(contents, section.toStdString(), key.toStdString(), value.toStdString());
        // One refused key abandons the whole write before anything reaches the disk.
        if (!changed)
            return false;
        contents = std::move(*changed);
    }
    if (!save(contents))
        return false;
    // The in-memory text changes only once the file holds it.
    ini_->take(std::move(contents));
    return true;
}

bool SettingsFile::WriteInteger(const QString &section, const QString &key, int value)
{
    return WriteString(section, key, QString::number(value));
}

bool SettingsFile::WriteBool(const QString &section, const QString &key, bool value)
{
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// The copy is made the same safe way, so that it is on disk before the
// file it keeps is replaced.
bool SettingsFile::setAsideUnreadableFile()
{
    const QString aside = path_ + QStringLiteral(".unreadable");
    QFile file(path_);
    // The file is opened again here; if it still cannot be read, or the copy cannot be written,
    // the calling write fails and the file stays.
    if (!file.open(QIODevice::ReadOnly) || !writeAtomically(aside, file.readAll().toStdString())) {
        qCDebug(lcLumikid) << "could not keep a copy of" << path_;
        return false;
    }
    setAside_ = aside;
    unreadable_ = false;
    ini_->take(std::string());
    return true;
}

bool SettingsFile::save(const std::string &contents)
{
    if (!writeAtomically(path_, contents)) {
        qCDebug(lcLumikid) << "settings not saved:" << path_;
        return false;
    }
    const QFileInfo info(path_);
    // Records the saved file's time and size, so the next read does not load this write back.
    loadedModified_ = info.lastModified();
    loadedSize_ = info.size();
    return true;
}
