#include "Models/QBInventoryItem.h"
#include "Services/Integrations/IntegrationService.h"

#include "IntegrationBackendFixture.h"
#include "TempStore.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Fault = FakeShopify::Fault;

class IntegrationSyncDispatchTest : public ::testing::Test, protected IntegrationBackendFixture {
protected:
    IntegrationSyncDispatchTest()
    {
        service->setModelContainer(&db.container());
        ProviderConfigDTO config;
        config.shopDomain = QString::fromLatin1(FakeShopify::kShop);
        service->setShopifyConfig(config);
        QBInventoryItem* mug = db.context().create<QBInventoryItem>(u"Mug"_s, u"MUG-1"_s, 2, Decimal(1), 0, 0);
        mug->setSyncToShopify(true);
        EXPECT_TRUE(db.context().save().ok());
    }

    void answerShopifyToken()
    {
        answerRelay(u"GET"_s, u"shopify/token"_s, 200,
                    R"({"access_token":"shpat_test_token","refresh_token":"shprt_refresh"})");
    }

    TempStore db;
};

}

// The backend keeps the provider's tokens: here they live for one run,
// also when it fails.
TEST_F(IntegrationSyncDispatchTest, ABackendRunUsesTheRelayTokenAndLeavesNoneBehind)
{
    ASSERT_TRUE(signIn());
    answerShopifyToken();
    const SyncResult pushed = QCoro::waitFor(service->sync(u"shopify"_s, SyncDirection::Push));
    EXPECT_TRUE(pushed.success) << pushed.summary().toStdString();
    EXPECT_EQ(pushed.itemsPushed, 1);
    ASSERT_FALSE(shopify.requests().isEmpty());
    for (const FakeHttpPeer::Request& request : shopify.requests())
        EXPECT_EQ(request.headerValues("X-Shopify-Access-Token"), QList<QByteArray>{"shpat_test_token"});
    EXPECT_EQ(token("shopify", "accessToken"), u"<none>"_s);
    EXPECT_EQ(token("shopify", "refreshToken"), u"<none>"_s);

    service->setModelContainer(nullptr);
    const SyncResult failed = QCoro::waitFor(service->sync(u"shopify"_s, SyncDirection::Push));
    EXPECT_EQ(failed.errors, QStringList{u"Model container not available"_s});
    EXPECT_EQ(token("shopify", "accessToken"), u"<none>"_s);
    EXPECT_EQ(token("shopify", "refreshToken"), u"<none>"_s);
}

TEST_F(IntegrationSyncDispatchTest, ProvidersAreNamedExactly)
{
    const SyncResult signedOut = QCoro::waitFor(service->sync(u"square"_s, SyncDirection::Push));
    EXPECT_EQ(signedOut.errors, QStringList{u"Failed to fetch square token from backend"_s});
    EXPECT_EQ(service->errorMessage(), u"Square requires authentication — please sign in first"_s);

    IntegrationService::directOAuthSetting().setValue(true);
    const SyncResult capital = QCoro::waitFor(service->sync(u"Google"_s, SyncDirection::Push));
    EXPECT_FALSE(capital.success);
    EXPECT_EQ(capital.integration, u"Google"_s);
    EXPECT_EQ(capital.errors, QStringList{u"Direct sync not supported for Google"_s});
}

// Two runs at once would each create the products the other is making.
TEST_F(IntegrationSyncDispatchTest, OneProviderRunsOneSyncAtATimeAndPushesWaitTheirTurn)
{
    ASSERT_TRUE(signIn());
    answerShopifyToken();
    shopify.fail(u"products"_s, {Fault::Kind::AppliedButHeld});
    QCoro::Task<SyncResult> first = service->sync(u"shopify"_s, SyncDirection::Push);
    ASSERT_TRUE(TestWaiting::waitUntil([this] { return shopify.heldCount() == 1; }));

    const SyncResult second = QCoro::waitFor(service->sync(u"shopify"_s, SyncDirection::TwoWay));
    EXPECT_FALSE(second.success);
    EXPECT_EQ(second.integration, u"Shopify"_s);
    EXPECT_EQ(second.errors, QStringList{u"Sync already in progress"_s});

    QBInventoryItem* mug = db.context().fetch<QBInventoryItem>().value().constFirst();
    QCoro::Task<SyncResult> single = service->pushSingleItem(mug, u"shopify"_s);
    QTest::qWait(50);
    EXPECT_FALSE(single.isReady()) << "a push waits for the sync";

    shopify.release();
    EXPECT_TRUE(QCoro::waitFor(first).success);
    QCoro::waitFor(single);
    EXPECT_EQ(shopify.requestsOf(u"products"_s), 1);
    const SyncResult afterwards = QCoro::waitFor(service->sync(u"shopify"_s, SyncDirection::Push));
    EXPECT_TRUE(afterwards.success) << "the lane is free again";
}

// A cleared setting gives way to the next source.
TEST_F(IntegrationSyncDispatchTest, SquareStockGoesToItsDirectLocationThenToItsSettings)
{
    const Setting<QString> direct(u"direct.square.locationId"_s, QString());
    EXPECT_EQ(access.chosenSquareLocation(), std::nullopt);
    ProviderConfigDTO config;
    config.locationId = u"L-SETTINGS"_s;
    service->setSquareConfig(config);
    direct.setValue(QString());
    EXPECT_EQ(access.chosenSquareLocation(), u"L-SETTINGS"_s);
    direct.setValue(u"L-DIRECT"_s);
    EXPECT_EQ(access.chosenSquareLocation(), u"L-DIRECT"_s);
}
