#include "Services/Backup/AppSettingDTO.h"
#include "Services/Backup/BOMDTO.h"
#include "Services/Backup/BOMItemDTO.h"
#include "Services/Backup/BackupMetadata.h"
#include "Services/Backup/BusinessSettingsDTO.h"
#include "Services/Backup/CategoryDTO.h"
#include "Services/Backup/ComponentFieldDTO.h"
#include "Services/Backup/InventoryItemDTO.h"
#include "Services/Backup/InventoryTransactionDTO.h"
#include "Services/Backup/ItemTypeDTO.h"
#include "Services/Backup/Json/BackupJson.h"
#include "Services/Backup/ShopifyExclusionDTO.h"
#include "Services/Backup/SquareExclusionDTO.h"
#include "Services/Backup/SubcategoryDTO.h"
#include "Services/Backup/SyncConfigDTO.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Every record form the format knows so far, each in an array under its file
// name, with the metadata at the head, as a full backup holds them.
struct BackupFuzzFile {
    BackupMetadata metadata;
    QList<CategoryDTO> categories;
    QList<SubcategoryDTO> subcategories;
    QList<ItemTypeDTO> itemTypes;
    QList<AppSettingDTO> appSettings;
    QList<BusinessSettingsDTO> businessSettings;
    QList<SyncConfigDTO> syncConfigs;
    QList<SquareExclusionDTO> squareExclusions;
    QList<ShopifyExclusionDTO> shopifyExclusions;
    QList<ComponentFieldDTO> componentFields;
    QList<InventoryItemDTO> inventoryItems;
    QList<BOMDTO> boms;
    QList<BOMItemDTO> bomItems;
    QList<InventoryTransactionDTO> inventoryTransactions;

    static const BackupLayout<BackupFuzzFile>& layout()
    {
        static const BackupLayout<BackupFuzzFile> members{
            backupMember<&BackupFuzzFile::metadata>("metadata"),
            backupMember<&BackupFuzzFile::categories>("categories"),
            backupMember<&BackupFuzzFile::subcategories>("subcategories"),
            backupMember<&BackupFuzzFile::itemTypes>("itemTypes"),
            backupMember<&BackupFuzzFile::appSettings>("appSettings"),
            backupMember<&BackupFuzzFile::businessSettings>("businessSettings"),
            backupMember<&BackupFuzzFile::syncConfigs>("syncConfigs"),
            backupMember<&BackupFuzzFile::squareExclusions>("squareExclusions"),
            backupMember<&BackupFuzzFile::shopifyExclusions>("shopifyExclusions"),
            backupMember<&BackupFuzzFile::componentFields>("componentFields"),
            backupMember<&BackupFuzzFile::inventoryItems>("inventoryItems"),
            backupMember<&BackupFuzzFile::boms>("boms"),
            backupMember<&BackupFuzzFile::bomItems>("bomItems"),
            backupMember<&BackupFuzzFile::inventoryTransactions>("inventoryTransactions"),
        };
        return members;
    }
};

void breakBackupRule(const char* rule)
{
    std::fprintf(stderr, "%s\n", rule);
    std::abort();
}

}

// Outside bytes as a backup file a user picked: refused as an invalid file,
// or read into forms that write a file which reads back to the same text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Result<BackupFuzzFile> file = BackupJson::decode<BackupFuzzFile>(bytes);
    if (!file) {
        if (!BackupError::isInvalidFile(file.error()))
            breakBackupRule("a failure that is not an invalid file");
        if (!file.error().message.startsWith(QStringLiteral("Invalid backup file: ")))
            breakBackupRule("an invalid file without its description");
        return 0;
    }
    const Result<QByteArray> written = BackupJson::encode(file.value());
    if (!written)
        breakBackupRule("a file that was read but cannot be written");
    const Result<BackupFuzzFile> again = BackupJson::decode<BackupFuzzFile>(written.value());
    if (!again)
        breakBackupRule("a written file that cannot be read");
    const Result<QByteArray> rewritten = BackupJson::encode(again.value());
    if (!rewritten || rewritten.value() != written.value())
        breakBackupRule("a written file that reads back differently");
    return 0;
}
