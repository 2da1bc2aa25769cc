#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

// The time form of cloud sync's data maps and field snapshots: UTC in whole
// seconds with "Z" ("2025-03-01T14:05:09Z").
struct SyncTimeFormat {
    // The fraction is cut off, never rounded up; empty for an invalid time.
    QString format(const QDateTime& time) const;
    // "Z" or an offset ("+02:00"), a fraction accepted and dropped; none for
    // a text that is no such time. Returns UTC.
    std::optional<QDateTime> parse(QStringView text) const;
};
