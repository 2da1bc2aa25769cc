#pragma once

#include "Platform/JsonReplyReader.h"
#include "Services/Integrations/Shared/ProviderFailure.h"
#include "Services/Integrations/Shared/ProviderRequestPolicy.h"
#include "Services/Integrations/Shopify/ShopifyCostBucket.h"
#include "Services/Integrations/Shopify/ShopifyOperation.h"
#include "Services/NetworkService.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

// How the Shopify client reaches a store's Admin API (version 2025-10):
// only a store's own host ever receives its access token, every request
// goes through the provider request policy, and GraphQL requests wait for
// the store's cost bucket. Answers come back parsed: none when the bytes
// are no JSON. A token the store refuses (401) fails in the shop owner's
// words (refusedTokenText()). Main thread only.
class ShopifyAdminAPI {
    Q_DECLARE_TR_FUNCTIONS(ShopifyAdminAPI)

public:
    using Json = JsonReplyReader::Json;
    using Reply = std::optional<Json>;
    using Origin = std::function<QString(const QString& shop)>;
    // Told of every answer whether the store refused the token.
    using TokenAnswer = std::function<void(bool refused)>;

    ShopifyAdminAPI(NetworkService& network, Origin origin, ProviderRequestPolicy::Sleeper sleeper,
                    TokenAnswer tokenAnswer = {});

    // "Shopify refused the access token — reconnect Shopify in Settings → Shopify".
    static QString refusedTokenText();
    // The failure is the store's refusal of the token.
    static bool refusedToken(const ProviderFailure& failure);
    ShopifyAdminAPI(const ShopifyAdminAPI&) = delete;
    ShopifyAdminAPI& operator=(const ShopifyAdminAPI&) = delete;

    // POSTs `body` to the shop's GraphQL endpoint. A throttled answer is
    // waited out and sent again like a 429 (within the policy's retries).
    QCoro::Task<ProviderResult<Reply>> graphQL(QString shop, QString token, ShopifyOperation operation,
                                               QByteArray body, ProviderRequestPolicy::Repeat repeat);
    // GETs the REST variant resource with the given field selection
    // ("product_id,inventory_item_id").
    QCoro::Task<ProviderResult<Reply>> variant(QString shop, QString token, qint64 variantId, QString fields);

private:
    QCoro::Task<NetworkResult<Reply>> attemptGraphQL(QString shop, ShopifyOperation operation, QString url,
                                                     NetworkService::Fields headers, QByteArray body,
                                                     ProviderRequestPolicy::Repeat repeat);
    QCoro::Task<NetworkResult<Reply>> attemptGet(QString url, NetworkService::Fields headers);
    QString address(const QString& shop, const QString& path) const;
    ProviderResult<Reply> answered(NetworkResult<Reply> result) const;

    NetworkService& m_network;
    Origin m_origin;
    ShopifyCostBucket m_bucket;
    ProviderRequestPolicy m_policy;
    TokenAnswer m_tokenAnswer;
};
