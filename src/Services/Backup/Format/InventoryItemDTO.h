#pragma once

#include "Platform/Decimal.h"
#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBCategory;
class QBInventoryItem;
class QBSubcategory;

// An item in a backup file. `linkedToLocalItemId` is the internal SKU of a
// linked item, plain text; the three members ending in "Id" after it are
// backup ids of records of the same file. The image and the component
// values travel as the bytes the item stores.
struct InventoryItemDTO {
    QString id;
    std::optional<QString> serverId;
    QString name;
    QString sku;
    std::optional<QString> internalSku;
    std::optional<QString> barcode;
    std::optional<QString> itemDescription;
    std::optional<QString> location;
    std::optional<QString> type;
    qint64 quantity = 0;
    Decimal unitCost;
    std::optional<Decimal> salePrice;
    qint64 reorderPoint = 0;
    qint64 reorderQuantity = 0;
    QString unitOfMeasure;
    qint64 unitsPerPackage = 0;
    bool isSerialized = false;
    bool isWholesale = false;
    bool isManufactured = false;
    bool isComponent = false;
    std::optional<QByteArray> componentData;
    bool syncToSquare = false;
    bool syncToGoogle = false;
    std::optional<QByteArray> imageData;
    std::optional<QString> squareCatalogItemId;
    std::optional<QString> squareVariationId;
    bool isSquareImport = false;
    std::optional<QString> linkedToLocalItemId;
    bool syncToShopify = false;
    std::optional<qint64> shopifyProductId;
    std::optional<qint64> shopifyVariantId;
    std::optional<qint64> shopifyInventoryItemId;
    bool isShopifyImport = false;
    std::optional<qint64> lastSquareSyncedQty;
    std::optional<qint64> lastShopifySyncedQty;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    std::optional<QString> syncSnapshot;
    std::optional<QString> categoryId;
    std::optional<QString> subcategoryId;
    std::optional<QString> wholesaleLinkedItemId;

    static InventoryItemDTO from(const QBInventoryItem& item, const QString& id, const std::optional<QString>& categoryId,
                                 const std::optional<QString>& subcategoryId,
                                 const std::optional<QString>& wholesaleLinkedItemId);
    // A new item under the given category and subcategory (either may be
    // null), not inserted. Its wholesale link stays empty: the restore sets it
    // once every item of the file exists.
    std::unique_ptr<QBInventoryItem> toModel(QBCategory* category, QBSubcategory* subcategory) const;
    // toModel()'s values but the links, over an item made before, every
    // field written again.
    void fill(QBInventoryItem& item) const;

    friend bool operator==(const InventoryItemDTO&, const InventoryItemDTO&) = default;

    static const BackupLayout<InventoryItemDTO>& layout()
    {
        static const BackupLayout<InventoryItemDTO> members{
            backupMember<&InventoryItemDTO::id>("id"),
            backupMember<&InventoryItemDTO::serverId>("serverId"),
            backupMember<&InventoryItemDTO::name>("name"),
            backupMember<&InventoryItemDTO::sku>("sku"),
            backupMember<&InventoryItemDTO::internalSku>("internalSku"),
            backupMember<&InventoryItemDTO::barcode>("barcode"),
            backupMember<&InventoryItemDTO::itemDescription>("itemDescription"),
            backupMember<&InventoryItemDTO::location>("location"),
            backupMember<&InventoryItemDTO::type>("type"),
            backupMember<&InventoryItemDTO::quantity>("quantity"),
            backupMember<&InventoryItemDTO::unitCost>("unitCost"),
            backupMember<&InventoryItemDTO::salePrice>("salePrice"),
            backupMember<&InventoryItemDTO::reorderPoint>("reorderPoint"),
            backupMember<&InventoryItemDTO::reorderQuantity>("reorderQuantity"),
            backupMember<&InventoryItemDTO::unitOfMeasure>("unitOfMeasure"),
            backupMember<&InventoryItemDTO::unitsPerPackage>("unitsPerPackage"),
            backupMember<&InventoryItemDTO::isSerialized>("isSerialized"),
            backupMember<&InventoryItemDTO::isWholesale>("isWholesale"),
            backupMember<&InventoryItemDTO::isManufactured>("isManufactured"),
            backupMember<&InventoryItemDTO::isComponent>("isComponent"),
            backupMember<&InventoryItemDTO::componentData>("componentData"),
            backupMember<&InventoryItemDTO::syncToSquare>("syncToSquare"),
            backupMember<&InventoryItemDTO::syncToGoogle>("syncToGoogle"),
            backupMember<&InventoryItemDTO::imageData>("imageData"),
            backupMember<&InventoryItemDTO::squareCatalogItemId>("squareCatalogItemId"),
            backupMember<&InventoryItemDTO::squareVariationId>("squareVariationId"),
            backupMember<&InventoryItemDTO::isSquareImport>("isSquareImport"),
            backupMember<&InventoryItemDTO::linkedToLocalItemId>("linkedToLocalItemId"),
            backupMember<&InventoryItemDTO::syncToShopify>("syncToShopify"),
            backupMember<&InventoryItemDTO::shopifyProductId>("shopifyProductId"),
            backupMember<&InventoryItemDTO::shopifyVariantId>("shopifyVariantId"),
            backupMember<&InventoryItemDTO::shopifyInventoryItemId>("shopifyInventoryItemId"),
            backupMember<&InventoryItemDTO::isShopifyImport>("isShopifyImport"),
            backupMember<&InventoryItemDTO::lastSquareSyncedQty>("lastSquareSyncedQty"),
            backupMember<&InventoryItemDTO::lastShopifySyncedQty>("lastShopifySyncedQty"),
            backupMember<&InventoryItemDTO::createdAt>("createdAt"),
            backupMember<&InventoryItemDTO::updatedAt>("updatedAt"),
            backupMember<&InventoryItemDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&InventoryItemDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&InventoryItemDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&InventoryItemDTO::syncVersion>("syncVersion"),
            backupMember<&InventoryItemDTO::syncSnapshot>("syncSnapshot"),
            backupMember<&InventoryItemDTO::categoryId>("categoryId"),
            backupMember<&InventoryItemDTO::subcategoryId>("subcategoryId"),
            backupMember<&InventoryItemDTO::wholesaleLinkedItemId>("wholesaleLinkedItemId"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(InventoryItemDTO, Q_RELOCATABLE_TYPE);
