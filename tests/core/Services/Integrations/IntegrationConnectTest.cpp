#include "Services/Integrations/IntegrationService.h"

#include "CategoryLog.h"
#include "IntegrationBackendFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class IntegrationConnectTest : public ::testing::Test, protected IntegrationBackendFixture {
protected:
    // The session's and the providers' tokens reach no log line.
    void TearDown() override
    {
        for (const QString& line : log.allLines()) {
            for (const char* secret : {"access-1", "refresh-access", "EAAA-kept", "ya29.kept"})
                EXPECT_FALSE(line.contains(QLatin1String(secret))) << line.toStdString();
        }
    }

    CategoryLog log{"com.marrowindgear.quenbridge.IntegrationService"};
};

TEST_F(IntegrationConnectTest, SignedOutConnectSaysToSignInAndDisconnectDoesNothing)
{
    service->setSquareConnected(true);
    EXPECT_FALSE(QCoro::waitFor(service->connectURL(u"square"_s)));
    EXPECT_EQ(service->errorMessage().value_or(u"<none>"_s), u"Not authenticated — sign in first."_s);
    EXPECT_EQ(service->errorMessage(u"square"_s), service->errorMessage());
    EXPECT_FALSE(service->errorMessage(u"shopify"_s)) << "another provider's page shows none of it";

    service->setErrorMessage(std::nullopt);
    QCoro::waitFor(service->disconnect(u"square"_s));
    EXPECT_TRUE(service->squareConnected());
    EXPECT_FALSE(service->errorMessage());
    EXPECT_TRUE(relayLines().isEmpty());
}

TEST_F(IntegrationConnectTest, OnlyAnHttpsConsentPageWithAHostReachesTheBrowser)
{
    ASSERT_TRUE(signIn());
    const struct {
        QString url;
        bool given;
    } cases[] = {
        {u"https://connect.squareup.com/oauth2/authorize?client_id=sq0idp-1&state=s"_s, true},
        {u"http://evil.example"_s, false},
        {u"file:///home/ann/.ssh/id_rsa"_s, false},
        {u"javascript:alert(1)"_s, false},
        {u"https://"_s, false},
        {u"not a url at all"_s, false},
    };
    for (const auto& test : cases) {
        service->setErrorMessage(u"an earlier failure"_s);
        answerRelay(u"GET"_s, u"square/authorize"_s, 200, QJsonDocument(QJsonObject{{u"url"_s, test.url}}).toJson());
        const std::optional<QUrl> page = QCoro::waitFor(service->connectURL(u"square"_s));
        EXPECT_EQ(page.has_value(), test.given) << test.url.toStdString();
        if (test.given) {
            EXPECT_EQ(page->toString(), test.url);
            EXPECT_FALSE(service->errorMessage());
        } else {
            EXPECT_EQ(service->errorMessage().value_or(u"<none>"_s),
                      u"Backend error for square: Invalid authorization address"_s);
        }
    }
    EXPECT_EQ(relayRequests().last().headerValues("Authorization").value(0), "Bearer access-1");

    answerRelay(u"GET"_s, u"google/authorize"_s, 503, R"({"detail":"Provider unavailable"})");
    EXPECT_FALSE(QCoro::waitFor(service->connectURL(u"google"_s)));
    EXPECT_TRUE(service->errorMessage().value_or(QString()).startsWith(u"Backend error for google: HTTP 503"))
        << service->errorMessage().value_or(QString()).toStdString();
}

TEST_F(IntegrationConnectTest, ABackendDisconnectForgetsOnlyWhenTheRelayAgrees)
{
    ASSERT_TRUE(signIn());
    keychain.setProviderToken(u"square"_s, u"accessToken"_s, u"EAAA-kept"_s);
    service->setSquareConnected(true);
    ProviderConfigDTO config;
    config.locationId = u"L1"_s;
    service->setSquareConfig(config);
    service->setSquareLocations({LocationDTO{u"L1"_s, u"Shop"_s, std::nullopt}});

    answerRelay(u"DELETE"_s, u"square/disconnect"_s, 500, R"({"detail":"Internal error"})");
    QCoro::waitFor(service->disconnect(u"square"_s));
    EXPECT_TRUE(service->squareConnected());
    EXPECT_TRUE(service->squareConfig());
    EXPECT_EQ(service->squareLocations().size(), 1);
    EXPECT_TRUE(service->errorMessage().value_or(QString()).startsWith(u"Disconnect failed: HTTP 500"))
        << service->errorMessage().value_or(QString()).toStdString();

    answerRelay(u"DELETE"_s, u"square/disconnect"_s, 204, {});
    QCoro::waitFor(service->disconnect(u"square"_s));
    EXPECT_FALSE(service->squareConnected());
    EXPECT_FALSE(service->squareConfig());
    EXPECT_TRUE(service->squareLocations().isEmpty());
    EXPECT_EQ(token("square", "accessToken"), u"EAAA-kept"_s) << "the backend keeps the tokens";
    EXPECT_EQ(relayLines().count(u"DELETE /api/v1/integrations/square/disconnect"_s), 2);
}

TEST_F(IntegrationConnectTest, ADirectDisconnectDropsTheProvidersTokensButKeepsItsSettings)
{
    IntegrationService::directOAuthSetting().setValue(true);
    for (const char* key : {"accessToken", "refreshToken", "merchantId", "expiresAt"})
        keychain.setProviderToken(u"square"_s, QLatin1String(key), u"value"_s);
    keychain.setProviderToken(u"dev.square.sandbox"_s, u"appId"_s, u"sandbox-sq0idb-app"_s);
    keychain.setProviderToken(u"google"_s, u"accessToken"_s, u"ya29.kept"_s);
    UserDefaults::store().setValue(u"direct.square.locationId"_s, u"L1"_s);
    service->setSquareConnected(true);

    QCoro::waitFor(service->disconnect(u"square"_s));
    for (const char* key : {"accessToken", "refreshToken", "merchantId", "expiresAt"})
        EXPECT_EQ(token("square", key), u"<none>"_s) << key;
    EXPECT_EQ(token("dev.square.sandbox", "appId"), u"sandbox-sq0idb-app"_s);
    EXPECT_EQ(token("google", "accessToken"), u"ya29.kept"_s);
    EXPECT_EQ(UserDefaults::store().value(u"direct.square.locationId"_s).toString(), u"L1"_s);
    EXPECT_FALSE(service->squareConnected());
    EXPECT_TRUE(relayLines().isEmpty());
}

}
