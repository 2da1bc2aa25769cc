/*
 * Carries out the single exchanges with the Shopify admin API that the pushes and the import
 * preview are built from. Each method sends a body from ShopifyRequests, or names the variant
 * fields it wants, awaits shopifyAPI() and has ShopifyReplies read the answer; a failure at either
 * step comes back as a ProviderFailure. The item is only read here: new ids go back to the caller,
 * which stores and saves them. Product creation alone keeps state between calls, through
 * PendingCreations.
 */
#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Services/Integrations/Shared/PendingCreations.h"
#include "Services/Integrations/Shopify/ShopifyAdminAPI.h"
#include "Services/Integrations/Shopify/ShopifyReplies.h"
#include "Services/Integrations/Shopify/ShopifyRequests.h"

namespace {

using Repeat = ProviderRequestPolicy::Repeat;

// The reader's value, or its failure as the client's.
template <typename T>
ProviderResult<T> providerResult(ShopifyReplies::Read<T> read)
{
    if (!read)
        return ProviderFailure(read.error());
    return std::move(read).value();
}

}

QCoro::Task<ProviderResult<QList<ShopifyProduct>>> IntegrationService::fetchShopifyProducts(QString shop, QString token)
{
    ShopifyAdminAPI& api = shopifyAPI();
    QList<ShopifyProduct> products;
    std::optional<QString> cursor;
    // The first round runs with no cursor and asks for the first page. A failure on a later page
    // drops what was gathered, so a caller gets the full listing or an error, never a part it
    // could take for the whole when matching SKUs.
    do {
        const QByteArray body = ShopifyRequests::productsPage(cursor);
        ProviderResult<ShopifyAdminAPI::Reply> reply =
            co_await api.graphQL(shop, token, ShopifyOperation::Products, body, Repeat::Always);
        if (!reply)
            co_return reply.error();
        ShopifyReplies::Read<ShopifyReplies::ProductsPage> page = ShopifyReplies::productsPage(reply.value());
        if (!page)
            co_return ProviderFailure(page.error());
        ShopifyReplies::ProductsPage read = std::move(page).value();
        // A product with more variants than a page carries is completed
        // here: its SKUs past the page must match, or pushes would make it
        // again.
        for (const auto& [index, firstCursor] : std::as_const(read.unfinished)) {
            std::optional<QString> variantCursor = firstCursor;
            while (variantCursor) {
                const QByteArray variantsBody = ShopifyRequests::productVariantsPage(read.products[index].id, *variantCursor);
                ProviderResult<ShopifyAdminAPI::Reply> variantsReply =
                    co_await api.graphQL(shop, token, ShopifyOperation::ProductVariants, variantsBody, Repeat::Always);
                if (!variantsReply)
                    co_return variantsReply.error();
                ShopifyReplies::Read<ShopifyReplies::VariantsPage> variants =
                    ShopifyReplies::productVariantsPage(variantsReply.value());
                if (!variants)
                    co_return ProviderFailure(variants.error());
                read.products[index].variants.append(variants.value().variants);
                variantCursor = variants.value().nextCursor;
            }
        }
        // Appended only once the variants are complete, because the indexes in `unfinished` count
        // within this page, not within the gathered list. Moving the products out leaves
        // `nextCursor` intact for the next line.
        products.append(std::move(read.products));
        cursor = read.nextCursor;
    } while (cursor);
    co_return products;
}

// `item` is a reference held across the await, so it must outlive the task. Errors go back
// unchanged because the pushes sort them: one that means the variant is gone leads to a new
// product, others are reported.
QCoro::Task<ProviderResult<std::optional<qint64>>>
IntegrationService::updateShopifyVariant(QString shop, QString token, qint64 variantId, const QBInventoryItem& item,
                                         SyncFieldPrefs prefs, std::optional<qint64> inventoryItemId)
{
    const std::optional<qint64> productId = item.shopifyProductId();
    // Fails with status 0 before anything is sent, since the request body needs the product's id
    // as well as the variant's.
    if (!productId)
        co_return IntegrationHTTPError::httpError(0, QStringLiteral("Missing productId for variant update"));
    const QByteArray body = ShopifyRequests::variantUpdate(*productId, variantId, item, prefs);
    // Setting the same SKU and price twice leaves the variant as once.
    ProviderResult<ShopifyAdminAPI::Reply> reply =
        co_await shopifyAPI().graphQL(shop, token, ShopifyOperation::VariantUpdate, body, Repeat::Always);
    if (!reply)
        co_return reply.error();
    co_return providerResult(ShopifyReplies::variantUpdate(reply.value(), inventoryItemId));
}

QCoro::Task<ProviderResult<IntegrationService::CreatedShopifyProduct>>
IntegrationService::createShopifyProduct(QString shop, QString token, const QBInventoryItem& item, SyncFieldPrefs prefs)
{
    // The handle stays with the item until a reply names the product, so a
    // creation whose reply was lost updates what it made when sent again.
    const std::optional<qint64> replaced = item.shopifyVariantId();
    // An item still holding a variant id is having that variant replaced, and passes the id on as
    // text, 55 as "55". No id and an id of 0 both count as no variant.
    const PendingCreations pending(m_container, QStringLiteral("shopify"), item,
                                   replaced.value_or(0) != 0 ? std::optional(QString::number(*replaced)) : std::nullopt);
    const Result<std::optional<PendingCreation>> held = pending.find();
    if (!held)
        co_return ProviderFailure(held.error());
    QString handle;
    if (held.value()) {
        handle = held.value()->requestKey;
    } else {
        handle = ShopifyRequests::newHandle(item);
        // The handle must be kept before the request goes out. If keeping it fails, nothing is
        // sent: a product made under an unrecorded handle could not be found again after a lost
        // reply.
        if (const Result<void> kept = pending.keep({handle, std::nullopt, std::nullopt, std::nullopt}); !kept)
            co_return ProviderFailure(kept.error());
    }
    const QByteArray body = ShopifyRequests::productCreation(item, prefs, handle);
    // Unlike the reads and the variant update, which use Repeat::Always, a creation is not
    // repeated freely, as an earlier try may already have made the product.
    ProviderResult<ShopifyAdminAPI::Reply> reply =
        co_await shopifyAPI().graphQL(shop, token, ShopifyOperation::ProductCreation, body, Repeat::OnlyWhenRefused);
    if (!reply)
        co_return pending.failed(reply.error(), reply.error().networkFailure(), QStringLiteral("Shopify"));
    ShopifyReplies::Read<ShopifyReplies::CreatedProduct> created = ShopifyReplies::productCreation(reply.value());
    // Returning here skips forget(), so a reply that cannot be read leaves the handle in place for
    // the next attempt.
    if (!created)
        co_return ProviderFailure(created.error());
    pending.forget();
    const ShopifyReplies::CreatedProduct& product = created.value();
    co_return CreatedShopifyProduct{product.productId, product.variantId, product.inventoryItemId};
}

// Gives on-hand counts keyed by inventory item id, not variant id. The preview takes an id missing
// from the hash as a variant this location does not stock, which differs from a count of 0.
QCoro::Task<ProviderResult<QHash<qint64, qint64>>> IntegrationService::fetchShopifyLevels(QString shop, QString token,
                                                                                         qint64 locationId)
{
    ShopifyAdminAPI& api = shopifyAPI();
    QHash<qint64, qint64> onHand;
    std::optional<QString> cursor;
    do {
        ProviderResult<ShopifyAdminAPI::Reply> reply =
            co_await api.graphQL(shop, token, ShopifyOperation::LocationLevels,
                                 ShopifyRequests::locationLevelsPage(locationId, cursor), Repeat::Always);
        if (!reply)
            co_return reply.error();
        ShopifyReplies::Read<ShopifyReplies::LevelsPage> page = ShopifyReplies::locationLevelsPage(reply.value());
        if (!page)
            co_return ProviderFailure(page.error());
        // Merges the page into the earlier ones; an id listed on two pages keeps the later count.
        onHand.insert(page.value().onHand);
        cursor = page.value().nextCursor;
    } while (cursor);
    co_return onHand;
}

QCoro::Task<ProviderResult<std::optional<IntegrationService::ShopifyVariantDetails>>>
IntegrationService::fetchShopifyVariantDetails(QString shop, QString token, qint64 variantId)
{
    ProviderResult<ShopifyAdminAPI::Reply> reply =
        co_await shopifyAPI().variant(shop, token, variantId, QStringLiteral("product_id,inventory_item_id"));
    if (!reply)
        co_return reply.error();
    const std::optional<ShopifyReplies::VariantDetails> details = ShopifyReplies::variantDetails(reply.value());
    // A reply without usable details is a success holding nothing, not a failure. The item push
    // tests for both and stores ids only when details are there.
    if (!details)
        co_return std::optional<ShopifyVariantDetails>();
    co_return std::optional(ShopifyVariantDetails{details->productId, details->inventoryItemId});
}

QCoro::Task<ProviderResult<std::optional<qint64>>>
IntegrationService::fetchShopifyInventoryItemId(QString shop, QString token, qint64 variantId)
{
    ProviderResult<ShopifyAdminAPI::Reply> reply =
        co_await shopifyAPI().variant(shop, token, variantId, QStringLiteral("inventory_item_id"));
    if (!reply)
        co_return reply.error();
    // As with the details, an empty id inside a successful result means the reply gave none; only
    // a failed request is an error.
    co_return ShopifyReplies::variantInventoryItemId(reply.value());
}

QCoro::Task<ProviderResult<QList<LocationDTO>>> IntegrationService::fetchShopifyLocations(QString shop, QString token)
{
    const QByteArray body = ShopifyRequests::locations();
    ProviderResult<ShopifyAdminAPI::Reply> reply =
        co_await shopifyAPI().graphQL(shop, token, ShopifyOperation::Locations, body, Repeat::Always);
    if (!reply)
        co_return reply.error();
    // Goes through providerResult so that an unreadable reply and a failed request reach the
    // caller as the same failure type.
    co_return providerResult(ShopifyReplies::locations(reply.value()));
}
