#pragma once

#include "Platform/Decimal.h"

#include <QString>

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
    // How the row meets the local items beyond its remote id: linked to an
    // item by its SKU, or a SKU several items share.
    std::optional<QString> matchNote;
};
