#include "shell/Automation.h"

#include "app/ModuleWindow.h"
#include "app/Windows.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTextStream>
#include <cstdio>
#include <unistd.h>

namespace {

QString geometryText(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    return QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(window.width()).arg(window.height());
}

void passRealTime(qint64 ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(std::max<qint64>(1, ms - timer.elapsed())));
}

} // namespace

Automation::Automation(Services &services, ScriptedDialogs &dialogs, VirtualClock *clock)
    : services_(services), dialogs_(dialogs), clock_(clock),
      input_(std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read))
{
    connect(input_.get(), &QSocketNotifier::activated, this, &Automation::readInput);
    std::printf("ready\n");
    std::fflush(stdout);
}

Automation::~Automation() = default;

void Automation::readInput()
{
    char buffer[4096];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // A command may process events: no reading until the lines read are done.
    input_->setEnabled(false);
    if (count <= 0) {
        inputEnded_ = true;
    } else {
        pending_.append(buffer, count);
    }
    QMetaObject::invokeMethod(this, &Automation::runNextLine, Qt::QueuedConnection);
}

// One line per turn of the event loop, so that a command that ends the
// program ends it before the next line runs.
void Automation::runNextLine()
{
    const qsizetype end = pending_.indexOf('\n');
    if (end < 0) {
        if (inputEnded_)
            QCoreApplication::exit(0);
        else
            input_->setEnabled(true);
        return;
    }
    const QString line = QString::fromUtf8(pending_.left(end)).trimmed();
    pending_.remove(0, end + 1);
    if (!line.isEmpty()) {
        std::printf("%s\n", qPrintable(execute(line)));
        std::fflush(stdout);
    }
    QMetaObject::invokeMethod(this, &Automation::runNextLine, Qt::QueuedConnection);
}

QString Automation::execute(const QString &line)
{
    const QString verb = line.section(u' ', 0, 0);
    const QString rest = line.section(u' ', 1).trimmed();
    QString out;
    QTextStream answer(&out);
    auto *window = services_.windows.foreground();
    auto *module = qobject_cast<ModuleWindow *>(window);

    if (verb == u"command") {
        if (!module)
            return QStringLiteral("error: no window with a movie on screen");
        module->FlashbgFSCommand(rest.section(u' ', 0, 0), rest.section(u' ', 1));
    } else if (verb == u"vars") {
        if (!module || !module->Flashbg)
            return QStringLiteral("error: no window with a movie on screen");
        for (const QString &name : module->Flashbg->hostVariableNames())
            answer << name << '=' << module->Flashbg->GetVariable(name) << '\n';
    } else if (verb == u"windows") {
        for (AppWindow *each : services_.windows.all()) {
            answer << each->className() << '\t' << each->windowTitle() << '\t'
                   << (each->isVisible() ? (each->isOffScreen() ? "offscreen" : "visible") : "hidden") << '\t'
                   << geometryText(*each) << (each == window ? "\tforeground" : "") << '\n';
        }
    } else if (verb == u"boxes") {
        for (const MessageBoxRecord &box : dialogs_.takeShown())
            answer << box.title << '\t' << messageIconName(box.icon) << '\t' << box.text << '\n';
    } else if (verb == u"answer") {
        if (rest.compare(u"OK", Qt::CaseInsensitive) != 0 && rest.compare(u"Cancel", Qt::CaseInsensitive) != 0)
            return QStringLiteral("error: answer OK or Cancel");
        dialogs_.answerPositively(rest.compare(u"OK", Qt::CaseInsensitive) == 0);
    } else if (verb == u"advance") {
        bool ok = false;
        const qint64 ms = rest.toLongLong(&ok);
        if (!ok || ms < 0)
            return QStringLiteral("error: advance takes milliseconds");
        if (clock_)
            clock_->advance(ms);
        else
            passRealTime(ms);
        QCoreApplication::processEvents();
    } else if (verb == u"screenshot") {
        if (!window)
            return QStringLiteral("error: no window on screen");
        if (!window->grab().save(rest))
            return QStringLiteral("error: cannot write ") + rest;
    } else if (verb == u"quit") {
        QCoreApplication::exit(0);
    } else {
        return QStringLiteral("error: unknown command ") + verb;
    }
    // Deferred deletes and repaints land before the next command looks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return out + QStringLiteral("ok");
}
