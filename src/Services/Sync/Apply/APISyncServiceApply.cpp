#include "Services/Sync/APISyncService.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBItemType.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrinterAssignment.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBProgressTag.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBSubcategory.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Account/KeychainService.h"
#include "Services/Sync/Wire/CloudServerChange.h"
#include "Services/Sync/Apply/BuiltInTwins.h"
#include "Services/Sync/Apply/ServerChangeRow.h"
#include "Services/Sync/SyncEntities.h"
#include "Services/Sync/SyncLogger.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct ApplierEntry {
    const EntityDescriptor& (*entity)();
    APISyncService::Applier apply;
};

// Every record type cloud sync carries, with its applier; the order of
// application is SyncEntities'.
const std::array<ApplierEntry, 21>& applierTable()
{
    static const std::array<ApplierEntry, 21> table{{
        {&QBCategory::entity, &APISyncService::applyCategory},
        {&QBSubcategory::entity, &APISyncService::applySubcategory},
        {&QBItemType::entity, &APISyncService::applyItemType},
        {&QBProgressTag::entity, &APISyncService::applyProgressTag},
        {&QBProductionField::entity, &APISyncService::applyProductionField},
        {&QBLabelTemplate::entity, &APISyncService::applyLabelTemplate},
        {&QBWorkOrderTemplate::entity, &APISyncService::applyWorkOrderTemplate},
        {&QBBusinessSettings::entity, &APISyncService::applyBusinessSettings},
        {&QBCustomer::entity, &APISyncService::applyCustomer},
        {&QBInventoryItem::entity, &APISyncService::applyInventoryItem},
        {&QBWorkOrder::entity, &APISyncService::applyWorkOrder},
        {&QBBOM::entity, &APISyncService::applyBOM},
        {&QBBOMItem::entity, &APISyncService::applyBOMItem},
        {&QBSerializedUnit::entity, &APISyncService::applySerializedUnit},
        {&QBLabelDesign::entity, &APISyncService::applyLabelDesign},
        {&QBLabelImage::entity, &APISyncService::applyLabelImage},
        {&QBPrinterAssignment::entity, &APISyncService::applyPrinterAssignment},
        {&QBProductionOrder::entity, &APISyncService::applyProductionOrder},
        {&QBProductionFieldValue::entity, &APISyncService::applyProductionFieldValue},
        {&QBInventoryTransaction::entity, &APISyncService::applyInventoryTransaction},
        {&QBProductionOrderItem::entity, &APISyncService::applyProductionOrderItem},
    }};
    return table;
}

bool isSynced(const PersistentModel& record)
{
    const auto* tracked = dynamic_cast<const ChangeTrackedModel*>(&record);
    return !tracked || tracked->syncStatusRaw() == rawValue(SyncStatus::Synced);
}

bool isDeletedHere(const PersistentModel& record)
{
    const auto* tracked = dynamic_cast<const ChangeTrackedModel*>(&record);
    return tracked && tracked->syncStatusRaw() == rawValue(SyncStatus::Deleted);
}

// The record, or a record its removal takes with it, carries what the
// server has not had yet. A deletion of its own agrees with the server's.
bool carriesUnsentEdits(const PersistentModel& record)
{
    if (!isSynced(record) && !isDeletedHere(record))
        return true;
    const QList<ListDescriptor>& lists = record.entity().lists();
    for (qsizetype list = 0; list < lists.size(); ++list) {
        if (lists.at(list).rule != DeleteRule::Cascade)
            continue;
        const QList<PersistentModel*> removedWith = record.listObjects(int(list));
        if (std::any_of(removedWith.cbegin(), removedWith.cend(),
                        [](const PersistentModel* dependent) { return carriesUnsentEdits(*dependent); }))
            return true;
    }
    return false;
}

void stampApplied(SyncableModel& row, std::optional<qint64> version)
{
    row.setSyncStatusRaw(rawValue(SyncStatus::Synced));
    row.setLastSyncedAt(Clock::now());
    if (version)
        row.setSyncVersion(*version);
}

}

APISyncService::Applier APISyncService::applierOf(const EntityDescriptor& type)
{
    for (const ApplierEntry& entry : applierTable()) {
        if (&entry.entity() == &type)
            return entry.apply;
    }
    return nullptr;
}

QList<APISyncService::TypeApplier> APISyncService::beginApplying()
{
    m_conflictsSkipped = 0;
    m_typesLeftOut.clear();
    m_lookupFailure.reset();
    m_serverIdCache.clear();
    m_waitingWholesaleLinks.clear();
    m_appliedDesigns.clear();
    m_labelImagesApplied = false;
    m_tagReferenceRows.clear();
    m_progressTagsApplied = false;
    m_receivedEmailApiKey.reset();
    QList<TypeApplier> appliers;
    for (const SyncEntities::Entry& type : SyncEntities::ordered()) {
        const QString wireName = type.wireName;
        if (isEntitySyncEnabled(wireName))
            appliers.append({wireName, applierOf(type.entity())});
        else
            m_typesLeftOut.insert(wireName);
    }
    return appliers;
}

int APISyncService::applyServerChanges(const QList<CloudServerChange>& changes, ModelContext& context)
{
    const QList<TypeApplier> appliers = beginApplying();
    // Grouped once, each type's changes in the order the server sent them.
    QHash<QString, QList<const CloudServerChange*>> byEntity;
    for (const CloudServerChange& change : changes)
        byEntity[change.entity].append(&change);
    int dispatched = 0;
    for (const TypeApplier& type : appliers) {
        for (const CloudServerChange* change : byEntity.value(type.wireName)) {
            (this->*type.apply)(*change, context);
            ++dispatched;
        }
    }
    runPostApplyPasses(context);
    return std::max(0, dispatched - m_conflictsSkipped);
}

Result<void> APISyncService::saveAppliedChanges(ModelContext& context)
{
    Result<void> saved = context.save();
    if (const std::optional<QString> apiKey = std::exchange(m_receivedEmailApiKey, std::nullopt); apiKey && saved)
        m_keychain.setProviderToken(QStringLiteral("resend"), QStringLiteral("apiKey"), *apiKey);
    return saved;
}

void APISyncService::applyRow(const CloudServerChange& change, ModelContext& context, const ServerChangeRow& row)
{
    // Its deletion reached the server in this run and the row is gone:
    // nothing the reply says of it brings it back.
    if (m_removedInRun.value(row.type.name()).contains(change.serverId))
        return;
    const bool deletes = change.action == u"delete";
    if (SyncableModel* found = fetchByServerId(row.type, change.serverId, context)) {
        // Its deletion reached the server in this run and it goes at the
        // run's end: nothing the reply says of it can bring it back.
        if (awaitsRemoval(*found) || m_onlyClaimingBuiltIns)
            return;
        // A row the server only ever adds leaves when the server deletes it
        // (with the record it went with), and nothing else changes it.
        if (deletes) {
            removeServerDeleted(*found, change, context);
            return;
        }
        if (row.appendOnly)
            return;
        if (mergeWithSnapshot(*found, change, context) || !shouldApplyServerChange(*found, change))
            return;
        row.fillExisting(*found);
        stampApplied(*found, change.version);
        return;
    }
    // A lookup that could not read the store says nothing of the row: making
    // one would double it. The caller saves none of this.
    if (deletes || m_lookupFailure)
        return;
    SyncableModel* twin = row.twin ? row.twin() : nullptr;
    if (twin || m_onlyClaimingBuiltIns) {
        if (twin)
            claimTwin(*twin, change, row);
        return;
    }
    // It went with a record removed for good: never a row of no owner.
    if (row.ownerGone && row.ownerGone())
        return;
    std::unique_ptr<SyncableModel> created = row.create();
    created->setServerId(change.serverId);
    stampApplied(*created, change.version);
    row.fillNew(*created);
    cacheServerId(*context.insert(std::move(created)), change.serverId);
}

bool APISyncService::awaitsRemoval(const SyncableModel& row) const
{
    const PersistentIdentifier id = row.persistentModelID();
    return std::any_of(m_pendingHardDeletes.cbegin(), m_pendingHardDeletes.cend(),
                       [&id](const SyncableModel* confirmed) { return confirmed->persistentModelID() == id; });
}

void APISyncService::claimTwin(SyncableModel& twin, const CloudServerChange& change, const ServerChangeRow& row)
{
    // From now on it is the server's record. Edited here before it ever
    // synced, it is this machine's edit of that record, weighed against the
    // server's version like any other; else it holds what the server holds.
    if (BuiltInTwins::isEdited(twin)) {
        twin.setServerId(change.serverId);
        twin.setSyncStatusRaw(rawValue(SyncStatus::Modified));
        cacheServerId(twin, change.serverId);
        if (!shouldApplyServerChange(twin, change))
            return;
    }
    twin.setServerId(change.serverId);
    row.fillExisting(twin);
    stampApplied(twin, change.version);
    cacheServerId(twin, change.serverId);
}

void APISyncService::cacheServerId(const SyncableModel& row, const QString& serverId)
{
    // The lookup answers for it from now on, as a query would; without an
    // entry the next lookup reads the type again, this row included.
    const auto known = m_serverIdCache.find(row.entity().name());
    if (known != m_serverIdCache.end())
        known->insert(serverId, row.persistentModelID().id);
}

void APISyncService::removeServerDeleted(SyncableModel& row, const CloudServerChange& change, ModelContext& context)
{
    // Other machines rely on the deletion, so it goes through; what this
    // machine had not sent yet is lost with it, and the log says so.
    if (carriesUnsentEdits(row)) {
        logConflict(change.entity, change.serverId, QStringLiteral("server"), row.lastModifiedLocally(),
                    change.modifiedAt);
    }
    const auto known = m_serverIdCache.find(row.entity().name());
    if (known != m_serverIdCache.end())
        known->remove(change.serverId);
    dropHeldConflict(change.entity, change.serverId);
    removeWithCascade(row, context);
}

void APISyncService::decodeBase64SafeClient(const std::optional<QString>& text, const char* field,
                                            const std::function<void(const std::optional<QByteArray>&)>& apply)
{
    if (!text)
        return;
    if (text->isEmpty()) {
        apply(std::nullopt);
        return;
    }
    const std::optional<QByteArray> bytes = ServerChangeData::readBytes(*text);
    if (!bytes) {
        qCCritical(syncLogger, "%s: invalid base64, not updated", field);
        return;
    }
    apply(bytes);
}
