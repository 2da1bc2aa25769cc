#include "Services/Integrations/Square/SquareWireRecords.h"

SquareMoney SquareMoney::decode(JsonReplyReader& reader)
{
    SquareMoney money;
    money.amount = reader.integer("amount");
    money.currency = reader.optionalText("currency");
    return money;
}

SquareItemVariationData SquareItemVariationData::decode(JsonReplyReader& reader)
{
    SquareItemVariationData data;
    data.name = reader.optionalText("name");
    data.sku = reader.optionalText("sku");
    data.upc = reader.optionalText("upc");
    data.priceMoney = reader.optionalRecord<SquareMoney>("price_money");
    return data;
}

SquareItemData SquareItemData::decode(JsonReplyReader& reader)
{
    SquareItemData data;
    data.name = reader.optionalText("name");
    data.description = reader.optionalText("description");
    data.descriptionHtml = reader.optionalText("description_html");
    data.variations = reader.optionalRecords<SquareCatalogObject>("variations");
    return data;
}

SquareCatalogObject SquareCatalogObject::decode(JsonReplyReader& reader)
{
    SquareCatalogObject object;
    object.id = reader.text("id");
    object.type = reader.optionalText("type");
    object.itemData = reader.optionalRecord<SquareItemData>("item_data");
    object.itemVariationData = reader.optionalRecord<SquareItemVariationData>("item_variation_data");
    object.isDeleted = reader.optionalFlag("is_deleted");
    object.presentAtAllLocations = reader.optionalFlag("present_at_all_locations");
    return object;
}

SquareCatalogListResponse SquareCatalogListResponse::decode(JsonReplyReader& reader)
{
    SquareCatalogListResponse page;
    page.objects = reader.optionalRecords<SquareCatalogObject>("objects");
    page.cursor = reader.optionalText("cursor");
    return page;
}

SquareIdMapping SquareIdMapping::decode(JsonReplyReader& reader)
{
    return {reader.optionalText("client_object_id"), reader.optionalText("object_id")};
}

SquareUpsertResponse SquareUpsertResponse::decode(JsonReplyReader& reader)
{
    SquareUpsertResponse response;
    response.catalogObject = reader.optionalRecord<SquareCatalogObject>("catalog_object");
    response.idMappings = reader.optionalRecords<SquareIdMapping>("id_mappings");
    return response;
}

std::optional<QString> SquareUpsertResponse::mappedId(const QString& clientObjectId) const
{
    for (const SquareIdMapping& mapping : idMappings.value_or(QList<SquareIdMapping>())) {
        if (mapping.clientObjectId == clientObjectId)
            return mapping.objectId;
    }
    return std::nullopt;
}

SquareLocation SquareLocation::decode(JsonReplyReader& reader)
{
    SquareLocation location;
    location.id = reader.text("id");
    location.name = reader.optionalText("name");
    location.status = reader.optionalText("status");
    return location;
}

SquareLocationsResponse SquareLocationsResponse::decode(JsonReplyReader& reader)
{
    return {reader.optionalRecords<SquareLocation>("locations")};
}

QList<LocationDTO> SquareLocationsResponse::locationDTOs() const
{
    QList<LocationDTO> converted;
    for (const SquareLocation& location : locations.value_or(QList<SquareLocation>()))
        converted.append(location.toLocationDTO());
    return converted;
}

InventoryCount InventoryCount::decode(JsonReplyReader& reader)
{
    InventoryCount count;
    count.catalogObjectId = reader.optionalText("catalog_object_id");
    count.state = reader.optionalText("state");
    count.quantity = reader.optionalText("quantity");
    return count;
}

InventoryCountsResponse InventoryCountsResponse::decode(JsonReplyReader& reader)
{
    InventoryCountsResponse page;
    page.counts = reader.optionalRecords<InventoryCount>("counts");
    page.cursor = reader.optionalText("cursor");
    return page;
}
