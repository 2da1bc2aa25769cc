#include "Services/Sync/APISyncService.h"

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
        // An item's wholesale link may name an item the copy's reply did not bring.
        linkWaitingWholesaleItems(context);
    }
    record.setSyncStatusRaw(rawValue(merge.keptLocalFields ? SyncStatus::Modified : SyncStatus::Synced));
    return merge;
}
