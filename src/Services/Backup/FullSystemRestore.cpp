#include "Services/Backup/FullSystemRestore.h"

#include "Models/QBAppSetting.h"
#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
#include "Models/QBComponentField.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBItemType.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBPrinterAssignment.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBProgressTag.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBShopifyExclusion.h"
#include "Models/QBSquareExclusion.h"
#include "Models/QBSubcategory.h"
#include "Models/QBSyncConfig.h"
#include "Models/QBSyncPushJournalEntry.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Platform/JsonField.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/BackupLogger.h"

#include <functional>
#include <iterator>

namespace {

using RemoveAllRecords = Result<void> (ModelContext::*)();

// Every table is filled anew by the restore (or left empty by a deletion of
// all data): its indexes are built once by the closing save instead of kept
// up through every row that goes and comes.
template <typename T>
constexpr RemoveAllRecords kRemoveToRefill = &ModelContext::removeAllToRefill<T>;

// Children before the records they link to, so no delete rule has work left.
constexpr RemoveAllRecords kRemovalOrder[] = {
    kRemoveToRefill<QBProductionFieldValue>,   kRemoveToRefill<QBInventoryTransaction>,
    kRemoveToRefill<QBProductionOrderItem>,    kRemoveToRefill<QBProductionOrder>,
    kRemoveToRefill<QBBOMItem>,                kRemoveToRefill<QBSerializedUnit>,
    kRemoveToRefill<QBPrintQueueEntry>,        kRemoveToRefill<QBLabelDesign>,
    kRemoveToRefill<QBLabelImage>,             kRemoveToRefill<QBPrinterAssignment>,
    kRemoveToRefill<QBBOM>,                    kRemoveToRefill<QBWorkOrder>,
    kRemoveToRefill<QBInventoryItem>,          kRemoveToRefill<QBCustomer>,
    kRemoveToRefill<QBItemType>,               kRemoveToRefill<QBSubcategory>,
    kRemoveToRefill<QBCategory>,               kRemoveToRefill<QBAppSetting>,
    kRemoveToRefill<QBProgressTag>,            kRemoveToRefill<QBWorkOrderTemplate>,
    kRemoveToRefill<QBProductionField>,        kRemoveToRefill<QBLabelTemplate>,
    kRemoveToRefill<QBBusinessSettings>,       kRemoveToRefill<QBSyncConfig>,
    kRemoveToRefill<QBSquareExclusion>,        kRemoveToRefill<QBShopifyExclusion>,
    kRemoveToRefill<QBComponentField>,
};
static_assert(std::size(kRemovalOrder) == 27);

}

FullSystemRestore::FullSystemRestore(ModelContext& context, RestoreProgress::Report progress)
    : m_context(context)
    , m_report(std::move(progress))
{
}

Result<void> FullSystemRestore::removeEverything(ModelContext& context)
{
    for (RemoveAllRecords removeAll : kRemovalOrder) {
        if (auto removed = (context.*removeAll)(); !removed)
            return removed;
    }
    // A cloud chunk still in flight names rows that are gone now: sent again,
    // it would bring back on the server what the store no longer holds.
    return context.removeAll<QBSyncPushJournalEntry>();
}

Result<void> FullSystemRestore::run(const BackupFile& file, const RestoreLists& lists)
{
    m_lists = lists;
    m_lists.readAhead({&file.categories,         &file.subcategories,         &file.itemTypes,
                       &file.appSettings,        &file.progressTags,          &file.workOrderTemplates,
                       &file.productionFields,   &file.labelTemplates,        &file.businessSettings,
                       &file.syncConfigs,        &file.squareExclusions,      &file.shopifyExclusions,
                       &file.componentFields,    &file.labelImages,           &file.printerAssignments,
                       &file.customers,          &file.inventoryItems,        &file.workOrders,
                       &file.boms,               &file.bomItems,              &file.serializedUnits,
                       &file.labelDesigns,       &file.productionFieldValues, &file.inventoryTransactions,
                       &file.printQueueEntries,  &file.productionOrders,      &file.productionOrderItems});
    m_progress = RestoreProgress(m_report, m_lists.records(file));
    if (auto removed = removeEverything(m_context); !removed)
        return removed;
    using Step = Result<void> (FullSystemRestore::*)(const BackupFile&);
    static constexpr Step kSteps[] = {&FullSystemRestore::restoreSettings,   &FullSystemRestore::restoreLabelPictures,
                                      &FullSystemRestore::restoreItems,      &FullSystemRestore::restoreService,
                                      &FullSystemRestore::restoreProduction, &FullSystemRestore::restoreMovements,
                                      &FullSystemRestore::restoreQueueAndOrders};
    if (auto catalog = m_catalog.restoreCategories(file.categories, file.subcategories, file.itemTypes); !catalog)
        return catalog;
    for (Step step : kSteps) {
        if (auto done = (this->*step)(file); !done)
            return done;
    }
    m_progress.finish();
    return {};
}

template <typename T>
T* FullSystemRestore::insert(std::unique_ptr<T> record)
{
    T* inserted = m_context.insert(std::move(record));
    m_progress.advance();
    return inserted;
}

template <typename Value>
void FullSystemRestore::reportMissing(const RestoreIndex<Value>& map, const std::optional<QString>& id,
                                      const char* message, const std::optional<QString>& ownId) const
{
    if (!id || map.contains(*id))
        return;
    const QString pattern = QString::fromLatin1(message);
    qCCritical(backupLogger).noquote() << (ownId ? pattern.arg(*ownId, *id) : pattern.arg(*id));
}

template <typename T>
T* FullSystemRestore::linkedOrReported(const RestoreMap<T>& map, const std::optional<QString>& id,
                                       const char* message) const
{
    return reportedIfMissing(id ? map.value(*id) : nullptr, id, message);
}

template <typename Value>
Value FullSystemRestore::reportedIfMissing(Value found, const std::optional<QString>& id, const char* message) const
{
    if (id && !found)
        qCCritical(backupLogger).noquote() << QString::fromLatin1(message).arg(*id);
    return found;
}

Result<void> FullSystemRestore::restoreSettings(const BackupFile& file)
{
    const auto insertEach = [this](const auto& list) {
        return m_lists.forEach(list, [this](const auto& form, qsizetype) { this->insert(form.toModel()); });
    };
    const auto insertMapped = [this](const auto& list, auto& map) {
        return m_lists.forEach(list, [this, &map](const auto& form, qsizetype) {
            map.insert(form.id, this->insert(form.toModel()));
        });
    };
    // A setting's key is unique in the store: a later form with the key of
    // an earlier one takes that record over, so the later values stay. An
    // integration's settings are unique by its name alike.
    const std::function<Result<void>()> steps[] = {
        [&] { return insertEach(file.appSettings); },
        [&] { return insertEach(file.progressTags); },
        [&] { return insertMapped(file.workOrderTemplates, m_workOrderTemplates); },
        [&] { return insertMapped(file.productionFields, m_productionFields); },
        [&] { return insertMapped(file.labelTemplates, m_labelTemplates); },
        [&] { return insertEach(file.businessSettings); },
        [&] { return insertEach(file.syncConfigs); },
        [&] { return insertEach(file.squareExclusions); },
        [&] { return insertEach(file.shopifyExclusions); },
        [&] { return insertEach(file.componentFields); },
    };
    for (const auto& step : steps) {
        if (auto done = step(); !done)
            return done;
    }
    return {};
}

// Image elements name their picture by its key in the store, which a
// restore changes: the key each picture had where the file was written is
// kept, so the designs restored later can be pointed at the new pictures.
Result<void> FullSystemRestore::restoreLabelPictures(const BackupFile& file)
{
    auto pictures = m_lists.forEach(file.labelImages, [this](const LabelImageDTO& form, qsizetype) {
        QBLabelImage* image = insert(form.toModel());
        if (form.storeIdentifier)
            m_pictureKeys.insert(*form.storeIdentifier, image->idText());
    });
    if (!pictures)
        return pictures;
    return m_lists.forEach(file.printerAssignments, [this](const PrinterAssignmentDTO& form, qsizetype) {
        insert(form.toModel(restoreMapLookUp(m_labelTemplates, form.templateId)));
    });
}

Result<void> FullSystemRestore::restoreItems(const BackupFile& file)
{
    auto customers = m_lists.forEach(file.customers, [this](const CustomerDTO& form, qsizetype) {
        m_customers.insert(form.id, insert(form.toModel()));
    });
    if (!customers)
        return customers;
    return m_catalog.restoreItems(file.inventoryItems);
}

Result<void> FullSystemRestore::restoreService(const BackupFile& file)
{
    auto workOrders = m_lists.forEach(file.workOrders, [this](const WorkOrderDTO& form, qsizetype) {
        reportMissing(m_customers, form.customerId,
                      "Work order %1 references missing customer %2, clearing reference", form.id);
        reportMissing(m_workOrderTemplates, form.templateId,
                      "Work order %1 references missing template %2, clearing reference", form.id);
        m_workOrders.insert(form.id, insert(form.toModel(restoreMapLookUp(m_customers, form.customerId),
                                                         restoreMapLookUp(m_workOrderTemplates, form.templateId))));
    });
    if (!workOrders)
        return workOrders;
    auto boms = m_lists.forEach(file.boms, [this](const BOMDTO& form, qsizetype) {
        reportMissing(m_catalog.items(), form.outputItemId,
                      "BOM %1 references missing output item %2, clearing reference", form.id);
        m_boms.insert(form.id, insert(form.toModel(m_catalog.item(form.outputItemId))));
    });
    if (!boms)
        return boms;
    return m_lists.forEach(file.bomItems, [this](const BOMItemDTO& form, qsizetype) {
        reportMissing(m_boms, form.bomId, "BOM item references missing BOM %1, clearing reference");
        reportMissing(m_catalog.items(), form.itemId, "BOM item references missing item %1, clearing reference");
        insert(form.toModel(restoreMapLookUp(m_boms, form.bomId), m_catalog.item(form.itemId)));
    });
}

Result<void> FullSystemRestore::restoreProduction(const BackupFile& file)
{
    auto units = m_lists.forEach(file.serializedUnits, [this](const SerializedUnitDTO& form, qsizetype) {
        reportMissing(m_catalog.items(), form.inventoryItemId,
                      "Serialized unit %1 references missing item %2, clearing reference", form.id);
        reportMissing(m_customers, form.customerId,
                      "Serialized unit %1 references missing customer %2, clearing reference", form.id);
        m_units.insert(form.id, insert(form.toModel(m_catalog.item(form.inventoryItemId),
                                                    restoreMapLookUp(m_customers, form.customerId))));
    });
    if (!units)
        return units;
    auto designs = m_lists.forEach(file.labelDesigns, [this](const LabelDesignDTO& form, qsizetype) {
        LabelDesignDTO renamed = form;
        if (auto elements = JsonField::replaceTextMembers(form.elementsData, "imageId", m_pictureKeys))
            renamed.elementsData = std::move(elements);
        m_labelDesigns.insert(form.id, insert(renamed.toModel(restoreMapLookUp(m_labelTemplates, form.templateId))));
    });
    if (!designs)
        return designs;
    return m_lists.forEach(file.productionFieldValues, [this](const ProductionFieldValueDTO& form, qsizetype) {
        reportMissing(m_units, form.serializedUnitId,
                      "Production field value references missing unit %1, clearing reference");
        reportMissing(m_productionFields, form.fieldId,
                      "Production field value references missing field %1, clearing reference");
        insert(form.toModel(restoreMapLookUp(m_units, form.serializedUnitId),
                            restoreMapLookUp(m_productionFields, form.fieldId)));
    });
}

Result<void> FullSystemRestore::restoreMovements(const BackupFile& file)
{
    return m_lists.forEachBatch(file.inventoryTransactions, [this](const QList<InventoryTransactionDTO>& forms, qsizetype) {
        const std::vector<qint64> itemOf = m_catalog.items().valuesOf(forms, &InventoryTransactionDTO::itemId);
        return InventoryTransactionDTO::restoreAll(
            m_context, forms,
            [this, &itemOf](const InventoryTransactionDTO& form, qsizetype index) -> InventoryTransactionDTO::Links {
                return {reportedIfMissing(itemOf[size_t(index)], form.itemId,
                                          "Transaction references missing item %1, clearing reference"),
                        linkedOrReported(m_workOrders, form.workOrderId,
                                         "Transaction references missing work order %1, clearing reference")};
            },
            m_progress);
    });
}

Result<void> FullSystemRestore::restoreQueueAndOrders(const BackupFile& file)
{
    auto queue = m_lists.forEach(file.printQueueEntries, [this](const PrintQueueEntryDTO& form, qsizetype) {
        insert(form.toModel(restoreMapLookUp(m_units, form.serializedUnitId),
                            restoreMapLookUp(m_labelDesigns, form.labelDesignId),
                            m_catalog.item(form.inventoryItemId)));
    });
    if (!queue)
        return queue;
    auto orders = m_lists.forEach(file.productionOrders, [this](const ProductionOrderDTO& form, qsizetype) {
        reportMissing(m_customers, form.customerId,
                      "Production order %1 references missing customer %2, clearing reference", form.id);
        m_productionOrders.insert(form.id, insert(form.toModel(restoreMapLookUp(m_customers, form.customerId))));
    });
    if (!orders)
        return orders;
    return m_lists.forEach(file.productionOrderItems, [this](const ProductionOrderItemDTO& form, qsizetype) {
        std::unique_ptr<QBProductionOrderItem> line = form.toModel();
        line->setInventoryItem(m_catalog.item(form.inventoryItemId));
        line->setProductionOrder(restoreMapLookUp(m_productionOrders, form.productionOrderId));
        insert(std::move(line));
    });
}
