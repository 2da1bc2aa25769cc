/*
 * Builds the request body that writes one local item onto a catalog object retrieved from Square.
 * The reply is read in two ways: the decode() functions walk it from the object down to a
 * variation's price and check its shape, while the raw JSON is kept beside them in asSent.
 * upsert() edits that raw copy alone, so a member with no field here still goes back. It sets the
 * target variation apart from the others, changes it and appends it last.
 */
#include "Services/Integrations/Square/SquareItemUpdate.h"

#include "Services/Integrations/Square/SquareRequests.h"

namespace {

using Json = JsonReplyReader::Json;

// QString::toStdString() gives UTF-8, which the JSON library expects of its strings.
std::string utf8(const QString& text)
{
    return text.toStdString();
}

// The object member `key` of `parent`, made an empty object unless it is one.
Json& objectMember(Json& parent, const char* key)
{
    // Indexing adds a null member when the key is absent; null is no object, so the next check
    // covers that case too. The reference returned points into `parent` and must not outlive it.
    Json& member = parent[key];
    if (!member.is_object())
        member = Json::object();
    return member;
}

Json newTargetVariation(const QString& variationId)
{
    return Json{{"type", "ITEM_VARIATION"}, {"id", utf8(variationId)}, {"version", 0}};
}

// A flag that is absent or not a boolean counts as not deleted, so such a variation is kept.
bool isDeletedObject(const Json& object)
{
    const auto flag = object.find("is_deleted");
    return flag != object.end() && flag->is_boolean() && flag->get<bool>();
}

std::string variationIdOf(const Json& object)
{
    const auto id = object.find("id");
    return id != object.end() && id->is_string() ? id->get<std::string>() : std::string();
}

// The retrieved variations apart from the target, which comes back last,
// and the target as Square holds it, when it does.
struct RetrievedVariations {
    Json others = Json::array();
    QStringList otherIds;
    std::optional<Json> target;
};

RetrievedVariations splitVariations(const Json& retrieved, const QString& variationId)
{
    // Anything but an array gives an empty split: no target and no other variations.
    RetrievedVariations split;
    if (!retrieved.is_array())
        return split;
    const std::string wanted = utf8(variationId);
    for (const Json& variation : retrieved) {
        // A target marked deleted is skipped here as well, so upsert() finds none and adds it
        // anew.
        if (!variation.is_object() || isDeletedObject(variation))
            continue;
        const std::string id = variationIdOf(variation);
        if (id != wanted) {
            split.others.push_back(variation);
            split.otherIds.append(QString::fromStdString(id));
        } else if (!split.target) {
            // Should the target's id occur twice, the first one stands and later ones join neither
            // list.
            split.target = variation;
        }
    }
    return split;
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
    // Taken only once the typed record was read, since the result is dereferenced unchecked.
    if (response.object)
        response.object->asSent = *reader.object("object", false);
    return response;
}

// With variations A, B and C retrieved and B the target, B is edited, the body lists A, C, B and
// otherVariationIds holds A and C.
Upsert upsert(RetrieveResponse retrieved, const QBInventoryItem& item, const QString& catalogId,
              const QString& variationId, SyncFieldPrefs prefs, const QString& idempotencyKey,
              const QString& newVariationId)
{
    // Noted before the raw object is moved out on the next line; `retrieved` must not be read for
    // it afterwards.
    const bool found = retrieved.object.has_value();
    Json object = found ? std::move(retrieved.object->asSent)
                        : Json{{"type", "ITEM"}, {"id", utf8(catalogId)}, {"version", 0}};
    object["type"] = "ITEM";
    object["id"] = utf8(catalogId);
    Json& itemData = objectMember(object, "item_data");
    RetrievedVariations variations =
        splitVariations(itemData.contains("variations") ? itemData["variations"] : Json::array(), variationId);
    // A switch that is off leaves Square's own value; only a new object
    // takes the stand-ins creation sends. An item shared with other
    // variations keeps its name: the local item is one of them.
    const bool itsOwn = variations.others.empty();
    // With names off, a retrieved object keeps its name, while a new one gets the SKU from
    // itemName(). Deleted variations do not count as others here.
    if ((prefs.syncName || !found) && itsOwn)
        itemData["name"] = utf8(SquareRequests::itemName(item, prefs));
    if ((prefs.syncDescription || !found) && itsOwn)
        itemData["description_html"] = utf8(SquareRequests::itemDescriptionHtml(item, prefs));

    Upsert made;
    // This version 0 form survives only when nothing was retrieved; both branches below replace
    // it.
    Json target = newTargetVariation(variationId);
    if (variations.target) {
        target = std::move(*variations.target);
    } else if (found) {
        // Deleted in Square: written as a new variation of the same item,
        // which Square gives a permanent id of its own.
        target = Json{{"type", "ITEM_VARIATION"}, {"id", utf8(newVariationId)}};
        // Tells the caller which temporary id to trade for the permanent one; it stays unset when
        // the target was found or the whole object is new.
        made.addedVariationId = newVariationId;
    }
    target["type"] = "ITEM_VARIATION";
    Json& data = objectMember(target, "item_variation_data");
    // Only a missing or non-text name is filled in, so a variation named in Square keeps its name.
    if (!data.contains("name") || !data["name"].is_string())
        data["name"] = "Regular";
    SquareRequests::setVariationFields(data, item, prefs);
    // `data` refers into `target`, so its edits must be finished before this move.
    variations.others.push_back(std::move(target));
    itemData["variations"] = std::move(variations.others);
    made.otherVariationIds = std::move(variations.otherIds);

    Json root = Json::object();
    root["idempotency_key"] = utf8(idempotencyKey);
    root["object"] = std::move(object);
    made.body = QByteArray::fromStdString(root.dump());
    return made;
}

}
