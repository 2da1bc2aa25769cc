/*
 * Reads and writes one entry of the conflict log as JSON. Times pass through a pair of helpers
 * that shift between the Unix epoch and the 2001 one, at millisecond precision in both directions.
 * A side that holds no value is left out of the JSON and comes back as none, so it stays distinct
 * from an empty text.
 */
#include "Services/Sync/Apply/SyncConflict.h"

#include <cmath>

namespace {

// 2001-01-01T00:00:00Z in milliseconds since the Unix epoch.
constexpr qint64 kReferenceDateMsecs = 978'307'200'000;
// Far beyond any date a record holds, well inside what a date can.
constexpr double kLargestSeconds = 1e13;

JsonField::Json secondsSinceReferenceDate(const QDateTime& time)
{
    const qint64 msecs = time.toMSecsSinceEpoch() - kReferenceDateMsecs;
    // A whole second is written as a whole number ("10", not "10.0").
    if (msecs % 1000 == 0)
        return msecs / 1000;
    // 10500 ms after the reference date is written as 10.5; a time before that date comes out
    // negative.
    return double(msecs) / 1000.0;
}

std::optional<QString> sideOf(const QMap<QString, QString>& field, const char* side)
{
    const auto value = field.constFind(QString::fromLatin1(side));
    return value == field.cend() ? std::nullopt : std::optional<QString>(*value);
}

QDateTime conflictTime(JsonReplyReader& reader, const char* field)
{
    const double seconds = reader.number(field);
    // Checked before rounding, because std::llround has no defined result for NaN or for a value
    // beyond its range. The largest accepted value gives 1e16 ms, which fits in 64 bits.
    if (!std::isfinite(seconds) || std::abs(seconds) > kLargestSeconds) {
        reader.fail(field);
        return {};
    }
    // Rounds rather than truncates, since a decimal fraction is seldom exact in a double and
    // truncating could lose a millisecond.
    return QDateTime::fromMSecsSinceEpoch(kReferenceDateMsecs + std::llround(seconds * 1000.0), Qt::UTC);
}

}

SyncConflict SyncConflict::decode(JsonReplyReader& reader)
{
    SyncConflict conflict;
    conflict.entity = reader.text("entity");
    conflict.serverId = reader.text("serverId");
    conflict.localModified = conflictTime(reader, "localModified");
    conflict.serverModified = conflictTime(reader, "serverModified");
    conflict.winner = reader.text("winner");
    conflict.timestamp = conflictTime(reader, "timestamp");
    // An absent list is read as an empty one, matching `toJson`, which leaves an empty list out.
    // An item without "field" gets an empty name.
    for (const QMap<QString, QString>& field : reader.optionalTextMaps("fields").value_or(QList<QMap<QString, QString>>()))
        conflict.fields.append({field.value(QStringLiteral("field")), sideOf(field, "local"), sideOf(field, "server")});
    return conflict;
}

JsonField::Json SyncConflict::toJson() const
{
    JsonField::Json entry = JsonField::Json::object();
    entry["entity"] = JsonField::toJson(entity);
    entry["serverId"] = JsonField::toJson(serverId);
    entry["localModified"] = secondsSinceReferenceDate(localModified);
    entry["serverModified"] = secondsSinceReferenceDate(serverModified);
    entry["winner"] = JsonField::toJson(winner);
    entry["timestamp"] = secondsSinceReferenceDate(timestamp);
    if (fields.isEmpty())
        return entry;
    JsonField::Json list = JsonField::Json::array();
    for (const ConflictField& field : fields) {
        JsonField::Json written = JsonField::Json::object();
        written["field"] = JsonField::toJson(field.field);
        // Writing "" for a missing side would make it read back as a value.
        if (field.local)
            written["local"] = JsonField::toJson(*field.local);
        if (field.server)
            written["server"] = JsonField::toJson(*field.server);
        list.push_back(std::move(written));
    }
    entry["fields"] = std::move(list);
    return entry;
}
