/*
 * Formats and parses sync times in whole seconds.
 */
#include "Services/Sync/Wire/SyncTimeFormat.h"

#include "Platform/Iso8601.h"

QString SyncTimeFormat::format(const QDateTime& time) const
{
    return Iso8601::formatSeconds(time);
}

std::optional<QDateTime> SyncTimeFormat::parse(QStringView text) const
{
    std::optional<QDateTime> parsed = Iso8601::parse(text);
    // Rebuilding the time without milliseconds cuts the fraction: 14:05:09.750 becomes 14:05:09.
    if (parsed)
        parsed->setTime(QTime(parsed->time().hour(), parsed->time().minute(), parsed->time().second()));
    return parsed;
}
