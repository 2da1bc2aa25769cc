#pragma once

#include "Platform/JsonReplyReader.h"
#include "Services/Integrations/Records/LocationDTO.h"

#include <QList>
#include <QString>

#include <optional>

// The Square API's replies as the client reads them, keys exactly as Square
// spells them. Decoding is strict: a required member missing, or any member
// of another JSON type (a fractional "amount" included), fails the whole
// reply; members Square adds are ignored; texts are kept as sent.

struct SquareCatalogObject;

// In the currency's smallest unit: 1999 is 19.99.
struct SquareMoney {
    qint64 amount = 0;
    std::optional<QString> currency;

    static SquareMoney decode(JsonReplyReader& reader);
};

struct SquareItemVariationData {
    std::optional<QString> name;
    std::optional<QString> sku;
    std::optional<QString> upc;
    std::optional<SquareMoney> priceMoney;

    static SquareItemVariationData decode(JsonReplyReader& reader);
};

struct SquareItemData {
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> descriptionHtml;
    // Each a whole catalog object carrying its variation data.
    std::optional<QList<SquareCatalogObject>> variations;

    static SquareItemData decode(JsonReplyReader& reader);
};

// An item ("ITEM") or one of its variations ("ITEM_VARIATION").
struct SquareCatalogObject {
    QString id;
    std::optional<QString> type;
    std::optional<SquareItemData> itemData;
    std::optional<SquareItemVariationData> itemVariationData;
    std::optional<bool> isDeleted;
    std::optional<bool> presentAtAllLocations;

    static SquareCatalogObject decode(JsonReplyReader& reader);
};

// One page of the catalog list; `cursor` is present while pages follow.
struct SquareCatalogListResponse {
    std::optional<QList<SquareCatalogObject>> objects;
    std::optional<QString> cursor;

    static SquareCatalogListResponse decode(JsonReplyReader& reader);
};

// A "#" id a write sent and the permanent id Square gave its object.
struct SquareIdMapping {
    std::optional<QString> clientObjectId;
    std::optional<QString> objectId;

    static SquareIdMapping decode(JsonReplyReader& reader);
};

// The object as Square stored it, with the ids Square gave it.
struct SquareUpsertResponse {
    std::optional<SquareCatalogObject> catalogObject;
    std::optional<QList<SquareIdMapping>> idMappings;

    // The permanent id given for `clientObjectId`; none when not mapped.
    std::optional<QString> mappedId(const QString& clientObjectId) const;

    static SquareUpsertResponse decode(JsonReplyReader& reader);
};

struct SquareLocation {
    QString id;
    std::optional<QString> name;
    std::optional<QString> status;

    static SquareLocation decode(JsonReplyReader& reader);
    LocationDTO toLocationDTO() const { return {id, name, status}; }
};

struct SquareLocationsResponse {
    std::optional<QList<SquareLocation>> locations;

    static SquareLocationsResponse decode(JsonReplyReader& reader);
    // Every location, whatever its status, in reply order.
    QList<LocationDTO> locationDTOs() const;
};

// One stock count of a counts reply; every member may be missing.
struct InventoryCount {
    std::optional<QString> catalogObjectId;
    std::optional<QString> state;
    // A decimal number as text.
    std::optional<QString> quantity;

    static InventoryCount decode(JsonReplyReader& reader);
};

// One page of counts; `cursor` is present while pages follow.
struct InventoryCountsResponse {
    std::optional<QList<InventoryCount>> counts;
    std::optional<QString> cursor;

    static InventoryCountsResponse decode(JsonReplyReader& reader);
};

// One absolute stock count to set at a Square location.
struct SquareInventoryChange {
    QString variationId;
    QString locationId;
    qint64 quantity = 0;
};
