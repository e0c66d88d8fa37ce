/*
 * Starts the built program for bench figures that drive its windows: its folder is one above the
 * bench binary, automation is on, and its data lives in a private temporary folder.
 */
#include "StartedProgram.h"

#include "Bench.h"
#include "WindowMakers.h"
#include "shell/Startup.h"
#include <QCoreApplication>

namespace {

ProgramOptions automationWithDataIn(const QString &programDir, const QTemporaryDir &data)
{
    ProgramOptions options;
    options.automation = true;
    options.dataDir = privateDataFolder(programDir, data.path());
    return options;
}

QString buildProgramDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/..");
}

} // namespace

// data_ is declared before program_, so its temporary folder exists when its path is read here.
StartedProgram::StartedProgram()
    : program_(buildProgramDir(), automationWithDataIn(buildProgramDir(), data_), addWindowMakers),
      splash_(program_.services())
{
    runStartup(program_.services(), splash_);
}
