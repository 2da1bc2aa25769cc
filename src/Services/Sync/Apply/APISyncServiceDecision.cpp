/*
 * Decides what happens when a server change meets a row that has unsent local work. A clean row
 * takes the change; an edited or deleted one is settled by version or time, or is held for the
 * user when manual resolution is on. Held conflicts live in m_pendingConflicts, at most one per
 * entity and server id, and while one is there its row is left alone in either mode. Both outcomes
 * go to the conflict log. dropSettledConflicts later clears the held ones whose record has gone.
 */
#include "Services/Sync/APISyncService.h"

#include "Models/QBBOM.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBItemType.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProgressTag.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBSubcategory.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Services/Sync/Apply/ConflictSides.h"
#include "Services/Sync/SyncEntities.h"
#include "Services/Sync/Wire/CloudServerChange.h"

#include <QUuid>

#include <algorithm>

namespace {

using DisplayMap = QMap<QString, QString>;

// An unset field leaves no key at all, which keeps it apart from one set to empty text: that is
// inserted with an empty value.
void putWhenPresent(DisplayMap& map, const QString& key, const std::optional<QString>& value)
{
    if (value)
        map.insert(key, *value);
}

DisplayMap customerDisplay(const QBCustomer& customer)
{
    DisplayMap map{{QStringLiteral("first_name"), customer.firstName()},
                   {QStringLiteral("last_name"), customer.lastName()}};
    putWhenPresent(map, QStringLiteral("email"), customer.email());
    putWhenPresent(map, QStringLiteral("phone"), customer.phone());
    putWhenPresent(map, QStringLiteral("company"), customer.company());
    return map;
}

DisplayMap inventoryItemDisplay(const QBInventoryItem& item)
{
    DisplayMap map{{QStringLiteral("name"), item.name()},
                   {QStringLiteral("sku"), item.sku()},
                   {QStringLiteral("quantity"), QString::number(item.quantity())},
                   {QStringLiteral("unit_cost"), item.unitCost().toString()}};
    putWhenPresent(map, QStringLiteral("item_description"), item.itemDescription());
    putWhenPresent(map, QStringLiteral("location"), item.location());
    return map;
}

DisplayMap serializedUnitDisplay(const QBSerializedUnit& unit)
{
    // "status" here, "status_raw" on the wire: the sheet lists both.
    DisplayMap map{{QStringLiteral("serial_number"), unit.serialNumber()},
                   {QStringLiteral("status"), unit.statusRaw()}};
    putWhenPresent(map, QStringLiteral("notes"), unit.notes());
    return map;
}

DisplayMap nameDisplay(const QString& name)
{
    return {{QStringLiteral("name"), name}};
}

// The first of "name", "title" and "first_name" the local side shows (even
// an empty one), else the start of the server id.
QString conflictDisplayName(const DisplayMap& local, const CloudServerChange& change)
{
    for (const char* key : {"name", "title", "first_name"}) {
        const auto found = local.constFind(QString::fromLatin1(key));
        if (found != local.cend())
            return *found;
    }
    return change.shortServerId();
}

}

// Tries the model types one after another and returns the few fields a person would know the row
// by. A type without a branch here gives an empty map, and holdForUser then names the conflict by
// the start of its server id.
QMap<QString, QString> APISyncService::extractDisplayData(const SyncableModel& row)
{
    if (const auto* category = dynamic_cast<const QBCategory*>(&row))
        return nameDisplay(category->name());
    if (const auto* subcategory = dynamic_cast<const QBSubcategory*>(&row))
        return nameDisplay(subcategory->name());
    if (const auto* itemType = dynamic_cast<const QBItemType*>(&row))
        return nameDisplay(itemType->name());
    if (const auto* tag = dynamic_cast<const QBProgressTag*>(&row))
        return {{QStringLiteral("name"), tag->name()}, {QStringLiteral("color_hex"), tag->colorHex()}};
    if (const auto* field = dynamic_cast<const QBProductionField*>(&row))
        return nameDisplay(field->name());
    if (const auto* labelSize = dynamic_cast<const QBLabelTemplate*>(&row))
        return nameDisplay(labelSize->name());
    if (const auto* workOrderTemplate = dynamic_cast<const QBWorkOrderTemplate*>(&row))
        return nameDisplay(workOrderTemplate->name());
    if (const auto* profile = dynamic_cast<const QBBusinessSettings*>(&row))
        return {{QStringLiteral("business_name"), profile->businessName()}};
    if (const auto* customer = dynamic_cast<const QBCustomer*>(&row))
        return customerDisplay(*customer);
    if (const auto* item = dynamic_cast<const QBInventoryItem*>(&row))
        return inventoryItemDisplay(*item);
    if (const auto* workOrder = dynamic_cast<const QBWorkOrder*>(&row))
        return {{QStringLiteral("title"), workOrder->title()}, {QStringLiteral("status"), workOrder->statusRaw()}};
    if (const auto* bom = dynamic_cast<const QBBOM*>(&row))
        return nameDisplay(bom->name());
    if (const auto* unit = dynamic_cast<const QBSerializedUnit*>(&row))
        return serializedUnitDisplay(*unit);
    if (const auto* order = dynamic_cast<const QBProductionOrder*>(&row))
        return {{QStringLiteral("order_number"), order->orderNumber()}};
    return {};
}

// Off by default, so conflicts are settled without asking. mergeWithSnapshot reads it too and
// stands aside while it is on, leaving the whole change to be held.
const Setting<bool>& APISyncService::manualConflictResolutionSetting()
{
    static const Setting<bool> setting(QStringLiteral("cloudSync.manualConflictResolution"), false);
    return setting;
}

// Returns true when the caller may write the change into the row. On false the row is untouched,
// and the change has been either held for the user or logged as lost to the local side.
bool APISyncService::shouldApplyServerChange(SyncableModel& row, const CloudServerChange& change)
{
    // Set while fields already chosen are being written, as mergeServerCopy does around its
    // applier call. Weighing them again could refuse, hold or log a change that is already
    // decided.
    if (m_isApplyingResolution)
        return true;
    // A row waiting for the user stays as it is whatever the mode, so the
    // choice still has both sides to take from.
    const bool waiting = isHeldForUser(change.entity, change.serverId);
    // A row deleted here and not sent yet is weighed like an edit: taking
    // the change unweighed would revive it as synced, and its deletion
    // would never reach the server.
    const QString state = row.syncStatusRaw();
    if (!waiting && state != rawValue(SyncStatus::Modified) && state != rawValue(SyncStatus::Deleted))
        return true;
    // Tested before the automatic rule, so a row already waiting stays held even if the setting
    // was switched off meanwhile.
    if (waiting || manualConflictResolutionSetting().value()) {
        holdForUser(row, change);
        ++m_conflictsSkipped;
        return false;
    }
    const QDateTime localModified = row.lastModifiedLocally();
    // Versions count only when both sides have one; a row at version 0 or a change without a
    // version falls back to the clock times.
    const bool versionsDecide = change.version && row.syncVersion() >= 1;
    // Ties differ. With the row at version 4, a change at 4 loses and one at 5 wins; by time,
    // equal stamps let the server win, as the local one must be strictly later.
    const bool localWins = versionsDecide ? row.syncVersion() >= *change.version : localModified > change.modifiedAt;
    logConflict(change.entity, change.serverId, localWins ? QStringLiteral("local") : QStringLiteral("server"),
                localModified, change.modifiedAt);
    if (localWins)
        ++m_conflictsSkipped;
    return !localWins;
}

// Records both sides of a conflict for a later choice and leaves the row itself unchanged. The
// details are built in full first, then either refresh the conflict already held for this record,
// replace it, or join the list.
void APISyncService::holdForUser(SyncableModel& row, const CloudServerChange& change)
{
    SyncConflictDetail detail;
    detail.id = QUuid::createUuid();
    detail.entity = change.entity;
    detail.serverId = change.serverId;
    ConflictSides::Sides sides = ConflictSides::of(row, change);
    detail.localData = std::move(sides.local);
    detail.displayName = conflictDisplayName(extractDisplayData(row), change);
    detail.serverData = std::move(sides.server);
    detail.baseData = std::move(sides.base);
    // The raw change is kept beside the display data; together with the version it tells below
    // whether the server has sent something new.
    detail.serverChange = change.data;
    detail.linkedNames = std::move(sides.linkedNames);
    detail.localModified = row.lastModifiedLocally();
    detail.serverModified = change.modifiedAt;
    detail.version = change.version;
    // One conflict per record: the server's latest version takes the place
    // of the one the user had not answered yet; the same version again only
    // brings the local side up to date, the conflict and its choice stay.
    const auto held = std::find_if(m_pendingConflicts.begin(), m_pendingConflicts.end(),
                                   [&change](const SyncConflictDetail& conflict) {
                                       return conflict.entity == change.entity && conflict.serverId == change.serverId;
                                   });
    // Same content and same version means a repeat, for instance when the change is pulled again.
    // The held id and server side stay, and returning here skips a second log entry.
    if (held != m_pendingConflicts.end() && held->serverChange == change.data && held->version == change.version) {
        held->localData = std::move(detail.localData);
        held->baseData = std::move(detail.baseData);
        held->linkedNames = std::move(detail.linkedNames);
        held->displayName = std::move(detail.displayName);
        held->localModified = detail.localModified;
        return;
    }
    // A newer server state replaces the whole conflict, id included, so an id taken from the
    // earlier one no longer finds it.
    if (held != m_pendingConflicts.end())
        *held = std::move(detail);
    else
        m_pendingConflicts.append(std::move(detail));
    // Reads from the change and the row because detail has been moved from by now.
    logConflict(change.entity, change.serverId, QStringLiteral("pending"), row.lastModifiedLocally(),
                change.modifiedAt);
}

// A row without a server id is never held; testing that first also guards the dereference in the
// search.
bool APISyncService::isHeldForUser(const QString& entity, const std::optional<QString>& serverId) const
{
    return serverId && std::any_of(m_pendingConflicts.cbegin(), m_pendingConflicts.cend(),
                                   [&](const SyncConflictDetail& conflict) {
                                       return conflict.entity == entity && conflict.serverId == *serverId;
                                   });
}

// Does nothing when no conflict is held for the record.
void APISyncService::dropHeldConflict(const QString& entity, const QString& serverId)
{
    m_pendingConflicts.removeIf([&](const SyncConflictDetail& conflict) {
        return conflict.entity == entity && conflict.serverId == serverId;
    });
}

// Looks up the record behind each held conflict and drops those that no longer exist. A missing
// record and a failed lookup both come back as null, so m_lookupFailure has to tell them apart.
void APISyncService::dropSettledConflicts(ModelContext& context)
{
    // A record gone (the server deleted it, or a restore replaced the
    // store) leaves nothing to decide; one whose lookup failed stays.
    m_pendingConflicts.removeIf([&](const SyncConflictDetail& conflict) {
        // An entity name without a known type cannot be looked up, so its conflict goes.
        const SyncEntities::Entry* type = SyncEntities::named(conflict.entity);
        if (!type)
            return true;
        // Cleared before each lookup; otherwise one failure would keep every later conflict in the
        // list, even those whose record is gone.
        m_lookupFailure.reset();
        return !fetchByServerId(type->entity(), conflict.serverId, context) && !m_lookupFailure;
    });
    // The failure of the last lookup must not linger in the shared member after this pass.
    m_lookupFailure.reset();
}
