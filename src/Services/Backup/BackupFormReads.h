#pragma once

#include "Platform/Result.h"
#include "Services/Backup/Format/BackupFile.h"

#include <QList>

class BackupRecordReader;

// Every record of one type as its form, with its own id and links as every
// writer gives them: one function per type, shared by the writers of all
// scopes. A link's target type must have been read (or mapped) first.
namespace BackupFormReads {

Result<void> categories(BackupRecordReader& reader, QList<CategoryDTO>& forms);
Result<void> subcategories(BackupRecordReader& reader, QList<SubcategoryDTO>& forms);
Result<void> itemTypes(BackupRecordReader& reader, QList<ItemTypeDTO>& forms);
Result<void> appSettings(BackupRecordReader& reader, QList<AppSettingDTO>& forms);
Result<void> progressTags(BackupRecordReader& reader, QList<ProgressTagDTO>& forms);
Result<void> workOrderTemplates(BackupRecordReader& reader, QList<WorkOrderTemplateDTO>& forms);
Result<void> productionFields(BackupRecordReader& reader, QList<ProductionFieldDTO>& forms);
Result<void> labelTemplates(BackupRecordReader& reader, QList<LabelTemplateDTO>& forms);
Result<void> businessSettings(BackupRecordReader& reader, QList<BusinessSettingsDTO>& forms);
Result<void> syncConfigs(BackupRecordReader& reader, QList<SyncConfigDTO>& forms);
Result<void> squareExclusions(BackupRecordReader& reader, QList<SquareExclusionDTO>& forms);
Result<void> shopifyExclusions(BackupRecordReader& reader, QList<ShopifyExclusionDTO>& forms);
Result<void> componentFields(BackupRecordReader& reader, QList<ComponentFieldDTO>& forms);
Result<void> customers(BackupRecordReader& reader, QList<CustomerDTO>& forms);
Result<void> inventoryItems(BackupRecordReader& reader, QList<InventoryItemDTO>& forms);
Result<void> workOrders(BackupRecordReader& reader, QList<WorkOrderDTO>& forms);
Result<void> boms(BackupRecordReader& reader, QList<BOMDTO>& forms);
Result<void> bomItems(BackupRecordReader& reader, QList<BOMItemDTO>& forms);
Result<void> serializedUnits(BackupRecordReader& reader, QList<SerializedUnitDTO>& forms);
Result<void> labelDesigns(BackupRecordReader& reader, QList<LabelDesignDTO>& forms);
Result<void> labelImages(BackupRecordReader& reader, QList<LabelImageDTO>& forms);
Result<void> printerAssignments(BackupRecordReader& reader, QList<PrinterAssignmentDTO>& forms);
Result<void> productionFieldValues(BackupRecordReader& reader, QList<ProductionFieldValueDTO>& forms);
// Whether a movement names its work order: the full-system file carries the
// link, the inventory file, which holds no work orders, leaves it out. In
// both, a movement with a work order carries its own store key.
enum class WorkOrderLink { Carried, LeftOut };
Result<void> inventoryTransactions(BackupRecordReader& reader, QList<InventoryTransactionDTO>& forms,
                                   WorkOrderLink workOrderLink);
Result<void> printQueueEntries(BackupRecordReader& reader, QList<PrintQueueEntryDTO>& forms);
Result<void> productionOrders(BackupRecordReader& reader, QList<ProductionOrderDTO>& forms);
Result<void> productionOrderItems(BackupRecordReader& reader, QList<ProductionOrderItemDTO>& forms);

}
