#include "Platform/JsonReply.h"
#include "Services/Integrations/GoogleSheets/GoogleTokenResponse.h"
#include "Services/Integrations/OAuth/OAuthURLDTO.h"
#include "Services/Integrations/OAuth/ProviderTokenDTO.h"
#include "Services/Integrations/Records/ExclusionDTO.h"
#include "Services/Integrations/Records/IntegrationStatusDTO.h"
#include "Services/Integrations/Shopify/ShopifyTokenResponse.h"
#include "Services/Integrations/Square/SquareTokenResponse.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kRelay = JsonReply::Keys::FromSnakeCase;

template <typename T>
T decoded(const QByteArray& body, JsonReply::Keys keys = kRelay)
{
    Result<T> result = JsonReply::decode<T>(body, keys);
    EXPECT_TRUE(result) << body.toStdString() << ": " << (result ? "" : result.error().message.toStdString());
    return result ? std::move(result).value() : T();
}

template <typename T>
bool readsFromRelay(const QByteArray& body)
{
    return JsonReply::decode<T>(body, kRelay).ok();
}

}

TEST(IntegrationRecords, RelayStatusReadsInEitherKeyStyleWithAbsentMembersAbsent)
{
    const auto bare = decoded<IntegrationStatusDTO>(
        R"({"google":{"connected":true},"square":{"connected":false,"config":null},"shopify":{"connected":true,"extra":1},"later":[]})");
    EXPECT_TRUE(bare.google.connected);
    EXPECT_FALSE(bare.square.connected);
    EXPECT_EQ(bare.google.expiresAt, std::nullopt);
    EXPECT_EQ(bare.square.config, std::nullopt);

    for (const QByteArray& body : {R"({"expires_at":"2026-05-01","config":{"shop_domain":"a.myshopify.com","location_id":"5"},"connected":true})"_ba,
                                   R"({"expiresAt":"2026-05-01","config":{"shopDomain":"a.myshopify.com","locationId":"5"},"connected":true})"_ba}) {
        const auto status = decoded<ProviderStatusDTO>(body);
        EXPECT_EQ(status.expiresAt, u"2026-05-01"_s);
        ASSERT_TRUE(status.config);
        EXPECT_EQ(status.config->shopDomain, u"a.myshopify.com"_s);
        EXPECT_EQ(status.config->locationId, u"5"_s);
    }
}

TEST(IntegrationRecords, ARequiredMemberMissingOrMistypedFailsTheWholeReply)
{
    struct Case {
        const char* name;
        bool (*reads)(const QByteArray&);
        QByteArray body;
    };
    const QList<Case> cases{
        {"status without shopify", readsFromRelay<IntegrationStatusDTO>, R"({"google":{"connected":true},"square":{"connected":true}})"},
        {"provider without connected", readsFromRelay<ProviderStatusDTO>, R"({"config":{}})"},
        {"token without access_token", readsFromRelay<ProviderTokenDTO>, R"({"refresh_token":"r"})"},
        {"token map of a number", readsFromRelay<ProviderTokenDTO>, R"({"access_token":"a","config":{"shop_domain":5}})"},
        {"Google token of a number", readsFromRelay<GoogleTokenResponse>, R"({"access_token":7})"},
        {"Square expiry as a number", readsFromRelay<SquareTokenResponse>, R"({"access_token":"a","expires_at":1})"},
        {"Shopify token as a list", readsFromRelay<ShopifyTokenResponse>, R"([{"access_token":"a"}])"},
        {"authorize without url", readsFromRelay<OAuthURLDTO>, R"({"link":"https://x"})"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(c.reads(c.body)) << c.name;
}

TEST(IntegrationRecords, TokenRepliesKeepWhatTheyCarry)
{
    const auto relayToken = decoded<ProviderTokenDTO>(R"({"access_token":"a","config":{"shop_domain":"x.myshopify.com"}})");
    EXPECT_EQ(relayToken.accessToken, u"a"_s);
    EXPECT_EQ(relayToken.refreshToken, std::nullopt);
    EXPECT_EQ(relayToken.config, (QMap<QString, QString>{{u"shop_domain"_s, u"x.myshopify.com"_s}}));

    const auto google = decoded<GoogleTokenResponse>(R"({"access_token":"g","token_type":"Bearer"})");
    EXPECT_EQ(google.refreshToken, std::nullopt);
    EXPECT_EQ(google.expiresIn, std::nullopt);
    EXPECT_EQ(decoded<GoogleTokenResponse>(R"({"access_token":"g","expires_in":3599})").expiresIn, 3599);

    const auto square = decoded<SquareTokenResponse>(
        R"({"access_token":"s","merchant_id":"M1","expires_at":"2026-04-01T00:00:00Z","refresh_token_expires_at":"2026-06-01T00:00:00Z"})");
    EXPECT_EQ(square.merchantId, u"M1"_s);
    EXPECT_EQ(square.expiresAt, u"2026-04-01T00:00:00Z"_s) << "a time stays text";
    EXPECT_EQ(square.refreshTokenExpiresAt, u"2026-06-01T00:00:00Z"_s);
    EXPECT_EQ(decoded<ShopifyTokenResponse>(R"({"access_token":"shpat","scope":"read_products"})").accessToken, u"shpat"_s);
    EXPECT_EQ(decoded<OAuthURLDTO>(R"({"url":"https://accounts.example/x"})").url, u"https://accounts.example/x"_s);
}

TEST(IntegrationRecords, WrittenRecordsCarryTheirPresentMembersInCamelCase)
{
    ProviderConfigDTO shopDomainOnly;
    shopDomainOnly.shopDomain = u"x.myshopify.com"_s;
    EXPECT_EQ(shopDomainOnly.encoded(), R"({"shopDomain":"x.myshopify.com"})"_ba);
    EXPECT_EQ(ProviderConfigDTO().encoded(), "{}"_ba);
    const ProviderConfigDTO full{u"s"_s, u"Tab"_s, u"L"_s, u"M"_s, u"d.myshopify.com"_s};
    EXPECT_EQ(decoded<ProviderConfigDTO>(full.encoded(), JsonReply::Keys::AsSent), full);

    EXPECT_EQ((ExclusionDTO{u"1"_s, std::nullopt}.toJson().dump()), R"({"externalId":"1"})");
    EXPECT_EQ((ExclusionDTO{u"2"_s, u"Mug"_s}.toJson().dump()), R"({"externalId":"2","name":"Mug"})");
}
