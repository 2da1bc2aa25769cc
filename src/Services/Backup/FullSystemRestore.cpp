/*
 * Replaces the contents of the store with those of a full backup. run() empties the tables and
 * then restores list after list, in an order that puts a record after those it links to. Restoring
 * a list that others link to fills a map from backup id to new row id, and later lists look their
 * links up there. Records are written in parts, so links are set by row id and not by object. The
 * first step that fails ends the run, and its error is returned.
 */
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
#include "Models/QBProviderCreation.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBShopifyExclusion.h"
#include "Models/QBSquareExclusion.h"
#include "Models/QBSubcategory.h"
#include "Models/QBSyncConfig.h"
#include "Models/QBSyncPushJournalEntry.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Platform/JsonField.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/BackupLogger.h"

#include <functional>
#include <iterator>

namespace {

using RemoveAllRecords = Result<void> (ModelContext::*)();

// Links `field` of a new record to the stored row `id`, which the part that
// wrote it let go of; 0 leaves the link empty.
void linkStored(PersistentModel& record, int field, qint64 id)
{
    // Row ids start above 0, which lets a failed lookup travel as 0 through the calls that set
    // links.
    if (id > 0)
        record.setValue(field, Value(id));
}

// Takes the record over and hands it back, so that calls can be nested: a work order gets its
// customer in the inner call and its template in the outer one.
template <typename T>
std::unique_ptr<T> linkedStored(std::unique_ptr<T> record, int field, qint64 id)
{
    linkStored(*record, field, id);
    return record;
}

// Every table is filled anew by the restore (or left empty by a deletion of
// all data): its indexes are built once, as soon as it is filled or else by
// the closing save, instead of kept up through every row that goes and comes.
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
// Guards the length of the list only: a type added to or dropped from it must change this number
// too. The order and a type listed twice go unnoticed. The two tables that removeEverything()
// clears by separate calls are not counted.
static_assert(std::size(kRemovalOrder) == 27);

}

// The report is only kept here. The progress that uses it is made in run(), once the number of
// records is known.
FullSystemRestore::FullSystemRestore(ModelContext& context, RestoreProgress::Report progress)
    : m_context(context)
    , m_report(std::move(progress))
{
}

// Goes through the tables in the order above and stops at the first failure. The last two tables
// are cleared with the plain removeAll, as the restore puts no records into them and so never
// finishes a refill for them.
Result<void> FullSystemRestore::removeEverything(ModelContext& context)
{
    for (RemoveAllRecords removeAll : kRemovalOrder) {
        if (auto removed = (context.*removeAll)(); !removed)
            return removed;
    }
    // A cloud chunk still in flight names rows that are gone now: sent again,
    // it would bring back on the server what the store no longer holds.
    if (auto removed = context.removeAll<QBSyncPushJournalEntry>(); !removed)
        return removed;
    // A provider creation waiting for its reply names an item that is gone.
    return context.removeAll<QBProviderCreation>();
}

Result<void> FullSystemRestore::run(const BackupFile& file, const RestoreLists& lists)
{
    m_lists = lists;
    // The 27 lists stand in the very order in which the steps below restore them. Whoever moves a
    // step or adds a list should keep this order in line with it.
    m_lists.readAhead({&file.categories,         &file.subcategories,         &file.itemTypes,
                       &file.appSettings,        &file.progressTags,          &file.workOrderTemplates,
                       &file.productionFields,   &file.labelTemplates,        &file.businessSettings,
                       &file.syncConfigs,        &file.squareExclusions,      &file.shopifyExclusions,
                       &file.componentFields,    &file.labelImages,           &file.printerAssignments,
                       &file.customers,          &file.inventoryItems,        &file.workOrders,
                       &file.boms,               &file.bomItems,              &file.serializedUnits,
                       &file.labelDesigns,       &file.productionFieldValues, &file.inventoryTransactions,
                       &file.printQueueEntries,  &file.productionOrders,      &file.productionOrderItems});
    // The total is taken before the first record is restored, so that each advance() counts
    // towards a known end.
    m_progress = RestoreProgress(m_report, m_lists.records(file));
    if (auto removed = removeEverything(m_context); !removed)
        return removed;
    using Step = Result<void> (FullSystemRestore::*)(const BackupFile&);
    // The order follows the links: work orders need customers and templates, units need items,
    // movements need items and work orders, and queue entries need units and label designs. A step
    // moved ahead of its targets would find empty maps and leave the links empty.
    static constexpr Step kSteps[] = {&FullSystemRestore::restoreSettings,   &FullSystemRestore::restoreLabelPictures,
                                      &FullSystemRestore::restoreItems,      &FullSystemRestore::restoreService,
                                      &FullSystemRestore::restoreProduction, &FullSystemRestore::restoreMovements,
                                      &FullSystemRestore::restoreQueueAndOrders};
    // Stands apart from the steps because it takes three lists instead of the whole file. It has
    // to come before restoreItems(), which uses the same catalog.
    if (auto catalog = m_catalog.restoreCategories(file.categories, file.subcategories, file.itemTypes); !catalog)
        return catalog;
    for (Step step : kSteps) {
        if (auto done = (this->*step)(file); !done)
            return done;
    }
    // Reached only when every step has succeeded; a failed run returns earlier and never reports
    // its end.
    m_progress.finish();
    return {};
}

// Turns each form into a record with `make`, inserts it and passes the new row id to `made`.
// Records are written in parts: if kRecordsPerPart were 1000, a list of 2500 would be saved after
// 1000 and 2000, and the last 500 by the save behind the loop.
template <typename T, typename Form, typename Make, typename Made>
Result<void> FullSystemRestore::restoreList(const QList<Form>& list, const Make& make, const Made& made)
{
    auto restored = m_lists.forEachBatch(list, [&](const QList<Form>& forms, qsizetype) -> Result<void> {
        for (const Form& form : forms) {
            std::unique_ptr<T> record = make(form);
            // The id is read in the same statement as the insert, while the record is surely still
            // at hand; after savePart() only the id may be relied on.
            made(form, m_context.insert(std::move(record))->persistentModelID().id);
            m_progress.advance();
            // The count is a member and runs on from one batch to the next, so the size of a part
            // does not depend on how the list is cut into batches.
            if (++m_unwritten < kRecordsPerPart)
                continue;
            m_unwritten = 0;
            if (auto written = m_context.savePart(T::entity()); !written)
                return written;
        }
        return {};
    });
    if (!restored)
        return restored;
    // Starts the next list at zero. The save below also runs for an empty list, or when the last
    // part was just full.
    m_unwritten = 0;
    if (auto written = m_context.savePart(T::entity()); !written)
        return written;
    // Comes after the last part, so that the indexes are built once over the filled table. Rows
    // added before this point do not have to keep them up.
    return m_context.finishRefill<T>();
}

// For lists that need nothing done with the new row ids, because no later step looks them up.
template <typename T, typename Form, typename Make>
Result<void> FullSystemRestore::restoreList(const QList<Form>& list, const Make& make)
{
    return restoreList<T>(list, make, [](const Form&, qint64) {});
}

// Records the new row id under the form's backup id, right after the insert. `map` is held by
// reference and must be one that only later lists read, since it is complete only when this call
// has returned.
template <typename T, typename Form, typename Make>
Result<void> FullSystemRestore::restoreMapped(const QList<Form>& list, RestoreIds& map, const Make& make)
{
    return restoreList<T>(list, make, [&map](const Form& form, qint64 id) { map.insert(form.id, id); });
}

// Only writes a log line; the link itself stays empty because the lookup made by the caller finds
// nothing either. The record is still restored.
template <typename Value>
void FullSystemRestore::reportMissing(const RestoreIndex<Value>& map, const std::optional<QString>& id,
                                      const char* message, const std::optional<QString>& ownId) const
{
    // A form without an id never had a link, which is no reason to report anything.
    if (!id || map.contains(*id))
        return;
    const QString pattern = QString::fromLatin1(message);
    // With `ownId` the message needs two places, %1 for the record and %2 for the missing target;
    // without it %1 is the target. Both are filled by one arg() call, so an id that itself
    // contains "%2" is not filled in again.
    qCCritical(backupLogger).noquote() << (ownId ? pattern.arg(*ownId, *id) : pattern.arg(*id));
}

// Lookup and report in one step, for messages that name only the missing target. Gives 0 when
// nothing is found, just as the bare lookup does.
qint64 FullSystemRestore::linkedOrReported(const RestoreIds& map, const std::optional<QString>& id,
                                           const char* message) const
{
    return reportedIfMissing(restoreIdLookUp(map, id), id, message);
}

// Works on a value that was looked up before, so no second search is needed. The value passes
// through unchanged; one that tests false, such as row id 0, counts as not found.
template <typename Value>
Value FullSystemRestore::reportedIfMissing(Value found, const std::optional<QString>& id, const char* message) const
{
    if (id && !found)
        qCCritical(backupLogger).noquote() << QString::fromLatin1(message).arg(*id);
    return found;
}

Result<void> FullSystemRestore::restoreSettings(const BackupFile& file)
{
    // One generic lambda serves all ten form types below, as each of them has a toModel() without
    // arguments.
    const auto made = [](const auto& form) { return form.toModel(); };
    // A setting's key is unique in the store: a later form with the key of
    // an earlier one takes that record over, so the later values stay. An
    // integration's settings are unique by its name alike.
    const std::function<Result<void>()> steps[] = {
        [&] { return restoreList<QBAppSetting>(file.appSettings, made); },
        [&] { return restoreList<QBProgressTag>(file.progressTags, made); },
        [&] { return restoreMapped<QBWorkOrderTemplate>(file.workOrderTemplates, m_workOrderTemplates, made); },
        [&] { return restoreMapped<QBProductionField>(file.productionFields, m_productionFields, made); },
        [&] { return restoreMapped<QBLabelTemplate>(file.labelTemplates, m_labelTemplates, made); },
        [&] { return restoreList<QBBusinessSettings>(file.businessSettings, made); },
        [&] { return restoreList<QBSyncConfig>(file.syncConfigs, made); },
        [&] { return restoreList<QBSquareExclusion>(file.squareExclusions, made); },
        [&] { return restoreList<QBShopifyExclusion>(file.shopifyExclusions, made); },
        [&] { return restoreList<QBComponentField>(file.componentFields, made); },
    };
    // The lambdas only run here, one at a time, so a failure keeps the lists after it from being
    // touched. Work-order templates, production fields and label templates are restored with a map
    // because later steps link to them.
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
    auto pictures = restoreList<QBLabelImage>(
        file.labelImages, [](const LabelImageDTO& form) { return form.toModel(); },
        [this](const LabelImageDTO& form, qint64 id) {
            // A picture that came without its old key gets no entry, so design elements that name
            // it are left as they are.
            if (form.storeIdentifier)
                m_pictureKeys.insert(*form.storeIdentifier,
                                     m_context.container().recordKey({&QBLabelImage::entity(), id}));
        });
    if (!pictures)
        return pictures;
    // Needs the map of label templates filled by restoreSettings(). A template that is not found
    // leaves the link empty without a log line.
    return restoreList<QBPrinterAssignment>(file.printerAssignments, [this](const PrinterAssignmentDTO& form) {
        return linkedStored(form.toModel(nullptr), QBPrinterAssignment::Template,
                            restoreIdLookUp(m_labelTemplates, form.templateId));
    });
}

// Customers and items come first among the linked records, as work orders, BOMs, units and
// production orders all look up one or both of them.
Result<void> FullSystemRestore::restoreItems(const BackupFile& file)
{
    auto customers = restoreMapped<QBCustomer>(file.customers, m_customers,
                                               [](const CustomerDTO& form) { return form.toModel(); });
    if (!customers)
        return customers;
    if (auto items = m_catalog.restoreItems(file.inventoryItems); !items)
        return items;
    // Called here because the items are inserted by the catalog and not by restoreList(), which
    // would have finished the refill itself.
    return m_context.finishRefill<QBInventoryItem>();
}

Result<void> FullSystemRestore::restoreService(const BackupFile& file)
{
    // The links are passed as null and set by row id afterwards, since the customers and templates
    // were written in earlier parts. If work order w1 names a customer c9 that the file lacks, the
    // log names both, the link stays empty, and the copied customer name and address remain on the
    // order.
    auto workOrders = restoreMapped<QBWorkOrder>(file.workOrders, m_workOrders, [this](const WorkOrderDTO& form) {
        reportMissing(m_customers, form.customerId,
                      "Work order %1 references missing customer %2, clearing reference", form.id);
        reportMissing(m_workOrderTemplates, form.templateId,
                      "Work order %1 references missing template %2, clearing reference", form.id);
        return linkedStored(linkedStored(form.toModel(nullptr, nullptr), QBWorkOrder::Customer,
                                         restoreIdLookUp(m_customers, form.customerId)),
                            QBWorkOrder::Template, restoreIdLookUp(m_workOrderTemplates, form.templateId));
    });
    if (!workOrders)
        return workOrders;
    // Has to follow restoreItems(), because the output item is looked up among the catalog's
    // items.
    auto boms = restoreMapped<QBBOM>(file.boms, m_boms, [this](const BOMDTO& form) {
        reportMissing(m_catalog.items(), form.outputItemId,
                      "BOM %1 references missing output item %2, clearing reference", form.id);
        return linkedStored(form.toModel(nullptr), QBBOM::OutputItem, restoreIdLookUp(m_catalog.items(), form.outputItemId));
    });
    if (!boms)
        return boms;
    // Comes after the BOMs, whose map it reads. The messages have a single place, for the missing
    // target, as no id of the BOM item is passed.
    return restoreList<QBBOMItem>(file.bomItems, [this](const BOMItemDTO& form) {
        reportMissing(m_boms, form.bomId, "BOM item references missing BOM %1, clearing reference");
        reportMissing(m_catalog.items(), form.itemId, "BOM item references missing item %1, clearing reference");
        return linkedStored(linkedStored(form.toModel(nullptr, nullptr), QBBOMItem::Bom, restoreIdLookUp(m_boms, form.bomId)),
                            QBBOMItem::Item, restoreIdLookUp(m_catalog.items(), form.itemId));
    });
}

Result<void> FullSystemRestore::restoreProduction(const BackupFile& file)
{
    // Restored with a map because production field values below and queue entries later link to
    // their unit.
    auto units = restoreMapped<QBSerializedUnit>(file.serializedUnits, m_units, [this](const SerializedUnitDTO& form) {
        reportMissing(m_catalog.items(), form.inventoryItemId,
                      "Serialized unit %1 references missing item %2, clearing reference", form.id);
        reportMissing(m_customers, form.customerId,
                      "Serialized unit %1 references missing customer %2, clearing reference", form.id);
        return linkedStored(linkedStored(form.toModel(nullptr, nullptr), QBSerializedUnit::InventoryItem,
                                         restoreIdLookUp(m_catalog.items(), form.inventoryItemId)),
                            QBSerializedUnit::Customer, restoreIdLookUp(m_customers, form.customerId));
    });
    if (!units)
        return units;
    auto designs = restoreMapped<QBLabelDesign>(file.labelDesigns, m_labelDesigns, [this](const LabelDesignDTO& form) {
        // The form belongs to the file and is const, so the new picture keys go into a copy.
        LabelDesignDTO renamed = form;
        // Exchanges the old picture keys under "imageId" for the new ones gathered by
        // restoreLabelPictures(), which therefore has to run first. If the call gives nothing
        // back, the elements stay as the file has them.
        if (auto elements = JsonField::replaceTextMembers(form.elementsData, "imageId", m_pictureKeys))
            renamed.elementsData = std::move(elements);
        return linkedStored(renamed.toModel(nullptr), QBLabelDesign::Template,
                            restoreIdLookUp(m_labelTemplates, form.templateId));
    });
    if (!designs)
        return designs;
    // Joins two maps from different steps: the units were restored just above, the fields in
    // restoreSettings().
    return restoreList<QBProductionFieldValue>(file.productionFieldValues, [this](const ProductionFieldValueDTO& form) {
        reportMissing(m_units, form.serializedUnitId,
                      "Production field value references missing unit %1, clearing reference");
        reportMissing(m_productionFields, form.fieldId,
                      "Production field value references missing field %1, clearing reference");
        return linkedStored(linkedStored(form.toModel(nullptr, nullptr), QBProductionFieldValue::SerializedUnit,
                                         restoreIdLookUp(m_units, form.serializedUnitId)),
                            QBProductionFieldValue::ProductionField, restoreIdLookUp(m_productionFields, form.fieldId));
    });
}

// Does not go through restoreList(): each batch is handed as a whole to
// InventoryTransactionDTO::restoreAll(), which gets the context, a function for the links and the
// progress.
Result<void> FullSystemRestore::restoreMovements(const BackupFile& file)
{
    const auto restoreBatch = [this](const QList<InventoryTransactionDTO>& forms, qsizetype) {
        // Looks up the items of the whole batch in one call. The result has to stay alive until
        // restoreAll() returns, because the lambda below reads it by reference.
        const std::vector<qint64> itemOf = m_catalog.items().valuesOf(forms, &InventoryTransactionDTO::itemId);
        return InventoryTransactionDTO::restoreAll(
            m_context, forms,
            [this, &itemOf](const InventoryTransactionDTO& form, qsizetype index) -> InventoryTransactionDTO::Links {
                // `index` counts within the batch, as itemOf does, and not within the whole list.
                // The item was looked up above and is only checked here, while the work order is
                // looked up now.
                return {reportedIfMissing(itemOf[size_t(index)], form.itemId,
                                          "Transaction references missing item %1, clearing reference"),
                        linkedOrReported(m_workOrders, form.workOrderId,
                                         "Transaction references missing work order %1, clearing reference")};
            },
            m_progress);
    };
    if (auto restored = m_lists.forEachBatch(file.inventoryTransactions, restoreBatch); !restored)
        return restored;
    // Stands behind the loop over the batches, so the refill is finished once for the whole table
    // and not for each batch.
    return m_context.finishRefill<QBInventoryTransaction>();
}

Result<void> FullSystemRestore::restoreQueueAndOrders(const BackupFile& file)
{
    // Links are set one by one because there are three of them. A target that is not found leaves
    // its link empty, and nothing is logged for it.
    auto queue = restoreList<QBPrintQueueEntry>(file.printQueueEntries, [this](const PrintQueueEntryDTO& form) {
        auto entry = form.toModel(nullptr, nullptr, nullptr);
        linkStored(*entry, QBPrintQueueEntry::SerializedUnit, restoreIdLookUp(m_units, form.serializedUnitId));
        linkStored(*entry, QBPrintQueueEntry::LabelDesign, restoreIdLookUp(m_labelDesigns, form.labelDesignId));
        linkStored(*entry, QBPrintQueueEntry::InventoryItem, restoreIdLookUp(m_catalog.items(), form.inventoryItemId));
        return entry;
    });
    if (!queue)
        return queue;
    // The orders must be complete before their items, which find them through the map filled here.
    auto orders = restoreMapped<QBProductionOrder>(file.productionOrders, m_productionOrders, [this](const ProductionOrderDTO& form) {
        reportMissing(m_customers, form.customerId,
                      "Production order %1 references missing customer %2, clearing reference", form.id);
        return linkedStored(form.toModel(nullptr), QBProductionOrder::Customer, restoreIdLookUp(m_customers, form.customerId));
    });
    if (!orders)
        return orders;
    // Both links are set by row id, and a missing item or order just leaves its link empty,
    // without a log line.
    return restoreList<QBProductionOrderItem>(file.productionOrderItems, [this](const ProductionOrderItemDTO& form) {
        return linkedStored(linkedStored(form.toModel(), QBProductionOrderItem::InventoryItem,
                                         restoreIdLookUp(m_catalog.items(), form.inventoryItemId)),
                            QBProductionOrderItem::ProductionOrder,
                            restoreIdLookUp(m_productionOrders, form.productionOrderId));
    });
}
