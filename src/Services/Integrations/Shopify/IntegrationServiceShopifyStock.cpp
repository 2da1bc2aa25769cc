#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Services/Integrations/Shared/ProviderStockChange.h"
#include "Services/Integrations/Shopify/ShopifyAdminAPI.h"
#include "Services/Integrations/Shopify/ShopifyGID.h"
#include "Services/Integrations/Shopify/ShopifyReplies.h"
#include "Services/Integrations/Shopify/ShopifyRequests.h"

namespace {

using Repeat = ProviderRequestPolicy::Repeat;

// A set whose answer never came may have been carried out: what the store
// holds now tells.
bool mayHaveBeenApplied(const ProviderFailure& failure)
{
    const NetworkFailure* network = failure.networkFailure();
    if (!network || ShopifyAdminAPI::refusedToken(failure))
        return false;
    const NetworkError* status = network->networkError();
    return network->transportError() || (status && status->kind() == NetworkError::Kind::HttpError
                                          && status->statusCode() >= 500);
}

}

QCoro::Task<ProviderResult<std::optional<qint64>>>
IntegrationService::fetchShopifyLevel(QString shop, QString token, qint64 inventoryItemId, qint64 locationId)
{
    ProviderResult<ShopifyAdminAPI::Reply> reply =
        co_await shopifyAPI().graphQL(shop, token, ShopifyOperation::ItemLevel,
                                      ShopifyRequests::itemLevel(inventoryItemId, locationId), Repeat::Always);
    if (!reply)
        co_return reply.error();
    ShopifyReplies::Read<std::optional<qint64>> level = ShopifyReplies::itemLevel(reply.value());
    if (!level)
        co_return ProviderFailure(level.error());
    co_return level.value();
}

QCoro::Task<std::optional<IntegrationService::ShopifyStockFailure>>
IntegrationService::setShopifyInventoryGraphQL(QString shop, QString token, qint64 inventoryItemId, qint64 locationId,
                                               qint64 quantity, std::optional<qint64> baseline)
{
    ShopifyAdminAPI& api = shopifyAPI();
    // What the store holds, as far as this push knows: the baseline, else
    // the level read.
    std::optional<qint64> held = baseline;
    const auto readLevel = [&]() -> QCoro::Task<std::optional<ProviderFailure>> {
        ProviderResult<std::optional<qint64>> level = co_await fetchShopifyLevel(shop, token, inventoryItemId, locationId);
        if (!level)
            co_return level.error();
        // Not stocked there: the set is refused as such and stocks it.
        held = level.value().value_or(0);
        co_return std::nullopt;
    };
    if (!held) {
        if (std::optional<ProviderFailure> unread = co_await readLevel())
            co_return ShopifyStockFailure{*unread};
    }
    bool activated = false;
    bool readAgain = false;
    for (;;) {
        const qint64 count = providerCountToSet(*held, quantity, baseline);
        // Never sent again unseen: a set carried out whose answer was lost
        // would be refused as stale, and set over once more from the count
        // it made, so this step reads what the store holds instead.
        ProviderResult<ShopifyAdminAPI::Reply> reply =
            co_await api.graphQL(shop, token, ShopifyOperation::QuantitySet,
                                 ShopifyRequests::quantitySet(inventoryItemId, locationId, count, *held),
                                 Repeat::OnlyWhenRefused);
        if (reply && ShopifyReplies::refusedAsNotStocked(reply.value()) && !activated) {
            activated = true;
            // Activating an item stocked there already changes nothing, so
            // the activation may run twice.
            ProviderResult<ShopifyAdminAPI::Reply> stocked =
                co_await api.graphQL(shop, token, ShopifyOperation::InventoryActivation,
                                     ShopifyRequests::inventoryActivation(inventoryItemId, locationId), Repeat::Always);
            if (!stocked)
                co_return ShopifyStockFailure{stocked.error(), true};
            ShopifyReplies::Read<std::monostate> active = ShopifyReplies::inventoryActivation(stocked.value());
            if (!active)
                co_return ShopifyStockFailure{ProviderFailure(active.error()), true};
            // No count stood for the item there: it takes the local count whole.
            baseline.reset();
            if (std::optional<ProviderFailure> unread = co_await readLevel())
                co_return ShopifyStockFailure{*unread};
            continue;
        }
        const bool stale = reply && ShopifyReplies::refusedAsStale(reply.value());
        const bool unanswered = !reply && mayHaveBeenApplied(reply.error());
        if ((stale || unanswered) && !readAgain) {
            readAgain = true;
            if (std::optional<ProviderFailure> unread = co_await readLevel())
                co_return ShopifyStockFailure{*unread};
            // The lost answer's set was carried out: sending the change
            // again would count it twice.
            if (unanswered && *held == count)
                co_return std::nullopt;
            continue;
        }
        if (!reply)
            co_return ShopifyStockFailure{reply.error()};
        ShopifyReplies::Read<std::monostate> counted = ShopifyReplies::quantitySet(reply.value());
        if (!counted)
            co_return ShopifyStockFailure{ProviderFailure(counted.error())};
        co_return std::nullopt;
    }
}

QCoro::Task<ProviderResult<bool>> IntegrationService::pushShopifyStock(QString shop, QString token,
                                                                       const QBInventoryItem& item,
                                                                       SyncFieldPrefs prefs,
                                                                       std::optional<qint64> location,
                                                                       std::optional<qint64> baseline)
{
    const std::optional<qint64> inventoryItemId = item.shopifyInventoryItemId();
    if (!prefs.syncQuantity || !location || !inventoryItemId)
        co_return false;
    const qint64 quantity = item.quantity();
    // Nothing changed here: what the store sold since stands as it is.
    if (baseline == quantity)
        co_return true;
    const QString name = item.name();
    const std::optional<ShopifyStockFailure> failed =
        co_await setShopifyInventoryGraphQL(shop, token, *inventoryItemId, *location, quantity, baseline);
    if (!failed)
        co_return true;
    // Only what the store refused concerns this item alone; a store out of
    // reach would meet every item.
    if (!failed->failure.providerError())
        co_return failed->failure;
    const QString place = co_await shopifyLocationName(shop, token, *location);
    const QString reason = failed->failure.description();
    const QString message = failed->whileActivating
        ? tr("%1 does not stock “%2”; it could not be activated: %3").arg(place, name, reason)
        : tr("The stock of “%1” at %2 could not be set: %3").arg(name, place, reason);
    co_return ProviderFailure(IntegrationHTTPError::httpError(0, message));
}

QCoro::Task<QString> IntegrationService::shopifyLocationName(QString shop, QString token, qint64 locationId)
{
    const auto listedName = [this, locationId]() -> std::optional<QString> {
        for (const LocationDTO& location : std::as_const(m_shopifyLocations)) {
            if (parseShopifyNumber(location.id) == locationId && !location.name.value_or(QString()).isEmpty())
                return location.name;
        }
        return std::nullopt;
    };
    std::optional<QString> name = listedName();
    if (!name) {
        const ProviderResult<QList<LocationDTO>> loaded = co_await fetchShopifyLocations(shop, token);
        if (loaded)
            setShopifyLocations(loaded.value());
        name = listedName();
    }
    co_return name.value_or(tr("Location %1").arg(locationId));
}
