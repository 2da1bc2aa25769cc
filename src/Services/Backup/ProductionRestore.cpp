#include "Services/Backup/ProductionRestore.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/RemovedRecordKey.h"
#include "Services/Backup/StoredRecordIndex.h"
#include "Services/Backup/StoredItemSkuIndex.h"

#include <algorithm>

namespace {

// The customer a unit or an order names: the backup's customer id names no
// record of a production file, so only the name counts.
QBCustomer* productionCustomerNamed(const StoredRecordIndex<QBCustomer>& customersByName,
                                    const std::optional<QString>& customerName)
{
    return customerName ? customersByName.find(*customerName) : nullptr;
}

qint64 productionRecordsToMake(const ProductionBackupFile& file)
{
    qint64 count = file.productionFields.size() + file.serializedUnits.size() + file.productionFieldValues.size();
    if (file.productionOrders) {
        count += file.productionOrders->size();
        if (file.productionOrderItems)
            count += file.productionOrderItems->size();
    }
    return count;
}

}

ProductionRestore::ProductionRestore(ModelContext& context, RestoreProgress::Report progress)
    : m_context(context)
    , m_progress(std::move(progress))
{
}

Result<void> ProductionRestore::run(const ProductionBackupFile& file)
{
    const Result<LinksAcrossRestore<RemovedRecordKey>> queuedLabels =
        RemovedRecordKey::noteLinks<QBSerializedUnit, QBPrintQueueEntry>(m_context, QBPrintQueueEntry::SerializedUnit);
    if (!queuedLabels)
        return queuedLabels.error();
    if (auto removed = removeStoredProduction(file); !removed)
        return removed;
    const Result<RestoreMap<QBInventoryItem>> items = matchStoredItems(file);
    if (!items)
        return items.error();
    const Result<QList<QBCustomer*>> customers = storedCustomers(file);
    if (!customers)
        return customers.error();
    const StoredRecordIndex<QBCustomer> customersByName(customers.value(),
                                                        [](const QBCustomer& customer) { return customer.fullName(); });

    RestoreProgress progress(m_progress, productionRecordsToMake(file));
    RestoreMap<QBProductionField> fields;
    for (const ProductionFieldDTO& form : file.productionFields) {
        fields.insert(form.id, m_context.insert(form.toModel()));
        progress.advance();
    }
    RestoreMap<QBSerializedUnit> units;
    RestoredByRemovedKey<QBSerializedUnit> restoredUnits;
    for (const SerializedUnitDTO& form : file.serializedUnits) {
        QBCustomer* customer = productionCustomerNamed(customersByName, form.customerName);
        QBSerializedUnit* unit =
            m_context.insert(form.toModel(restoreMapLookUp(items.value(), form.inventoryItemId), customer));
        units.insert(form.id, unit);
        restoredUnits.add(unit, form.storeIdentifier);
        progress.advance();
    }
    queuedLabels.value().relink(m_context, [&](const RemovedRecordKey& removed) { return restoredUnits.find(removed); });
    for (const ProductionFieldValueDTO& form : file.productionFieldValues) {
        m_context.insert(
            form.toModel(restoreMapLookUp(units, form.serializedUnitId), restoreMapLookUp(fields, form.fieldId)));
        progress.advance();
    }
    restoreOrders(file, customersByName, items.value(), progress);
    progress.finish();
    return {};
}

// Orders go only when the file brings its own: a file without them keeps
// the stored orders and their lines.
Result<void> ProductionRestore::removeStoredProduction(const ProductionBackupFile& file)
{
    using RemoveAll = Result<void> (ModelContext::*)();
    QList<RemoveAll> removals{&ModelContext::removeAll<QBProductionFieldValue>,
                              &ModelContext::removeAll<QBSerializedUnit>, &ModelContext::removeAll<QBProductionField>};
    if (file.productionOrders)
        removals << &ModelContext::removeAll<QBProductionOrderItem> << &ModelContext::removeAll<QBProductionOrder>;
    for (RemoveAll removeAll : removals) {
        if (auto removed = (m_context.*removeAll)(); !removed)
            return removed;
    }
    return {};
}

// The items stay as they are: each of the file's stands for the stored item
// with its SKU exactly, if there is one.
Result<RestoreMap<QBInventoryItem>> ProductionRestore::matchStoredItems(const ProductionBackupFile& file)
{
    RestoreMap<QBInventoryItem> matched;
    if (file.inventoryItems.isEmpty())
        return matched;
    const Result<StoredItemSkuIndex> stored = StoredItemSkuIndex::read(m_context);
    if (!stored)
        return stored.error();
    for (const InventoryItemDTO& form : file.inventoryItems) {
        if (QBInventoryItem* item = stored.value().find(form.sku))
            matched.insert(form.id, item);
    }
    return matched;
}

// Read only when some unit or order names a customer.
Result<QList<QBCustomer*>> ProductionRestore::storedCustomers(const ProductionBackupFile& file)
{
    const auto namesCustomer = [](const auto& form) { return form.customerName.has_value(); };
    const bool ordersNameOne = file.productionOrders && std::any_of(file.productionOrders->cbegin(),
                                                                    file.productionOrders->cend(), namesCustomer);
    if (!ordersNameOne && std::none_of(file.serializedUnits.cbegin(), file.serializedUnits.cend(), namesCustomer))
        return QList<QBCustomer*>();
    return m_context.fetch<QBCustomer>();
}

void ProductionRestore::restoreOrders(const ProductionBackupFile& file,
                                      const StoredRecordIndex<QBCustomer>& customersByName,
                                      const RestoreMap<QBInventoryItem>& items, RestoreProgress& progress)
{
    if (!file.productionOrders)
        return;
    RestoreMap<QBProductionOrder> orders;
    for (const ProductionOrderDTO& form : *file.productionOrders) {
        QBCustomer* customer = productionCustomerNamed(customersByName, form.customerName);
        orders.insert(form.id, m_context.insert(form.toModel(customer)));
        progress.advance();
    }
    if (!file.productionOrderItems)
        return;
    for (const ProductionOrderItemDTO& form : *file.productionOrderItems) {
        std::unique_ptr<QBProductionOrderItem> line = form.toModel();
        line->setInventoryItem(restoreMapLookUp(items, form.inventoryItemId));
        line->setProductionOrder(restoreMapLookUp(orders, form.productionOrderId));
        m_context.insert(std::move(line));
        progress.advance();
    }
}
