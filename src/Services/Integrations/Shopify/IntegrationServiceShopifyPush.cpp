#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Account/KeychainService.h"
#include "Services/Integrations/OAuth/DevCredentials.h"
#include "Services/Integrations/Shared/ProviderLinkOwners.h"
#include "Services/Integrations/Shared/ProviderPushPlan.h"
#include "Services/Integrations/Shared/ProviderTexts.h"
#include "Services/Integrations/Shopify/ShopifyAdminAPI.h"
#include "Services/Integrations/Shopify/ShopifyItemIds.h"

#include <QHash>

namespace {

// A store variant an item can be matched to by its SKU.
struct SkuMatch {
    qint64 productId = 0;
    qint64 variantId = 0;
    std::optional<qint64> inventoryItemId;
};

// Of several variants with one SKU, the last listed wins.
QHash<QString, SkuMatch> skuMatches(const QList<ShopifyProduct>& products)
{
    QHash<QString, SkuMatch> matches;
    for (const ShopifyProduct& product : products) {
        for (const ShopifyVariant& variant : product.variants) {
            if (variant.sku && !variant.sku->isEmpty())
                matches.insert(*variant.sku, {product.id, variant.id, variant.inventoryItemId});
        }
    }
    return matches;
}

}

QCoro::Task<SyncResult> IntegrationService::syncShopifyDirect(SyncDirection direction, ItemProgress onItemProgress)
{
    const QString integration = QStringLiteral("Shopify");
    const std::optional<QString> token = keychain().getProviderToken(integration.toLower(), QStringLiteral("accessToken"));
    if (!token)
        co_return SyncResult::failure(integration, ProviderTexts::noAccessToken());
    if (!m_container)
        co_return SyncResult::failure(integration, ProviderTexts::containerUnavailable());
    QString shop = devCredentials().shopifyShopDomain();
    if (shop.isEmpty() && m_shopifyConfig)
        shop = m_shopifyConfig->shopDomain.value_or(QString());
    if (shop.isEmpty())
        co_return SyncResult::failure(integration, tr("Shop domain not configured"));

    // A context of its own: the screens see the run's ids once it saves.
    ModelContext context(*m_container);
    const SyncFieldPrefs prefs = syncFieldPrefs(integration.toLower(), context);
    SyncResult result{integration, true, 0, 0, {}, {}, {}};
    if (direction == SyncDirection::Pull) {
        result.timestamp = Clock::now();
        co_return result;
    }
    Result<ProviderPushPlan> plan = ProviderPushPlan::read(context, QBInventoryItem::SyncToShopify);
    if (!plan)
        co_return SyncResult::failure(integration, providerPushFailed(plan.error().message));
    const QList<QBInventoryItem*>& items = plan.value().items;
    const QSet<QString>& linkedKeys = plan.value().linkedKeys;
    Result<ProviderLinkOwners> owners = ProviderLinkOwners::read(context, {QBInventoryItem::ShopifyVariantId});
    if (!owners)
        co_return SyncResult::failure(integration, providerPushFailed(owners.error().message));

    // Without the store's products an item without its own variant cannot
    // be told from one the store already has: creating it could make a
    // second product under its SKU, so only stored variants go this run.
    ProviderResult<QList<ShopifyProduct>> products = co_await fetchShopifyProducts(shop, *token);
    // A refused token refuses every item alike.
    if (!products && ShopifyAdminAPI::refusedToken(products.error()))
        co_return SyncResult::failure(integration, providerPushFailed(products.error().description()));
    if (!products)
        result.errors.append(tr("Product read failed: %1").arg(products.error().description()));
    const QHash<QString, SkuMatch> matches = products ? skuMatches(products.value()) : QHash<QString, SkuMatch>();
    const std::optional<qint64> location = co_await chosenShopifyLocation(context, shop, *token);

    // The products made again for variants the store no longer has, by the
    // variant each replaces: another item standing for that variant takes
    // the product made, never a second one.
    QHash<qint64, CreatedShopifyProduct> remade;
    const int total = int(items.size());
    std::optional<QString> stopped;
    for (int position = 1; position <= total && !stopped; ++position) {
        QBInventoryItem& item = *items[position - 1];
        const bool stored = hasShopifyVariant(item);
        if (!stored && item.internalSku() && linkedKeys.contains(*item.internalSku()))
            continue;
        if (!stored && !products)
            continue;
        if (onItemProgress)
            onItemProgress(item.name(), item.imageData(), position, total);

        bool create = false;
        // The count the store's stood for: a variant new to the item has none.
        std::optional<qint64> baseline;
        if (stored) {
            baseline = item.lastShopifySyncedQty();
            if (const auto again = remade.constFind(*item.shopifyVariantId()); again != remade.cend()) {
                takeShopifyIds(item, again->productId, again->variantId, again->inventoryItemId);
                baseline.reset();
            }
            ProviderResult<std::optional<qint64>> updated = co_await updateShopifyVariant(
                shop, *token, *item.shopifyVariantId(), item, prefs, item.shopifyInventoryItemId());
            if (!updated && shopifyVariantGone(updated.error())) {
                create = true;
                baseline.reset();
            } else if (!updated) {
                // A refusal concerns this item; anything else (the store
                // unreachable, an error status) would meet every item.
                if (updated.error().providerError())
                    result.errors.append(providerUpdateFailure(item, updated.error()));
                else
                    stopped = providerPushFailed(updated.error().description());
                continue;
            } else if (!item.shopifyInventoryItemId() && updated.value()) {
                item.setShopifyInventoryItemId(updated.value());
            }
        } else if (const auto match = matches.constFind(item.sku()); match != matches.cend()) {
            // Another item's variant stays that item's: this one waits for
            // a SKU of its own, or a link the user makes.
            if (const std::optional<QString> owner =
                    owners.value().otherOwner(QBInventoryItem::ShopifyVariantId, match->variantId, item)) {
                result.errors.append(ProviderLinkOwners::clash(item.sku(), *owner, integration));
                continue;
            }
            owners.value().claim(QBInventoryItem::ShopifyVariantId, match->variantId, item);
            takeShopifyIds(item, match->productId, match->variantId, match->inventoryItemId);
            ProviderResult<std::optional<qint64>> updated =
                co_await updateShopifyVariant(shop, *token, match->variantId, item, prefs, match->inventoryItemId);
            if (!updated) {
                result.errors.append(providerUpdateFailure(item, updated.error()));
                continue;
            }
        } else {
            create = true;
        }
        if (create) {
            const std::optional<qint64> replaced = stored ? item.shopifyVariantId() : std::nullopt;
            ProviderResult<CreatedShopifyProduct> created = co_await createShopifyProduct(shop, *token, item, prefs);
            if (!created) {
                stopped = providerPushFailed(created.error().description());
                continue;
            }
            const CreatedShopifyProduct& product = created.value();
            takeShopifyIds(item, product.productId, product.variantId, product.inventoryItemId);
            owners.value().claim(QBInventoryItem::ShopifyVariantId, product.variantId, item);
            if (replaced)
                remade.insert(*replaced, product);
        }
        // The item stands for its product now, stock or not; but a count
        // the shop did not take is no baseline, or the next import would
        // take the missing stock for a sale.
        const ProviderResult<bool> stocked = co_await pushShopifyStock(shop, *token, item, prefs, location, baseline);
        // A variant new to the item holds no count an older baseline stood
        // for: until its count is set, the next push sends the stock whole.
        if (!baseline && !(stocked && stocked.value()))
            item.setLastShopifySyncedQty(std::nullopt);
        if (!stocked) {
            if (stocked.error().providerError())
                result.errors.append(stocked.error().description());
            else
                stopped = providerPushFailed(stocked.error().description());
            continue;
        }
        if (stocked.value())
            item.setLastShopifySyncedQty(item.quantity());
        ++result.itemsPushed;
    }

    if (stopped)
        result.errors.append(*stopped);
    // Also after a stop: the products already made exist in the shop, and
    // their items must remember them.
    co_return closedPushRun(context, std::move(result));
}
