#include "TempStore.h"
#include "TestTimes.h"

#include "Models/QBBusinessSettings.h"
#include "Models/QBComponentField.h"
#include "Models/QBSyncConfig.h"
#include "Models/QBSyncQueueEntry.h"
#include "Platform/FixedClock.h"

#include <gtest/gtest.h>

namespace {


QStringList names(const QList<QBComponentField*>& fields)
{
    QStringList result;
    for (const QBComponentField* field : fields)
        result.append(field->name());
    return result;
}

}

TEST(ComponentField, DefaultFieldsAreNineNewBuiltInRecords)
{
    FixedClock clock(kTestStart);
    const QStringList expected = {
        QStringLiteral("1st Source"), QStringLiteral("2nd Source"), QStringLiteral("Break Quantity"),
        QStringLiteral("Package"), QStringLiteral("Wattage"), QStringLiteral("Termination"),
        QStringLiteral("Voltage"), QStringLiteral("Date Purchased"), QStringLiteral("Notes"),
    };
    const auto first = QBComponentField::defaultFields();
    const auto second = QBComponentField::defaultFields();
    ASSERT_EQ(first.size(), size_t(9));
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i]->name(), expected.at(qsizetype(i)));
        EXPECT_EQ(first[i]->sortOrder(), qint64(i));
        EXPECT_TRUE(first[i]->isDefault());
        EXPECT_EQ(first[i]->syncStatusRaw(), u"created");
        EXPECT_EQ(first[i]->lastModifiedLocally(), kTestStart);
        EXPECT_EQ(first[i]->createdAt(), kTestStart);
        EXPECT_NE(first[i].get(), second[i].get());
        EXPECT_EQ(first[i]->modelContext(), nullptr);
    }
}

TEST(ComponentField, UserFieldIsTrimmedPlacedLastAndNeverBlank)
{
    const auto added = QBComponentField::userField(QStringLiteral("  Tolerance\t"), 9);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->name(), u"Tolerance");
    EXPECT_EQ(added->sortOrder(), 9);
    EXPECT_FALSE(added->isDefault());
    EXPECT_FALSE(QBComponentField::userField(QStringLiteral(" \t "), 3));
    EXPECT_FALSE(QBComponentField::userField(QString(), 0));
}

TEST(ComponentField, BuiltInFieldsAreStoredOnceAndAgainWhenAllAreDeleted)
{
    TempStore store;
    auto first = QBComponentField::liveFieldsAddingDefaults(store.context());
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.value().size(), 9);
    EXPECT_FALSE(store.context().hasChanges()) << "the built-in fields are saved at once";

    first.value().at(3)->markDeleted();
    store.context().insert(QBComponentField::userField(QStringLiteral("Colour"), 8));
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();
    auto again = QBComponentField::liveFieldsAddingDefaults(store.context());
    EXPECT_EQ(again.value().size(), 9);
    EXPECT_FALSE(names(again.value()).contains(QStringLiteral("Package")));
    EXPECT_EQ(names(again.value()).first(), u"1st Source");
    EXPECT_EQ(store.context().fetchCount<QBComponentField>().value(), 10);

    for (QBComponentField* field : again.value())
        field->markDeleted();
    ASSERT_TRUE(store.context().save().ok());
    auto reseeded = QBComponentField::liveFieldsAddingDefaults(store.context());
    EXPECT_EQ(reseeded.value().size(), 9);
    EXPECT_EQ(store.context().fetchCount<QBComponentField>().value(), 19);
}

TEST(BusinessSettings, NewProfileHasItsDefaults)
{
    FixedClock clock(kTestStart);
    const QBBusinessSettings profile;
    EXPECT_EQ(profile.businessName(), u"My Business");
    EXPECT_FALSE(profile.useDBA());
    EXPECT_EQ(profile.currencyCode(), u"USD");
    EXPECT_FALSE(profile.dbaName());
    EXPECT_FALSE(profile.logoData());
    EXPECT_FALSE(profile.resendApiKey());
    EXPECT_FALSE(profile.senderEmail());
    EXPECT_EQ(profile.lastModifiedLocally(), kTestStart);
    EXPECT_EQ(profile.createdAt(), kTestStart);
    EXPECT_EQ(profile.updatedAt(), kTestStart);
}

TEST(BusinessSettings, DealerNameUsesTheTradingNameOnlyWhenAskedAndPresent)
{
    struct Case {
        bool useDBA;
        std::optional<QString> dba;
        QString businessName;
        QString dealer;
    };
    const QString shop = QStringLiteral("Fuzz Works");
    const QString dba = QStringLiteral("FW Pedals");
    const Case cases[] = {
        {false, dba, shop, shop},
        {true, std::nullopt, shop, shop},
        {true, QString(), shop, shop},
        {true, QStringLiteral("   "), shop, QStringLiteral("   ")},
        {true, dba, QString(), dba},
        {false, dba, QString(), QString()},
    };
    for (const Case& c : cases) {
        QBBusinessSettings profile;
        profile.setUseDBA(c.useDBA);
        profile.setDbaName(c.dba);
        profile.setBusinessName(c.businessName);
        EXPECT_EQ(profile.dealerAutoFillName(), c.dealer) << c.dba.value_or(QStringLiteral("<none>")).toStdString();
    }
}

TEST(SyncConfig, NewConfigurationHasItsDefaultsAndOneRowPerIntegration)
{
    const QBSyncConfig square(QStringLiteral("square"));
    EXPECT_TRUE(square.isEnabled());
    EXPECT_FALSE(square.isConnected());
    EXPECT_FALSE(square.autoSyncEnabled());
    EXPECT_FALSE(square.autoApplyGoogleChanges());
    EXPECT_EQ(square.autoSyncFrequencyMinutes(), 30);
    EXPECT_TRUE(square.syncName() && square.syncDescription() && square.syncPrice() && square.syncQuantity());
    EXPECT_FALSE(square.lastAutoSyncAt());

    TempStore store;
    auto* first = store.context().create<QBSyncConfig>(QStringLiteral("shopify"));
    first->setShopifyShopDomain(QStringLiteral("fuzz.myshopify.com"));
    store.context().create<QBSyncConfig>(QStringLiteral("square"));
    ASSERT_TRUE(store.context().save().ok());
    const auto firstId = first->persistentModelID();

    auto* second = store.context().create<QBSyncConfig>(QStringLiteral("shopify"));
    second->setAutoSyncFrequencyMinutes(15);
    EXPECT_EQ(second->persistentModelID(), firstId);
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();

    auto shopify = store.context().fetch(FetchDescriptor<QBSyncConfig>::where(
        {FieldCondition::equal(QBSyncConfig::IntegrationName, QStringLiteral("shopify"))})).value();
    ASSERT_EQ(shopify.size(), 1);
    EXPECT_EQ(shopify.at(0)->autoSyncFrequencyMinutes(), 15);
    EXPECT_EQ(store.context().fetchCount<QBSyncConfig>().value(), 2);
}

TEST(SyncQueueEntry, NewEntriesStartUntriedWithTheirOwnIds)
{
    FixedClock clock(kTestStart);
    TempStore store;
    auto* cloud = store.context().create<QBSyncQueueEntry>(QStringLiteral("cloud"), QStringLiteral("twoWay"));
    auto* google = store.context().create<QBSyncQueueEntry>(QStringLiteral("google"), QStringLiteral("push"));
    EXPECT_EQ(cloud->attempts(), 0);
    EXPECT_FALSE(cloud->lastError());
    EXPECT_EQ(cloud->createdAt(), kTestStart);
    EXPECT_FALSE(cloud->id().isNull());
    EXPECT_NE(cloud->id(), google->id());
    const QUuid id = cloud->id();
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();
    auto entries = store.context().fetch<QBSyncQueueEntry>().value();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0)->id(), id);
    EXPECT_EQ(entries.at(0)->direction(), u"twoWay");
}
