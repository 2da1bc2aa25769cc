/*
 * Pins the column layout of the catalog tables as it stands in a store file. A temporary store is
 * built from the application schema, then the columns read back from its path are compared, table
 * by table, with lists written out by hand. Names and order both count, so adding, dropping,
 * renaming or moving a column fails here until the expected text follows.
 */
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/AppSchema.h"

#include <gtest/gtest.h>

using namespace StoreFiles;

namespace {

// Skipping empty parts lets a list end in a space: "_pk serverId " gives two names, without an
// empty third.
QStringList split(const char* names)
{
    return QString::fromUtf8(names).split(u' ', Qt::SkipEmptyParts);
}

}

TEST(CatalogStoreLayout, EveryCatalogTableHasItsColumnsInStoredOrder)
{
    const char* const tracking = "_pk serverId syncStatusRaw lastModifiedLocally lastSyncedAt syncVersion ";
    struct Table {
        const char* name;
        // When true, the shared tracking columns are expected ahead of the listed ones; when
        // false, the list is complete and starts with _pk itself.
        bool tracked;
        const char* columns;
    };
    const Table tables[] = {
        {"QBInventoryItem", true,
         "syncSnapshot name sku internalSku barcode itemDescription location type quantity unitCost "
         "salePrice reorderPoint reorderQuantity unitOfMeasure unitsPerPackage isSerialized isWholesale "
         "isManufactured isComponent syncToSquare syncToGoogle componentData squareCatalogItemId "
         "squareVariationId isSquareImport linkedToLocalItemId syncToShopify shopifyProductId "
         "shopifyVariantId shopifyInventoryItemId isShopifyImport lastSquareSyncedQty lastShopifySyncedQty "
         "imageData createdAt updatedAt category subcategory wholesaleLinkedItem"},
        {"QBBOM", true, "name bomDescription outputQuantity createdAt updatedAt outputItem"},
        {"QBBOMItem", true, "quantity createdAt updatedAt bom item"},
        {"QBComponentField", true, "name sortOrder isDefault createdAt updatedAt"},
        {"QBInventoryTransaction", true,
         "transactionTypeRaw quantity unitCost totalCost reference notes transactionDate createdAt updatedAt item workOrder"},
        {"QBBusinessSettings", true,
         "businessName dbaName useDBA address phone email website logoData resendApiKey senderEmail "
         "currencyCode createdAt updatedAt"},
        {"QBSyncConfig", false,
         "_pk integrationName isConnected isEnabled sheetId sheetName squareLocationId squareMerchantId "
         "shopifyShopDomain shopifyLocationId autoSyncEnabled autoSyncFrequencyMinutes lastAutoSyncAt "
         "autoApplyGoogleChanges syncName syncDescription syncPrice syncQuantity lastPushAt lastPullAt"},
        {"QBSyncQueueEntry", false, "_pk id operationType direction createdAt attempts lastError"},
    };
    TempStore store(appSchema());
    for (const Table& table : tables) {
        // Puts the table name into a failure message, since each pass runs the same expectation.
        SCOPED_TRACE(table.name);
        // QBBOM, for example, expects the six tracking columns and then its own six, twelve in
        // all.
        const QStringList expected = table.tracked ? split(tracking) + split(table.columns) : split(table.columns);
        EXPECT_EQ(columnsOf(store.path(), QString::fromUtf8(table.name)), expected);
    }
}
