/*
 * Keeps the settings of Google, Square and Shopify and loads the locations a shop can choose from.
 * A settings change takes one of two routes: direct mode writes it to local settings and the
 * keychain, otherwise the relay has to accept it, and both routes finish in mergeConfig(), which
 * updates the copy held in memory. Loading locations splits by mode in the same way to find a
 * token, then meets in keepLocations(), which may call updateConfig() itself. When settings are
 * merged, an absent field leaves the held one alone, while an empty text replaces it.
 */
#include "Services/Integrations/IntegrationService.h"

#include "Services/Account/KeychainService.h"
#include "Services/Integrations/IntegrationRelay.h"
#include "Services/Integrations/OAuth/DevCredentials.h"
#include "Services/Integrations/Records/ChosenLocation.h"

namespace {

// Direct mode's setting of one provider's field: "direct.square.locationId".
Setting<QString> directConfigSetting(const QString& provider, const char* field)
{
    return {QStringLiteral("direct.") + provider + u'.' + QLatin1String(field), QString()};
}

std::optional<QString> storedConfigText(const QString& provider, const char* field)
{
    const Setting<QString> setting = directConfigSetting(provider, field);
    // Reading an unset key would give the empty default, the same as a text stored empty, so
    // presence is tested first. googleSheetTarget() relies on that difference.
    if (!setting.isSet())
        return std::nullopt;
    return setting.value();
}

// An empty text counts as given, so a merge can blank a field but cannot make it absent again.
void overwriteWhenGiven(std::optional<QString>& field, const std::optional<QString>& given)
{
    if (given)
        field = given;
}

}

// Returns nothing only for a provider it does not know. A known one yields a config even when
// nothing is stored, with the missing fields left absent.
std::optional<ProviderConfigDTO> IntegrationService::getDirectConfig(const QString& provider) const
{
    ProviderConfigDTO config;
    if (provider == u"google") {
        config.sheetId = storedConfigText(provider, "sheetId");
        config.sheetName = storedConfigText(provider, "sheetName");
    } else if (provider == u"square") {
        config.locationId = storedConfigText(provider, "locationId");
        // The merchant id is kept in the keychain, not the settings, and saveDirectConfig() writes
        // it to the same place.
        config.merchantId = keychain().getProviderToken(provider, QStringLiteral("merchantId"));
    } else if (provider == u"shopify") {
        config.locationId = storedConfigText(provider, "locationId");
        // Direct mode's shop is the developer's, empty when unset.
        config.shopDomain = devCredentials().shopifyShopDomain();
    } else {
        return std::nullopt;
    }
    return config;
}

IntegrationService::GoogleSheetTarget IntegrationService::googleSheetTarget() const
{
    // Dereferencing this result unchecked below holds because "google" is a provider
    // getDirectConfig() knows. With "" stored and "abc" loaded, the id comes out empty; with
    // nothing stored, it comes out "abc".
    const std::optional<ProviderConfigDTO> stored = getDirectConfig(QStringLiteral("google"));
    const std::optional<ProviderConfigDTO>& loaded = m_googleConfig;
    // A spreadsheet id stored empty was cleared on purpose: it stops the
    // search, where an absent one gives way to the next source.
    const std::optional<QString> spreadsheetId =
        stored->sheetId ? stored->sheetId : loaded ? loaded->sheetId : std::nullopt;
    return {spreadsheetId.value_or(QString()),
            firstGivenText({stored->sheetName, loaded ? loaded->sheetName : std::nullopt})
                .value_or(QStringLiteral("Inventory"))};
}

// Absent fields keep their stored value. The shop domain is not written, since getDirectConfig()
// takes it from the developer credentials.
void IntegrationService::saveDirectConfig(const QString& provider, const ProviderConfigDTO& config)
{
    // The pairs hold pointers to the optionals, so one star reaches the optional and two reach its
    // text.
    for (const auto& [field, value] : {std::pair{"sheetId", &config.sheetId}, std::pair{"sheetName", &config.sheetName},
                                       std::pair{"locationId", &config.locationId}}) {
        if (*value)
            directConfigSetting(provider, field).setValue(**value);
    }
    if (config.merchantId)
        keychain().setProviderToken(provider, QStringLiteral("merchantId"), *config.merchantId);
}

// The arguments are taken by value because the coroutine can be suspended while the relay answers,
// and a reference to a caller's temporary could dangle by then.
QCoro::Task<> IntegrationService::updateConfig(QString provider, ProviderConfigDTO config)
{
    if (usesDirectOAuth()) {
        saveDirectConfig(provider, config);
        mergeConfig(provider, config);
        co_return;
    }
    const std::optional<QString> bearer = co_await authParams();
    if (!bearer)
        co_return;
    // What the relay answers is not taken: the settings shown are the ones sent.
    const NetworkResult<ProviderConfigDTO> reply =
        co_await IntegrationRelay::send<ProviderConfigDTO>(network(), auth(), *bearer, QStringLiteral("PUT"),
                                                           relayAddress(provider + QStringLiteral("/config")),
                                                           config.encoded());
    // A failed request returns before the merge, so the held settings stay as they were.
    if (!reply) {
        setErrorMessage(provider, tr("Config update failed: %1").arg(reply.failure().description()));
        co_return;
    }
    mergeConfig(provider, config);
}

// Starts from the held config, or an empty one, and copies over just the fields used for that
// provider. Held location A and merchant M, merged with location B alone, become B and M. An
// unknown provider changes nothing.
void IntegrationService::mergeConfig(const QString& provider, const ProviderConfigDTO& config)
{
    if (provider == u"google") {
        ProviderConfigDTO merged = m_googleConfig.value_or(ProviderConfigDTO());
        overwriteWhenGiven(merged.sheetId, config.sheetId);
        overwriteWhenGiven(merged.sheetName, config.sheetName);
        setGoogleConfig(merged);
    } else if (provider == u"square") {
        ProviderConfigDTO merged = m_squareConfig.value_or(ProviderConfigDTO());
        overwriteWhenGiven(merged.locationId, config.locationId);
        overwriteWhenGiven(merged.merchantId, config.merchantId);
        setSquareConfig(merged);
    } else if (provider == u"shopify") {
        ProviderConfigDTO merged = m_shopifyConfig.value_or(ProviderConfigDTO());
        overwriteWhenGiven(merged.locationId, config.locationId);
        overwriteWhenGiven(merged.shopDomain, config.shopDomain);
        setShopifyConfig(merged);
    }
}

QCoro::Task<QList<LocationDTO>> IntegrationService::getLocations(QString provider)
{
    if (usesDirectOAuth())
        co_return co_await getLocationsDirect(provider);
    // Other providers have no locations here, so they leave before a token is fetched.
    if (provider != u"square" && provider != u"shopify")
        co_return QList<LocationDTO>();
    const std::optional<ProviderTokenDTO> token = co_await fetchProviderToken(provider);
    if (!token)
        co_return QList<LocationDTO>();
    ProviderResult<QList<LocationDTO>> loaded;
    if (provider == u"shopify") {
        const QString shop = shopDomainOf(*token).value_or(QString());
        if (shop.isEmpty())
            co_return QList<LocationDTO>();
        loaded = co_await fetchShopifyLocations(shop, token->accessToken);
    } else {
        // The relay's Square connections are production ones.
        loaded = co_await fetchSquareLocations(m_endpoints.squareProductionURL, token->accessToken);
    }
    // With false, a successful load leaves a message already set for the provider in place; the
    // direct route passes true and clears it.
    co_return co_await keepLocations(provider, std::move(loaded), false);
}

QCoro::Task<QList<LocationDTO>> IntegrationService::getLocationsDirect(QString provider)
{
    ProviderResult<QList<LocationDTO>> loaded;
    if (provider == u"square") {
        // Square's token goes through a refresh step before use, whereas Shopify's is taken from
        // the keychain as it stands.
        const std::optional<QString> token = co_await refreshSquareTokenIfNeeded();
        if (!token)
            co_return QList<LocationDTO>();
        loaded = co_await fetchSquareLocations(squareBaseURL(), *token);
    } else if (provider == u"shopify") {
        const std::optional<QString> token = keychain().getProviderToken(provider, QStringLiteral("accessToken"));
        if (!token)
            co_return QList<LocationDTO>();
        loaded = co_await fetchShopifyLocations(devCredentials().shopifyShopDomain(), *token);
    } else {
        co_return QList<LocationDTO>();
    }
    co_return co_await keepLocations(provider, std::move(loaded), true);
}

QCoro::Task<QList<LocationDTO>> IntegrationService::keepLocations(QString provider,
                                                                   ProviderResult<QList<LocationDTO>> loaded,
                                                                   bool clearsError)
{
    // A failed load returns an empty list to the caller, but the list published by an earlier load
    // is not touched.
    if (!loaded) {
        setErrorMessage(provider, tr("Failed to load locations: %1").arg(loaded.error().description()));
        co_return QList<LocationDTO>();
    }
    QList<LocationDTO> locations = std::move(loaded).value();
    const bool square = provider == u"square";
    if (square)
        setSquareLocations(locations);
    else
        setShopifyLocations(locations);
    if (clearsError)
        setErrorMessage(provider, std::nullopt);
    // A shop with one location needs no choosing. In direct mode the
    // settings shown wait for refreshStatus(), so until then every load
    // stores it again.
    const std::optional<ProviderConfigDTO>& held = square ? m_squareConfig : m_shopifyConfig;
    // One location "L1" is picked when the held id is absent or empty. A held "L2" is kept, even
    // if it is not the one loaded, and two or more locations leave the choice open.
    if (locations.size() == 1 && (!held || held->locationId.value_or(QString()).isEmpty())) {
        // Carries the location id alone, so storing it cannot disturb the other settings. The list
        // is returned whether or not the update succeeds.
        ProviderConfigDTO only;
        only.locationId = locations.constFirst().id;
        co_await updateConfig(provider, only);
    }
    co_return locations;
}
