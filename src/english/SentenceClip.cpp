/*
 * Turns the catalogue's "start,end" text into a playable clip: fromCatalogue splits and trims the
 * two halves, ClipSeconds reads each "m:ss.s" half as seconds, and span joins both readings and
 * rejects clips that cannot play.
 */
#include "english/SentenceClip.h"

#include <QStringList>

SentenceClip SentenceClip::fromCatalogue(const QString &sndJuzi)
{
    const QStringList parts = sndJuzi.split(u',');
    if (parts.size() < 2)
        return {};
    // Any parts after the second are ignored.
    return {parts[0].trimmed(), parts[1].trimmed()};
}

bool SentenceClip::hasStart() const
{
    return startText.indexOf(u':') > 0;
}

std::optional<double> ClipSeconds(const QString &text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon <= 0)
        return std::nullopt;
    bool minutesRead = false;
    bool secondsRead = false;
    const int minutes = text.left(colon).trimmed().toInt(&minutesRead);
    const double seconds = text.mid(colon + 1).trimmed().toDouble(&secondsRead);
    if (!minutesRead || !secondsRead)
        return std::nullopt;
    // For example "1:02.5" gives 1 * 60 + 2.5 = 62.5.
    return minutes * 60 + seconds;
}

std::optional<SentenceClip::Span> SentenceClip::span() const
{
    const std::optional<double> start = ClipSeconds(startText);
    const std::optional<double> end = ClipSeconds(endText);
    if (!start || !end || *end == *start)
        return std::nullopt;
    const bool within = *start >= 0 && *start < *end;
    // For example a start of 3.25 and an end of 0 plays from 3.25 s to the end of the file.
    const bool toTheEnd = *start > 0 && *end == 0;
    if (!within && !toTheEnd)
        return std::nullopt;
    return Span{*start, *end};
}
