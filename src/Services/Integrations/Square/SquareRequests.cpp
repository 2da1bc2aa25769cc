/*
 * Builds the URL paths and JSON bodies of the Square calls as plain text; nothing is sent from
 * here. Keys, ids and times come in as arguments, so a builder gives the same request for the same
 * input, and only newIdempotencyKey() and SquareNewItemIds::fresh() draw random values. Creating
 * an item and updating one share itemName(), itemDescriptionHtml() and setVariationFields(), so a
 * change to one of these alters both writes.
 */
#include "Services/Integrations/Square/SquareRequests.h"

#include "Models/QBInventoryItem.h"
#include "Platform/JsonReplyReader.h"
#include "Platform/UuidText.h"

#include <QUrl>

#include <limits>

namespace {

using Json = JsonReplyReader::Json;

// Percent-encoding leaves pure ASCII, so reading it as Latin-1 loses nothing.
QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

Json textArray(const QStringList& texts)
{
    // Started as an array so that an empty list is sent as [] and not as null.
    Json array = Json::array();
    for (const QString& text : texts)
        array.push_back(text.toStdString());
    return array;
}

}

namespace SquareRequests {

// Each call gives another key, so repeating the same write safely means passing the earlier key
// again.
QString newIdempotencyKey()
{
    return UuidText::format(UuidText::random());
}

qint64 cents(const std::optional<Decimal>& price)
{
    static const Decimal lowest(std::numeric_limits<qint64>::min());
    static const Decimal highest(std::numeric_limits<qint64>::max());
    // Multiplied before rounding, so fractions of a cent decide the result: 12.345 becomes 1234.5
    // and then 1235.
    const Decimal whole = (price.value_or(Decimal()) * Decimal(100)).rounded(0);
    // The bounds are checked while the value is still a Decimal, because toLongLong() gives 0 for
    // text past 64 bits.
    if (whole < lowest)
        return std::numeric_limits<qint64>::min();
    if (whole > highest)
        return std::numeric_limits<qint64>::max();
    return whole.toString().toLongLong();
}

Json priceMoney(const std::optional<Decimal>& price)
{
    return Json{{"amount", cents(price)}, {"currency", "USD"}};
}

SquareNewItemIds SquareNewItemIds::fresh()
{
    return {newIdempotencyKey(), u"#item_" + UuidText::format(UuidText::random()),
            u"#var_" + UuidText::format(UuidText::random())};
}

// On an update, upsert() asks for this only with names on or for a new object, so the SKU never
// replaces the name of a retrieved one.
QString itemName(const QBInventoryItem& item, SyncFieldPrefs prefs)
{
    return prefs.syncName ? item.name() : item.sku();
}

// An item without a description also gives empty text, which an update with descriptions on writes
// over Square's.
QString itemDescriptionHtml(const QBInventoryItem& item, SyncFieldPrefs prefs)
{
    return prefs.syncDescription ? item.itemDescription().value_or(QString()) : QString();
}

QString placeholderSku(const QString& variationId)
{
    return QStringLiteral("SQ-") + variationId.right(8);
}

void setVariationFields(Json& variationData, const QBInventoryItem& item, SyncFieldPrefs prefs)
{
    // The placeholder is worked out again from the stored variation id: under an id ending in
    // 12345678, an import whose SKU is "SQ-12345678" sends no "sku", and any other SKU is sent.
    // The test works only while the stored id is the one the placeholder was made from.
    const std::optional<QString> variationId = item.squareVariationId();
    if (!(item.isSquareImport() && variationId && item.sku() == placeholderSku(*variationId)))
        variationData["sku"] = item.sku().toStdString();
    variationData["track_inventory"] = true;
    // Type and amount are set together: a sale price of 4.50 is written as fixed pricing with the
    // amount 450.
    if (prefs.syncPrice && item.salePrice()) {
        variationData["pricing_type"] = "FIXED_PRICING";
        variationData["price_money"] = priceMoney(item.salePrice());
    }
}

QByteArray itemCreation(const QBInventoryItem& item, SyncFieldPrefs prefs, const SquareNewItemIds& ids)
{
    Json variationData = Json::object();
    variationData["name"] = "Regular";
    setVariationFields(variationData, item, prefs);
    Json variation = Json::object();
    variation["type"] = "ITEM_VARIATION";
    variation["id"] = ids.variationId.toStdString();
    variation["item_variation_data"] = std::move(variationData);

    Json itemData = Json::object();
    itemData["name"] = itemName(item, prefs).toStdString();
    itemData["description_html"] = itemDescriptionHtml(item, prefs).toStdString();
    // One element inside an explicit array, as "variations" is a list even for a single variation.
    itemData["variations"] = Json::array({std::move(variation)});

    Json object = Json::object();
    object["type"] = "ITEM";
    object["id"] = ids.itemId.toStdString();
    object["item_data"] = std::move(itemData);
    Json body = Json::object();
    body["idempotency_key"] = ids.idempotencyKey.toStdString();
    body["object"] = std::move(object);
    return QByteArray::fromStdString(body.dump());
}

QString catalogListPath(const std::optional<QString>& cursor)
{
    QString path = QStringLiteral("/v2/catalog/list?types=ITEM");
    // Without a cursor the path asks for the first page. A cursor "a+b" is written "a%2Bb", so it
    // reads back unchanged.
    if (cursor)
        path += QStringLiteral("&cursor=") + encoded(*cursor);
    return path;
}

QString catalogObjectPath(const QString& catalogObjectId)
{
    return QStringLiteral("/v2/catalog/object/") + encoded(catalogObjectId);
}

// One key covers the whole batch, so it belongs to this exact list of changes.
QByteArray inventoryChanges(const QList<SquareInventoryChange>& changes, const QString& occurredAt,
                            const QString& idempotencyKey)
{
    Json list = Json::array();
    for (const SquareInventoryChange& change : changes) {
        Json count = Json::object();
        count["catalog_object_id"] = change.variationId.toStdString();
        count["location_id"] = change.locationId.toStdString();
        count["quantity"] = std::to_string(change.quantity);
        count["state"] = "IN_STOCK";
        count["occurred_at"] = occurredAt.toStdString();
        // A physical count states the stock itself and not a difference; "type" names the kind of
        // change the member beside it holds.
        list.push_back(Json{{"type", "PHYSICAL_COUNT"}, {"physical_count", std::move(count)}});
    }
    Json body = Json::object();
    body["idempotency_key"] = idempotencyKey.toStdString();
    body["changes"] = std::move(list);
    body["ignore_unchanged_counts"] = true;
    return QByteArray::fromStdString(body.dump());
}

QByteArray inventoryCountsQuery(const QStringList& catalogObjectIds, const QString& locationId,
                                const std::optional<QString>& cursor)
{
    Json body = Json::object();
    body["catalog_object_ids"] = textArray(catalogObjectIds);
    body["location_ids"] = textArray({locationId});
    body["states"] = textArray({QStringLiteral("IN_STOCK")});
    // Here the cursor travels inside JSON, which does its own escaping, so it is not
    // percent-encoded as in catalogListPath().
    if (cursor)
        body["cursor"] = cursor->toStdString();
    return QByteArray::fromStdString(body.dump());
}

}
