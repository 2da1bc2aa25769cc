#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

// The one text form of a point in time on the wire and in exports:
// "2025-06-05T15:41:00.123Z".
class Iso8601 {
public:
    // Always UTC with milliseconds; empty for an invalid time.
    static QString format(const QDateTime& time);
    // Always UTC in whole seconds, the fraction cut off, never rounded up:
    // "2025-06-05T15:41:00Z". Empty for an invalid time.
    static QString formatSeconds(const QDateTime& time);

    // A full date and time with an explicit zone ("Z", "+hh:mm" or "+hhmm");
    // fraction digits beyond milliseconds are cut off. Returns UTC.
    static std::optional<QDateTime> parse(QStringView text);
    // The same for ASCII bytes (JSON text as read), without making a QString.
    static std::optional<QDateTime> parse(std::string_view text);
};
