#pragma once

#include "Platform/JsonReplyReader.h"
#include "Services/Integrations/SyncFieldPrefs.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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

// The upsert of the item, linked by `catalogId` and `variationId`, built
// from the retrieve reply.
struct Upsert {
    QByteArray body;
    // The "#" id the item's variation went under when Square no longer
    // holds it: added anew to the same item, its permanent id in the reply.
    std::optional<QString> addedVariationId;
    // The permanent ids of the item's other variations, sent back.
    QStringList otherVariationIds;
};

// The body holds:
// - the target variation's "sku" and "track_inventory" always, its
//   "pricing_type" and "price_money" only with prices (as
//   SquareRequests::setVariationFields() writes them);
// - the item's "name" and "description_html" only where the switches say
//   so and the item is the target's alone: an item that also holds other
//   variations keeps its own, since the local item stands for one of them;
// - the other variations whole and in their order, the target last, any
//   marked deleted left out;
// - a target the retrieved item no longer holds as new, under
//   `newVariationId` ("#…"), named "Regular";
// - without a retrieved object, the object and its target as new: version
//   0, the name "Regular".
Upsert upsert(RetrieveResponse retrieved, const QBInventoryItem& item, const QString& catalogId,
              const QString& variationId, SyncFieldPrefs prefs, const QString& idempotencyKey,
              const QString& newVariationId);

}
