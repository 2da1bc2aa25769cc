#pragma once

#include "Platform/JsonReplyReader.h"
#include "Platform/Outcome.h"
#include "Services/Integrations/Shared/ProviderReplyError.h"
#include "Services/Integrations/Records/LocationDTO.h"
#include "Services/Integrations/Shopify/ShopifyProduct.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// Readers of a Shopify store's answers, each taking the reply as parsed
// (none when the bytes are no JSON) and walking it member by member. A
// member that is missing, null or of another JSON type counts as absent.
// Every GraphQL reader fails on a non-empty top-level "errors" first, with
// "GraphQL error: " and the entries' messages joined by "; ".
namespace ShopifyReplies {

using Json = JsonReplyReader::Json;
template <typename T>
using Read = Outcome<T, ProviderReplyError>;

// The reply's cost ("cost" in "extensions"): what the query asked for,
// and the store's bucket after it (absent members as none).
struct QueryCost {
    std::optional<double> requested;
    std::optional<double> available;
    std::optional<double> maximum;
    std::optional<double> restoreRate;
};
std::optional<QueryCost> cost(const Json& reply);
// An "errors" entry says the bucket could not cover the query: nothing
// was run.
bool isThrottled(const Json& reply);

struct ProductsPage {
    QList<ShopifyProduct> products;
    // The cursor of the next page; none on the last.
    std::optional<QString> nextCursor;
    // Products with more variants than the page carried: their index in
    // `products` and the cursor after their last variant read.
    QList<std::pair<qsizetype, QString>> unfinished;
};
Read<ProductsPage> productsPage(const std::optional<Json>& reply);

struct VariantsPage {
    QList<ShopifyVariant> variants;
    std::optional<QString> nextCursor;
};
Read<VariantsPage> productVariantsPage(const std::optional<Json>& reply);

// The variant's inventory item id: `given` when the caller knows it,
// otherwise the first updated variant's; none when the reply names none.
// A product or variant the store no longer has is refused with status
// kGoneStatus, as its REST resource would answer.
Read<std::optional<qint64>> variantUpdate(const std::optional<Json>& reply, std::optional<qint64> given);
inline constexpr int kGoneStatus = 404;

struct CreatedProduct {
    qint64 productId = 0;
    // 0 when the reply names no variant.
    qint64 variantId = 0;
    std::optional<qint64> inventoryItemId;
};
Read<CreatedProduct> productCreation(const std::optional<Json>& reply);

Read<std::monostate> quantitySet(const std::optional<Json>& reply);
// The count was refused because the item is not stocked at the location
// (ITEM_NOT_STOCKED_AT_LOCATION): stocking it there first lets it through.
bool refusedAsNotStocked(const std::optional<Json>& reply);
// The store's errors come as they are, without a lead of their own.
Read<std::monostate> inventoryActivation(const std::optional<Json>& reply);

// Status "active" or "inactive"; nodes without a global id are left out.
Read<QList<LocationDTO>> locations(const std::optional<Json>& reply);

struct LevelsPage {
    // On-hand counts by inventory item id; a level without one is left out.
    QHash<qint64, qint64> onHand;
    std::optional<QString> nextCursor;
};
// A location the store does not have fails.
Read<LevelsPage> locationLevelsPage(const std::optional<Json>& reply);

// The count was refused because the level moved since its compareQuantity
// was read (COMPARE_QUANTITY_STALE).
bool refusedAsStale(const std::optional<Json>& reply);
// An inventory item's on-hand count at one location; none where it is not
// stocked there. An item the store does not have fails.
Read<std::optional<qint64>> itemLevel(const std::optional<Json>& reply);

// The REST variant look-ups: nothing rather than a failure for a reply of
// any other shape.
struct VariantDetails {
    qint64 productId = 0;
    std::optional<qint64> inventoryItemId;
};
std::optional<VariantDetails> variantDetails(const std::optional<Json>& reply);
std::optional<qint64> variantInventoryItemId(const std::optional<Json>& reply);

}
