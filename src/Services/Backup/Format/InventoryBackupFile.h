#pragma once

#include "Services/Backup/Format/BackupMetadata.h"
#include "Services/Backup/Format/CategoryDTO.h"
#include "Services/Backup/Format/InventoryItemDTO.h"
#include "Services/Backup/Format/InventoryTransactionDTO.h"
#include "Services/Backup/Format/ItemTypeDTO.h"
#include "Services/Backup/Format/SubcategoryDTO.h"
#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QList>
#include <QMap>
#include <QString>

// An inventory backup: the catalog, the items and their stock movements.
struct InventoryBackupFile {
    BackupMetadata metadata;
    QList<CategoryDTO> categories;
    QList<SubcategoryDTO> subcategories;
    QList<ItemTypeDTO> itemTypes;
    QList<InventoryItemDTO> inventoryItems;
    QList<InventoryTransactionDTO> inventoryTransactions;

    // What the writer puts into metadata.modelCounts: the records of each
    // counted array under its member name.
    QMap<QString, qint64> modelCounts() const
    {
        QMap<QString, qint64> counts{
            {QStringLiteral("categories"), categories.size()},
            {QStringLiteral("subcategories"), subcategories.size()},
            {QStringLiteral("itemTypes"), itemTypes.size()},
            {QStringLiteral("inventoryItems"), inventoryItems.size()},
            {QStringLiteral("inventoryTransactions"), inventoryTransactions.size()},
        };
        return counts;
    }

    friend bool operator==(const InventoryBackupFile&, const InventoryBackupFile&) = default;

    static const BackupLayout<InventoryBackupFile>& layout()
    {
        static const BackupLayout<InventoryBackupFile> members{
            backupMember<&InventoryBackupFile::metadata>("metadata"),
            backupMember<&InventoryBackupFile::categories>("categories"),
            backupMember<&InventoryBackupFile::subcategories>("subcategories"),
            backupMember<&InventoryBackupFile::itemTypes>("itemTypes"),
            backupMember<&InventoryBackupFile::inventoryItems>("inventoryItems"),
            backupMember<&InventoryBackupFile::inventoryTransactions>("inventoryTransactions"),
        };
        return members;
    }
};
