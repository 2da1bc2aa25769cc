#include "Services/Sync/Changes/CloudChangeBuilder.h"

#include "Models/QBLabelImage.h"
#include "Models/QBProgressTag.h"
#include "Models/ServerReference.h"
#include "Models/SyncableModel.h"
#include "Platform/UuidText.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/Changes/CloudChangeValues.h"

namespace {

QString changeActionOf(SyncStatus status)
{
    switch (status) {
    case SyncStatus::Created:
        return QStringLiteral("create");
    case SyncStatus::Deleted:
        return QStringLiteral("delete");
    case SyncStatus::Modified:
    case SyncStatus::Synced:
        break;
    }
    return QStringLiteral("update");
}

struct WireValue {
    std::optional<CloudSyncChange::Value> value;
    bool deferred = false;
};

// Image elements name their picture by this store's id, which means nothing
// to another machine: on the wire they name it "serverId:<server id>", which
// the receiving side maps back to its own. An id naming no picture here, and
// a list that does not parse, go as stored; the stored bytes stay as they are.
WireValue labelElementsOnWire(const PersistentModel& design, const QByteArray& stored)
{
    ModelContext* context = design.modelContext();
    if (!context)
        return {stored};
    bool deferred = false;
    QHash<QString, std::optional<QString>> wireIds;
    const auto wireId = [&](const QString& imageId) -> std::optional<QString> {
        if (const auto known = wireIds.constFind(imageId); known != wireIds.cend())
            return *known;
        const QBLabelImage* image = QBLabelImage::fromIdText(*context, imageId);
        const std::optional<QString> serverId = CloudChangeValues::link(image);
        deferred = deferred || CloudChangeValues::isDeferred(image);
        return *wireIds.insert(imageId,
                               serverId ? std::optional<QString>(ServerReference::to(*serverId)) : std::nullopt);
    };
    std::optional<QByteArray> onWire = JsonField::replaceTextMembers(stored, "imageId", wireId);
    return {onWire.value_or(stored), deferred};
}

// Tags are named by their tagId, which each machine gives its own copy of a
// tag: on the wire a list names them by server id instead, which the
// receiving side maps back to its own tagIds. An id naming no tag here, a
// reference still waiting for its tag, and a list that does not parse go as
// stored; the stored bytes stay as they are.
WireValue tagIdsOnWire(const PersistentModel& record, const QByteArray& stored)
{
    ModelContext* context = record.modelContext();
    if (!context)
        return {stored};
    bool deferred = false;
    const auto wireId = [&](const QString& text) -> std::optional<QString> {
        const std::optional<QUuid> tagId = UuidText::parse(text);
        const QBProgressTag* tag = tagId ? QBProgressTag::withTagId(*context, *tagId) : nullptr;
        const std::optional<QString> serverId = CloudChangeValues::link(tag);
        deferred = deferred || CloudChangeValues::isDeferred(tag);
        return serverId ? std::optional<QString>(ServerReference::to(*serverId)) : std::nullopt;
    };
    std::optional<QByteArray> onWire = JsonField::replaceTexts(stored, wireId);
    return {onWire.value_or(stored), deferred};
}

WireValue wireValue(const SyncableModel& record, const ChangeMapKey& key)
{
    switch (key.rule) {
    case ChangeMapKey::Rule::Link: {
        const PersistentModel* target = record.linkedObject(key.field);
        return {CloudChangeValues::link(target), CloudChangeValues::isDeferred(target)};
    }
    case ChangeMapKey::Rule::LabelElements:
    case ChangeMapKey::Rule::TagIds: {
        const std::optional<CloudSyncChange::Value> stored = CloudChangeValues::plainValue(record, key);
        if (!stored)
            return {};
        const QByteArray& bytes = std::get<QByteArray>(*stored);
        return key.rule == ChangeMapKey::Rule::TagIds ? tagIdsOnWire(record, bytes)
                                                      : labelElementsOnWire(record, bytes);
    }
    default:
        return {CloudChangeValues::plainValue(record, key)};
    }
}

}

namespace CloudChangeBuilder {

CloudSyncChange frame(const QString& entity, const SyncableModel& record)
{
    CloudSyncChange change;
    change.entity = entity;
    change.action = changeActionOf(record.syncStatus());
    change.localId = UuidText::format(UuidText::random());
    change.serverId = record.serverId();
    change.modifiedAt = record.lastModifiedLocally();
    if (record.syncVersion() >= 1)
        change.version = record.syncVersion();
    return change;
}

void fillFullMap(CloudSyncChange& change, const SyncableModel& record, ChangeMap map)
{
    for (const ChangeMapKey& key : map) {
        WireValue value = wireValue(record, key);
        const QString name(key.key);
        if (value.deferred)
            change.deferredLinks.append(name);
        if (value.value)
            change.data.insert(name, std::move(*value.value));
        else if (key.presence == ChangeMapKey::Presence::EmptyWhenAbsent)
            change.data.insert(name, QString());
    }
}

void addClears(CloudSyncChange& change, ChangeMap map)
{
    for (const ChangeMapKey& key : map) {
        const QString name(key.key);
        if (!change.data.contains(name) && !change.deferredLinks.contains(name))
            change.data.insert(name, QString());
    }
}

std::optional<CloudSyncChange> build(const SyncEntities::Entry& type, SyncableModel& record)
{
    CloudSyncChange change = frame(QString(type.wireName), record);
    if (record.syncStatus() == SyncStatus::Deleted && type.deletion == SyncEntities::Entry::Deletion::EmptyMap)
        return change;
    fillFullMap(change, record, type.changeMap());
    if (record.syncStatus() != SyncStatus::Modified || !record.serverId())
        return change;
    if (!type.snapshotBlobs) {
        addClears(change, type.changeMap());
        return change;
    }
    switch (APISyncService::cutToDelta(change, record, type.changeMap(), type.snapshotBlobs())) {
    case APISyncService::UpdateCut::Send:
        return change;
    case APISyncService::UpdateCut::ServerHoldsIt:
        // Left modified, every change of it from another machine would be
        // weighed against a local edit that does not exist.
        record.setSyncStatusRaw(rawValue(SyncStatus::Synced));
        break;
    case APISyncService::UpdateCut::WaitsForLink:
        break;
    }
    return std::nullopt;
}

}
