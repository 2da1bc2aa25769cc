#pragma once

#include "Platform/Decimal.h"

#include <QString>
#include <QStringList>

#include <optional>

// One remote catalog entry offered for import (a Shopify variant, a Square
// item variation or a row of the Google Sheets inventory tab) with what is
// known of the local item it matches. The first nine fields are fixed when a
// preview builds the row; the preview sheet changes `selected` and
// `importBarcode`.
struct ImportPreviewItem {
    QString id;
    QString name;
    QString sku;
    std::optional<Decimal> price;
    std::optional<qint64> quantity;
    std::optional<QString> barcode;
    std::optional<Decimal> unitCost;
    std::optional<QString> internalSku;
    // "shopify", "square" or "google"
    QString source;
    // No local item matches: importing creates one.
    bool isNew = true;
    bool selected = true;
    bool importBarcode = true;
    std::optional<Decimal> existingPrice;
    std::optional<Decimal> existingUnitCost;
    std::optional<qint64> existingQuantity;
    std::optional<qint64> shopifyProductId;
    std::optional<qint64> shopifyInventoryItemId;
    std::optional<QString> squareCatalogItemId;
    std::optional<QString> squareVariationId;
    // The remote count could not be read (Square: no location chosen, or
    // its read failed): `quantity` is absent and says nothing, and an
    // import takes no count and no baseline from the row.
    bool quantityUnknown = false;
    // The remote count has a fraction (Square counts 7.5 of goods sold by
    // the metre): `quantity` is absent, and an import leaves the item's
    // stock and baseline as they are rather than round it.
    std::optional<Decimal> fractionalQuantity;
    // How the row meets the local items beyond its remote id: linked to an
    // item by its SKU, or a SKU several items share.
    std::optional<QString> matchNote;
    // The row names an item the shop deleted (a Sheets row by its internal
    // SKU): it comes unticked, and an import brings nothing back to life.
    bool deletedInShop = false;
    // What the user is to know of the row before importing it, one line
    // each ("Quantity "7.5" is not a number; left as it was").
    QStringList remarks;
};
