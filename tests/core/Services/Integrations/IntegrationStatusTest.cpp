#include "Services/Integrations/IntegrationService.h"
#include "Services/Integrations/OAuth/DevCredentials.h"

#include "IntegrationBackendFixture.h"
#include "WaitUntil.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kStatusBody =
    R"({"google":{"connected":false},)"
    R"("square":{"connected":true,"expires_at":"2026-04-01T00:00:00Z","config":{"location_id":"L1","merchant_id":"M1"}},)"
    R"("shopify":{"connected":true,"config":{"shop_domain":"quenbridge-test.myshopify.com"}}})";

class IntegrationStatusTest : public ::testing::Test, protected IntegrationBackendFixture {
protected:
    static ProviderConfigDTO config(std::optional<QString> locationId, std::optional<QString> merchantId = {},
                                    std::optional<QString> shopDomain = {})
    {
        return ProviderConfigDTO{std::nullopt, std::nullopt, std::move(locationId), std::move(merchantId),
                                 std::move(shopDomain)};
    }
};

}

TEST_F(IntegrationStatusTest, SignedOutTheRelayIsNotAskedAndATokenNeedsASignIn)
{
    service->setErrorMessage(std::nullopt);
    QCoro::waitFor(service->refreshStatus());
    EXPECT_EQ(service->errorMessage(), std::nullopt) << "no message for a status without a sign-in";

    EXPECT_EQ(QCoro::waitFor(service->fetchProviderToken(u"square"_s)), std::nullopt);
    EXPECT_EQ(service->errorMessage(), u"Square requires authentication — please sign in first"_s);
    EXPECT_TRUE(relayLines().isEmpty());
    EXPECT_EQ(QCoro::waitFor(access.resolveProviderToken(u"shopify"_s)), ProviderToken());
}

TEST_F(IntegrationStatusTest, AnExpiredSignInIsRenewedOnceBeforeTheStatusIsAsked)
{
    answerRelay(u"GET"_s, u"status"_s, 200, kStatusBody);
    ASSERT_TRUE(signIn(30)) << "counts as expired at once";
    ASSERT_EQ(refreshCount(), 0);
    QSignalSpy connections(service.get(), &IntegrationService::connectionsChanged);

    QCoro::waitFor(service->refreshStatus());

    EXPECT_EQ(refreshCount(), 1);
    const QList<Request> asked = relayRequests();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].method, u"GET"_s);
    EXPECT_EQ(asked[0].path, u"/api/v1/integrations/status"_s);
    EXPECT_EQ(asked[0].headerValues("Authorization"), QList<QByteArray>{"Bearer access-2"});
    EXPECT_FALSE(service->googleConnected());
    EXPECT_TRUE(service->squareConnected());
    EXPECT_TRUE(service->shopifyConnected());
    EXPECT_EQ(connections.size(), 2) << "one signal a flag that changed";
    EXPECT_EQ(service->googleConfig(), std::nullopt) << "a member without settings clears them";
    EXPECT_EQ(service->squareConfig(), config(u"L1"_s, u"M1"_s));
    EXPECT_EQ(service->shopifyConfig(), config(std::nullopt, std::nullopt, u"quenbridge-test.myshopify.com"_s));

    connections.clear();
    QCoro::waitFor(service->refreshStatus());
    EXPECT_TRUE(connections.isEmpty()) << "the same flags again announce nothing";
}

TEST_F(IntegrationStatusTest, AFailedStatusSaysWhyAndChangesNothing)
{
    ASSERT_TRUE(signIn());
    service->setSquareConnected(true);
    service->setSquareConfig(config(u"L9"_s));
    const struct {
        int status;
        QByteArray body;
        const char* message;
    } cases[] = {
        {200, R"({"google":{"connected":true},"square":{"connected":false}})",
         "Failed to load integration status: Decoding error: "},
        {500, R"({"error":"down"})", "Failed to load integration status: HTTP 500: "},
        {200, R"({"google":{"connected":true},"square":{"connected":false},"shopify":{}})",
         "Failed to load integration status: Decoding error: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        answerRelay(u"GET"_s, u"status"_s, c.status, c.body);
        service->setErrorMessage(std::nullopt);
        QCoro::waitFor(service->refreshStatus());
        EXPECT_TRUE(service->errorMessage().value_or(QString()).startsWith(QLatin1String(c.message)))
            << service->errorMessage().value_or(u"<none>"_s).toStdString();
        EXPECT_FALSE(service->googleConnected());
        EXPECT_TRUE(service->squareConnected());
        EXPECT_EQ(service->squareConfig(), config(u"L9"_s));
    }
}

TEST_F(IntegrationStatusTest, TheRelaysTokenNamesItsShopAndAFailureSaysToReconnect)
{
    ASSERT_TRUE(signIn());
    answerRelay(u"GET"_s, u"square/token"_s, 200,
                R"({"access_token":"sq-token","refresh_token":"sq-refresh","config":{"shop_domain":"odd.example"}})");
    answerRelay(u"GET"_s, u"google/token"_s, 200, R"({"access_token":"g-token"})");
    answerRelay(u"GET"_s, u"shopify/token"_s, 404, R"({"detail":"not connected"})");
    service->setShopifyConfig(config(std::nullopt, std::nullopt, u"kept.myshopify.com"_s));

    const std::optional<ProviderTokenDTO> square = QCoro::waitFor(service->fetchProviderToken(u"square"_s));
    ASSERT_TRUE(square);
    EXPECT_EQ(square->accessToken, u"sq-token"_s);
    EXPECT_EQ(square->refreshToken, u"sq-refresh"_s);
    EXPECT_EQ(QCoro::waitFor(access.resolveProviderToken(u"square"_s)), (ProviderToken{u"sq-token"_s, u"odd.example"_s}));
    EXPECT_EQ(QCoro::waitFor(access.resolveProviderToken(u"google"_s)),
              (ProviderToken{u"g-token"_s, u"kept.myshopify.com"_s}))
        << "without a shop of its own the settings' shop";
    EXPECT_EQ(token("square", "accessToken"), u"<none>"_s) << "the relay's token is not kept";

    service->setErrorMessage(std::nullopt);
    EXPECT_EQ(QCoro::waitFor(access.resolveProviderToken(u"shopify"_s)), ProviderToken());
    EXPECT_EQ(service->errorMessage(), u"Shopify token unavailable — try disconnecting and reconnecting"_s);
}

TEST_F(IntegrationStatusTest, DirectModeReadsTheTokenStoreAndAsksNobody)
{
    IntegrationService::directOAuthSetting().setValue(true);
    keychain.setProviderToken(u"square"_s, u"accessToken"_s, u""_s);
    keychain.setProviderToken(u"square"_s, u"merchantId"_s, u"M7"_s);
    keychain.setProviderToken(u"shopify"_s, u"accessToken"_s, u"shpat"_s);
    UserDefaults::store().setValue(u"direct.square.locationId"_s, u"L7"_s);
    UserDefaults::store().setValue(u"direct.google.sheetName"_s, u"Stock"_s);
    service->setErrorMessage(u"earlier"_s);

    EXPECT_EQ(QCoro::waitFor(access.resolveProviderToken(u"shopify"_s)), (ProviderToken{u"shpat"_s, std::nullopt}))
        << "no shop before the first refresh";
    QCoro::waitFor(service->refreshStatus());

    EXPECT_FALSE(service->googleConnected());
    EXPECT_TRUE(service->squareConnected()) << "an empty token is still a connection";
    EXPECT_TRUE(service->shopifyConnected());
    EXPECT_EQ(service->googleConfig(), (ProviderConfigDTO{std::nullopt, u"Stock"_s, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(service->squareConfig(), config(u"L7"_s, u"M7"_s));
    EXPECT_EQ(service->shopifyConfig(), config(std::nullopt, std::nullopt, u""_s)) << "empty, not absent";
    EXPECT_EQ(QCoro::waitFor(access.resolveProviderToken(u"shopify"_s)), (ProviderToken{u"shpat"_s, u""_s}));
    DevCredentials::shopifyShopDomainSetting().setValue(u"dev.myshopify.com"_s);
    EXPECT_EQ(QCoro::waitFor(access.resolveProviderToken(u"shopify"_s)), (ProviderToken{u"shpat"_s, u"dev.myshopify.com"_s}));
    EXPECT_EQ(QCoro::waitFor(access.resolveProviderToken(u"square"_s)), (ProviderToken{u""_s, std::nullopt}));
    EXPECT_EQ(QCoro::waitFor(access.resolveProviderToken(u"google"_s)), ProviderToken());
    EXPECT_EQ(access.getDirectConfig(u"etsy"_s), std::nullopt);
    EXPECT_EQ(service->errorMessage(), u"earlier"_s);
    EXPECT_TRUE(relayLines().isEmpty());
}

TEST_F(IntegrationStatusTest, ACallbackIsBelievedOnlyWhenTheBackendConfirmsIt)
{
    ASSERT_TRUE(signIn());
    const QByteArray notYet = R"({"google":{"connected":false},"square":{"connected":false},"shopify":{"connected":false}})";
    const QByteArray connected = R"({"google":{"connected":false},"square":{"connected":false},"shopify":{"connected":true}})";
    const QUrl success(u"quenbridge://integration-callback?provider=shopify&status=success"_s);
    const auto statusAsks = [this] { return relayLines().count(u"GET /api/v1/integrations/status"_s); };

    answerRelay(u"GET"_s, u"status"_s, 200, notYet);
    service->setErrorMessage(u"shopify"_s, u"Backend error for shopify: HTTP 502: Bad Gateway"_s);
    service->handleCallback(success);
    EXPECT_FALSE(service->shopifyConnected()) << "the address alone proves nothing";
    ASSERT_TRUE(TestWaiting::waitUntil([&] { return statusAsks() == 1; }));
    QTest::qWait(50);
    EXPECT_FALSE(service->shopifyConnected());
    EXPECT_TRUE(service->errorMessage()) << "kept while the backend does not confirm";

    answerRelay(u"GET"_s, u"status"_s, 200, connected);
    const QStringList ignored = {
        u"quenbridge://integration-callback?provider=shopify&status=error"_s,
        u"quenbridge://integration-callback?provider=shopify&status=Success"_s,
        u"quenbridge://elsewhere?provider=shopify&status=success"_s,
        u"quenbridge://integration-callback?provider&status=success"_s,
        u"quenbridge://integration-callback?provider=shopify"_s,
    };
    for (const QString& url : ignored)
        service->handleCallback(QUrl(url));
    QTest::qWait(50);
    EXPECT_EQ(statusAsks(), 1) << "nothing else starts a refresh";
    EXPECT_EQ(service->errorMessage(), u"Backend error for shopify: HTTP 502: Bad Gateway"_s);

    service->handleCallback(success);
    ASSERT_TRUE(TestWaiting::waitUntil([&] { return service->shopifyConnected(); }));
    EXPECT_EQ(statusAsks(), 2);
    EXPECT_EQ(service->errorMessage(), std::nullopt) << "the backend confirmed the connection";

    service->setErrorMessage(u"google"_s, u"earlier"_s);
    service->handleCallback(QUrl(u"quenbridge://integration-callback?provider=google&status=success"_s));
    ASSERT_TRUE(TestWaiting::waitUntil([&] { return statusAsks() == 3; }));
    QTest::qWait(50);
    EXPECT_EQ(service->errorMessage(), u"earlier"_s) << "Google is not confirmed";
}
