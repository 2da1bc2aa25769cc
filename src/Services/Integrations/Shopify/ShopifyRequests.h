#pragma once

#include "Services/Integrations/SyncFieldPrefs.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QBInventoryItem;

// The bodies the Shopify client sends to a store's GraphQL Admin API
// (version 2025-10): {"query": the document, "variables": {...}}, compact,
// inputs in the schema's own shapes. Each query stays under the API's
// limit of 1,000 cost points a query.
namespace ShopifyRequests {

// Products, 40 a page with their first 10 variants (922 points); the page
// after `cursor`, or the first.
QByteArray productsPage(const std::optional<QString>& cursor);
// One product's variants after `cursor`, 100 a page (203 points).
QByteArray productVariantsPage(qint64 productId, const QString& cursor);
// The variant's SKU (on its inventory item) and, when prices take part,
// its price, on the item's product. A SKU that is still the stand-in the
// item's import made is never sent, here or in a creation.
QByteArray variantUpdate(qint64 productId, qint64 variantId, const QBInventoryItem& item, const SyncFieldPrefs& prefs);
// A product with one default variant carrying the item's SKU and, when
// prices take part, its price, set under `handle`: sent again, it updates
// the product the first one made instead of making another.
QByteArray productCreation(const QBInventoryItem& item, const SyncFieldPrefs& prefs, const QString& handle);
// A handle for the item's product, drawn once per creation: its name in
// lower-case letters and digits joined by "-", then 8 random hex digits,
// so no other product of the shop has it.
QString newHandle(const QBInventoryItem& item);
// The on-hand count at the location becomes `quantity`, only while it is
// `compareQuantity`: a count that moved meanwhile is refused as stale.
QByteArray quantitySet(qint64 inventoryItemId, qint64 locationId, qint64 quantity, qint64 compareQuantity);
// Stocks the inventory item at the location, with no quantity of its own:
// the count is set afterwards.
QByteArray inventoryActivation(qint64 inventoryItemId, qint64 locationId);
// The first 50 locations; no variables.
QByteArray locations();
// The items stocked at the location with their on-hand counts, 250 a page
// (753 points); the page after `cursor`, or the first.
QByteArray locationLevelsPage(qint64 locationId, const std::optional<QString>& cursor);

// One inventory item's on-hand count at the location (5 points).
QByteArray itemLevel(qint64 inventoryItemId, qint64 locationId);

// The item's sale price as plain decimal text, "0" without one.
QString priceText(const QBInventoryItem& item);

}
