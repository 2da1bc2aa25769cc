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
#include "Services/Backup/Format/Json/BackupJsonReader.h"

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

Result<void> FullSystemRestore::run(const BackupFile& file, BackupPartsInFlight* inFlight)
{
    m_progress = RestoreProgress(m_report, RestoreProgress::recordsOf(file));
    if (auto removed = removeEverything(m_context); !removed)
        return removed;
    m_catalog.restoreCategories(file.categories, file.subcategories, file.itemTypes);
    restoreSettings(file);
    restoreLabelPictures(file);
    if (auto arrived = BackupPartsInFlight::arrival(inFlight, file.inventoryItems.constData()); !arrived)
        return arrived;
    restoreItems(file);
    restoreService(file);
    restoreProduction(file);
    if (auto arrived = BackupPartsInFlight::arrival(inFlight, file.inventoryTransactions.constData()); !arrived)
        return arrived;
    if (auto moved = restoreMovements(file); !moved)
        return moved;
    restoreQueueAndOrders(file);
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

template <typename T>
void FullSystemRestore::reportMissing(const RestoreMap<T>& map, const std::optional<QString>& id,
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

template <typename T>
T* FullSystemRestore::reportedIfMissing(T* found, const std::optional<QString>& id, const char* message) const
{
    if (id && !found)
        qCCritical(backupLogger).noquote() << QString::fromLatin1(message).arg(*id);
    return found;
}

void FullSystemRestore::restoreSettings(const BackupFile& file)
{
    // A setting's key is unique in the store: a later form with the key of
    // an earlier one takes that record over, so the later values stay.
    for (const AppSettingDTO& form : file.appSettings)
        insert(form.toModel());
    for (const ProgressTagDTO& form : file.progressTags)
        insert(form.toModel());
    for (const WorkOrderTemplateDTO& form : file.workOrderTemplates)
        m_workOrderTemplates.insert(form.id, insert(form.toModel()));
    for (const ProductionFieldDTO& form : file.productionFields)
        m_productionFields.insert(form.id, insert(form.toModel()));
    for (const LabelTemplateDTO& form : file.labelTemplates)
        m_labelTemplates.insert(form.id, insert(form.toModel()));
    for (const BusinessSettingsDTO& form : file.businessSettings)
        insert(form.toModel());
    // Unique by integration name, as settings are by key.
    for (const SyncConfigDTO& form : file.syncConfigs)
        insert(form.toModel());
    for (const SquareExclusionDTO& form : file.squareExclusions)
        insert(form.toModel());
    for (const ShopifyExclusionDTO& form : file.shopifyExclusions)
        insert(form.toModel());
    for (const ComponentFieldDTO& form : file.componentFields)
        insert(form.toModel());
}

// Image elements name their picture by its key in the store, which a
// restore changes: the key each picture had where the file was written is
// kept, so the designs restored later can be pointed at the new pictures.
void FullSystemRestore::restoreLabelPictures(const BackupFile& file)
{
    for (const LabelImageDTO& form : file.labelImages) {
        QBLabelImage* image = insert(form.toModel());
        if (form.storeIdentifier)
            m_pictureKeys.insert(*form.storeIdentifier, image->idText());
    }
    for (const PrinterAssignmentDTO& form : file.printerAssignments)
        insert(form.toModel(restoreMapLookUp(m_labelTemplates, form.templateId)));
}

void FullSystemRestore::restoreItems(const BackupFile& file)
{
    for (const CustomerDTO& form : file.customers)
        m_customers.insert(form.id, insert(form.toModel()));
    m_catalog.restoreItems(file.inventoryItems);
}

void FullSystemRestore::restoreService(const BackupFile& file)
{
    for (const WorkOrderDTO& form : file.workOrders) {
        reportMissing(m_customers, form.customerId,
                      "Work order %1 references missing customer %2, clearing reference", form.id);
        reportMissing(m_workOrderTemplates, form.templateId,
                      "Work order %1 references missing template %2, clearing reference", form.id);
        m_workOrders.insert(form.id, insert(form.toModel(restoreMapLookUp(m_customers, form.customerId),
                                                         restoreMapLookUp(m_workOrderTemplates, form.templateId))));
    }
    for (const BOMDTO& form : file.boms) {
        reportMissing(m_catalog.items(), form.outputItemId,
                      "BOM %1 references missing output item %2, clearing reference", form.id);
        m_boms.insert(form.id, insert(form.toModel(restoreMapLookUp(m_catalog.items(), form.outputItemId))));
    }
    for (const BOMItemDTO& form : file.bomItems) {
        reportMissing(m_boms, form.bomId,
                      "BOM item references missing BOM %1, clearing reference");
        reportMissing(m_catalog.items(), form.itemId,
                      "BOM item references missing item %1, clearing reference");
        insert(form.toModel(restoreMapLookUp(m_boms, form.bomId), restoreMapLookUp(m_catalog.items(), form.itemId)));
    }
}

void FullSystemRestore::restoreProduction(const BackupFile& file)
{
    for (const SerializedUnitDTO& form : file.serializedUnits) {
        reportMissing(m_catalog.items(), form.inventoryItemId,
                      "Serialized unit %1 references missing item %2, clearing reference", form.id);
        reportMissing(m_customers, form.customerId,
                      "Serialized unit %1 references missing customer %2, clearing reference", form.id);
        m_units.insert(form.id, insert(form.toModel(restoreMapLookUp(m_catalog.items(), form.inventoryItemId),
                                                    restoreMapLookUp(m_customers, form.customerId))));
    }
    for (const LabelDesignDTO& form : file.labelDesigns) {
        LabelDesignDTO renamed = form;
        if (auto elements = JsonField::replaceTextMembers(form.elementsData, "imageId", m_pictureKeys))
            renamed.elementsData = std::move(elements);
        m_labelDesigns.insert(form.id, insert(renamed.toModel(restoreMapLookUp(m_labelTemplates, form.templateId))));
    }
    for (const ProductionFieldValueDTO& form : file.productionFieldValues) {
        reportMissing(m_units, form.serializedUnitId,
                      "Production field value references missing unit %1, clearing reference");
        reportMissing(m_productionFields, form.fieldId,
                      "Production field value references missing field %1, clearing reference");
        insert(form.toModel(restoreMapLookUp(m_units, form.serializedUnitId), restoreMapLookUp(m_productionFields, form.fieldId)));
    }
}

Result<void> FullSystemRestore::restoreMovements(const BackupFile& file)
{
    const std::vector<QBInventoryItem*> itemOf =
        m_catalog.items().valuesOf(file.inventoryTransactions, &InventoryTransactionDTO::itemId);
    return InventoryTransactionDTO::restoreAll(
        m_context, file.inventoryTransactions,
        [this, &itemOf](const InventoryTransactionDTO& form, qsizetype index) -> InventoryTransactionDTO::Links {
            return {reportedIfMissing(itemOf[size_t(index)], form.itemId,
                                      "Transaction references missing item %1, clearing reference"),
                    linkedOrReported(m_workOrders, form.workOrderId,
                                     "Transaction references missing work order %1, clearing reference")};
        },
        m_progress);
}

void FullSystemRestore::restoreQueueAndOrders(const BackupFile& file)
{
    for (const PrintQueueEntryDTO& form : file.printQueueEntries) {
        insert(form.toModel(restoreMapLookUp(m_units, form.serializedUnitId), restoreMapLookUp(m_labelDesigns, form.labelDesignId),
                            restoreMapLookUp(m_catalog.items(), form.inventoryItemId)));
    }
    for (const ProductionOrderDTO& form : file.productionOrders) {
        reportMissing(m_customers, form.customerId,
                      "Production order %1 references missing customer %2, clearing reference", form.id);
        m_productionOrders.insert(form.id, insert(form.toModel(restoreMapLookUp(m_customers, form.customerId))));
    }
    for (const ProductionOrderItemDTO& form : file.productionOrderItems) {
        std::unique_ptr<QBProductionOrderItem> line = form.toModel();
        line->setInventoryItem(restoreMapLookUp(m_catalog.items(), form.inventoryItemId));
        line->setProductionOrder(restoreMapLookUp(m_productionOrders, form.productionOrderId));
        insert(std::move(line));
    }
}
