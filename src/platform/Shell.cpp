/*
 * Checks web addresses and opens them: the desktop shell hands accepted addresses to xdg-open, and
 * the recording one only keeps them.
 */
#include "platform/Shell.h"

#include "platform/Log.h"

#include <QProcess>
#include <QUrl>

bool isWebAddress(const QString &address)
{
    // Spaces around the address are ignored, and so is the case of the scheme.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool DesktopShell::openWebAddress(const QString &address)
{
    if (!isWebAddress(address)) {
        qCDebug(lcLumikid) << "refused to open" << address;
        return false;
    }
    // Not QDesktopServices: movies have that path closed (see MovieEngine).
    const QString url = QUrl(address.trimmed(), QUrl::StrictMode).toString(QUrl::FullyEncoded);
    // True when the process started, not when a page opened.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url});
}

bool RecordingShell::openWebAddress(const QString &address)
{
    if (!isWebAddress(address))
        return false;
    // Kept as given, untrimmed.
    opened.append(address);
    return true;
}
