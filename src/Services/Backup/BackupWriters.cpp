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
template <typename File>
Result<File> completedBackupFile(BackupRecordReader& reader, const Result<void>& read, File file,
                                 const QString& appVersion)
{
    if (!read)
        return read.error();
    reader.finish();
    file.metadata = BackupMetadata{appVersion, Clock::now(), file.modelCounts()};
    return file;
}

template <typename File> Result<AnyBackupFile> anyBackupFile(Result<File> file)
{
    if (!file)
        return file.error();
    return AnyBackupFile(std::move(file).value());
}

}

namespace BackupWriters {

Result<AnyBackupFile> write(BackupScope scope, ModelContainer& container, const QString& appVersion,
                            const Progress& progress)
{
    switch (scope) {
    case BackupScope::FullSystem:
        break;
    case BackupScope::Inventory:
        return anyBackupFile(inventory(container, appVersion, progress));
    case BackupScope::WorkOrders:
        return anyBackupFile(workOrders(container, appVersion, progress));
    case BackupScope::Customers:
        return anyBackupFile(customers(container, appVersion, progress));
    case BackupScope::Bom:
        return anyBackupFile(billsOfMaterials(container, appVersion, progress));
    case BackupScope::Production:
        return anyBackupFile(production(container, appVersion, progress));
    }
    return anyBackupFile(fullSystem(container, appVersion, progress));
}

// Types are read in the order of the file's members; every link points to a
// type read before it, so its id map is there.
Result<BackupFile> fullSystem(ModelContainer& container, const QString& appVersion, const Progress& progress)
{
    BackupRecordReader reader(container, progress);
    BackupFile file;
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
        [&] { return BackupFormReads::serializedUnits(reader, file.serializedUnits); },
        [&] { return BackupFormReads::labelDesigns(reader, file.labelDesigns); },
        [&] { return BackupFormReads::labelImages(reader, file.labelImages); },
        [&] { return BackupFormReads::printerAssignments(reader, file.printerAssignments); },
        [&] { return BackupFormReads::productionFieldValues(reader, file.productionFieldValues); },
        [&] {
            return BackupFormReads::inventoryTransactions(reader, file.inventoryTransactions,
                                                          BackupFormReads::WorkOrderLink::Carried);
        },
        [&] { return BackupFormReads::printQueueEntries(reader, file.printQueueEntries); },
        [&] { return BackupFormReads::productionOrders(reader, file.productionOrders); },
        [&] { return BackupFormReads::productionOrderItems(reader, file.productionOrderItems); },
    });
    return completedBackupFile(reader, read, std::move(file), appVersion);
}

Result<InventoryBackupFile> inventory(ModelContainer& container, const QString& appVersion, const Progress& progress)
{
    BackupRecordReader reader(container, progress);
    InventoryBackupFile file;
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
                                                          BackupFormReads::WorkOrderLink::NotRead);
        },
    });
    return completedBackupFile(reader, read, std::move(file), appVersion);
}

Result<WorkOrderBackupFile> workOrders(ModelContainer& container, const QString& appVersion, const Progress& progress)
{
    BackupRecordReader reader(container, progress);
    WorkOrderBackupFile file;
    const Result<void> read = runBackupSteps({
        [&] { return reader.countRecords<QBCustomer, QBWorkOrderTemplate, QBProgressTag, QBWorkOrder>(); },
        [&] { return BackupFormReads::customers(reader, file.customers); },
        [&] { return BackupFormReads::workOrderTemplates(reader, file.workOrderTemplates); },
        [&] { return BackupFormReads::progressTags(reader, file.progressTags); },
        [&] { return BackupFormReads::workOrders(reader, file.workOrders); },
    });
    return completedBackupFile(reader, read, std::move(file), appVersion);
}

Result<CustomerBackupFile> customers(ModelContainer& container, const QString& appVersion, const Progress& progress)
{
    BackupRecordReader reader(container, progress);
    CustomerBackupFile file;
    const Result<void> read = runBackupSteps({
        [&] { return reader.countRecords<QBCustomer>(); },
        [&] { return BackupFormReads::customers(reader, file.customers); },
    });
    return completedBackupFile(reader, read, std::move(file), appVersion);
}

Result<BOMBackupFile> billsOfMaterials(ModelContainer& container, const QString& appVersion, const Progress& progress)
{
    BackupRecordReader reader(container, progress);
    BOMBackupFile file;
    const Result<void> read = runBackupSteps({
        [&] { return reader.countRecords<QBCategory, QBSubcategory, QBInventoryItem, QBBOM, QBBOMItem>(); },
        [&] { return BackupFormReads::categories(reader, file.categories); },
        [&] { return BackupFormReads::subcategories(reader, file.subcategories); },
        [&] { return BackupFormReads::inventoryItems(reader, file.inventoryItems); },
        [&] { return BackupFormReads::boms(reader, file.boms); },
        [&] { return BackupFormReads::bomItems(reader, file.bomItems); },
    });
    return completedBackupFile(reader, read, std::move(file), appVersion);
}

// The customers' map is made before the units that link to them; which of
// the two is read first changes nothing in the file, whose ids are fresh.
Result<ProductionBackupFile> production(ModelContainer& container, const QString& appVersion, const Progress& progress)
{
    BackupRecordReader reader(container, progress);
    ProductionBackupFile file;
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
    return completedBackupFile(reader, read, std::move(file), appVersion);
}

}
