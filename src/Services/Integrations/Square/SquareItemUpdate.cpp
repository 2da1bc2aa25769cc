#include "Services/Integrations/Square/SquareItemUpdate.h"

#include "Services/Integrations/Square/SquareRequests.h"

namespace {

using Json = JsonReplyReader::Json;

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// The object member `key` of `parent`, made an empty object unless it is one.
Json& objectMember(Json& parent, const char* key)
{
    Json& member = parent[key];
    if (!member.is_object())
        member = Json::object();
    return member;
}

Json newTargetVariation(const QString& variationId)
{
    return Json{{"type", "ITEM_VARIATION"}, {"id", utf8(variationId)}, {"version", 0}};
}

// The retrieved variations without the target, which comes back last.
Json variationsWithTargetLast(const Json& retrieved, const QString& variationId, const QBInventoryItem& item,
                              SyncFieldPrefs prefs)
{
    Json variations = Json::array();
    std::optional<Json> target;
    if (retrieved.is_array()) {
        const std::string wanted = utf8(variationId);
        for (const Json& variation : retrieved) {
            if (variation.value("id", std::string()) != wanted)
                variations.push_back(variation);
            else if (!target)
                target = variation;
        }
    }
    Json sent = target.value_or(newTargetVariation(variationId));
    sent["type"] = "ITEM_VARIATION";
    Json& data = objectMember(sent, "item_variation_data");
    if (!data.contains("name") || !data["name"].is_string())
        data["name"] = "Regular";
    SquareRequests::setVariationFields(data, item, prefs);
    variations.push_back(std::move(sent));
    return variations;
}

}

namespace SquareItemUpdate {

VariationPriceMoney VariationPriceMoney::decode(JsonReplyReader& reader)
{
    return {reader.optionalInteger("amount"), reader.optionalText("currency")};
}

VariationDataVersion VariationDataVersion::decode(JsonReplyReader& reader)
{
    VariationDataVersion data;
    data.name = reader.optionalText("name");
    data.sku = reader.optionalText("sku");
    data.upc = reader.optionalText("upc");
    data.pricingType = reader.optionalText("pricing_type");
    data.priceMoney = reader.optionalRecord<VariationPriceMoney>("price_money");
    data.trackInventory = reader.optionalFlag("track_inventory");
    return data;
}

VariationVersion VariationVersion::decode(JsonReplyReader& reader)
{
    VariationVersion variation;
    variation.id = reader.text("id");
    variation.version = reader.optionalInteger("version");
    variation.itemVariationData = reader.optionalRecord<VariationDataVersion>("item_variation_data");
    return variation;
}

ItemDataVersion ItemDataVersion::decode(JsonReplyReader& reader)
{
    return {reader.optionalRecords<VariationVersion>("variations")};
}

ObjectVersion ObjectVersion::decode(JsonReplyReader& reader)
{
    ObjectVersion object;
    object.version = reader.optionalInteger("version");
    object.itemData = reader.optionalRecord<ItemDataVersion>("item_data");
    return object;
}

RetrieveResponse RetrieveResponse::decode(JsonReplyReader& reader)
{
    RetrieveResponse response;
    response.object = reader.optionalRecord<ObjectVersion>("object");
    if (response.object)
        response.object->asSent = *reader.object("object", false);
    return response;
}

QByteArray body(RetrieveResponse retrieved, const QBInventoryItem& item, const QString& catalogId,
                const QString& variationId, SyncFieldPrefs prefs, const QString& idempotencyKey)
{
    const bool found = retrieved.object.has_value();
    Json object = found ? std::move(retrieved.object->asSent)
                        : Json{{"type", "ITEM"}, {"id", utf8(catalogId)}, {"version", 0}};
    object["type"] = "ITEM";
    object["id"] = utf8(catalogId);
    Json& itemData = objectMember(object, "item_data");
    // A switch that is off leaves Square's own value; only a new object
    // takes the stand-ins creation sends.
    if (prefs.syncName || !found)
        itemData["name"] = utf8(SquareRequests::itemName(item, prefs));
    if (prefs.syncDescription || !found)
        itemData["description_html"] = utf8(SquareRequests::itemDescriptionHtml(item, prefs));
    const Json retrievedVariations = itemData.contains("variations") ? std::move(itemData["variations"]) : Json::array();
    itemData["variations"] = variationsWithTargetLast(retrievedVariations, variationId, item, prefs);

    Json root = Json::object();
    root["idempotency_key"] = utf8(idempotencyKey);
    root["object"] = std::move(object);
    return QByteArray::fromStdString(root.dump());
}

}
