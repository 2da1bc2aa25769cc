#pragma once

#include "Services/Sync/Changes/ChangeMapKey.h"
#include "Services/Sync/Wire/CloudSyncChange.h"

#include <QDateTime>
#include <QString>

#include <optional>

class Decimal;
class PersistentModel;

// The text forms of a change map's values. A text and a stored raw value go
// as stored, bytes as stored until the request is written.
namespace CloudChangeValues {

// "-3", "0", "12".
QString integer(qint64 value);
// "2.25", "0.5", "-2": no grouping or exponent, whatever the locale.
QString decimal(const Decimal& value);
QString flag(bool value);
// "2025-03-01T12:00:00Z": the fraction cut off.
QString date(const QDateTime& time);
// The linked record's server id; none when the link is empty or its record
// has none yet.
std::optional<QString> link(const PersistentModel* target);
// The linked record is waiting for its server id: it exists, is not marked
// deleted and has none yet. Its link goes once it has one.
bool isDeferred(const PersistentModel* target);

// The field's value by the key's rule; none when the field is absent.
// Links, label elements and tag lists are the builder's, which notes what
// they defer.
std::optional<CloudSyncChange::Value> plainValue(const PersistentModel& record, const ChangeMapKey& key);

}
