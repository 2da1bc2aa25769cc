#pragma once

#include "Platform/Decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

struct sqlite3;

// Inventory items read with hand-written SQL, field by field as the store
// keeps them: what the raw-SQLite twins of the store's benchmarks work on.
namespace RawInventory {

struct RawItem {
    qint64 id = 0;
    std::optional<QString> serverId;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    std::optional<QString> syncSnapshot;
    QString name;
    QString sku;
    std::optional<QString> internalSku, barcode, itemDescription, location, type;
    qint64 quantity = 0;
    Decimal unitCost;
    std::optional<Decimal> salePrice;
    qint64 reorderPoint = 0, reorderQuantity = 0;
    QString unitOfMeasure;
    qint64 unitsPerPackage = 1;
    bool isSerialized = false, isWholesale = false, isManufactured = false, isComponent = false;
    bool syncToSquare = false, syncToGoogle = false;
    std::optional<QByteArray> componentData;
    std::optional<QString> squareCatalogItemId, squareVariationId;
    bool isSquareImport = false;
    std::optional<QString> linkedToLocalItemId;
    bool syncToShopify = false;
    std::optional<qint64> shopifyProductId, shopifyVariantId, shopifyInventoryItemId;
    bool isShopifyImport = false;
    std::optional<qint64> lastSquareSyncedQty, lastShopifySyncedQty;
    // Pictures load when shown: the list reads only whether there is one.
    bool hasImage = false;
    QDateTime createdAt, updatedAt;
    std::optional<qint64> category, subcategory, wholesaleLinkedItem;
};

// Every item not marked deleted, in the table's own order.
std::vector<RawItem> liveItems(sqlite3* db);

}
