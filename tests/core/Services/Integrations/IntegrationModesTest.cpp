#include "Services/Integrations/IntegrationService.h"
#include "Services/Integrations/OAuth/DevCredentials.h"
#include "Services/Sync/APISyncService.h"

#include "IntegrationBackendFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class IntegrationModesTest : public ::testing::Test, protected IntegrationBackendFixture {
protected:
    // A start of a version that finds the user defaults as they are now.
    void start()
    {
        IntegrationService::tokenMigrationSetting().remove();
        started = makeService();
    }

    static bool inDefaults(const QString& key) { return UserDefaults::store().contains(key); }

    std::unique_ptr<IntegrationService> started;
};

}

TEST_F(IntegrationModesTest, LegacyTokensMoveIntoTheTokenStoreOnce)
{
    UserDefaults::store().setValue(u"direct.google.accessToken"_s, u"ya29.legacy"_s);
    UserDefaults::store().setValue(u"direct.square.merchantId"_s, u"M1"_s);
    UserDefaults::store().setValue(u"direct.google.expiresAt"_s, 1767225600.0);
    UserDefaults::store().setValue(u"direct.shopify.accessToken"_s, u""_s);
    start();

    EXPECT_EQ(token("google", "accessToken"), u"ya29.legacy"_s);
    EXPECT_EQ(token("square", "merchantId"), u"M1"_s);
    EXPECT_EQ(token("google", "expiresAt"), u"1767225600.0"_s) << "the text of the double";
    EXPECT_EQ(token("shopify", "accessToken"), u""_s) << "texts move as they are";
    EXPECT_EQ(token("square", "accessToken"), u"<none>"_s);
    for (const QString& key : {u"direct.google.accessToken"_s, u"direct.square.merchantId"_s,
                               u"direct.google.expiresAt"_s, u"direct.shopify.accessToken"_s})
        EXPECT_FALSE(inDefaults(key)) << key.toStdString();
    EXPECT_TRUE(IntegrationService::tokenMigrationSetting().value());

    UserDefaults::store().setValue(u"direct.google.refreshToken"_s, u"written later"_s);
    started = makeService();
    EXPECT_TRUE(inDefaults(u"direct.google.refreshToken"_s)) << "the move runs once per store";
    EXPECT_EQ(token("google", "refreshToken"), u"<none>"_s);
}

TEST_F(IntegrationModesTest, OnlyAPositiveLegacyExpiryMoves)
{
    struct Case {
        QVariant stored;
        const char* moved;
    };
    const Case cases[] = {
        {0.0, nullptr},
        {-5.0, nullptr},
        {u"soon"_s, nullptr},
        {1767225600.25, "1767225600.25"},
        {u"1767225600"_s, "1767225600.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        keychain.clearProviderTokens(u"google"_s);
        UserDefaults::store().setValue(u"direct.google.expiresAt"_s, c.stored);
        start();
        EXPECT_EQ(token("google", "expiresAt"), c.moved ? QString::fromLatin1(c.moved) : u"<none>"_s);
        EXPECT_EQ(inDefaults(u"direct.google.expiresAt"_s), c.moved == nullptr);
    }
}

TEST_F(IntegrationModesTest, TheRelayIsNeverThisMachineUnlessTheDeveloperSaysSo)
{
    const QString builtIn = QStringLiteral(QUENBRIDGE_BACKEND_URL);
    struct Case {
        QString cloudSync;
        QString override;
        QString expected;
    };
    const QList<Case> cases = {
        {u"https://sync.example.com"_s, u""_s, u"https://sync.example.com"_s},
        {u"https://sync.example.com"_s, u"https://relay.example.com"_s, u"https://relay.example.com"_s},
        {u"http://127.0.0.1:8080"_s, u"http://127.0.0.1:9090"_s, u"http://127.0.0.1:9090"_s},
        {u"http://127.0.0.1:8080"_s, u""_s, builtIn},
        {u"http://localhost:8080"_s, u""_s, builtIn},
        {u"http://LOCALHOST"_s, u""_s, builtIn},
        {u"http://[::1]:8080"_s, u""_s, builtIn},
        {u"https://localhost-sync.example.com"_s, u""_s, u"https://localhost-sync.example.com"_s},
        {u"https://sync.example.com/127.0.0.1"_s, u""_s, u"https://sync.example.com/127.0.0.1"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cloudSync.toStdString() + " / " + c.override.toStdString());
        APISyncService::serverURLSetting().setValue(c.cloudSync);
        IntegrationService::backendURLSetting().setValue(c.override);
        EXPECT_EQ(IntegrationService::serverURL(), c.expected);
    }
}

TEST_F(IntegrationModesTest, SquareIsReachedInItsSandboxOnlyInDirectModeAndTheSandboxEnvironment)
{
    const QString production = squareProduction.baseUrl();
    const QString sandbox = squareSandbox.baseUrl();
    struct Case {
        bool direct;
        std::optional<QString> environment;
        QString expected;
    };
    const QList<Case> cases = {
        {false, std::nullopt, production}, {false, u"sandbox"_s, production}, {true, std::nullopt, sandbox},
        {true, u"sandbox"_s, sandbox},     {true, u"production"_s, production}, {true, u"Sandbox"_s, production},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.direct) + " " + c.environment.value_or(u"unset"_s).toStdString());
        IntegrationService::directOAuthSetting().setValue(c.direct);
        if (c.environment)
            DevCredentials::squareEnvironmentSetting().setValue(*c.environment);
        else
            DevCredentials::squareEnvironmentSetting().remove();
        EXPECT_EQ(service->squareBaseURL(), c.expected);
    }
}

TEST_F(IntegrationModesTest, DeveloperCredentialsComeFromSettingsAndTheTokenStore)
{
    const DevCredentials developer(keychain);
    EXPECT_EQ(developer.shopifyShopDomain(), u""_s);
    EXPECT_EQ(developer.squareEnvironment(), u"sandbox"_s);
    EXPECT_EQ(developer.googleClientId(), u""_s);
    EXPECT_EQ(developer.squareAppId(), u""_s);

    keychain.setProviderToken(u"dev.square.sandbox"_s, u"appId"_s, u"sandbox-app"_s);
    keychain.setProviderToken(u"dev.square.production"_s, u"appId"_s, u"live-app"_s);
    keychain.setProviderToken(u"dev.square.production"_s, u"appSecret"_s, u"live-secret"_s);
    keychain.setProviderToken(u"dev.google"_s, u"clientSecret"_s, u"google-secret"_s);
    EXPECT_EQ(developer.squareAppId(), u"sandbox-app"_s);
    EXPECT_EQ(developer.squareAppSecret(), u""_s);
    DevCredentials::squareEnvironmentSetting().setValue(u"production"_s);
    EXPECT_EQ(developer.squareAppId(), u"live-app"_s);
    EXPECT_EQ(developer.squareAppSecret(), u"live-secret"_s);
    EXPECT_EQ(developer.googleClientSecret(), u"google-secret"_s);
}
