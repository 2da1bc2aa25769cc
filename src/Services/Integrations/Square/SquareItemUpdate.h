#pragma once

#include "Platform/JsonReplyReader.h"
#include "Services/Integrations/SyncFieldPrefs.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class QBInventoryItem;

// The write of a linked item onto its Square catalog item. Square replaces
// the whole object on an upsert, so the body starts from the object as
// retrieved, every member kept as Square sent it (unknown ones and 64-bit
// versions included), and changes only what the switches select.
namespace SquareItemUpdate {

// The retrieved object as far as the update reads it, decoded strictly to
// check the reply's shape: a variation without "id" fails the reply.
struct VariationPriceMoney {
    std::optional<qint64> amount;
    std::optional<QString> currency;

    static VariationPriceMoney decode(JsonReplyReader& reader);
};

struct VariationDataVersion {
    std::optional<QString> name;
    std::optional<QString> sku;
    std::optional<QString> upc;
    std::optional<QString> pricingType;
    std::optional<VariationPriceMoney> priceMoney;
    std::optional<bool> trackInventory;

    static VariationDataVersion decode(JsonReplyReader& reader);
};

struct VariationVersion {
    QString id;
    std::optional<qint64> version;
    std::optional<VariationDataVersion> itemVariationData;

    static VariationVersion decode(JsonReplyReader& reader);
};

struct ItemDataVersion {
    std::optional<QList<VariationVersion>> variations;

    static ItemDataVersion decode(JsonReplyReader& reader);
};

struct ObjectVersion {
    std::optional<qint64> version;
    std::optional<ItemDataVersion> itemData;
    // The object exactly as Square sent it, which the update writes back.
    JsonReplyReader::Json asSent;

    static ObjectVersion decode(JsonReplyReader& reader);
};

struct RetrieveResponse {
    std::optional<ObjectVersion> object;

    static RetrieveResponse decode(JsonReplyReader& reader);
};

// The upsert body for the item, linked by `catalogId` and `variationId`,
// from the retrieve reply:
// - the item's "name", "description_html" and the target variation's
//   "pricing_type" and "price_money" only where the switches say so, the
//   target's "sku" and "track_inventory" always;
// - the other variations whole and in their order, the target last;
// - without a retrieved object, or without the target in it, the target
//   (and the object) as new: version 0, the name "Regular".
QByteArray body(RetrieveResponse retrieved, const QBInventoryItem& item, const QString& catalogId,
                const QString& variationId, SyncFieldPrefs prefs, const QString& idempotencyKey);

}
