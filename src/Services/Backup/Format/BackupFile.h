#pragma once

#include "Services/Backup/Format/BackupMetadata.h"
#include "Services/Backup/Format/AppSettingDTO.h"
#include "Services/Backup/Format/BOMDTO.h"
#include "Services/Backup/Format/BOMItemDTO.h"
#include "Services/Backup/Format/BusinessSettingsDTO.h"
#include "Services/Backup/Format/CategoryDTO.h"
#include "Services/Backup/Format/ComponentFieldDTO.h"
#include "Services/Backup/Format/CustomerDTO.h"
#include "Services/Backup/Format/InventoryItemDTO.h"
#include "Services/Backup/Format/InventoryTransactionDTO.h"
#include "Services/Backup/Format/ItemTypeDTO.h"
#include "Services/Backup/Format/LabelDesignDTO.h"
#include "Services/Backup/Format/LabelImageDTO.h"
#include "Services/Backup/Format/LabelTemplateDTO.h"
#include "Services/Backup/Format/PrintQueueEntryDTO.h"
#include "Services/Backup/Format/PrinterAssignmentDTO.h"
#include "Services/Backup/Format/ProductionFieldDTO.h"
#include "Services/Backup/Format/ProductionFieldValueDTO.h"
#include "Services/Backup/Format/ProductionOrderDTO.h"
#include "Services/Backup/Format/ProductionOrderItemDTO.h"
#include "Services/Backup/Format/ProgressTagDTO.h"
#include "Services/Backup/Format/SerializedUnitDTO.h"
#include "Services/Backup/Format/ShopifyExclusionDTO.h"
#include "Services/Backup/Format/SquareExclusionDTO.h"
#include "Services/Backup/Format/SubcategoryDTO.h"
#include "Services/Backup/Format/SyncConfigDTO.h"
#include "Services/Backup/Format/WorkOrderDTO.h"
#include "Services/Backup/Format/WorkOrderTemplateDTO.h"
#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QList>
#include <QMap>
#include <QString>

// A full-system backup, also the content of a legacy backup file: every
// record type a backup carries, each array required even when empty.
struct BackupFile {
    BackupMetadata metadata;
    QList<CategoryDTO> categories;
    QList<SubcategoryDTO> subcategories;
    QList<ItemTypeDTO> itemTypes;
    QList<AppSettingDTO> appSettings;
    QList<ProgressTagDTO> progressTags;
    QList<WorkOrderTemplateDTO> workOrderTemplates;
    QList<ProductionFieldDTO> productionFields;
    QList<LabelTemplateDTO> labelTemplates;
    QList<BusinessSettingsDTO> businessSettings;
    QList<SyncConfigDTO> syncConfigs;
    QList<SquareExclusionDTO> squareExclusions;
    QList<ShopifyExclusionDTO> shopifyExclusions;
    QList<ComponentFieldDTO> componentFields;
    QList<CustomerDTO> customers;
    QList<InventoryItemDTO> inventoryItems;
    QList<WorkOrderDTO> workOrders;
    QList<BOMDTO> boms;
    QList<BOMItemDTO> bomItems;
    QList<SerializedUnitDTO> serializedUnits;
    QList<LabelDesignDTO> labelDesigns;
    QList<LabelImageDTO> labelImages;
    QList<PrinterAssignmentDTO> printerAssignments;
    QList<ProductionFieldValueDTO> productionFieldValues;
    QList<InventoryTransactionDTO> inventoryTransactions;
    QList<PrintQueueEntryDTO> printQueueEntries;
    QList<ProductionOrderDTO> productionOrders;
    QList<ProductionOrderItemDTO> productionOrderItems;

    // What the writer puts into metadata.modelCounts: the records of each
    // counted array under its member name.
    QMap<QString, qint64> modelCounts() const
    {
        QMap<QString, qint64> counts{
            {QStringLiteral("categories"), categories.size()},
            {QStringLiteral("subcategories"), subcategories.size()},
            {QStringLiteral("itemTypes"), itemTypes.size()},
            {QStringLiteral("appSettings"), appSettings.size()},
            {QStringLiteral("progressTags"), progressTags.size()},
            {QStringLiteral("workOrderTemplates"), workOrderTemplates.size()},
            {QStringLiteral("productionFields"), productionFields.size()},
            {QStringLiteral("labelTemplates"), labelTemplates.size()},
            {QStringLiteral("businessSettings"), businessSettings.size()},
            {QStringLiteral("syncConfigs"), syncConfigs.size()},
            {QStringLiteral("squareExclusions"), squareExclusions.size()},
            {QStringLiteral("shopifyExclusions"), shopifyExclusions.size()},
            {QStringLiteral("componentFields"), componentFields.size()},
            {QStringLiteral("customers"), customers.size()},
            {QStringLiteral("inventoryItems"), inventoryItems.size()},
            {QStringLiteral("workOrders"), workOrders.size()},
            {QStringLiteral("boms"), boms.size()},
            {QStringLiteral("bomItems"), bomItems.size()},
            {QStringLiteral("serializedUnits"), serializedUnits.size()},
            {QStringLiteral("labelDesigns"), labelDesigns.size()},
            {QStringLiteral("labelImages"), labelImages.size()},
            {QStringLiteral("printerAssignments"), printerAssignments.size()},
            {QStringLiteral("productionFieldValues"), productionFieldValues.size()},
            {QStringLiteral("inventoryTransactions"), inventoryTransactions.size()},
            {QStringLiteral("printQueueEntries"), printQueueEntries.size()},
            {QStringLiteral("productionOrders"), productionOrders.size()},
            {QStringLiteral("productionOrderItems"), productionOrderItems.size()},
        };
        return counts;
    }

    friend bool operator==(const BackupFile&, const BackupFile&) = default;

    static const BackupLayout<BackupFile>& layout()
    {
        static const BackupLayout<BackupFile> members{
            backupMember<&BackupFile::metadata>("metadata"),
            backupMember<&BackupFile::categories>("categories"),
            backupMember<&BackupFile::subcategories>("subcategories"),
            backupMember<&BackupFile::itemTypes>("itemTypes"),
            backupMember<&BackupFile::appSettings>("appSettings"),
            backupMember<&BackupFile::progressTags>("progressTags"),
            backupMember<&BackupFile::workOrderTemplates>("workOrderTemplates"),
            backupMember<&BackupFile::productionFields>("productionFields"),
            backupMember<&BackupFile::labelTemplates>("labelTemplates"),
            backupMember<&BackupFile::businessSettings>("businessSettings"),
            backupMember<&BackupFile::syncConfigs>("syncConfigs"),
            backupMember<&BackupFile::squareExclusions>("squareExclusions"),
            backupMember<&BackupFile::shopifyExclusions>("shopifyExclusions"),
            backupMember<&BackupFile::componentFields>("componentFields"),
            backupMember<&BackupFile::customers>("customers"),
            backupMember<&BackupFile::inventoryItems>("inventoryItems"),
            backupMember<&BackupFile::workOrders>("workOrders"),
            backupMember<&BackupFile::boms>("boms"),
            backupMember<&BackupFile::bomItems>("bomItems"),
            backupMember<&BackupFile::serializedUnits>("serializedUnits"),
            backupMember<&BackupFile::labelDesigns>("labelDesigns"),
            backupMember<&BackupFile::labelImages>("labelImages"),
            backupMember<&BackupFile::printerAssignments>("printerAssignments"),
            backupMember<&BackupFile::productionFieldValues>("productionFieldValues"),
            backupMember<&BackupFile::inventoryTransactions>("inventoryTransactions"),
            backupMember<&BackupFile::printQueueEntries>("printQueueEntries"),
            backupMember<&BackupFile::productionOrders>("productionOrders"),
            backupMember<&BackupFile::productionOrderItems>("productionOrderItems"),
        };
        return members;
    }
};
