#include "Services/Backup/BackupFormReads.h"

#include "Services/Backup/BackupRecordReader.h"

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
#include "Platform/Store/ModelContainer.h"

#include <numeric>

namespace {

// The rows are used up as they become forms: each value is moved out of
// its row, once.
template <typename T>
std::optional<T> takeStoredValue(ValueRows& rows, qsizetype row, int column)
{
    if (rows.isAbsent(row, column))
        return std::nullopt;
    return rows.take<T>(row, column);
}

// The five sync fields of a row read with every field of `Record` in order,
// as BackupSyncFields::copy takes them from a record.
template <typename Record, typename Form>
void takeStoredSyncFields(Form& form, ValueRows& rows, qsizetype row)
{
    form.serverId = takeStoredValue<QString>(rows, row, Record::ServerId);
    form.syncStatusRaw = rows.take<QString>(row, Record::SyncStatusRaw);
    form.lastModifiedLocally = rows.take<QDateTime>(row, Record::LastModifiedLocally);
    form.lastSyncedAt = takeStoredValue<QDateTime>(rows, row, Record::LastSyncedAt);
    form.syncVersion = rows.take<qint64>(row, Record::SyncVersion);
}

}

namespace BackupFormReads {

Result<void> categories(BackupRecordReader& reader, QList<CategoryDTO>& forms)
{
    return reader.read<QBCategory>(forms, BackupOwnId::Mapped, [](const QBCategory& record, const QString& id) {
        return CategoryDTO::from(record, id);
    });
}

Result<void> subcategories(BackupRecordReader& reader, QList<SubcategoryDTO>& forms)
{
    return reader.read<QBSubcategory>(forms, BackupOwnId::Mapped, [&](const QBSubcategory& record, const QString& id) {
        return SubcategoryDTO::from(record, id, reader.linkOf(record, QBSubcategory::Category));
    });
}

Result<void> itemTypes(BackupRecordReader& reader, QList<ItemTypeDTO>& forms)
{
    return reader.read<QBItemType>(forms, BackupOwnId::Mapped, [&](const QBItemType& record, const QString& id) {
        return ItemTypeDTO::from(record, id, reader.linkOf(record, QBItemType::Category),
                                 reader.linkOf(record, QBItemType::Subcategory));
    });
}

Result<void> appSettings(BackupRecordReader& reader, QList<AppSettingDTO>& forms)
{
    return reader.read<QBAppSetting>(forms, BackupOwnId::None, [](const QBAppSetting& record, const QString&) {
        return AppSettingDTO::from(record);
    });
}

Result<void> progressTags(BackupRecordReader& reader, QList<ProgressTagDTO>& forms)
{
    return reader.read<QBProgressTag>(forms, BackupOwnId::Fresh, [](const QBProgressTag& record, const QString& id) {
        return ProgressTagDTO::from(record, id);
    });
}

Result<void> workOrderTemplates(BackupRecordReader& reader, QList<WorkOrderTemplateDTO>& forms)
{
    return reader.read<QBWorkOrderTemplate>(
        forms, BackupOwnId::Mapped,
        [](const QBWorkOrderTemplate& record, const QString& id) { return WorkOrderTemplateDTO::from(record, id); });
}

Result<void> productionFields(BackupRecordReader& reader, QList<ProductionFieldDTO>& forms)
{
    return reader.read<QBProductionField>(
        forms, BackupOwnId::Mapped,
        [](const QBProductionField& record, const QString& id) { return ProductionFieldDTO::from(record, id); });
}

Result<void> labelTemplates(BackupRecordReader& reader, QList<LabelTemplateDTO>& forms)
{
    return reader.read<QBLabelTemplate>(
        forms, BackupOwnId::Mapped,
        [](const QBLabelTemplate& record, const QString& id) { return LabelTemplateDTO::from(record, id); });
}

Result<void> businessSettings(BackupRecordReader& reader, QList<BusinessSettingsDTO>& forms)
{
    return reader.read<QBBusinessSettings>(
        forms, BackupOwnId::None,
        [](const QBBusinessSettings& record, const QString&) { return BusinessSettingsDTO::from(record); });
}

Result<void> syncConfigs(BackupRecordReader& reader, QList<SyncConfigDTO>& forms)
{
    return reader.read<QBSyncConfig>(forms, BackupOwnId::None, [](const QBSyncConfig& record, const QString&) {
        return SyncConfigDTO::from(record);
    });
}

Result<void> squareExclusions(BackupRecordReader& reader, QList<SquareExclusionDTO>& forms)
{
    return reader.read<QBSquareExclusion>(
        forms, BackupOwnId::None,
        [](const QBSquareExclusion& record, const QString&) { return SquareExclusionDTO::from(record); });
}

Result<void> shopifyExclusions(BackupRecordReader& reader, QList<ShopifyExclusionDTO>& forms)
{
    return reader.read<QBShopifyExclusion>(
        forms, BackupOwnId::None,
        [](const QBShopifyExclusion& record, const QString&) { return ShopifyExclusionDTO::from(record); });
}

Result<void> componentFields(BackupRecordReader& reader, QList<ComponentFieldDTO>& forms)
{
    return reader.read<QBComponentField>(forms, BackupOwnId::None, [](const QBComponentField& record, const QString&) {
        return ComponentFieldDTO::from(record);
    });
}

Result<void> customers(BackupRecordReader& reader, QList<CustomerDTO>& forms)
{
    return reader.read<QBCustomer>(forms, BackupOwnId::Mapped, [](const QBCustomer& record, const QString& id) {
        return CustomerDTO::from(record, id);
    });
}

// A shop's items run to a hundred thousand, so they are read as stored
// values without a record each (pictures included, which a record would
// load one query at a time), every field as InventoryItemDTO::from copies it.
Result<void> inventoryItems(BackupRecordReader& reader, QList<InventoryItemDTO>& forms)
{
    using Field = QBInventoryItem::Field;
    QList<int> fields(Field::WholesaleLinkedItem + 1);
    std::iota(fields.begin(), fields.end(), 0);
    return reader.readValues<QBInventoryItem>(
        forms, BackupOwnId::Mapped, fields,
        [](InventoryItemDTO& form, ValueRows& rows, qsizetype row, const QString& id, const BackupLinks& links) {
            form.id = id;
            form.name = rows.take<QString>(row, Field::Name);
            form.sku = rows.take<QString>(row, Field::Sku);
            form.internalSku = takeStoredValue<QString>(rows, row, Field::InternalSku);
            form.barcode = takeStoredValue<QString>(rows, row, Field::Barcode);
            form.itemDescription = takeStoredValue<QString>(rows, row, Field::ItemDescription);
            form.location = takeStoredValue<QString>(rows, row, Field::Location);
            form.type = takeStoredValue<QString>(rows, row, Field::Type);
            form.quantity = rows.take<qint64>(row, Field::Quantity);
            form.unitCost = rows.take<Decimal>(row, Field::UnitCost);
            form.salePrice = takeStoredValue<Decimal>(rows, row, Field::SalePrice);
            form.reorderPoint = rows.take<qint64>(row, Field::ReorderPoint);
            form.reorderQuantity = rows.take<qint64>(row, Field::ReorderQuantity);
            form.unitOfMeasure = rows.take<QString>(row, Field::UnitOfMeasure);
            form.unitsPerPackage = rows.take<qint64>(row, Field::UnitsPerPackage);
            form.isSerialized = rows.take<bool>(row, Field::IsSerialized);
            form.isWholesale = rows.take<bool>(row, Field::IsWholesale);
            form.isManufactured = rows.take<bool>(row, Field::IsManufactured);
            form.isComponent = rows.take<bool>(row, Field::IsComponent);
            form.componentData = takeStoredValue<QByteArray>(rows, row, Field::ComponentData);
            form.syncToSquare = rows.take<bool>(row, Field::SyncToSquare);
            form.syncToGoogle = rows.take<bool>(row, Field::SyncToGoogle);
            form.imageData = takeStoredValue<QByteArray>(rows, row, Field::ImageData);
            form.squareCatalogItemId = takeStoredValue<QString>(rows, row, Field::SquareCatalogItemId);
            form.squareVariationId = takeStoredValue<QString>(rows, row, Field::SquareVariationId);
            form.isSquareImport = rows.take<bool>(row, Field::IsSquareImport);
            form.linkedToLocalItemId = takeStoredValue<QString>(rows, row, Field::LinkedToLocalItemId);
            form.syncToShopify = rows.take<bool>(row, Field::SyncToShopify);
            form.shopifyProductId = takeStoredValue<qint64>(rows, row, Field::ShopifyProductId);
            form.shopifyVariantId = takeStoredValue<qint64>(rows, row, Field::ShopifyVariantId);
            form.shopifyInventoryItemId = takeStoredValue<qint64>(rows, row, Field::ShopifyInventoryItemId);
            form.isShopifyImport = rows.take<bool>(row, Field::IsShopifyImport);
            form.lastSquareSyncedQty = takeStoredValue<qint64>(rows, row, Field::LastSquareSyncedQty);
            form.lastShopifySyncedQty = takeStoredValue<qint64>(rows, row, Field::LastShopifySyncedQty);
            form.createdAt = rows.take<QDateTime>(row, Field::CreatedAt);
            form.updatedAt = rows.take<QDateTime>(row, Field::UpdatedAt);
            takeStoredSyncFields<QBInventoryItem>(form, rows, row);
            form.syncSnapshot = takeStoredValue<QString>(rows, row, Field::SyncSnapshot);
            form.categoryId = links.to(QBCategory::entity(), takeStoredValue<qint64>(rows, row, Field::Category));
            form.subcategoryId = links.to(QBSubcategory::entity(), takeStoredValue<qint64>(rows, row, Field::Subcategory));
            form.wholesaleLinkedItemId =
                links.to(QBInventoryItem::entity(), takeStoredValue<qint64>(rows, row, Field::WholesaleLinkedItem));
        });
}

Result<void> workOrders(BackupRecordReader& reader, QList<WorkOrderDTO>& forms)
{
    return reader.read<QBWorkOrder>(forms, BackupOwnId::Mapped, [&](const QBWorkOrder& record, const QString& id) {
        return WorkOrderDTO::from(record, id, reader.linkOf(record, QBWorkOrder::Customer),
                                  reader.linkOf(record, QBWorkOrder::Template));
    });
}

Result<void> boms(BackupRecordReader& reader, QList<BOMDTO>& forms)
{
    return reader.read<QBBOM>(forms, BackupOwnId::Mapped, [&](const QBBOM& record, const QString& id) {
        return BOMDTO::from(record, id, reader.linkOf(record, QBBOM::OutputItem));
    });
}

Result<void> bomItems(BackupRecordReader& reader, QList<BOMItemDTO>& forms)
{
    return reader.read<QBBOMItem>(forms, BackupOwnId::Fresh, [&](const QBBOMItem& record, const QString& id) {
        return BOMItemDTO::from(record, id, reader.linkOf(record, QBBOMItem::Bom),
                                reader.linkOf(record, QBBOMItem::Item));
    });
}

Result<void> serializedUnits(BackupRecordReader& reader, QList<SerializedUnitDTO>& forms)
{
    return reader.read<QBSerializedUnit>(
        forms, BackupOwnId::Mapped, [&](const QBSerializedUnit& record, const QString& id) {
            return SerializedUnitDTO::from(record, id, reader.linkOf(record, QBSerializedUnit::InventoryItem),
                                           reader.linkOf(record, QBSerializedUnit::Customer));
        });
}

Result<void> labelDesigns(BackupRecordReader& reader, QList<LabelDesignDTO>& forms)
{
    return reader.read<QBLabelDesign>(forms, BackupOwnId::Mapped, [&](const QBLabelDesign& record, const QString& id) {
        return LabelDesignDTO::from(record, id, reader.linkOf(record, QBLabelDesign::Template));
    });
}

Result<void> labelImages(BackupRecordReader& reader, QList<LabelImageDTO>& forms)
{
    return reader.read<QBLabelImage>(forms, BackupOwnId::Mapped, [](const QBLabelImage& record, const QString& id) {
        return LabelImageDTO::from(record, id);
    });
}

Result<void> printerAssignments(BackupRecordReader& reader, QList<PrinterAssignmentDTO>& forms)
{
    return reader.read<QBPrinterAssignment>(
        forms, BackupOwnId::Mapped, [&](const QBPrinterAssignment& record, const QString& id) {
            return PrinterAssignmentDTO::from(record, id, reader.linkOf(record, QBPrinterAssignment::Template));
        });
}

Result<void> productionFieldValues(BackupRecordReader& reader, QList<ProductionFieldValueDTO>& forms)
{
    return reader.read<QBProductionFieldValue>(
        forms, BackupOwnId::Fresh, [&](const QBProductionFieldValue& record, const QString& id) {
            return ProductionFieldValueDTO::from(record, id,
                                                 reader.linkOf(record, QBProductionFieldValue::SerializedUnit),
                                                 reader.linkOf(record, QBProductionFieldValue::ProductionField));
        });
}

// A shop's movements run to millions, so they are read as stored values
// without a record each into forms made in place, every field as
// InventoryTransactionDTO::from copies it. Columns follow the record's
// fields, so a field's index is its column.
Result<void> inventoryTransactions(BackupRecordReader& reader, QList<InventoryTransactionDTO>& forms,
                                   WorkOrderLink workOrderLink)
{
    using Field = QBInventoryTransaction::Field;
    QList<int> fields(Field::WorkOrder + 1);
    std::iota(fields.begin(), fields.end(), 0);
    return reader.readValues<QBInventoryTransaction>(
        forms, BackupOwnId::Fresh, fields,
        [workOrderLink, container = &reader.container()](InventoryTransactionDTO& form, ValueRows& rows,
                                                          qsizetype row, QString id, const BackupLinks& links) {
            form.id = std::move(id);
            takeStoredSyncFields<QBInventoryTransaction>(form, rows, row);
            form.transactionTypeRaw = rows.take<QString>(row, Field::TransactionTypeRaw);
            form.quantity = rows.take<qint64>(row, Field::Quantity);
            form.unitCost = rows.take<Decimal>(row, Field::UnitCost);
            form.totalCost = rows.take<Decimal>(row, Field::TotalCost);
            form.reference = takeStoredValue<QString>(rows, row, Field::Reference);
            form.notes = takeStoredValue<QString>(rows, row, Field::Notes);
            form.transactionDate = rows.take<QDateTime>(row, Field::TransactionDate);
            form.createdAt = rows.take<QDateTime>(row, Field::CreatedAt);
            form.itemId = links.to(QBInventoryItem::entity(), takeStoredValue<qint64>(rows, row, Field::Item));
            const std::optional<qint64> workOrder = takeStoredValue<qint64>(rows, row, Field::WorkOrder);
            if (workOrderLink == WorkOrderLink::Carried)
                form.workOrderId = links.to(QBWorkOrder::entity(), workOrder);
            if (workOrder)
                form.storeIdentifier = container->recordKey({&QBInventoryTransaction::entity(), rows.id(row)});
        });
}

Result<void> printQueueEntries(BackupRecordReader& reader, QList<PrintQueueEntryDTO>& forms)
{
    return reader.read<QBPrintQueueEntry>(
        forms, BackupOwnId::Fresh, [&](const QBPrintQueueEntry& record, const QString& id) {
            return PrintQueueEntryDTO::from(record, id, reader.linkOf(record, QBPrintQueueEntry::SerializedUnit),
                                            reader.linkOf(record, QBPrintQueueEntry::LabelDesign),
                                            reader.linkOf(record, QBPrintQueueEntry::InventoryItem));
        });
}

Result<void> productionOrders(BackupRecordReader& reader, QList<ProductionOrderDTO>& forms)
{
    return reader.read<QBProductionOrder>(
        forms, BackupOwnId::Mapped, [&](const QBProductionOrder& record, const QString& id) {
            return ProductionOrderDTO::from(record, id, reader.linkOf(record, QBProductionOrder::Customer));
        });
}

Result<void> productionOrderItems(BackupRecordReader& reader, QList<ProductionOrderItemDTO>& forms)
{
    return reader.read<QBProductionOrderItem>(
        forms, BackupOwnId::Fresh, [&](const QBProductionOrderItem& record, const QString& id) {
            return ProductionOrderItemDTO::from(record, id, reader.linkOf(record, QBProductionOrderItem::InventoryItem),
                                                reader.linkOf(record, QBProductionOrderItem::ProductionOrder));
        });
}

}
