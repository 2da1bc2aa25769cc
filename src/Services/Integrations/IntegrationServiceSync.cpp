#include "Services/Integrations/IntegrationService.h"

#include "Models/QBSyncConfig.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Account/KeychainService.h"
#include "Services/Integrations/Shared/ProviderDisplayName.h"
#include "Services/Integrations/Shared/ProviderPushPlan.h"
#include "Services/Integrations/Shared/ProviderTexts.h"
#include "Services/Integrations/Records/ChosenLocation.h"
#include "Services/Integrations/Shopify/ShopifyGID.h"

ProviderLane& IntegrationService::laneOf(const QString& provider)
{
    return m_lanes.try_emplace(provider).first->second;
}

QCoro::Task<SyncResult> IntegrationService::sync(QString provider, SyncDirection direction, ItemProgress onItemProgress)
{
    ProviderLane& lane = laneOf(provider);
    if (lane.syncPending())
        co_return SyncResult::failure(providerDisplayName(provider), ProviderTexts::syncAlreadyInProgress());
    const ProviderLane::Turn turn = co_await lane.take(ProviderLane::Kind::Sync);
    if (usesDirectOAuth())
        co_return co_await runProviderSync(provider, direction, std::move(onItemProgress));

    const std::optional<ProviderTokenDTO> fetched = co_await fetchProviderToken(provider);
    if (!fetched)
        co_return SyncResult::failure(providerDisplayName(provider),
                                      tr("Failed to fetch %1 token from backend").arg(provider));
    keychain().setProviderToken(provider, QStringLiteral("accessToken"), fetched->accessToken);
    if (fetched->refreshToken)
        keychain().setProviderToken(provider, QStringLiteral("refreshToken"), *fetched->refreshToken);
    SyncResult result = co_await runProviderSync(provider, direction, std::move(onItemProgress));
    // The backend keeps the provider's tokens; here they live for one run.
    keychain().clearProviderTokens(provider);
    co_return result;
}

QCoro::Task<SyncResult> IntegrationService::runProviderSync(QString provider, SyncDirection direction,
                                                            ItemProgress onItemProgress)
{
    if (provider == u"shopify")
        co_return co_await syncShopifyDirect(direction, std::move(onItemProgress));
    if (provider == u"google")
        co_return co_await syncGoogleDirect(direction, std::move(onItemProgress));
    if (provider == u"square")
        co_return co_await syncSquareDirect(direction, std::move(onItemProgress));
    co_return SyncResult::failure(providerDisplayName(provider), QStringLiteral("Direct sync not supported for ") + provider);
}

SyncResult IntegrationService::closedPushRun(ModelContext& context, SyncResult result)
{
    if (result.errors.isEmpty()) {
        if (QBSyncConfig* row = syncConfigRow(result.integration.toLower(), context))
            row->setLastPushAt(Clock::now());
    }
    if (const Result<void> saved = context.save(); !saved) {
        context.rollback();
        result.errors.append(providerPushFailed(saved.error().message));
    }
    result.success = result.errors.isEmpty();
    result.timestamp = Clock::now();
    return result;
}

QCoro::Task<std::optional<qint64>> IntegrationService::chosenShopifyLocation(ModelContext& context, QString shop,
                                                                             QString token)
{
    const std::optional<ProviderConfigDTO> config =
        usesDirectOAuth() ? getDirectConfig(QStringLiteral("shopify")) : m_shopifyConfig;
    const QBSyncConfig* row = syncConfigRow(QStringLiteral("shopify"), context);
    std::optional<QString> chosen = chosenLocation({config ? config->locationId : std::nullopt,
                                                    row ? row->shopifyLocationId() : std::nullopt});
    if (!chosen) {
        if (m_shopifyLocations.isEmpty()) {
            ProviderResult<QList<LocationDTO>> loaded = co_await fetchShopifyLocations(shop, token);
            // A store that cannot list its locations gets no stock this
            // run; the items still go.
            if (loaded)
                setShopifyLocations(loaded.value());
        }
        if (!m_shopifyLocations.isEmpty())
            chosen = chosenLocation({m_shopifyLocations.constFirst().id});
    }
    co_return chosen ? parseShopifyNumber(*chosen) : std::nullopt;
}

std::optional<QString> IntegrationService::chosenSquareLocation() const
{
    return chosenLocation({getDirectConfig(QStringLiteral("square"))->locationId,
                           m_squareConfig ? m_squareConfig->locationId : std::nullopt});
}
