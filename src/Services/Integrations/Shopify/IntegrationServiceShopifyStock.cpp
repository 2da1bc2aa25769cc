#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Services/Integrations/Shopify/ShopifyGID.h"

QCoro::Task<std::optional<ProviderFailure>> IntegrationService::pushShopifyStock(QString shop, QString token,
                                                                                 const QBInventoryItem& item,
                                                                                 SyncFieldPrefs prefs,
                                                                                 std::optional<qint64> location)
{
    const std::optional<qint64> inventoryItemId = item.shopifyInventoryItemId();
    if (!prefs.syncQuantity || !location || !inventoryItemId)
        co_return std::nullopt;
    const QString name = item.name();
    const std::optional<ShopifyStockFailure> failed =
        co_await setShopifyInventoryGraphQL(shop, token, *inventoryItemId, *location, item.quantity());
    if (!failed)
        co_return std::nullopt;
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
