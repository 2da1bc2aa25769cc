#pragma once

#include "Platform/Decimal.h"
#include "Services/Integrations/Square/SquareWireRecords.h"
#include "Services/Integrations/SyncFieldPrefs.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QBInventoryItem;

// The paths and bodies the Square client sends. Ids and cursors come from
// Square, the store and restored backups, so each is percent-encoded with
// nothing but RFC 3986's unreserved characters left bare: a "+" would read
// as a space, a "&" would end the value and a "/" would change the path.
namespace SquareRequests {

// "/v2/catalog/list?types=ITEM", then "&cursor=" and the cursor.
QString catalogListPath(const std::optional<QString>& cursor);
// "/v2/catalog/object/" and the id.
QString catalogObjectPath(const QString& catalogObjectId);

// A write's idempotency key: a fresh upper-case UUID text, never stored.
QString newIdempotencyKey();

// A price in cents, as Square takes money: absent counts 0, the decimal
// times 100 rounded to whole cents with halves away from zero (19.995 is
// 2000, -0.005 is -1), never through a double. A price past what 64 bits
// hold in cents stops at their end.
qint64 cents(const std::optional<Decimal>& price);
// The "price_money" of a variation: the price in cents, in "USD" for every
// seller.
JsonReplyReader::Json priceMoney(const std::optional<Decimal>& price);

// What the item writes onto its Square catalog item, as the switches
// select; without names the SKU names the item, without descriptions the
// description is empty text.
QString itemName(const QBInventoryItem& item, SyncFieldPrefs prefs);
QString itemDescriptionHtml(const QBInventoryItem& item, SyncFieldPrefs prefs);
// The SKU an import gives a variation Square holds none for: "SQ-" and the
// last 8 characters of the variation's id (all of a shorter one).
QString placeholderSku(const QString& variationId);
// Sets on its variation's "item_variation_data" what the item writes:
// "track_inventory" true; its "sku", unless it is still the placeholder
// its import gave it; with prices its price, "FIXED_PRICING". An item
// without a price leaves the variation's pricing as it is: $0 would sell
// it for nothing. Other members stay as they are.
void setVariationFields(JsonReplyReader::Json& variationData, const QBInventoryItem& item, SyncFieldPrefs prefs);

// The temporary ids of one creation, each "#" and a prefix before a fresh
// UUID; Square answers with the permanent ones.
struct SquareNewItemIds {
    QString idempotencyKey;
    QString itemId;
    QString variationId;

    static SquareNewItemIds fresh();
};
// A new catalog item with its one variation "Regular", as the item's fields
// stand now and the switches select: the item's name or, without names,
// its SKU; its description or empty text; its variation's fields as
// setVariationFields() writes them.
QByteArray itemCreation(const QBInventoryItem& item, SyncFieldPrefs prefs, const SquareNewItemIds& ids);

// A batch of physical counts ("IN_STOCK", the quantity as decimal digits)
// sharing `occurredAt`, unchanged counts left alone by Square.
QByteArray inventoryChanges(const QList<SquareInventoryChange>& changes, const QString& occurredAt,
                            const QString& idempotencyKey);
// The in-stock counts of the ids at one location, from `cursor` on.
QByteArray inventoryCountsQuery(const QStringList& catalogObjectIds, const QString& locationId,
                                const std::optional<QString>& cursor);

}
