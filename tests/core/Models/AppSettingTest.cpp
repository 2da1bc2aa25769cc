#include "TempStore.h"

#include "Models/QBAppSetting.h"
#include "Models/QBShopifyExclusion.h"
#include "Models/QBSquareExclusion.h"
#include "Platform/FixedClock.h"

#include <gtest/gtest.h>

TEST(AppSetting, InsertingAStoredKeyUpdatesThatSetting)
{
    TempStore store;
    auto* first = store.context().create<QBAppSetting>(QStringLiteral("theme"), QStringLiteral("dark"));
    ASSERT_TRUE(store.context().save().ok());
    const auto storedId = first->persistentModelID();

    auto* second = store.context().create<QBAppSetting>(QStringLiteral("theme"), QStringLiteral("light"));
    EXPECT_EQ(second->persistentModelID(), storedId);
    store.context().create<QBAppSetting>(QStringLiteral("other"), QStringLiteral("x"));
    ASSERT_TRUE(store.context().save().ok());

    store.reopen();
    auto all = store.context().fetch(FetchDescriptor<QBAppSetting>::where(
        {FieldCondition::equal(QBAppSetting::Key, QStringLiteral("theme"))}));
    ASSERT_EQ(all.value().size(), 1);
    EXPECT_EQ(all.value().at(0)->value(), u"light");
    EXPECT_EQ(all.value().at(0)->persistentModelID(), storedId);
}

TEST(AppSetting, UnsavedDuplicateKeysCollapseIntoOne)
{
    TempStore store;
    store.context().create<QBAppSetting>(QStringLiteral("k"), QStringLiteral("1"));
    store.context().create<QBAppSetting>(QStringLiteral("k"), QStringLiteral("2"));
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();
    auto all = store.context().fetch<QBAppSetting>().value();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all.at(0)->value(), u"2");
}

TEST(Exclusions, SameRemoteIdMayBeStoredTwiceAndKeepsItsTime)
{
    TempStore store;
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'600'000'000'000, Qt::UTC);
    {
        FixedClock clock(when);
        store.context().create<QBShopifyExclusion>(QStringLiteral("42"), QStringLiteral("Fuzz"), std::nullopt);
        store.context().create<QBShopifyExclusion>(QStringLiteral("42"), std::nullopt, QStringLiteral("FZ-1"));
        store.context().create<QBSquareExclusion>(QStringLiteral("SQ"), std::nullopt, std::nullopt);
    }
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();
    auto shopify = store.context().fetch<QBShopifyExclusion>().value();
    ASSERT_EQ(shopify.size(), 2);
    EXPECT_EQ(shopify.at(0)->excludedAt(), when);
    EXPECT_EQ(store.context().fetch<QBSquareExclusion>().value().at(0)->squareCatalogId(), u"SQ");
}
