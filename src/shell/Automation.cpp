/*
 * Reads newline-terminated commands from standard input without blocking the event loop, runs them
 * one per event-loop turn, and prints each answer. The stdin notifier wakes readInput, which
 * appends the bytes to pending_ and turns the notifier off. runNextLine then takes one full line
 * at a time and queues itself again until no full line is left. At that point it either turns
 * reading back on or exits if input has ended. execute looks the first word up in verbs_, which
 * the constructor fills once through addVerbs. Most verbs act on the window onScreen returns, on
 * the scripted dialogs, on the clock or on the sound and movie engines.
 */
#include "shell/Automation.h"

#include "windows/ModuleWindow.h"
#include "windows/Windows.h"
#include "media/MovieEngine.h"
#include "media/SoundEngine.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "shell/WidgetDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <cstdio>
#include <unistd.h>

namespace {

// The position comes from frameGeometry, so it includes decorations, but the size is the widget's
// own client size. This gives rows like "10,20 768x480".
QString geometryText(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    return QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(window.width()).arg(window.height());
}

// This backs "advance" when there is no virtual clock. It keeps the event loop turning for ms of
// wall time so that timers fire as in normal running. Each processEvents call is capped by the
// time still left, with a minimum of 1 ms. For ms 0 the loop body never runs.
void passRealTime(qint64 ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(std::max<qint64>(1, ms - timer.elapsed())));
}

// These are the error texts shared by several verbs when there is no foreground window, or when it
// is not a module window with a background movie.
const QString NoWindow = QStringLiteral("no window on screen");
const QString NoMovie = QStringLiteral("no window with a movie on screen");

// The movie controls of a window, background movie first, then the others
// in the order they were made.
QList<Movie *> moviesOf(QWidget &window)
{
    // findChildren finds movies at any depth, not only direct children.
    QList<Movie *> movies = window.findChildren<Movie *>();
    // stable_partition moves the movie named Flashbg to the front and keeps the others in their
    // order. If there is no such movie, the list is left as it was.
    std::stable_partition(movies.begin(), movies.end(),
                          [](const Movie *movie) { return movie->objectName() == u"Flashbg"; });
    return movies;
}

// The window's second movie: the item movie of a lesson, or whatever plays
// beside the background movie; a visible one first.
Movie *itemMovieOf(QWidget &window)
{
    // found keeps the first hidden movie as a fallback, so a visible movie later in the list still
    // wins. The result is null when the window holds only the background movie or no movie at all.
    Movie *found = nullptr;
    for (Movie *movie : moviesOf(window)) {
        if (movie->objectName() == u"Flashbg")
            continue;
        if (movie->isVisible())
            return movie;
        if (!found)
            found = movie;
    }
    return found;
}

} // namespace

// The notifier on the stdin descriptor is made in the initialiser list, so it exists before
// connect. "ready" is flushed at once so a driver reading the pipe sees it without buffering
// delay.
Automation::Automation(Services &services, ScriptedDialogs &dialogs, VirtualClock *clock, MovieEngine &movies)
    : services_(services), dialogs_(dialogs), clock_(clock), movies_(movies),
      input_(std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read))
{
    addVerbs();
    connect(input_.get(), &QSocketNotifier::activated, this, &Automation::readInput);
    std::printf("ready\n");
    std::fflush(stdout);
}

Automation::~Automation() = default;

void Automation::readInput()
{
    // One read takes at most 4096 bytes. A line may be split across reads, so the bytes collect in
    // pending_ until a newline arrives.
    char buffer[4096];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // A command may process events: no reading until the lines read are done.
    input_->setEnabled(false);
    // A return of 0 (end of file) or -1 (failure) both mark input as ended. Full lines already in
    // pending_ still run before the program exits.
    if (count <= 0) {
        inputEnded_ = true;
    } else {
        pending_.append(buffer, count);
    }
    // runNextLine is queued rather than called, so this notifier activation returns before any
    // command runs.
    QMetaObject::invokeMethod(this, &Automation::runNextLine, Qt::QueuedConnection);
}

// One line per turn of the event loop, so that a command that ends the
// program ends it before the next line runs.
void Automation::runNextLine()
{
    // A partial line stays in pending_ for the next read. Once input has ended, a last line
    // without a newline is never run and the program exits.
    const qsizetype end = pending_.indexOf('\n');
    if (end < 0) {
        if (inputEnded_)
            QCoreApplication::exit(0);
        else
            input_->setEnabled(true);
        return;
    }
    // For example, pending "windows\nadv" yields the line "windows" and leaves "adv". trimmed also
    // drops a trailing \r, so CRLF input gives the same line. Blank lines print nothing, not even
    // "ok".
    const QString line = QString::fromUtf8(pending_.left(end)).trimmed();
    pending_.remove(0, end + 1);
    if (!line.isEmpty()) {
        std::printf("%s\n", qPrintable(execute(line)));
        std::fflush(stdout);
    }
    QMetaObject::invokeMethod(this, &Automation::runNextLine, Qt::QueuedConnection);
}

AppWindow *Automation::onScreen() const
{
    return services_.windows.foreground();
}

// The verb is the text before the first space, and rest is everything after it, trimmed. For
// example, "item command play 3" gives verb "item" and rest "command play 3". Lookup is
// case-sensitive.
QString Automation::execute(const QString &line)
{
    const QString verb = line.section(u' ', 0, 0);
    const QString rest = line.section(u' ', 1).trimmed();
    const auto found = verbs_.constFind(verb);
    if (found == verbs_.constEnd())
        return QStringLiteral("error: unknown command ") + verb;
    QString out;
    QTextStream answer(&out);
    // Output written before an error is kept, so an answer can hold some rows followed by "error:
    // ...". After an error, posted events are not flushed.
    const QString error = (*found)(rest, answer);
    answer.flush();
    if (!error.isEmpty())
        return out + QStringLiteral("error: ") + error;
    // Deferred deletes and repaints land before the next command looks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return out + QStringLiteral("ok");
}

// QHash::insert replaces an existing key, so if two groups used the same verb name, the later
// group would win.
void Automation::addVerbs()
{
    addWindowVerbs();
    addMovieVerbs();
    addWidgetVerbs();
}

void Automation::addWindowVerbs()
{
    // Prints one tab-separated row per registered window, and tags the one onScreen returns as
    // foreground. Hidden takes precedence: "offscreen" is only checked for visible windows.
    verbs_.insert(QStringLiteral("windows"), [this](const QString &, QTextStream &answer) {
        AppWindow *window = onScreen();
        for (AppWindow *each : services_.windows.all()) {
            answer << each->className() << '\t' << each->windowTitle() << '\t'
                   << (each->isVisible() ? (each->isOffScreen() ? "offscreen" : "visible") : "hidden") << '\t'
                   << geometryText(*each) << (each == window ? "\tforeground" : "") << '\n';
        }
        return QString();
    });
    verbs_.insert(QStringLiteral("boxes"), [this](const QString &, QTextStream &answer) {
        // Prints one row per box from takeShown: title, icon name, and the text flattened to one
        // line.
        for (const MessageBoxRecord &box : dialogs_.takeShown())
            answer << box.title << '\t' << messageIconName(box.icon) << '\t' << WidgetDriver::oneLine(box.text) << '\n';
        return QString();
    });
    verbs_.insert(QStringLiteral("answer"), [this](const QString &rest, QTextStream &) {
        // Matching is case-insensitive. Any other word, including an empty one, is an error and
        // leaves the dialogs untouched. OK passes true and Cancel passes false.
        const bool ok = rest.compare(u"OK", Qt::CaseInsensitive) == 0;
        if (!ok && rest.compare(u"Cancel", Qt::CaseInsensitive) != 0)
            return QStringLiteral("answer OK or Cancel");
        dialogs_.answerPositively(ok);
        return QString();
    });
    verbs_.insert(QStringLiteral("pick"), [this](const QString &rest, QTextStream &) {
        if (rest.isEmpty())
            return QStringLiteral("pick FILE or pick none");
        // "none" becomes a list holding one empty string, not an empty list. A file name with
        // spaces stays whole because rest is the full remainder.
        dialogs_.setPicturesToPick(rest == u"none" ? QStringList{QString()} : QStringList{rest});
        return QString();
    });
    verbs_.insert(QStringLiteral("advance"), [this](const QString &rest, QTextStream &) {
        bool ok = false;
        // Negative or non-numeric input is rejected, while "advance 0" is accepted.
        const qint64 ms = rest.toLongLong(&ok);
        if (!ok || ms < 0)
            return QStringLiteral("advance takes milliseconds");
        if (clock_)
            clock_->advance(ms);
        else
            passRealTime(ms);
        // Work posted by timers that fired during the advance runs here, before the answer is
        // printed.
        QCoreApplication::processEvents();
        return QString();
    });
    verbs_.insert(QStringLiteral("sounds"), [this](const QString &, QTextStream &answer) {
        // Each opened sound is reported as found or missing, with its path shortened by the data
        // folder.
        for (const SoundEngine::Opened &sound : services_.sound.takeOpened())
            answer << (sound.found ? "found\t" : "missing\t") << services_.data.shortName(sound.path) << '\n';
        return QString();
    });
    verbs_.insert(QStringLiteral("screenshot"), [this](const QString &rest, QTextStream &) {
        AppWindow *window = onScreen();
        if (!window)
            return NoWindow;
        // Grabs the foreground window into a pixmap. QPixmap::save picks the image format from the
        // file suffix, and an empty rest makes the save fail with "cannot write ".
        if (!window->grab().save(rest))
            return QStringLiteral("cannot write ") + rest;
        return QString();
    });
    verbs_.insert(QStringLiteral("quit"), [](const QString &, QTextStream &) {
        // exit only asks the event loop to stop, so execute still returns and "ok" is printed.
        QCoreApplication::exit(0);
        return QString();
    });
}

void Automation::addMovieVerbs()
{
    // The first word of rest is the command and the remainder is its argument, emitted as the
    // movie's own FSCommand signal. For example, "btnExit" gives FSCommand("btnExit", "").
    auto sendCommand = [](Movie *movie, const QString &rest) {
        if (!movie)
            return NoMovie;
        emit movie->FSCommand(rest.section(u' ', 0, 0), rest.section(u' ', 1));
        return QString();
    };
    auto background = [this]() -> Movie * {
        // Only module windows have Flashbg. For any other foreground window the verbs that use it
        // answer NoMovie.
        auto *module = qobject_cast<ModuleWindow *>(onScreen());
        return module ? module->Flashbg : nullptr;
    };
    verbs_.insert(QStringLiteral("command"), [=](const QString &rest, QTextStream &) {
        return sendCommand(background(), rest);
    });
    verbs_.insert(QStringLiteral("item"), [=, this](const QString &rest, QTextStream &) {
        // The word "command" is required and then stripped. For example, "item command play 2"
        // gives FSCommand("play", "2") on the item movie.
        if (rest.section(u' ', 0, 0) != u"command")
            return QStringLiteral("item command CMD [ARGS]");
        AppWindow *window = onScreen();
        Movie *item = window ? itemMovieOf(*window) : nullptr;
        if (!item)
            return QStringLiteral("no second movie on screen");
        return sendCommand(item, rest.section(u' ', 1));
    });
    verbs_.insert(QStringLiteral("vars"), [=](const QString &, QTextStream &answer) {
        Movie *movie = background();
        if (!movie)
            return NoMovie;
        // Prints one NAME=value line per host variable, with each value flattened to one line.
        for (const QString &name : movie->hostVariableNames())
            answer << name << '=' << WidgetDriver::oneLine(movie->GetVariable(name)) << '\n';
        return QString();
    });
    verbs_.insert(QStringLiteral("setvar"), [=](const QString &rest, QTextStream &) {
        Movie *movie = background();
        if (!movie)
            return NoMovie;
        const QString name = rest.section(u' ', 0, 0);
        if (name.isEmpty())
            return QStringLiteral("setvar NAME VALUE");
        // The value is everything after the first space, so it may be empty or contain spaces.
        movie->setVariableAsMovie(name, rest.section(u' ', 1));
        return QString();
    });
    verbs_.insert(QStringLiteral("movies"), [this](const QString &, QTextStream &answer) {
        AppWindow *window = onScreen();
        if (!window)
            return NoWindow;
        for (Movie *movie : moviesOf(*window)) {
            // The rectangle is the movie's top-left mapped into window coordinates, plus its size.
            // Unnamed movies print as "(movie)".
            const QRect place(movie->mapTo(window, QPoint(0, 0)), movie->size());
            answer << (movie->objectName().isEmpty() ? QStringLiteral("(movie)") : movie->objectName()) << '\t'
                   << services_.data.shortName(movie->loadedPath()) << '\t'
                   << QStringLiteral("%1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                   << '\t' << (movie->isVisible() ? "visible" : "hidden");
            for (const QString &name : movie->hostVariableNames())
                answer << '\t' << name << '=' << WidgetDriver::oneLine(movie->GetVariable(name));
            answer << '\n';
        }
        return QString();
    });
    verbs_.insert(QStringLiteral("frames"), [this](const QString &, QTextStream &answer) {
        // The engine journals only when Program turns journalling on, which it does under
        // --automation.
        for (const QString &call : movies_.takeJournal())
            answer << call << '\n';
        return QString();
    });
}

void Automation::addWidgetVerbs()
{
    // When there is no foreground window, the action is never called and the answer is NoWindow.
    auto onWindow = [this](const std::function<QString(QWidget &)> &action) {
        AppWindow *window = onScreen();
        return window ? action(*window) : NoWindow;
    };
    verbs_.insert(QStringLiteral("click"), [=](const QString &rest, QTextStream &) {
        return onWindow([&](QWidget &window) { return WidgetDriver::click(window, rest); });
    });
    verbs_.insert(QStringLiteral("doubleclick"), [=](const QString &rest, QTextStream &) {
        return onWindow([&](QWidget &window) { return WidgetDriver::doubleClick(window, rest); });
    });
    verbs_.insert(QStringLiteral("select"), [=](const QString &rest, QTextStream &) {
        bool ok = false;
        // The index is the second word and the name is the first. For example, "select lstSongs 2"
        // calls select(window, "lstSongs", 2). A bad index is reported before the window is
        // checked.
        const int index = rest.section(u' ', 1, 1).toInt(&ok);
        if (!ok)
            return QStringLiteral("select NAME INDEX");
        return onWindow([&](QWidget &window) { return WidgetDriver::select(window, rest.section(u' ', 0, 0), index); });
    });
    verbs_.insert(QStringLiteral("key"), [=](const QString &rest, QTextStream &) {
        return onWindow([&](QWidget &window) { return WidgetDriver::keys(window, rest); });
    });
    verbs_.insert(QStringLiteral("drag"), [=](const QString &rest, QTextStream &) {
        const QStringList words = rest.split(u' ', Qt::SkipEmptyParts);
        bool xOk = false, yOk = false;
        // words.value gives an empty string for a missing word. A short line therefore fails the
        // number check instead of indexing past the end, and a call like "drag knob 10 -5" is
        // accepted.
        const int x = words.value(1).toInt(&xOk), y = words.value(2).toInt(&yOk);
        if (words.size() != 3 || !xOk || !yOk)
            return QStringLiteral("drag NAME X Y");
        return onWindow([&](QWidget &window) { return WidgetDriver::drag(window, words[0], x, y); });
    });
    verbs_.insert(QStringLiteral("widgets"), [=](const QString &, QTextStream &answer) {
        return onWindow([&](QWidget &window) {
            // Prints one line per row that WidgetDriver::describe returns for the foreground
            // window.
            for (const QString &row : WidgetDriver::describe(window))
                answer << row << '\n';
            return QString();
        });
    });
}
