#include "Services/Integrations/Shopify/ShopifyCostBucket.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A bucket emptied by the last reply, refilling 50 points a second, whose
// next operation costs 100 points: two seconds away.
struct EmptiedBucket {
    ShopifyCostBucket bucket;
    const QString shop = QStringLiteral("maker.myshopify.com");
    const QDateTime at = QDateTime(QDate(2025, 3, 1), QTime(9, 30), Qt::UTC);

    EmptiedBucket() { bucket.note(shop, ShopifyOperation::QuantitySet, {100.0, 0.0, 1000.0, 50.0}, at); }

    std::chrono::milliseconds waitAfter(qint64 msecs) const
    {
        return bucket.waitBefore(shop, ShopifyOperation::QuantitySet, at.addMSecs(msecs));
    }
};

}

TEST(ShopifyCostBucket, AWaitTheClockSawEndEarlyLeavesTheRestToWait)
{
    EmptiedBucket emptied;
    ASSERT_EQ(emptied.waitAfter(0), 2000ms);

    // A timer asked for two seconds fired 10 ms early.
    emptied.bucket.noteSlept(2000ms, 1990ms);
    EXPECT_EQ(emptied.waitAfter(1990), 10ms);
    EXPECT_EQ(emptied.waitAfter(2000), 0ms);
}

TEST(ShopifyCostBucket, AWaitTheClockDidNotSeeCountsAsTimePassed)
{
    EmptiedBucket emptied;
    emptied.bucket.noteSlept(1500ms, 0ms);
    EXPECT_EQ(emptied.waitAfter(0), 500ms);
    emptied.bucket.noteSlept(500ms, 0ms);
    EXPECT_EQ(emptied.waitAfter(0), 0ms);
}
