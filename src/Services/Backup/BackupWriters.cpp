#include "Services/Backup/BackupWriters.h"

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
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Platform/Clock.h"
#include "Services/Backup/BackupFormReads.h"
#include "Services/Backup/BackupRecordReader.h"

namespace {

// The metadata goes on last: its time is taken once every record is a form.
// The feed hears the end of the reading either way, so an encoder waiting
// for the rest of the file never waits for ever, but only once no form is
// still being made.
template <typename File>
Result<void> completeBackupFile(BackupRecordReader& reader, const Result<void>& read, File& file,
                                const QString& appVersion, BackupFormFeed* feed)
{
    reader.waitForForms();
    if (read) {
        reader.finish();
        file.metadata = BackupMetadata{appVersion, Clock::now(), file.modelCounts()};
    }
    if (feed)
        feed->finish(bool(read));
    return read;
}

}

namespace BackupWriters {

Result<AnyBackupFile> write(BackupScope scope, ModelContainer& container, const QString& appVersion,
                            const Progress& progress)
{
    AnyBackupFile file = emptyFile(scope);
    if (const Result<void> read = fill(file, container, appVersion, progress); !read)
        return read.error();
    return file;
}

AnyBackupFile emptyFile(BackupScope scope)
{
    switch (scope) {
    case BackupScope::FullSystem:
        break;
    case BackupScope::Inventory:
        return InventoryBackupFile{};
    case BackupScope::WorkOrders:
        return WorkOrderBackupFile{};
    case BackupScope::Customers:
        return CustomerBackupFile{};
    case BackupScope::Bom:
        return BOMBackupFile{};
    case BackupScope::Production:
        return ProductionBackupFile{};
    }
    return BackupFile{};
}

Result<void> fill(AnyBackupFile& file, ModelContainer& container, const QString& appVersion, const Progress& progress,
                  BackupFormFeed* feed)
{
    return std::visit(
        [&](auto& envelope) -> Result<void> {
            using File = std::decay_t<decltype(envelope)>;
            if constexpr (std::is_same_v<File, BackupFile>)
                return fullSystem(container, appVersion, progress, envelope, feed);
            else if constexpr (std::is_same_v<File, InventoryBackupFile>)
                return inventory(container, appVersion, progress, envelope, feed);
            else if constexpr (std::is_same_v<File, WorkOrderBackupFile>)
                return workOrders(container, appVersion, progress, envelope, feed);
            else if constexpr (std::is_same_v<File, CustomerBackupFile>)
                return customers(container, appVersion, progress, envelope, feed);
            else if constexpr (std::is_same_v<File, BOMBackupFile>)
                return billsOfMaterials(container, appVersion, progress, envelope, feed);
            else
                return production(container, appVersion, progress, envelope, feed);
        },
        file);
}

// Every link points to a type read before it, so its id map is there. The
// movements, by far the most records, are read as soon as the types they
// link to and those the text puts before them are: an encoder on another
// thread then writes them while they are read.
Result<void> fullSystem(ModelContainer& container, const QString& appVersion, const Progress& progress,
                        BackupFile& file, BackupFormFeed* feed)
{
    BackupRecordReader reader(container, progress, feed);
    const Result<void> read = runBackupSteps({
        [&] {
            return reader.countRecords<
                QBCategory, QBSubcategory, QBItemType, QBAppSetting, QBProgressTag, QBWorkOrderTemplate,
                QBProductionField, QBLabelTemplate, QBBusinessSettings, QBSyncConfig, QBSquareExclusion,
                QBShopifyExclusion, QBComponentField, QBCustomer, QBInventoryItem, QBWorkOrder, QBBOM, QBBOMItem,
                QBSerializedUnit, QBLabelDesign, QBLabelImage, QBPrinterAssignment, QBProductionFieldValue,
                QBInventoryTransaction, QBPrintQueueEntry, QBProductionOrder, QBProductionOrderItem>();
        },
        [&] { return BackupFormReads::categories(reader, file.categories); },
        [&] { return BackupFormReads::subcategories(reader, file.subcategories); },
        [&] { return BackupFormReads::itemTypes(reader, file.itemTypes); },
        [&] { return BackupFormReads::appSettings(reader, file.appSettings); },
        [&] { return BackupFormReads::progressTags(reader, file.progressTags); },
        [&] { return BackupFormReads::workOrderTemplates(reader, file.workOrderTemplates); },
        [&] { return BackupFormReads::productionFields(reader, file.productionFields); },
        [&] { return BackupFormReads::labelTemplates(reader, file.labelTemplates); },
        [&] { return BackupFormReads::businessSettings(reader, file.businessSettings); },
        [&] { return BackupFormReads::syncConfigs(reader, file.syncConfigs); },
        [&] { return BackupFormReads::squareExclusions(reader, file.squareExclusions); },
        [&] { return BackupFormReads::shopifyExclusions(reader, file.shopifyExclusions); },
        [&] { return BackupFormReads::componentFields(reader, file.componentFields); },
        [&] { return BackupFormReads::customers(reader, file.customers); },
        [&] { return BackupFormReads::inventoryItems(reader, file.inventoryItems); },
        [&] { return BackupFormReads::workOrders(reader, file.workOrders); },
        [&] { return BackupFormReads::boms(reader, file.boms); },
        [&] { return BackupFormReads::bomItems(reader, file.bomItems); },
        [&] {
            return BackupFormReads::inventoryTransactions(reader, file.inventoryTransactions,
                                                          BackupFormReads::WorkOrderLink::Carried);
        },
        [&] { return BackupFormReads::serializedUnits(reader, file.serializedUnits); },
        [&] { return BackupFormReads::labelDesigns(reader, file.labelDesigns); },
        [&] { return BackupFormReads::labelImages(reader, file.labelImages); },
        [&] { return BackupFormReads::printerAssignments(reader, file.printerAssignments); },
        [&] { return BackupFormReads::productionFieldValues(reader, file.productionFieldValues); },
        [&] { return BackupFormReads::printQueueEntries(reader, file.printQueueEntries); },
        [&] { return BackupFormReads::productionOrders(reader, file.productionOrders); },
        [&] { return BackupFormReads::productionOrderItems(reader, file.productionOrderItems); },
    });
    return completeBackupFile(reader, read, file, appVersion, feed);
}

Result<void> inventory(ModelContainer& container, const QString& appVersion, const Progress& progress,
                       InventoryBackupFile& file, BackupFormFeed* feed)
{
    BackupRecordReader reader(container, progress, feed);
    const Result<void> read = runBackupSteps({
        [&] {
            return reader
                .countRecords<QBCategory, QBSubcategory, QBItemType, QBInventoryItem, QBInventoryTransaction>();
        },
        [&] { return BackupFormReads::categories(reader, file.categories); },
        [&] { return BackupFormReads::subcategories(reader, file.subcategories); },
        [&] { return BackupFormReads::itemTypes(reader, file.itemTypes); },
        [&] { return BackupFormReads::inventoryItems(reader, file.inventoryItems); },
        [&] {
            return BackupFormReads::inventoryTransactions(reader, file.inventoryTransactions,
                                                          BackupFormReads::WorkOrderLink::LeftOut);
        },
    });
    return completeBackupFile(reader, read, file, appVersion, feed);
}

Result<void> workOrders(ModelContainer& container, const QString& appVersion, const Progress& progress,
                        WorkOrderBackupFile& file, BackupFormFeed* feed)
{
    BackupRecordReader reader(container, progress, feed);
    const Result<void> read = runBackupSteps({
        [&] { return reader.countRecords<QBCustomer, QBWorkOrderTemplate, QBProgressTag, QBWorkOrder>(); },
        [&] { return BackupFormReads::customers(reader, file.customers); },
        [&] { return BackupFormReads::workOrderTemplates(reader, file.workOrderTemplates); },
        [&] { return BackupFormReads::progressTags(reader, file.progressTags); },
        [&] { return BackupFormReads::workOrders(reader, file.workOrders); },
    });
    return completeBackupFile(reader, read, file, appVersion, feed);
}

Result<void> customers(ModelContainer& container, const QString& appVersion, const Progress& progress,
                       CustomerBackupFile& file, BackupFormFeed* feed)
{
    BackupRecordReader reader(container, progress, feed);
    const Result<void> read = runBackupSteps({
        [&] { return reader.countRecords<QBCustomer>(); },
        [&] { return BackupFormReads::customers(reader, file.customers); },
    });
    return completeBackupFile(reader, read, file, appVersion, feed);
}

Result<void> billsOfMaterials(ModelContainer& container, const QString& appVersion, const Progress& progress,
                              BOMBackupFile& file, BackupFormFeed* feed)
{
    BackupRecordReader reader(container, progress, feed);
    const Result<void> read = runBackupSteps({
        [&] { return reader.countRecords<QBCategory, QBSubcategory, QBInventoryItem, QBBOM, QBBOMItem>(); },
        [&] { return BackupFormReads::categories(reader, file.categories); },
        [&] { return BackupFormReads::subcategories(reader, file.subcategories); },
        [&] { return BackupFormReads::inventoryItems(reader, file.inventoryItems); },
        [&] { return BackupFormReads::boms(reader, file.boms); },
        [&] { return BackupFormReads::bomItems(reader, file.bomItems); },
    });
    return completeBackupFile(reader, read, file, appVersion, feed);
}

// The customers' map is made before the units that link to them; which of
// the two is read first changes nothing in the file, whose ids are fresh.
Result<void> production(ModelContainer& container, const QString& appVersion, const Progress& progress,
                        ProductionBackupFile& file, BackupFormFeed* feed)
{
    BackupRecordReader reader(container, progress, feed);
    file.productionOrders.emplace();
    file.productionOrderItems.emplace();
    const Result<void> read = runBackupSteps({
        [&] {
            return reader.countRecords<QBCategory, QBSubcategory, QBInventoryItem, QBProductionField, QBSerializedUnit,
                                       QBProductionFieldValue, QBCustomer, QBProductionOrder, QBProductionOrderItem>();
        },
        [&] { return BackupFormReads::categories(reader, file.categories); },
        [&] { return BackupFormReads::subcategories(reader, file.subcategories); },
        [&] { return BackupFormReads::inventoryItems(reader, file.inventoryItems); },
        [&] { return BackupFormReads::productionFields(reader, file.productionFields); },
        [&] { return reader.mapOnly<QBCustomer>(); },
        [&] { return BackupFormReads::serializedUnits(reader, file.serializedUnits); },
        [&] { return BackupFormReads::productionFieldValues(reader, file.productionFieldValues); },
        [&] { return BackupFormReads::productionOrders(reader, *file.productionOrders); },
        [&] { return BackupFormReads::productionOrderItems(reader, *file.productionOrderItems); },
    });
    return completeBackupFile(reader, read, file, appVersion, feed);
}

}
