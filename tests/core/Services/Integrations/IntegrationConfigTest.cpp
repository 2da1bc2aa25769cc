#include "Services/Integrations/IntegrationService.h"
#include "Services/Integrations/OAuth/DevCredentials.h"

#include "IntegrationBackendFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class IntegrationConfigTest : public ::testing::Test, protected IntegrationBackendFixture {
protected:
    static ProviderConfigDTO located(const QString& locationId)
    {
        ProviderConfigDTO config;
        config.locationId = locationId;
        return config;
    }

    QList<QByteArray> bodiesSentTo(const QString& path) const
    {
        QList<QByteArray> bodies;
        for (const Request& request : relayRequests()) {
            if (request.method == u"PUT" && request.path == u"/api/v1/integrations/" + path)
                bodies.append(request.body);
        }
        return bodies;
    }

    void answerShopifyToken()
    {
        answerRelay(u"GET"_s, u"shopify/token"_s, 200,
                    R"({"access_token":"shpat_test_token","config":{"shop_domain":"quenbridge-test.myshopify.com"}})");
    }
};

}

TEST_F(IntegrationConfigTest, TheRelayKeepsOnlyTheFieldsGivenAndTheScreenShowsWhatWasSent)
{
    ASSERT_TRUE(signIn());
    answerRelay(u"PUT"_s, u"google/config"_s, 200, R"({"sheet_id":"other","sheet_name":"Elsewhere"})");
    ProviderConfigDTO sheet;
    sheet.sheetId = u"abc"_s;
    QCoro::waitFor(service->updateConfig(u"google"_s, sheet));

    EXPECT_EQ(bodiesSentTo(u"google/config"_s), QList<QByteArray>{R"({"sheetId":"abc"})"});
    const QList<Request> sent = relayRequests();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].contentType, u"application/json"_s);
    EXPECT_EQ(sent[0].headerValues("Authorization"), QList<QByteArray>{"Bearer access-1"});
    EXPECT_EQ(service->googleConfig(), sheet) << "the values sent, not the reply's";

    ProviderConfigDTO tab;
    tab.sheetName = u"Stock"_s;
    QCoro::waitFor(service->updateConfig(u"google"_s, tab));
    EXPECT_EQ(service->googleConfig(), (ProviderConfigDTO{u"abc"_s, u"Stock"_s, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(service->errorMessage(), std::nullopt);
}

TEST_F(IntegrationConfigTest, ARefusedOrUnreadableAnswerStoresNothingShown)
{
    ASSERT_TRUE(signIn());
    service->setSquareConfig(located(u"L1"_s));
    const struct {
        int status;
        QByteArray body;
        const char* message;
    } cases[] = {
        {200, "[]", "Config update failed: Decoding error: "},
        {200, "", "Config update failed: Decoding error: "},
        {422, R"({"detail":"unknown location"})", "Config update failed: HTTP 422: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        answerRelay(u"PUT"_s, u"square/config"_s, c.status, c.body);
        service->setErrorMessage(std::nullopt);
        QCoro::waitFor(service->updateConfig(u"square"_s, located(u"L2"_s)));
        EXPECT_TRUE(service->errorMessage().value_or(QString()).startsWith(QLatin1String(c.message)))
            << service->errorMessage().value_or(u"<none>"_s).toStdString();
        EXPECT_EQ(service->squareConfig(), located(u"L1"_s));
    }

    answerRelay(u"PUT"_s, u"square/config"_s, 200, "{}");
    QCoro::waitFor(service->updateConfig(u"square"_s, located(u"L2"_s)));
    EXPECT_EQ(service->squareConfig(), located(u"L2"_s)) << "an empty object is an answer";
}

TEST_F(IntegrationConfigTest, SignedOutNothingIsStored)
{
    service->setErrorMessage(std::nullopt);
    QCoro::waitFor(service->updateConfig(u"shopify"_s, located(u"1"_s)));
    EXPECT_TRUE(relayLines().isEmpty());
    EXPECT_EQ(service->shopifyConfig(), std::nullopt);
    EXPECT_EQ(service->errorMessage(), std::nullopt);
}

TEST_F(IntegrationConfigTest, DirectModeKeepsSettingsLocallyAndShowsThemAfterARefresh)
{
    IntegrationService::directOAuthSetting().setValue(true);
    ProviderConfigDTO square{std::nullopt, std::nullopt, u"L1"_s, u"M1"_s, u"shop.myshopify.com"_s};
    QCoro::waitFor(service->updateConfig(u"square"_s, square));

    EXPECT_EQ(UserDefaults::store().value(u"direct.square.locationId"_s).toString(), u"L1"_s);
    EXPECT_EQ(token("square", "merchantId"), u"M1"_s);
    EXPECT_FALSE(UserDefaults::store().contains(u"direct.square.shopDomain"_s)) << "a shop domain is not kept";
    EXPECT_EQ(service->squareConfig(), (ProviderConfigDTO{std::nullopt, std::nullopt, u"L1"_s, u"M1"_s, std::nullopt}))
        << "shown at once, as the backend mode shows what it sent";

    QCoro::waitFor(service->updateConfig(u"square"_s, ProviderConfigDTO()));
    EXPECT_EQ(token("square", "merchantId"), u"M1"_s) << "absent fields remove nothing";

    QCoro::waitFor(service->refreshStatus());
    EXPECT_EQ(service->squareConfig(), (ProviderConfigDTO{std::nullopt, std::nullopt, u"L1"_s, u"M1"_s, std::nullopt}));
    EXPECT_TRUE(relayLines().isEmpty());
}

TEST_F(IntegrationConfigTest, TheOnlyShopifyLocationBecomesTheLocation)
{
    ASSERT_TRUE(signIn());
    answerShopifyToken();
    answerRelay(u"PUT"_s, u"shopify/config"_s, 200, R"({"location_id":"1"})");
    shopify.addLocation({1, u"Workshop"_s, true});

    const QList<LocationDTO> locations = QCoro::waitFor(service->getLocations(u"shopify"_s));

    const QList<LocationDTO> workshop{{u"1"_s, u"Workshop"_s, u"active"_s}};
    EXPECT_EQ(locations, workshop);
    EXPECT_EQ(service->shopifyLocations(), workshop);
    EXPECT_EQ(bodiesSentTo(u"shopify/config"_s), QList<QByteArray>{R"({"locationId":"1"})"});
    EXPECT_EQ(service->shopifyConfig(), located(u"1"_s));

    QCoro::waitFor(service->getLocations(u"shopify"_s));
    EXPECT_EQ(bodiesSentTo(u"shopify/config"_s).size(), 1) << "a location set is kept";

    shopify.addLocation({2, u"Market stall"_s, false});
    service->setShopifyConfig(located(u""_s));
    EXPECT_EQ(QCoro::waitFor(service->getLocations(u"shopify"_s)).size(), 2);
    EXPECT_EQ(bodiesSentTo(u"shopify/config"_s).size(), 1) << "two locations are for the user to choose";
}

TEST_F(IntegrationConfigTest, LocationsThatCannotLoadLeaveTheListAndSayWhy)
{
    ASSERT_TRUE(signIn());
    service->setShopifyLocations({{u"9"_s, u"Old"_s, std::nullopt}});

    answerRelay(u"GET"_s, u"shopify/token"_s, 200, R"({"access_token":"shpat_test_token"})");
    service->setErrorMessage(std::nullopt);
    EXPECT_TRUE(QCoro::waitFor(service->getLocations(u"shopify"_s)).isEmpty());
    EXPECT_TRUE(shopify.graphQLRequests().isEmpty()) << "no shop, no request";
    EXPECT_EQ(service->errorMessage(), std::nullopt);

    answerRelay(u"GET"_s, u"shopify/token"_s, 200,
                R"({"access_token":"revoked","config":{"shop_domain":"quenbridge-test.myshopify.com"}})");
    EXPECT_TRUE(QCoro::waitFor(service->getLocations(u"shopify"_s)).isEmpty());
    EXPECT_TRUE(service->errorMessage().value_or(QString()).startsWith(u"Failed to load locations: "_s));
    EXPECT_EQ(service->shopifyLocations().size(), 1) << "the old list stays";

    answerRelay(u"GET"_s, u"square/token"_s, 200, R"({"access_token":"sq"})");
    squareProduction.answer(u"GET"_s, u"/v2/locations"_s, {401, R"({"errors":[{"code":"UNAUTHORIZED"}]})"});
    EXPECT_TRUE(QCoro::waitFor(service->getLocations(u"square"_s)).isEmpty());
    EXPECT_EQ(service->errorMessage(),
              u"Failed to load locations: Unauthorized — session expired or credentials invalid"_s);

    const qsizetype asked = relayLines().size();
    service->setErrorMessage(std::nullopt);
    EXPECT_TRUE(QCoro::waitFor(service->getLocations(u"google"_s)).isEmpty());
    EXPECT_EQ(relayLines().size(), asked);
    EXPECT_EQ(service->errorMessage(), std::nullopt);
}

TEST_F(IntegrationConfigTest, DirectModeLoadsShopifyLocationsWithTheDevelopersShop)
{
    IntegrationService::directOAuthSetting().setValue(true);
    EXPECT_TRUE(QCoro::waitFor(service->getLocations(u"shopify"_s)).isEmpty()) << "not connected";

    keychain.setProviderToken(u"shopify"_s, u"accessToken"_s, QString::fromLatin1(FakeShopify::kToken));
    service->setErrorMessage(std::nullopt);
    EXPECT_TRUE(QCoro::waitFor(service->getLocations(u"shopify"_s)).isEmpty());
    const QString refused = service->errorMessage().value_or(QString());
    EXPECT_TRUE(refused.startsWith(u"Failed to load locations: "_s) && refused.endsWith(u"Invalid shop hostname: "_s))
        << "the empty developer shop is tried, and refused: " << refused.toStdString();

    DevCredentials::shopifyShopDomainSetting().setValue(QString::fromLatin1(FakeShopify::kShop));
    shopify.addLocation({5, u"Back room"_s, true});
    EXPECT_EQ(QCoro::waitFor(service->getLocations(u"shopify"_s)).size(), 1);
    EXPECT_EQ(service->errorMessage(), std::nullopt) << "a direct load clears the message";
    EXPECT_EQ(UserDefaults::store().value(u"direct.shopify.locationId"_s).toString(), u"5"_s);
    EXPECT_TRUE(relayLines().isEmpty());
}
