#include "Services/Sync/APISyncService.h"

#include "Models/QBInventoryItem.h"
#include "Models/SyncableModel.h"
#include "Platform/Clock.h"
#include "Services/Sync/SyncEntities.h"
#include "Services/Sync/Wire/CloudServerChange.h"

#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>

namespace {

std::optional<QString> heldIn(const APISyncService::TextMap& snapshot, const QString& key)
{
    const auto value = snapshot.constFind(key);
    return value == snapshot.cend() ? std::nullopt : std::optional<QString>(*value);
}

// The data-map key of a snapshot key: a blob's for its hash key.
QString dataKeyOf(const SyncEntities::Entry& type, const QString& snapshotKey)
{
    for (const SnapshotBlob& blob : type.snapshotBlobs()) {
        if (snapshotKey == blob.hashKey)
            return QString(blob.key);
    }
    return snapshotKey;
}

// An item's stock moves by movements on every machine: where both sides
// moved it, the server's count plus this machine's own movement since the
// snapshot (10 held, 15 on the server, 8 here: 13). None when a count
// does not read as one.
std::optional<qint64> mergedStockCount(const SyncableModel& record, const QString& key,
                                       const std::optional<QString>& held, const std::optional<QString>& mine,
                                       const std::optional<QString>& theirs)
{
    if (key != u"quantity" || &record.entity() != &QBInventoryItem::entity() || !held || !mine || !theirs)
        return std::nullopt;
    bool heldRead = false;
    bool mineRead = false;
    bool theirsRead = false;
    const qint64 base = held->toLongLong(&heldRead);
    const qint64 here = mine->toLongLong(&mineRead);
    const qint64 there = theirs->toLongLong(&theirsRead);
    if (!heldRead || !mineRead || !theirsRead)
        return std::nullopt;
    return there + (here - base);
}

}

APISyncService::FieldMerge APISyncService::mergeServerCopy(SyncableModel& record, const CloudServerChange& copy,
                                                           ModelContext& context)
{
    const SyncEntities::Entry& type = *SyncEntities::find(record.entity());
    // All three in the snapshot's form: the server's copy over what it held
    // before, as a key the copy leaves out is one the server did not change.
    const TextMap base = loadSnapshot(record.syncSnapshot()).value_or(TextMap());
    const TextMap local = snapshotOf(record);
    const TextMap server = overlaid(base, record.entity(), asValues(copy.data));
    QSet<QString> keys;
    for (const TextMap* side : {&base, &local, &server}) {
        for (auto field = side->cbegin(); field != side->cend(); ++field)
            keys.insert(field.key());
    }
    QStringList ordered(keys.cbegin(), keys.cend());
    std::sort(ordered.begin(), ordered.end());

    FieldMerge merge;
    QMap<QString, QString> taken;
    std::optional<qint64> stockCount;
    for (const QString& key : std::as_const(ordered)) {
        const std::optional<QString> held = heldIn(base, key);
        const std::optional<QString> mine = heldIn(local, key);
        const std::optional<QString> theirs = heldIn(server, key);
        if (mine == theirs)
            continue;
        if (theirs == held) {
            merge.keptLocalFields = true;
            continue;
        }
        if (const std::optional<qint64> count = mine != held ? mergedStockCount(record, key, held, mine, theirs)
                                                             : std::nullopt) {
            stockCount = count;
            merge.keptLocalFields = true;
            continue;
        }
        const QString dataKey = dataKeyOf(type, key);
        taken.insert(dataKey, copy.data.value(dataKey));
        if (mine != held)
            merge.overwritten.append({dataKey, mine, theirs});
    }
    // What the server holds now is what the next update is measured
    // against; the fields taken below then go in as this machine writes them.
    record.setSyncSnapshot(snapshotToJson(server));
    if (taken.isEmpty()) {
        record.setLastSyncedAt(Clock::now());
        if (copy.version)
            record.setSyncVersion(*copy.version);
    } else {
        const QScopedValueRollback applying(m_isApplyingResolution, true);
        (this->*applierOf(record.entity()))(
            CloudServerChange{copy.entity, copy.action, copy.serverId, taken, copy.modifiedAt, copy.version}, context);
    }
    // Against the server's count, which the snapshot keeps, the merged one
    // goes out as this machine's movement.
    if (stockCount)
        static_cast<QBInventoryItem&>(record).setQuantity(*stockCount);
    record.setSyncStatusRaw(rawValue(merge.keptLocalFields ? SyncStatus::Modified : SyncStatus::Synced));
    return merge;
}

bool APISyncService::mergeWithSnapshot(SyncableModel& row, const CloudServerChange& change, ModelContext& context)
{
    if (m_isApplyingResolution || row.syncStatusRaw() != rawValue(SyncStatus::Modified)
        || manualConflictResolutionSetting().value() || isHeldForUser(change.entity, change.serverId))
        return false;
    const SyncEntities::Entry* type = SyncEntities::find(row.entity());
    if (!type || !type->snapshotBlobs || !loadSnapshot(row.syncSnapshot()))
        return false;
    // A version the record holds already says nothing newer than its edit.
    if (change.version && row.syncVersion() >= *change.version)
        return false;
    const QDateTime localModified = row.lastModifiedLocally();
    const FieldMerge merged = mergeServerCopy(row, change, context);
    if (!merged.overwritten.isEmpty()) {
        logConflict(change.entity, change.serverId, QStringLiteral("server"), localModified, change.modifiedAt,
                    merged.overwritten);
        ++m_pullMergesOverwritten;
    }
    m_pullMergeKeptLocalFields = m_pullMergeKeptLocalFields || merged.keptLocalFields;
    return true;
}
