#pragma once

#include "Services/Backup/Format/BackupMetadata.h"
#include "Services/Backup/Format/CategoryDTO.h"
#include "Services/Backup/Format/InventoryItemDTO.h"
#include "Services/Backup/Format/ProductionFieldDTO.h"
#include "Services/Backup/Format/ProductionFieldValueDTO.h"
#include "Services/Backup/Format/ProductionOrderDTO.h"
#include "Services/Backup/Format/ProductionOrderItemDTO.h"
#include "Services/Backup/Format/SerializedUnitDTO.h"
#include "Services/Backup/Format/SubcategoryDTO.h"
#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// A production backup. The two order arrays may be missing from a file,
// which is not the same as holding none: a missing one stays absent when read
// and is left out, and uncounted, when written.
struct ProductionBackupFile {
    BackupMetadata metadata;
    QList<InventoryItemDTO> inventoryItems;
    QList<CategoryDTO> categories;
    QList<SubcategoryDTO> subcategories;
    QList<ProductionFieldDTO> productionFields;
    QList<SerializedUnitDTO> serializedUnits;
    QList<ProductionFieldValueDTO> productionFieldValues;
    std::optional<QList<ProductionOrderDTO>> productionOrders;
    std::optional<QList<ProductionOrderItemDTO>> productionOrderItems;

    // What the writer puts into metadata.modelCounts: the records of each
    // counted array under its member name.
    QMap<QString, qint64> modelCounts() const
    {
        QMap<QString, qint64> counts{
            {QStringLiteral("inventoryItems"), inventoryItems.size()},
            {QStringLiteral("productionFields"), productionFields.size()},
            {QStringLiteral("serializedUnits"), serializedUnits.size()},
            {QStringLiteral("productionFieldValues"), productionFieldValues.size()},
        };
        if (productionOrders)
            counts.insert(QStringLiteral("productionOrders"), productionOrders->size());
        if (productionOrderItems)
            counts.insert(QStringLiteral("productionOrderItems"), productionOrderItems->size());
        return counts;
    }

    friend bool operator==(const ProductionBackupFile&, const ProductionBackupFile&) = default;

    static const BackupLayout<ProductionBackupFile>& layout()
    {
        static const BackupLayout<ProductionBackupFile> members{
            backupMember<&ProductionBackupFile::metadata>("metadata"),
            backupMember<&ProductionBackupFile::inventoryItems>("inventoryItems"),
            backupMember<&ProductionBackupFile::categories>("categories"),
            backupMember<&ProductionBackupFile::subcategories>("subcategories"),
            backupMember<&ProductionBackupFile::productionFields>("productionFields"),
            backupMember<&ProductionBackupFile::serializedUnits>("serializedUnits"),
            backupMember<&ProductionBackupFile::productionFieldValues>("productionFieldValues"),
            backupMember<&ProductionBackupFile::productionOrders>("productionOrders"),
            backupMember<&ProductionBackupFile::productionOrderItems>("productionOrderItems"),
        };
        return members;
    }
};
