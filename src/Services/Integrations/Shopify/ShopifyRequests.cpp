/*
 * Builds the JSON body of each GraphQL call as a constant document paired with a variables object,
 * so item values and cursors are never spliced into query text. The public functions turn numeric
 * ids into global ids through gid and hand the result to graphQLBody, which serialises it. Nothing
 * here sends or keeps state, so the order of calls is the caller's to hold: a handle is drawn
 * before a creation, a count is read before it is set, and an item is stocked at a location before
 * its count can go through.
 */
#include "Services/Integrations/Shopify/ShopifyRequests.h"

#include "Models/QBInventoryItem.h"
#include "Platform/JsonField.h"
#include "Platform/JsonReplyReader.h"
#include "Platform/UuidText.h"
#include "Services/Integrations/Shopify/ShopifyGID.h"
#include "Services/Integrations/Shopify/ShopifyVariant.h"

namespace {

using Json = JsonReplyReader::Json;

// Each connection costs 2 points and its page size times a node's cost;
// an object costs 1 and a scalar nothing. 2 + 40 × (1 + 2 + 10 × 2) = 922.
constexpr const char* kProductsDocument = "query($cursor: String) {\n"
                                          "  products(first: 40, after: $cursor) {\n"
                                          "    pageInfo { hasNextPage endCursor }\n"
                                          "    nodes {\n"
                                          "      id title descriptionHtml\n"
                                          "      variants(first: 10) {\n"
                                          "        pageInfo { hasNextPage endCursor }\n"
                                          "        nodes { id sku price barcode inventoryQuantity inventoryItem { id } }\n"
                                          "      }\n"
                                          "    }\n"
                                          "  }\n"
                                          "}";

// 1 + 2 + 100 × 2 = 203.
constexpr const char* kProductVariantsDocument =
    "query($id: ID!, $cursor: String) {\n"
    "  product(id: $id) {\n"
    "    variants(first: 100, after: $cursor) {\n"
    "      pageInfo { hasNextPage endCursor }\n"
    "      nodes { id sku price barcode inventoryQuantity inventoryItem { id } }\n"
    "    }\n"
    "  }\n"
    "}";

// Asks for the inventory item id back, so a caller that does not know it yet can take it from this
// reply, as the variantUpdate reader does.
constexpr const char* kVariantUpdateDocument =
    "mutation($productId: ID!, $variants: [ProductVariantsBulkInput!]!) {\n"
    "  productVariantsBulkUpdate(productId: $productId, variants: $variants) {\n"
    "    productVariants { id inventoryItem { id } }\n"
    "    userErrors { field message code }\n"
    "  }\n"
    "}";

// synchronous: true has the store finish the product before it answers, so the ids selected here
// are in the reply. One variant is enough, since productCreation sends just one.
constexpr const char* kProductCreationDocument =
    "mutation($identifier: ProductSetIdentifiers, $input: ProductSetInput!) {\n"
    "  productSet(synchronous: true, identifier: $identifier, input: $input) {\n"
                                                 "    product {\n"
                                                 "      id\n"
                                                 "      variants(first: 1) { nodes { id sku inventoryItem { id } } }\n"
                                                 "    }\n"
                                                 "    userErrors { field message }\n"
                                                 "  }\n"
                                                 "}";

// The code has to stay in the selection: refusals for a stale count and for an unstocked item are
// told apart by it.
constexpr const char* kQuantitySetDocument = "mutation($input: InventorySetQuantitiesInput!) {\n"
                                             "  inventorySetQuantities(input: $input) {\n"
                                             "    inventoryAdjustmentGroup { reason }\n"
                                             "    userErrors { field message code }\n"
                                             "  }\n"
                                             "}";

// Its errors have no codes.
constexpr const char* kInventoryActivationDocument =
    "mutation($inventoryItemId: ID!, $locationId: ID!) {\n"
    "  inventoryActivate(inventoryItemId: $inventoryItemId, locationId: $locationId) {\n"
    "    inventoryLevel { id }\n"
    "    userErrors { field message }\n"
    "  }\n"
    "}";

// 1 + 2 + 250 × (1 + 1 + 1) = 753.
constexpr const char* kLocationLevelsDocument =
    "query($id: ID!, $cursor: String) {\n"
    "  location(id: $id) {\n"
    "    inventoryLevels(first: 250, after: $cursor) {\n"
    "      pageInfo { hasNextPage endCursor }\n"
    "      nodes { item { id } quantities(names: [\"on_hand\"]) { name quantity } }\n"
    "    }\n"
    "  }\n"
    "}";

// Reads the same on_hand quantity that quantitySet writes, so the number can serve as its
// compareQuantity.
constexpr const char* kItemLevelDocument =
    "query($id: ID!, $locationId: ID!) {\n"
    "  inventoryItem(id: $id) {\n"
    "    inventoryLevel(locationId: $locationId) { quantities(names: [\"on_hand\"]) { name quantity } }\n"
    "  }\n"
    "}";

constexpr const char* kLocationsDocument = "{ locations(first: 50) { nodes { id name isActive } } }";

// Without variables the member is left out altogether, as the document of locations declares none.
QByteArray graphQLBody(const char* document, std::optional<Json> variables)
{
    Json body = Json::object();
    body["query"] = document;
    if (variables)
        body["variables"] = std::move(*variables);
    // The -1 gives compact output and false keeps non-ASCII text as UTF-8. With the replace
    // handler a malformed byte sequence becomes U+FFFD, where the default handler would throw.
    return QByteArray::fromStdString(body.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json gid(ShopifyObject type, qint64 number)
{
    return JsonField::toJson(shopifyGID(type, number));
}

// The SKU the item gives its variant: none while it is still the stand-in
// its import made.
std::optional<QString> storeSku(const QBInventoryItem& item)
{
    // Both conditions count: an item that was not imported keeps its SKU even if it happens to
    // look like SHPFY-42.
    if (item.isShopifyImport() && ShopifyVariant::isPlaceholderSku(item.sku()))
        return std::nullopt;
    return item.sku();
}

}

namespace ShopifyRequests {

QString priceText(const QBInventoryItem& item)
{
    // An item without a price yields "0", not an absent value, so with price sync on the store's
    // price is set to zero.
    const std::optional<Decimal> price = item.salePrice();
    return price ? price->toString() : QStringLiteral("0");
}

QByteArray productsPage(const std::optional<QString>& cursor)
{
    Json variables = Json::object();
    // $cursor is nullable in the document, so a call without one is valid and starts at the first
    // page.
    JsonField::putPresent(variables, "cursor", cursor);
    return graphQLBody(kProductsDocument, std::move(variables));
}

QByteArray productVariantsPage(qint64 productId, const QString& cursor)
{
    // The cursor is required here because this continues a product whose first variants came with
    // productsPage; it is the one kept in that page's unfinished list.
    Json variables = Json::object();
    variables["id"] = gid(ShopifyObject::Product, productId);
    variables["cursor"] = JsonField::toJson(cursor);
    return graphQLBody(kProductVariantsDocument, std::move(variables));
}

QByteArray variantUpdate(qint64 productId, qint64 variantId, const QBInventoryItem& item, const SyncFieldPrefs& prefs)
{
    Json variant = Json::object();
    variant["id"] = gid(ShopifyObject::ProductVariant, variantId);
    // The bulk input has no SKU of its own: it lives on the inventory item.
    if (const std::optional<QString> sku = storeSku(item))
        variant["inventoryItem"] = Json::object({{"sku", JsonField::toJson(*sku)}});
    if (prefs.syncPrice)
        variant["price"] = JsonField::toJson(priceText(item));
    Json variables = Json::object();
    variables["productId"] = gid(ShopifyObject::Product, productId);
    variables["variants"] = Json::array({std::move(variant)});
    return graphQLBody(kVariantUpdateDocument, std::move(variables));
}

QString newHandle(const QBInventoryItem& item)
{
    // Each run of other characters becomes one hyphen, and none is put at the start: "Blue Mug (12
    // oz)" gives "blue-mug-12-oz-", and the trailing hyphen is chopped below. Letters outside a to
    // z count as separators too.
    QString words;
    for (const QChar letter : item.name().toLower()) {
        if ((letter >= u'a' && letter <= u'z') || (letter >= u'0' && letter <= u'9'))
            words += letter;
        else if (!words.isEmpty() && !words.endsWith(u'-'))
            words += u'-';
    }
    // Cut before the hyphens are trimmed, because the cut itself can leave one at the end. With
    // the hyphen and the 8-character mark, a handle is at most 49 characters long.
    words = words.left(40);
    while (words.endsWith(u'-'))
        words.chop(1);
    // Random on every call, so a creation sent again has to reuse the handle it already drew; a
    // fresh one would make a second product.
    const QString mark = UuidText::format(UuidText::random()).left(8).toLower();
    return (words.isEmpty() ? QStringLiteral("item") : words) + u'-' + mark;
}

QByteArray productCreation(const QBInventoryItem& item, const SyncFieldPrefs& prefs, const QString& handle)
{
    // A title is sent in either case: the SKU takes the name's place when names are not synced.
    const QString title = prefs.syncName ? item.name() : item.sku();
    const QString description = prefs.syncDescription ? item.itemDescription().value_or(QString()) : QString();
    Json variant = Json::object();
    // Option name and value must match the productOptions entry below, which declares them for the
    // product. "Title" with "Default Title" is Shopify's own form for a product without real
    // options.
    variant["optionValues"] = Json::array({Json::object({{"optionName", "Title"}, {"name", "Default Title"}})});
    if (const std::optional<QString> sku = storeSku(item))
        variant["sku"] = JsonField::toJson(*sku);
    if (prefs.syncPrice)
        variant["price"] = JsonField::toJson(priceText(item));
    Json input = Json::object();
    input["handle"] = JsonField::toJson(handle);
    input["title"] = JsonField::toJson(title);
    input["descriptionHtml"] = JsonField::toJson(description);
    input["productOptions"] = Json::array(
        {Json::object({{"name", "Title"}, {"values", Json::array({Json::object({{"name", "Default Title"}})})}})});
    input["variants"] = Json::array({std::move(variant)});
    Json variables = Json::object();
    // The same handle goes in as identifier and as input: the first finds a product already made
    // under it, the second names a new one. This is what turns a repeated send into an update.
    variables["identifier"] = Json::object({{"handle", JsonField::toJson(handle)}});
    variables["input"] = std::move(input);
    return graphQLBody(kProductCreationDocument, std::move(variables));
}

// With quantity 7 and compareQuantity 5, a store still at 5 goes to 7; if a sale has moved it to
// 4, the call is refused and 4 stays. The caller then has to read the level again before retrying.
QByteArray quantitySet(qint64 inventoryItemId, qint64 locationId, qint64 quantity, qint64 compareQuantity)
{
    Json entry = Json::object();
    entry["inventoryItemId"] = gid(ShopifyObject::InventoryItem, inventoryItemId);
    entry["locationId"] = gid(ShopifyObject::Location, locationId);
    entry["quantity"] = quantity;
    entry["compareQuantity"] = compareQuantity;
    Json input = Json::object();
    input["name"] = "on_hand";
    input["reason"] = "correction";
    input["quantities"] = Json::array({std::move(entry)});
    return graphQLBody(kQuantitySetDocument, Json::object({{"input", std::move(input)}}));
}

// Meant for the case where quantitySet was refused as not stocked; the count is then sent again.
QByteArray inventoryActivation(qint64 inventoryItemId, qint64 locationId)
{
    Json variables = Json::object();
    variables["inventoryItemId"] = gid(ShopifyObject::InventoryItem, inventoryItemId);
    variables["locationId"] = gid(ShopifyObject::Location, locationId);
    return graphQLBody(kInventoryActivationDocument, std::move(variables));
}

QByteArray locations()
{
    return graphQLBody(kLocationsDocument, std::nullopt);
}

// Each reply's nextCursor is passed back in until it is none; the location id stays the same
// throughout.
QByteArray locationLevelsPage(qint64 locationId, const std::optional<QString>& cursor)
{
    Json variables = Json::object();
    variables["id"] = gid(ShopifyObject::Location, locationId);
    JsonField::putPresent(variables, "cursor", cursor);
    return graphQLBody(kLocationLevelsDocument, std::move(variables));
}

QByteArray itemLevel(qint64 inventoryItemId, qint64 locationId)
{
    Json variables = Json::object();
    variables["id"] = gid(ShopifyObject::InventoryItem, inventoryItemId);
    variables["locationId"] = gid(ShopifyObject::Location, locationId);
    return graphQLBody(kItemLevelDocument, std::move(variables));
}

}
