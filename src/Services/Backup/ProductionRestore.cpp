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

#include <vector>

namespace {

qint64 productionRecordsToMake(const ProductionBackupFile& file, const RestoreLists& lists)
{
    qint64 count = lists.count(file.productionFields) + lists.count(file.serializedUnits)
                 + lists.count(file.productionFieldValues);
    if (file.productionOrders) {
        count += lists.count(*file.productionOrders);
        if (file.productionOrderItems)
            count += lists.count(*file.productionOrderItems);
    }
    return count;
}

}

ProductionRestore::ProductionRestore(ModelContext& context, RestoreProgress::Report progress)
    : m_context(context)
    , m_progress(std::move(progress))
{
}

Result<void> ProductionRestore::run(const ProductionBackupFile& file, const RestoreLists& lists)
{
    std::vector<const void*> order{&file.inventoryItems, &file.productionFields, &file.serializedUnits,
                                   &file.productionFieldValues};
    if (file.productionOrders)
        order.push_back(&*file.productionOrders);
    if (file.productionOrderItems)
        order.push_back(&*file.productionOrderItems);
    lists.readAhead(order);
    const Result<LinksAcrossRestore<RemovedRecordKey>> queuedLabels =
        RemovedRecordKey::noteLinks<QBSerializedUnit, QBPrintQueueEntry>(m_context, QBPrintQueueEntry::SerializedUnit);
    if (!queuedLabels)
        return queuedLabels.error();
    if (auto removed = removeStoredProduction(file); !removed)
        return removed;
    const Result<RestoreMap<QBInventoryItem>> items = matchStoredItems(file, lists);
    if (!items)
        return items.error();

    RestoreProgress progress(m_progress, productionRecordsToMake(file, lists));
    RestoreMap<QBProductionField> fields;
    auto made = lists.forEach(file.productionFields, [&](const ProductionFieldDTO& form, qsizetype) {
        fields.insert(form.id, m_context.insert(form.toModel()));
        progress.advance();
    });
    if (!made)
        return made;
    RestoreMap<QBSerializedUnit> units;
    RestoredByRemovedKey<QBSerializedUnit> restoredUnits;
    made = lists.forEachBatch(file.serializedUnits, [&](const QList<SerializedUnitDTO>& forms, qsizetype) -> Result<void> {
        for (const SerializedUnitDTO& form : forms) {
            const Result<QBCustomer*> customer = customerNamed(form.customerName);
            if (!customer)
                return customer.error();
            QBSerializedUnit* unit =
                m_context.insert(form.toModel(restoreMapLookUp(items.value(), form.inventoryItemId), customer.value()));
            units.insert(form.id, unit);
            restoredUnits.add(unit, form.storeIdentifier);
            progress.advance();
        }
        return {};
    });
    if (!made)
        return made;
    queuedLabels.value().relink(m_context, [&](const RemovedRecordKey& removed) { return restoredUnits.find(removed); });
    made = lists.forEach(file.productionFieldValues, [&](const ProductionFieldValueDTO& form, qsizetype) {
        m_context.insert(
            form.toModel(restoreMapLookUp(units, form.serializedUnitId), restoreMapLookUp(fields, form.fieldId)));
        progress.advance();
    });
    if (!made)
        return made;
    if (auto ordered = restoreOrders(file, lists, items.value(), progress); !ordered)
        return ordered;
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
Result<RestoreMap<QBInventoryItem>> ProductionRestore::matchStoredItems(const ProductionBackupFile& file,
                                                                        const RestoreLists& lists)
{
    RestoreMap<QBInventoryItem> matched;
    if (lists.count(file.inventoryItems) == 0)
        return matched;
    const Result<StoredItemSkuIndex> stored = StoredItemSkuIndex::read(m_context);
    if (!stored)
        return stored.error();
    auto read = lists.forEach(file.inventoryItems, [&](const InventoryItemDTO& form, qsizetype) {
        if (QBInventoryItem* item = stored.value().find(form.sku))
            matched.insert(form.id, item);
    });
    if (!read)
        return read.error();
    return matched;
}

// The backup's customer id names no record of a production file, so only
// the name counts.
Result<QBCustomer*> ProductionRestore::customerNamed(const std::optional<QString>& customerName)
{
    if (!customerName)
        return nullptr;
    if (!m_customersByName) {
        const Result<QList<QBCustomer*>> customers = m_context.fetch<QBCustomer>();
        if (!customers)
            return customers.error();
        m_customersByName.emplace(customers.value(), [](const QBCustomer& customer) { return customer.fullName(); });
    }
    return m_customersByName->find(*customerName);
}

Result<void> ProductionRestore::restoreOrders(const ProductionBackupFile& file, const RestoreLists& lists,
                                              const RestoreMap<QBInventoryItem>& items, RestoreProgress& progress)
{
    if (!file.productionOrders)
        return {};
    RestoreMap<QBProductionOrder> orders;
    auto made = lists.forEachBatch(*file.productionOrders, [&](const QList<ProductionOrderDTO>& forms, qsizetype) -> Result<void> {
        for (const ProductionOrderDTO& form : forms) {
            const Result<QBCustomer*> customer = customerNamed(form.customerName);
            if (!customer)
                return customer.error();
            orders.insert(form.id, m_context.insert(form.toModel(customer.value())));
            progress.advance();
        }
        return {};
    });
    if (!made || !file.productionOrderItems)
        return made;
    return lists.forEach(*file.productionOrderItems, [&](const ProductionOrderItemDTO& form, qsizetype) {
        std::unique_ptr<QBProductionOrderItem> line = form.toModel();
        line->setInventoryItem(restoreMapLookUp(items, form.inventoryItemId));
        line->setProductionOrder(restoreMapLookUp(orders, form.productionOrderId));
        m_context.insert(std::move(line));
        progress.advance();
    });
}
