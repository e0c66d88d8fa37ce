#pragma once

#include <QString>
#include <QStringList>

// True for an absolute http or https address with a host.
bool isWebAddress(const QString &address);

// The desktop's "open" action, for web addresses only.
class Shell {
public:
    virtual ~Shell() = default;
    // False, and nothing opened, for anything but an http or https address.
    virtual bool openWebAddress(const QString &address) = 0;
};

class DesktopShell : public Shell {
public:
    bool openWebAddress(const QString &address) override;
};

class RecordingShell : public Shell {
public:
    bool openWebAddress(const QString &address) override;
    QStringList opened;
};
