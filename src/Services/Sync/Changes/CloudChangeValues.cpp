#include "Services/Sync/Changes/CloudChangeValues.h"

#include "Models/ChangeTrackedModel.h"
#include "Services/Sync/APISyncService.h"

namespace {

const ChangeTrackedModel* trackedRecord(const PersistentModel* record)
{
    return record && record->entity().hasChangeTracking() ? static_cast<const ChangeTrackedModel*>(record)
                                                          : nullptr;
}

template <typename T>
const T* storedAs(const Value& value)
{
    return std::get_if<T>(&value);
}

}

namespace CloudChangeValues {

QString integer(qint64 value)
{
    return QString::number(value);
}

QString decimal(const Decimal& value)
{
    return value.toString();
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString date(const QDateTime& time)
{
    return APISyncService::iso8601.format(time);
}

std::optional<QString> link(const PersistentModel* target)
{
    const ChangeTrackedModel* linked = trackedRecord(target);
    return linked ? linked->serverId() : std::nullopt;
}

bool isDeferred(const PersistentModel* target)
{
    const ChangeTrackedModel* linked = trackedRecord(target);
    return linked && !linked->serverId() && linked->syncStatus() != SyncStatus::Deleted;
}

std::optional<CloudSyncChange::Value> plainValue(const PersistentModel& record, const ChangeMapKey& key)
{
    using Rule = ChangeMapKey::Rule;
    const Value stored = record.value(key.field);
    switch (key.rule) {
    case Rule::Text:
        if (const QString* text = storedAs<QString>(stored))
            return *text;
        break;
    case Rule::Integer:
        if (const qint64* number = storedAs<qint64>(stored))
            return integer(*number);
        break;
    case Rule::Decimal:
        if (const Decimal* number = storedAs<Decimal>(stored))
            return decimal(*number);
        break;
    case Rule::Flag:
        if (const bool* set = storedAs<bool>(stored))
            return flag(*set);
        break;
    case Rule::Date:
        if (const QDateTime* time = storedAs<QDateTime>(stored))
            return date(*time);
        break;
    case Rule::Bytes:
    case Rule::LabelElements:
    case Rule::TagIds:
        if (const QByteArray* bytes = storedAs<QByteArray>(stored))
            return *bytes;
        break;
    case Rule::Link:
        break;
    }
    return std::nullopt;
}

}
