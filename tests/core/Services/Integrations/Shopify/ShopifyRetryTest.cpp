#include "ShopifyStoreFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Fault = FakeShopify::Fault;
using Waits = QList<std::chrono::milliseconds>;

class ShopifyRetryTest : public ::testing::Test, public ShopifyStoreFixture {
protected:
    ShopifyRetryTest() { store.addProduct({0, u"Mug"_s, {}, {{0, u"MUG-1"_s, u"5.00"_s, std::nullopt, 0}}}); }

    QStringList operations() const
    {
        QStringList sent;
        for (const auto& request : store.graphQLRequests())
            sent << request.operation;
        return sent;
    }
};

}

TEST_F(ShopifyRetryTest, ARateLimitWaitsItsRetryAfterUnlessThatIsPastAMinute)
{
    store.fail(u"products"_s, {Fault::Kind::RateLimited, "1"});
    const auto waited = QCoro::waitFor(service->fetchShopifyProducts(shop, token));
    ASSERT_TRUE(waited) << waited.error().description().toStdString();
    EXPECT_EQ(waits, Waits{1s});
    EXPECT_EQ(operations().size(), 2);

    store.fail(u"products"_s, {Fault::Kind::RateLimited});
    ASSERT_TRUE(QCoro::waitFor(service->fetchShopifyProducts(shop, token)));
    EXPECT_EQ(waits.constLast(), 2s) << "no Retry-After waits two seconds";

    waits.clear();
    store.fail(u"products"_s, {Fault::Kind::RateLimited, "3600"});
    const auto refused = QCoro::waitFor(service->fetchShopifyProducts(shop, token));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().description(), u"Rate limited, please try again later"_s);
    EXPECT_TRUE(waits.isEmpty());
    EXPECT_EQ(operations().size(), 5);
}

TEST_F(ShopifyRetryTest, ServerErrorsOfReadsAreRetriedThreeTimesAndTheLastPassesUnchanged)
{
    store.fail(u"products"_s, {Fault::Kind::ServerError});
    ASSERT_TRUE(QCoro::waitFor(service->fetchShopifyProducts(shop, token)));
    EXPECT_EQ(waits, Waits{1s});

    waits.clear();
    for (int i = 0; i < 4; ++i)
        store.fail(u"products"_s, {Fault::Kind::ServerError});
    const auto failed = QCoro::waitFor(service->fetchShopifyProducts(shop, token));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().description(), u"HTTP 500: Internal Server Error"_s);
    EXPECT_EQ(waits, (Waits{1s, 2s, 4s}));
    EXPECT_EQ(operations().size(), 2 + 4);
}

TEST_F(ShopifyRetryTest, ACreationIsNeverSentAgainAfterItMayHaveBeenApplied)
{
    auto bolt = item(u"Bolt"_s, u"B-1"_s, 1);
    store.fail(u"productSet"_s, {Fault::Kind::AppliedButHeld});
    const auto timedOut = QCoro::waitFor(service->createShopifyProduct(shop, token, *bolt, SyncFieldPrefs{}));
    ASSERT_FALSE(timedOut);
    EXPECT_EQ(timedOut.error().description(), u"The request timed out."_s);
    EXPECT_EQ(store.products().size(), 2) << "the store holds one new product";

    store.fail(u"productSet"_s, {Fault::Kind::ServerError});
    ASSERT_FALSE(QCoro::waitFor(service->createShopifyProduct(shop, token, *bolt, SyncFieldPrefs{})));
    EXPECT_EQ(operations().count(u"productSet"_s), 2);
    EXPECT_TRUE(waits.isEmpty());

    store.fail(u"productSet"_s, {Fault::Kind::RateLimited, "1"});
    ASSERT_TRUE(QCoro::waitFor(service->createShopifyProduct(shop, token, *bolt, SyncFieldPrefs{})));
    EXPECT_EQ(waits, Waits{1s}) << "a refusal before any work may be sent again";
    EXPECT_EQ(store.products().size(), 3);
}

// Sent again, a count carried out would be refused as stale and then set
// over once more from the count it made: the level is read instead.
TEST_F(ShopifyRetryTest, ACountWhoseAnswerNeverCameIsReadBackNotSentAgain)
{
    const FakeShopify::Variant variant = store.products().constFirst().variants.constFirst();
    const qint64 location = store.addLocation({0, u"Shop floor"_s, true});
    store.setOnHand(variant.inventoryItemId, location, 4);
    for (const Fault::Kind lost : {Fault::Kind::AppliedButHeld, Fault::Kind::AppliedThenDropped}) {
        store.fail(u"inventorySetQuantities"_s, {lost});
        const qint64 before = store.onHand(variant.inventoryItemId, location).value();
        const auto set = QCoro::waitFor(
            service->setShopifyInventoryGraphQL(shop, token, variant.inventoryItemId, location, before + 3, before));
        ASSERT_FALSE(set) << set->failure.description().toStdString();
        EXPECT_EQ(store.onHand(variant.inventoryItemId, location), before + 3) << "three received, counted once";
    }
    EXPECT_EQ(store.requestsOf(u"inventorySetQuantities"_s), 2);
    EXPECT_TRUE(waits.isEmpty());
}

TEST_F(ShopifyRetryTest, AThrottledQueryWaitsUntilTheBucketHoldsWhatItAskedFor)
{
    // The product page asks 922 points; with 722 left at 100 a second that is two seconds.
    store.fail(u"products"_s, {Fault::Kind::Throttled, {}, {}, 722});
    ASSERT_TRUE(QCoro::waitFor(service->fetchShopifyProducts(shop, token)));
    EXPECT_EQ(waits, Waits{2s});
    EXPECT_EQ(store.throttledCount(), 1);

    waits.clear();
    for (int i = 0; i < 4; ++i)
        store.fail(u"products"_s, {Fault::Kind::Throttled, {}, {}, 822});
    const auto spent = QCoro::waitFor(service->fetchShopifyProducts(shop, token));
    ASSERT_FALSE(spent);
    EXPECT_EQ(spent.error().description(), u"GraphQL error: Throttled"_s);
    EXPECT_EQ(waits, (Waits{1s, 1s, 1s}));
}

TEST_F(ShopifyRetryTest, MutationsWaitForTheBucketTheLastReplyDescribed)
{
    // Three mutations of 10 points empty a bucket of 30 that refills 10 a second.
    store.setBucket(30, 10);
    const FakeShopify::Variant variant = store.products().constFirst().variants.constFirst();
    const qint64 location = store.addLocation({0, u"Shop floor"_s, true});
    store.setOnHand(variant.inventoryItemId, location, 0);
    for (int count = 1; count <= 5; ++count) {
        const auto set = QCoro::waitFor(
            service->setShopifyInventoryGraphQL(shop, token, variant.inventoryItemId, location, count, count - 1));
        ASSERT_FALSE(set) << count << ": " << set->failure.description().toStdString();
    }
    EXPECT_EQ(waits, (Waits{1s, 1s}));
    EXPECT_EQ(store.throttledCount(), 0);
    EXPECT_EQ(store.pointsSpent(), 50);
}
