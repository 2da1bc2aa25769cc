#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Integrations/OAuth/DevCredentials.h"
#include "Services/Integrations/Shared/ProviderLinkOwners.h"
#include "Services/Integrations/Shared/ProviderTexts.h"
#include "Services/Integrations/Shopify/ShopifyItemIds.h"

namespace {

// A variant of the store an item is matched to by its SKU.
struct VariantMatch {
    qint64 productId = 0;
    qint64 variantId = 0;
    std::optional<qint64> inventoryItemId;
};

// The first variant listed with exactly this SKU, letter case included.
std::optional<VariantMatch> firstVariantWithSku(const QList<ShopifyProduct>& products, const QString& sku)
{
    for (const ShopifyProduct& product : products) {
        for (const ShopifyVariant& variant : product.variants) {
            if (variant.sku == sku)
                return VariantMatch{product.id, variant.id, variant.inventoryItemId};
        }
    }
    return std::nullopt;
}

}

QCoro::Task<SyncResult> IntegrationService::pushItemToShopify(ModelContext& context, QBInventoryItem& item,
                                                              SyncFieldPrefs prefs, PushChain chain)
{
    const QString integration = QStringLiteral("Shopify");
    const ProviderToken access = co_await resolveProviderToken(integration.toLower());
    if (access.token.isEmpty())
        co_return SyncResult::failure(integration, ProviderTexts::notConnected());
    const QString shop = access.shopDomain ? *access.shopDomain : devCredentials().shopifyShopDomain();
    const QString token = access.token;
    const auto failed = [&integration](const ProviderFailure& failure) {
        return SyncResult::failure(integration, failure.description());
    };
    // The location the shop owner chose, else the store's first: the one
    // the catalog push counts stock at too.
    const std::optional<qint64> location = co_await chosenShopifyLocation(context, shop, token);

    bool create = false;
    // The count the store's stood for: a variant new to the item has none.
    std::optional<qint64> baseline;
    if (hasShopifyVariant(item)) {
        baseline = item.lastShopifySyncedQty();
        const qint64 variantId = *item.shopifyVariantId();
        if (!item.shopifyInventoryItemId()) {
            ProviderResult<std::optional<qint64>> found = co_await fetchShopifyInventoryItemId(shop, token, variantId);
            if (found && found.value())
                item.setShopifyInventoryItemId(found.value());
        }
        if (!item.shopifyProductId()) {
            ProviderResult<std::optional<ShopifyVariantDetails>> details =
                co_await fetchShopifyVariantDetails(shop, token, variantId);
            if (details && details.value()) {
                item.setShopifyProductId(details.value()->productId);
                if (!item.shopifyInventoryItemId())
                    item.setShopifyInventoryItemId(details.value()->inventoryItemId);
                // Found once, kept even when the update then fails; a
                // failed save leaves them to the closing one.
                (void)context.save();
            }
        }
        ProviderResult<std::optional<qint64>> updated =
            co_await updateShopifyVariant(shop, token, variantId, item, prefs, item.shopifyInventoryItemId());
        if (updated) {
            if (!item.shopifyInventoryItemId() && updated.value())
                item.setShopifyInventoryItemId(updated.value());
        } else if (shopifyVariantGone(updated.error())) {
            create = true;
        } else {
            co_return failed(updated.error());
        }
    } else {
        if (std::optional<SyncResult> redirected =
                co_await pushThroughLinkedImports(context, item, integration.toLower(), std::move(chain)))
            co_return *redirected;
        if (item.sku().isEmpty()) {
            create = true;
        } else {
            // Without the listing a variant with the item's SKU may exist
            // unseen: creating would put the item in the shop twice.
            ProviderResult<QList<ShopifyProduct>> products = co_await fetchShopifyProducts(shop, token);
            if (!products)
                co_return failed(products.error());
            const std::optional<VariantMatch> match = firstVariantWithSku(products.value(), item.sku());
            if (match) {
                const Result<ProviderLinkOwners> owners =
                    ProviderLinkOwners::read(context, {QBInventoryItem::ShopifyVariantId});
                if (!owners)
                    co_return SyncResult::failure(integration, owners.error().message);
                if (const std::optional<QString> owner =
                        owners.value().otherOwner(QBInventoryItem::ShopifyVariantId, match->variantId, item))
                    co_return SyncResult::failure(integration, ProviderLinkOwners::clash(item.sku(), *owner, integration));
                takeShopifyIds(item, match->productId, match->variantId, match->inventoryItemId);
                ProviderResult<std::optional<qint64>> updated =
                    co_await updateShopifyVariant(shop, token, match->variantId, item, prefs, match->inventoryItemId);
                if (!updated)
                    co_return failed(updated.error());
            } else {
                create = true;
            }
        }
    }

    if (create) {
        baseline.reset();
        ProviderResult<CreatedShopifyProduct> created = co_await createShopifyProduct(shop, token, item, prefs);
        if (!created)
            co_return failed(created.error());
        const CreatedShopifyProduct& product = created.value();
        takeShopifyIds(item, product.productId, product.variantId, product.inventoryItemId);
    }
    const ProviderResult<bool> stocked = co_await pushShopifyStock(shop, token, item, prefs, location, baseline);
    // A variant new to the item holds no count an older baseline stood for:
    // until its count is set, the next push sends the stock whole.
    if (!baseline && !(stocked && stocked.value()))
        item.setLastShopifySyncedQty(std::nullopt);
    if (!stocked) {
        // The variant stands and the item keeps its ids, or the next push
        // would make a product again; but a count the shop did not take is
        // no baseline: the next import would read the missing stock as sold.
        if (std::optional<SyncResult> unsaved = failedSave(context, integration))
            co_return *unsaved;
        co_return failed(stocked.error());
    }
    item.setSyncToShopify(true);
    if (stocked.value())
        item.setLastShopifySyncedQty(item.quantity());
    co_return savedPush(context, integration);
}
