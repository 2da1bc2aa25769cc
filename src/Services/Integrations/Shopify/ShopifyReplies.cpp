/*
 * Turns the parsed replies of the Admin API into typed values or errors the rest of the client can
 * act on. Small member helpers accept a null parent and give null or none for a missing or
 * mistyped member, so nested paths are walked in one expression. The GraphQL readers first ask
 * refusal() whether the reply is usable at all, then look for their payload, then for user errors
 * where the operation has them, and only then for the content. Cost, throttling and refusal-code
 * checks stand apart, because callers ask them before or beside the full reading.
 */
#include "Services/Integrations/Shopify/ShopifyReplies.h"

#include "Platform/JsonField.h"
#include "Platform/JsonReply.h"
#include "Services/Integrations/Shopify/ShopifyGID.h"

#include <QCoreApplication>

namespace ShopifyReplies {

namespace {

// The member of that JSON type, or null when it is missing, null or of
// another type (or the parent is no object).
const Json* typedMember(const Json* parent, const char* key, bool (Json::*isType)() const noexcept)
{
    // Accepting null here is what lets calls be nested: a gap at one level passes through as null
    // to the end of the path.
    if (!parent || !parent->is_object())
        return nullptr;
    const auto found = parent->find(key);
    // The pointer leads into the caller's reply and is valid only while that reply lives
    // unchanged.
    return found != parent->end() && ((*found).*isType)() ? &*found : nullptr;
}

const Json* objectMember(const Json* parent, const char* key)
{
    return typedMember(parent, key, &Json::is_object);
}

const Json* listMember(const Json* parent, const char* key)
{
    return typedMember(parent, key, &Json::is_array);
}

std::optional<QString> textMember(const Json* parent, const char* key)
{
    const Json* text = typedMember(parent, key, &Json::is_string);
    return text ? JsonField::toText(*text) : std::nullopt;
}

// Whole numbers written as integers alone; 2.0 is no integer here.
std::optional<qint64> integerMember(const Json* parent, const char* key)
{
    const Json* number = typedMember(parent, key, &Json::is_number_integer);
    return number ? JsonField::toWholeNumber(*number) : std::nullopt;
}

// A missing flag, or one that is no boolean, reads as false.
bool booleanMemberIsTrue(const Json* parent, const char* key)
{
    const Json* flag = typedMember(parent, key, &Json::is_boolean);
    return flag && flag->get<bool>();
}

std::optional<double> numberMember(const Json* parent, const char* key)
{
    const Json* number = typedMember(parent, key, &Json::is_number);
    return number ? std::optional(number->get<double>()) : std::nullopt;
}

std::optional<qint64> globalIdMember(const Json* parent, const char* key)
{
    const std::optional<QString> gid = textMember(parent, key);
    return gid ? parseShopifyGID(*gid) : std::nullopt;
}

bool isListOfObjects(const Json* list)
{
    // A missing list is unreadable, but an empty one passes: a page with nothing on it is a valid
    // answer.
    if (!list)
        return false;
    for (const Json& entry : *list) {
        // One entry of another type makes the whole list unreadable.
        if (!entry.is_object())
            return false;
    }
    return true;
}

// The "message" texts of the entries that have one, in order, joined by "; ".
QString joinedMessages(const Json& entries)
{
    // Entries without a message are passed over, so the text can be empty although there were
    // entries.
    QStringList messages;
    for (const Json& entry : entries) {
        if (const std::optional<QString> message = textMember(&entry, "message"))
            messages.append(*message);
    }
    return messages.join(u"; ");
}

// A non-empty user-error list of the payload; the change was not made.
std::optional<QString> userErrorMessages(const Json* payload)
{
    const Json* errors = listMember(payload, "userErrors");
    // A missing or empty list means no refusal. Callers must test whether a value is there, not
    // whether its text is empty, since errors without messages still count.
    if (!errors || errors->empty())
        return std::nullopt;
    return joinedMessages(*errors);
}

// Whether an entry of the payload's user errors carries one of the codes.
bool hasUserErrorCode(const Json* payload, std::initializer_list<const char*> codes)
{
    const Json* errors = listMember(payload, "userErrors");
    if (!errors)
        return false;
    for (const Json& entry : *errors) {
        // An entry without a code compares unequal to every wanted one.
        const std::optional<QString> code = textMember(&entry, "code");
        for (const char* wanted : codes) {
            if (code == QLatin1String(wanted))
                return true;
        }
    }
    return false;
}

// A non-empty top-level "errors": a list of entries, or the bare text some
// failures carry.
std::optional<ProviderReplyError> graphQLFailure(const Json& reply)
{
    const auto prefixed = [](const QString& messages) {
        return ProviderReplyError(IntegrationHTTPError::httpError(0, QStringLiteral("GraphQL error: ") + messages));
    };
    // An empty list is no failure, and neither is an empty text below.
    if (const Json* errors = listMember(&reply, "errors"); errors && !errors->empty())
        return prefixed(joinedMessages(*errors));
    if (const std::optional<QString> text = textMember(&reply, "errors"); text && !text->isEmpty())
        return prefixed(*text);
    return std::nullopt;
}

ProviderReplyError notJson()
{
    return Error{JsonReply::notJsonDescription()};
}

// Why a GraphQL reply gives nothing at all: it is no JSON (`whenNotJson`),
// or it carries errors.
std::optional<ProviderReplyError> refusal(const std::optional<Json>& reply, const ProviderReplyError& whenNotJson)
{
    // Must come before the reply is dereferenced. Readers rely on the same order: once refusal()
    // gives nothing, the reply is known to hold JSON.
    if (!reply)
        return whenNotJson;
    return graphQLFailure(*reply);
}

// The lead names the operation: "Inventory level: " gives "Inventory level: unreadable reply". It
// is read as Latin-1, so it must hold no other characters.
ProviderReplyError unreadable(const char* operationLead)
{
    return IntegrationHTTPError::httpError(0, QString::fromLatin1(operationLead) + QStringLiteral("unreadable reply"));
}

// The cursor to go on from, when the connection says there is more.
std::optional<QString> nextCursorOf(const Json* connection)
{
    const Json* pageInfo = objectMember(connection, "pageInfo");
    // None when there is no further page, and also when the cursor itself is no text.
    if (!booleanMemberIsTrue(pageInfo, "hasNextPage"))
        return std::nullopt;
    return textMember(pageInfo, "endCursor");
}

QList<ShopifyVariant> variantsOf(const Json& nodes)
{
    QList<ShopifyVariant> variants;
    for (const Json& node : nodes) {
        // A variant without a readable id cannot be addressed later, so it is left out and the
        // others are kept.
        const std::optional<qint64> id = globalIdMember(&node, "id");
        if (!id)
            continue;
        // The values are matched to the fields of ShopifyVariant by position, so a field added or
        // moved there must be followed here.
        variants.append({*id, textMember(&node, "sku"), textMember(&node, "price"), textMember(&node, "barcode"),
                         integerMember(&node, "inventoryQuantity"),
                         globalIdMember(objectMember(&node, "inventoryItem"), "id")});
    }
    return variants;
}

// Shared by the two readers that page through products and variants, so both report the same
// error.
ProviderReplyError productsUnreadable()
{
    return OAuthError::tokenExchangeFailed(QStringLiteral("Failed to parse Shopify GraphQL products response"));
}

}

std::optional<QueryCost> cost(const Json& reply)
{
    const Json* costs = objectMember(objectMember(&reply, "extensions"), "cost");
    if (!costs)
        return std::nullopt;
    // Without a throttleStatus the last three numbers stay empty while the requested cost is still
    // given; ShopifyCostBucket::note() then records that cost alone.
    const Json* status = objectMember(costs, "throttleStatus");
    return QueryCost{numberMember(costs, "requestedQueryCost"), numberMember(status, "currentlyAvailable"),
                     numberMember(status, "maximumAvailable"), numberMember(status, "restoreRate")};
}

bool isThrottled(const Json& reply)
{
    const Json* errors = listMember(&reply, "errors");
    if (!errors)
        return false;
    for (const Json& entry : *errors) {
        // A single throttled entry is enough, whatever other errors stand beside it.
        if (textMember(objectMember(&entry, "extensions"), "code") == QStringLiteral("THROTTLED"))
            return true;
    }
    return false;
}

// Reads one page of products, each with the first stretch of its variants. Products whose variants
// go on are listed in page.unfinished with the cursor to continue from.
Read<ProductsPage> productsPage(const std::optional<Json>& reply)
{
    if (std::optional<ProviderReplyError> failure = refusal(reply, notJson()))
        return *failure;
    const Json* connection = objectMember(objectMember(&*reply, "data"), "products");
    const Json* nodes = listMember(connection, "nodes");
    if (!isListOfObjects(nodes))
        return productsUnreadable();
    ProductsPage page;
    for (const Json& node : *nodes) {
        const std::optional<qint64> id = globalIdMember(&node, "id");
        if (!id)
            continue;
        // A missing title becomes an empty one; the variants are filled in below.
        ShopifyProduct product{*id, textMember(&node, "title").value_or(QString()),
                               textMember(&node, "descriptionHtml"), {}};
        const Json* variants = objectMember(&node, "variants");
        const Json* variantNodes = listMember(variants, "nodes");
        // An unreadable variant list leaves the product with no variants instead of failing the
        // page.
        if (isListOfObjects(variantNodes)) {
            product.variants = variantsOf(*variantNodes);
            // The size is the index this product gets when it is appended below, so this must run
            // first. With two products already in the page it records 2; nodes skipped for want of
            // an id are not counted.
            if (std::optional<QString> cursor = nextCursorOf(variants))
                page.unfinished.append({page.products.size(), std::move(*cursor)});
        }
        page.products.append(std::move(product));
    }
    page.nextCursor = nextCursorOf(connection);
    return page;
}

Read<VariantsPage> productVariantsPage(const std::optional<Json>& reply)
{
    if (std::optional<ProviderReplyError> failure = refusal(reply, notJson()))
        return *failure;
    // A product the store no longer has leaves this path null, and so ends in the same error as a
    // malformed reply.
    const Json* variants = objectMember(objectMember(objectMember(&*reply, "data"), "product"), "variants");
    const Json* nodes = listMember(variants, "nodes");
    if (!isListOfObjects(nodes))
        return productsUnreadable();
    return VariantsPage{variantsOf(*nodes), nextCursorOf(variants)};
}

// Gives the inventory item id to keep for the variant: the given one when there is one, else the
// one the reply names.
Read<std::optional<qint64>> variantUpdate(const std::optional<Json>& reply, std::optional<qint64> given)
{
    constexpr const char* lead = "GraphQL variant update error: ";
    if (std::optional<ProviderReplyError> failure = refusal(reply, unreadable(lead)))
        return *failure;
    const Json* data = objectMember(&*reply, "data");
    if (!data)
        return unreadable(lead);
    const Json* payload = objectMember(data, "productVariantsBulkUpdate");
    if (!payload)
        return given;
    if (const std::optional<QString> messages = userErrorMessages(payload)) {
        // The status of its own lets shopifyVariantGone() tell a deleted product or variant from
        // other refusals, which carry 0.
        const bool gone = hasUserErrorCode(payload, {"PRODUCT_DOES_NOT_EXIST", "PRODUCT_VARIANT_DOES_NOT_EXIST"});
        return IntegrationHTTPError::httpError(gone ? kGoneStatus : 0, QString::fromLatin1(lead) + *messages);
    }
    if (given)
        return given;
    const Json* updated = listMember(payload, "productVariants");
    // The update went through but names no variant, so the result is a success without an id.
    if (!updated || updated->empty())
        return std::optional<qint64>();
    // Only the first variant listed is looked at.
    return globalIdMember(objectMember(&updated->front(), "inventoryItem"), "id");
}

// Reads the ids of a newly created product and its first variant. Only the product id is required.
Read<CreatedProduct> productCreation(const std::optional<Json>& reply)
{
    if (std::optional<ProviderReplyError> failure = refusal(reply, notJson()))
        return *failure;
    const Json* payload = objectMember(objectMember(&*reply, "data"), "productSet");
    if (!payload)
        return OAuthError::tokenExchangeFailed(QStringLiteral("Failed to parse productSet response"));
    // Looked at before the product, so that a refusal is reported in the store's words and not as
    // a missing id.
    if (const std::optional<QString> messages = userErrorMessages(payload))
        return OAuthError::tokenExchangeFailed(QStringLiteral("productSet error: ") + *messages);
    const Json* product = objectMember(payload, "product");
    const std::optional<qint64> productId = globalIdMember(product, "id");
    if (!productId)
        return OAuthError::tokenExchangeFailed(QStringLiteral("Missing product ID in productSet response"));
    const Json* variants = listMember(objectMember(product, "variants"), "nodes");
    // Null when there is no variant; the member helpers below take that as nothing found.
    const Json* first = variants && !variants->empty() ? &variants->front() : nullptr;
    const std::optional<QString> variantGid = textMember(first, "id");
    // A variant id of 0 means none, as hasShopifyVariant() reads it. The product exists in the
    // store by now, so its id is still handed back.
    if (!variantGid)
        return CreatedProduct{*productId, 0, std::nullopt};
    return CreatedProduct{*productId, parseShopifyGID(*variantGid).value_or(0),
                          globalIdMember(objectMember(first, "inventoryItem"), "id")};
}

// Success carries no value. setShopifyInventoryGraphQL() asks refusedAsNotStocked() and
// refusedAsStale() first, because here both refusals become an ordinary error that tells them
// apart only by text.
Read<std::monostate> quantitySet(const std::optional<Json>& reply)
{
    constexpr const char* lead = "GraphQL inventory error: ";
    if (std::optional<ProviderReplyError> failure = refusal(reply, unreadable(lead)))
        return *failure;
    const Json* data = objectMember(&*reply, "data");
    if (!data)
        return unreadable(lead);
    if (const std::optional<QString> messages = userErrorMessages(objectMember(data, "inventorySetQuantities")))
        return IntegrationHTTPError::httpError(0, QString::fromLatin1(lead) + *messages);
    return std::monostate();
}

bool refusedAsNotStocked(const std::optional<Json>& reply)
{
    // An empty reply gives a null payload and so false; the caller then gets its error from
    // quantitySet().
    const Json* payload = reply ? objectMember(objectMember(&*reply, "data"), "inventorySetQuantities") : nullptr;
    return hasUserErrorCode(payload, {"ITEM_NOT_STOCKED_AT_LOCATION"});
}

Read<std::monostate> inventoryActivation(const std::optional<Json>& reply)
{
    // Made once, as it serves both for a reply that is no JSON and for one without the payload.
    const ProviderReplyError unread = unreadable("Inventory activation: ");
    if (std::optional<ProviderReplyError> failure = refusal(reply, unread))
        return *failure;
    const Json* payload = objectMember(objectMember(&*reply, "data"), "inventoryActivate");
    if (!payload)
        return unread;
    // The messages go out without a lead, because pushShopifyStock() sets them into a sentence of
    // its own.
    if (const std::optional<QString> messages = userErrorMessages(payload))
        return IntegrationHTTPError::httpError(0, *messages);
    return std::monostate();
}

// Collects the on-hand counts of one page of a location's items, keyed by inventory item id.
Read<LevelsPage> locationLevelsPage(const std::optional<Json>& reply)
{
    const ProviderReplyError unread = unreadable("Inventory levels: ");
    if (std::optional<ProviderReplyError> failure = refusal(reply, notJson()))
        return *failure;
    const Json* data = objectMember(&*reply, "data");
    if (!data)
        return unread;
    const Json* location = objectMember(data, "location");
    // A reply with data but no location object means the location is gone, which gets its own
    // status, unlike an unreadable reply.
    if (!location)
        return IntegrationHTTPError::httpError(
            kGoneStatus, QCoreApplication::translate("ShopifyReplies", "The chosen Shopify location no longer exists"));
    const Json* levels = objectMember(location, "inventoryLevels");
    const Json* nodes = listMember(levels, "nodes");
    if (!isListOfObjects(nodes))
        return unread;
    LevelsPage page;
    for (const Json& node : *nodes) {
        const std::optional<qint64> item = globalIdMember(objectMember(&node, "item"), "id");
        const Json* quantities = listMember(&node, "quantities");
        // An item without an id or quantities is passed over and gets no entry, which is not the
        // same as a count of 0.
        if (!item || !quantities)
            continue;
        for (const Json& quantity : *quantities) {
            const std::optional<qint64> onHand = integerMember(&quantity, "quantity");
            // Other named quantities are ignored, as is an on_hand that is not written as an
            // integer.
            if (textMember(&quantity, "name") == QStringLiteral("on_hand") && onHand)
                page.onHand.insert(*item, *onHand);
        }
    }
    page.nextCursor = nextCursorOf(levels);
    return page;
}

bool refusedAsStale(const std::optional<Json>& reply)
{
    // This refusal means the count sent for comparison no longer matches the store's. The push
    // then reads the level again and tries once more from the new count.
    const Json* payload = reply ? objectMember(objectMember(&*reply, "data"), "inventorySetQuantities") : nullptr;
    return hasUserErrorCode(payload, {"COMPARE_QUANTITY_STALE"});
}

// Separates three outcomes: an item that is gone is an error, an item not stocked at the location
// is a success without a number, and a stocked item gives its on-hand count.
Read<std::optional<qint64>> itemLevel(const std::optional<Json>& reply)
{
    const ProviderReplyError unread = unreadable("Inventory level: ");
    if (std::optional<ProviderReplyError> failure = refusal(reply, notJson()))
        return *failure;
    const Json* data = objectMember(&*reply, "data");
    if (!data)
        return unread;
    const Json* item = objectMember(data, "inventoryItem");
    if (!item)
        return IntegrationHTTPError::httpError(
            kGoneStatus, QCoreApplication::translate("ShopifyReplies", "The inventory item no longer exists in Shopify"));
    const Json* level = objectMember(item, "inventoryLevel");
    // No level is an answer, not a failure: fetchShopifyLevel() hands it on and the push counts it
    // as 0.
    if (!level)
        return std::optional<qint64>();
    const Json* quantities = listMember(level, "quantities");
    // From here on the item is stocked, so a missing list must not pass for "not stocked"; the
    // push would compare against a made-up 0.
    if (!quantities)
        return unread;
    for (const Json& quantity : *quantities) {
        const std::optional<qint64> onHand = integerMember(&quantity, "quantity");
        if (textMember(&quantity, "name") == QStringLiteral("on_hand") && onHand)
            return std::optional<qint64>(onHand);
    }
    // Quantities were listed, but none was a readable on_hand.
    return unread;
}

Read<QList<LocationDTO>> locations(const std::optional<Json>& reply)
{
    if (std::optional<ProviderReplyError> failure = refusal(reply, notJson()))
        return *failure;
    // Any gap along the path, or an entry that is no object, fails the whole reading.
    const Json* nodes = listMember(objectMember(objectMember(&*reply, "data"), "locations"), "nodes");
    if (!isListOfObjects(nodes))
        return OAuthError::tokenExchangeFailed(QStringLiteral("Failed to parse Shopify locations response"));
    QList<LocationDTO> found;
    for (const Json& node : *nodes) {
        const std::optional<qint64> id = globalIdMember(&node, "id");
        if (!id)
            continue;
        // The id is kept as decimal text, which shopifyLocationName() reads back with
        // parseShopifyNumber(). A location without a readable isActive is listed as inactive.
        found.append({QString::number(*id), textMember(&node, "name"),
                      booleanMemberIsTrue(&node, "isActive") ? QStringLiteral("active") : QStringLiteral("inactive")});
    }
    return found;
}

// Reads the REST variant reply, whose ids are plain integers under "variant" and not global ids.
// It gives no reason for a failure: an empty reply and a missing product id both give none.
std::optional<VariantDetails> variantDetails(const std::optional<Json>& reply)
{
    const Json* variant = reply ? objectMember(&*reply, "variant") : nullptr;
    const std::optional<qint64> productId = integerMember(variant, "product_id");
    if (!productId)
        return std::nullopt;
    // The inventory item id may be missing without spoiling the product id.
    return VariantDetails{*productId, integerMember(variant, "inventory_item_id")};
}

// Unlike variantDetails(), this does not need a product id in the reply, so it also serves a
// request that selected the inventory item alone.
std::optional<qint64> variantInventoryItemId(const std::optional<Json>& reply)
{
    return integerMember(reply ? objectMember(&*reply, "variant") : nullptr, "inventory_item_id");
}

}
