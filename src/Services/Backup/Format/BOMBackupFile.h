#pragma once

#include "Services/Backup/Format/BackupMetadata.h"
#include "Services/Backup/Format/BOMDTO.h"
#include "Services/Backup/Format/BOMItemDTO.h"
#include "Services/Backup/Format/CategoryDTO.h"
#include "Services/Backup/Format/InventoryItemDTO.h"
#include "Services/Backup/Format/SubcategoryDTO.h"
#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QList>
#include <QMap>
#include <QString>

// A bill-of-materials backup: the bills and their lines with the items and
// the catalog they name; the catalog arrays are written but not counted.
struct BOMBackupFile {
    BackupMetadata metadata;
    QList<InventoryItemDTO> inventoryItems;
    QList<CategoryDTO> categories;
    QList<SubcategoryDTO> subcategories;
    QList<BOMDTO> boms;
    QList<BOMItemDTO> bomItems;

    // What the writer puts into metadata.modelCounts: the records of each
    // counted array under its member name.
    QMap<QString, qint64> modelCounts() const
    {
        QMap<QString, qint64> counts{
            {QStringLiteral("inventoryItems"), inventoryItems.size()},
            {QStringLiteral("boms"), boms.size()},
            {QStringLiteral("bomItems"), bomItems.size()},
        };
        return counts;
    }

    friend bool operator==(const BOMBackupFile&, const BOMBackupFile&) = default;

    static const BackupLayout<BOMBackupFile>& layout()
    {
        static const BackupLayout<BOMBackupFile> members{
            backupMember<&BOMBackupFile::metadata>("metadata"),
            backupMember<&BOMBackupFile::inventoryItems>("inventoryItems"),
            backupMember<&BOMBackupFile::categories>("categories"),
            backupMember<&BOMBackupFile::subcategories>("subcategories"),
            backupMember<&BOMBackupFile::boms>("boms"),
            backupMember<&BOMBackupFile::bomItems>("bomItems"),
        };
        return members;
    }
};
