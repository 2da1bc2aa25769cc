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
#include "Services/Sync/Wire/CloudServerChange.h"

#include <QUuid>

namespace {

using DisplayMap = QMap<QString, QString>;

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

const Setting<bool>& APISyncService::manualConflictResolutionSetting()
{
    static const Setting<bool> setting(QStringLiteral("cloudSync.manualConflictResolution"), false);
    return setting;
}

bool APISyncService::shouldApplyServerChange(SyncableModel& row, const CloudServerChange& change)
{
    if (m_isApplyingResolution)
        return true;
    // A row deleted here and not sent yet is weighed like an edit: taking
    // the change unweighed would revive it as synced, and its deletion
    // would never reach the server.
    const QString state = row.syncStatusRaw();
    if (state != rawValue(SyncStatus::Modified) && state != rawValue(SyncStatus::Deleted))
        return true;
    const QDateTime localModified = row.lastModifiedLocally();
    if (manualConflictResolutionSetting().value()) {
        SyncConflictDetail detail;
        detail.id = QUuid::createUuid();
        detail.entity = change.entity;
        detail.serverId = change.serverId;
        detail.localData = extractDisplayData(row);
        detail.displayName = conflictDisplayName(detail.localData, change);
        detail.serverData = change.data;
        detail.localModified = localModified;
        detail.serverModified = change.modifiedAt;
        detail.version = change.version;
        m_pendingConflicts.append(std::move(detail));
        logConflict(change.entity, change.serverId, QStringLiteral("pending"), localModified, change.modifiedAt);
        ++m_conflictsSkipped;
        return false;
    }
    const bool versionsDecide = change.version && row.syncVersion() >= 1;
    const bool localWins = versionsDecide ? row.syncVersion() >= *change.version : localModified > change.modifiedAt;
    logConflict(change.entity, change.serverId, localWins ? QStringLiteral("local") : QStringLiteral("server"),
                localModified, change.modifiedAt);
    if (localWins)
        ++m_conflictsSkipped;
    return !localWins;
}
