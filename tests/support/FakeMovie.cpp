/*
 * Stands in for the movie control: each host call is logged as one line in calls, and the state
 * the program reads back is kept: the loaded path, the variable table, which names the host set
 * and in what order, and whether the movie plays. The factory shows each fake it makes and keeps a
 * guarded pointer to it.
 */
#include "FakeMovie.h"

void FakeMovie::PutMovie(const QString &path)
{
    calls.append(QStringLiteral("PutMovie ") + path);
    path_ = path;
    // A newly loaded movie starts with no variables and an empty host-set list.
    vars_.clear();
    hostSet_.clear();
}

void FakeMovie::SetVariable(const QString &name, const QString &value)
{
    calls.append(QStringLiteral("SetVariable %1=%2").arg(name, value));
    vars_[name] = value;
    // A name is listed once, at the first time the host sets it; setting it again only changes its
    // value.
    if (!hostSet_.contains(name))
        hostSet_.append(name);
}

QString FakeMovie::GetVariable(const QString &name) const
{
    return vars_.value(name);
}

void FakeMovie::TCallFrame(const QString &target, int frame)
{
    calls.append(QStringLiteral("TCallFrame %1 %2").arg(target).arg(frame));
}

void FakeMovie::GotoFrame(int frame)
{
    calls.append(QStringLiteral("GotoFrame %1").arg(frame));
}

void FakeMovie::Play()
{
    calls.append(QStringLiteral("Play"));
    playing_ = true;
}

void FakeMovie::Stop()
{
    calls.append(QStringLiteral("Stop"));
    playing_ = false;
}

void FakeMovie::PutBackgroundColor(int color)
{
    calls.append(QStringLiteral("PutBackgroundColor %1").arg(color));
}

void FakeMovie::PutTransparent(bool transparent)
{
    calls.append(QStringLiteral("PutTransparent %1").arg(int(transparent)));
}

Movie *FakeMovieFactory::create(QWidget *parent)
{
    auto *movie = new FakeMovie(parent);
    movie->show();
    made.append(movie);
    return movie;
}
