/*
 * Turns a local row and the server's change into text maps that can be compared, and a chosen map
 * back into the values to write. `of` fills the local side from the row, the base from its field
 * snapshot, and the server side as the base with the change laid over it; blobs stand as hashes on
 * all three. `writesFor` works from those maps as the conflict stored them, and puts the sent
 * Base64 in place of a blob's hash. `asSnapshot` reverses the key renaming that
 * `sidesFromSnapshot` does on loading.
 */
#include "Services/Sync/Apply/ConflictSides.h"

#include "Models/SyncableModel.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/Apply/SyncConflictDetail.h"
#include "Services/Sync/Changes/CloudChangeBuilder.h"
#include "Services/Sync/SyncEntities.h"
#include "Services/Sync/SyncRecordName.h"
#include "Services/Sync/Wire/CloudServerChange.h"

namespace {

bool isBlobKey(const ChangeMapKey& key)
{
    return key.rule == ChangeMapKey::Rule::Bytes || key.rule == ChangeMapKey::Rule::LabelElements
        || key.rule == ChangeMapKey::Rule::TagIds;
}

// Local blobs come as raw bytes and the server's as Base64 text, so the text is decoded before
// hashing and the same picture gives the same hash on both sides. Under a blob key, the value must
// hold bytes or a QString: std::get throws for anything else.
QString conflictSideText(const ChangeMapKey& key, const CloudSyncChange::Value& value)
{
    if (!isBlobKey(key))
        return CloudSyncChange::wireText(value);
    if (const QByteArray* bytes = std::get_if<QByteArray>(&value))
        return APISyncService::stableHash(*bytes);
    return APISyncService::stableHash(QByteArray::fromBase64(std::get<QString>(value).toLatin1()));
}

// The snapshot keeps a blob's hash under a key of its own.
ConflictSides::Fields sidesFromSnapshot(ConflictSides::Fields snapshot, SnapshotBlobs blobs)
{
    // take() drops the hash key as the hash moves to the blob's data-map key, so the base has the
    // same keys as the other sides. A blob without a hash in the snapshot stays absent.
    for (const SnapshotBlob& blob : blobs) {
        const QString hashKey(blob.hashKey);
        if (snapshot.contains(hashKey))
            snapshot.insert(QString(blob.key), snapshot.take(hashKey));
    }
    return snapshot;
}

// Keeps an absent key apart from one held as "", a difference the comparisons in `writesFor`
// depend on.
std::optional<QString> sideValue(const ConflictSides::Fields& side, const QString& key)
{
    const auto value = side.constFind(key);
    return value == side.cend() ? std::nullopt : std::optional<QString>(*value);
}

// The name this store gives the record a link names, or none when it holds
// no such record.
std::optional<QString> linkedRecordName(const SyncableModel& row, const ChangeMapKey& key, const QString& serverId)
{
    ModelContext* context = row.modelContext();
    const FieldDescriptor& field = row.entity().field(key.field);
    // The lookup needs a store to search and a target type to search for; without either, the link
    // stays unnamed.
    if (!context || !field.linkTarget)
        return std::nullopt;
    const SyncableModel* linked = SyncRecordName::stored(field.linkTarget(), serverId, *context);
    return linked ? std::optional<QString>(SyncRecordName::ownName(*linked)) : std::nullopt;
}

}

namespace ConflictSides {

Sides of(const SyncableModel& row, const CloudServerChange& change)
{
    Sides sides;
    const SyncEntities::Entry* type = SyncEntities::find(row.entity());
    // With no change map there is nothing to convert by: the server side is the change as
    // received, blobs still Base64, and the local side and the base stay empty.
    if (!type) {
        sides.server = change.data;
        return sides;
    }
    CloudSyncChange full;
    CloudChangeBuilder::fillFullMap(full, row, type->changeMap());
    for (const ChangeMapKey& key : type->changeMap()) {
        const auto held = full.data.constFind(QString(key.key));
        // A key the full map leaves out stays absent here too, rather than turning into "".
        if (held != full.data.cend())
            sides.local.insert(QString(key.key), conflictSideText(key, *held));
    }
    // Without snapshots, or with one that does not load, the base stays none and the server side
    // below starts empty.
    if (type->snapshotBlobs) {
        if (const std::optional<Fields> snapshot = APISyncService::loadSnapshot(row.syncSnapshot()))
            sides.base = sidesFromSnapshot(*snapshot, type->snapshotBlobs());
    }
    // A change may leave fields out, so the base supplies them: a base of name "A" and note "B"
    // with a change of name "C" gives name "C" and note "B".
    sides.server = sides.base.value_or(Fields());
    for (const ChangeMapKey& key : type->changeMap()) {
        const QString name(key.key);
        const auto given = change.data.constFind(name);
        if (given == change.data.cend())
            continue;
        // "" clears an optional field or blob; a price kept as "" stays.
        if (given->isEmpty() && key.presence == ChangeMapKey::Presence::WhenSet)
            sides.server.remove(name);
        else
            sides.server.insert(name, conflictSideText(key, *given));
    }
    // Runs after both sides are complete, since it looks up the server ids found in them. An id
    // already named is not looked up again when the other side holds it too.
    for (const ChangeMapKey& key : type->changeMap()) {
        if (key.rule != ChangeMapKey::Rule::Link)
            continue;
        for (const Fields* side : {&sides.local, &sides.server}) {
            const std::optional<QString> serverId = sideValue(*side, QString(key.key));
            if (!serverId || sides.linkedNames.contains(*serverId))
                continue;
            if (const std::optional<QString> name = linkedRecordName(row, key, *serverId))
                sides.linkedNames.insert(*serverId, *name);
        }
    }
    return sides;
}

QMap<QString, QString> writesFor(const SyncConflictDetail& conflict, const Fields& wanted)
{
    const SyncEntities::Entry* type = SyncEntities::named(conflict.entity);
    // Without what the server held before, a field its change leaves out
    // may be one it holds all the same: nothing is cleared for it.
    const bool serverSideWhole = conflict.baseData || !type || !type->snapshotBlobs;
    QMap<QString, QString> writes;
    // Local keys that `wanted` lacks are added, since those are the fields that may have to be
    // cleared.
    QStringList keys = wanted.keys();
    for (auto local = conflict.localData.cbegin(); local != conflict.localData.cend(); ++local) {
        if (!wanted.contains(local.key()))
            keys.append(local.key());
    }
    for (const QString& key : std::as_const(keys)) {
        const std::optional<QString> want = sideValue(wanted, key);
        if (want == sideValue(conflict.localData, key))
            continue;
        const ChangeMapKey* mapKey = ConflictSides::mapKey(conflict.entity, key);
        // The sent blob is written when the wanted value is the server's, compared by hash or by
        // both being absent; a sent "" then clears the local blob. In the other cases nothing is
        // written and the row keeps the blob it has.
        if (mapKey && isBlobKey(*mapKey) && conflict.serverChange) {
            const std::optional<QString> sent = sideValue(*conflict.serverChange, key);
            if (sent && want == sideValue(conflict.serverData, key))
                writes.insert(key, *sent);
            continue;
        }
        // With a whole server side, a local note "x" that `wanted` lacks is written as "" to clear
        // it; otherwise it is left alone. A key whose presence is Always is not cleared this way.
        if (want)
            writes.insert(key, *want);
        else if (serverSideWhole && (!mapKey || mapKey->presence != ChangeMapKey::Presence::Always))
            writes.insert(key, QString());
    }
    return writes;
}

const ChangeMapKey* mapKey(const QString& entity, const QString& key)
{
    const SyncEntities::Entry* type = SyncEntities::named(entity);
    if (!type)
        return nullptr;
    // The result points into the type's own change map, so the caller must not free it.
    for (const ChangeMapKey& mapped : type->changeMap()) {
        if (key == mapped.key)
            return &mapped;
    }
    return nullptr;
}

std::optional<Fields> asSnapshot(const QString& entity, const Fields& fields)
{
    const SyncEntities::Entry* type = SyncEntities::named(entity);
    if (!type || !type->snapshotBlobs)
        return std::nullopt;
    Fields snapshot = fields;
    // Starts from a copy, so the caller's fields keep their data-map keys while the blobs' hashes
    // move to the snapshot's keys.
    for (const SnapshotBlob& blob : type->snapshotBlobs()) {
        const QString key(blob.key);
        if (snapshot.contains(key))
            snapshot.insert(QString(blob.hashKey), snapshot.take(key));
    }
    return snapshot;
}

}
