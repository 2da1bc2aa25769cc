#include "Models/QBSyncConfig.h"
#include "Platform/UserDefaults.h"
#include "Services/Integrations/IntegrationService.h"

#include "TempStore.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class IntegrationSettingsTest : public ::testing::Test {
protected:
    ~IntegrationSettingsTest() override
    {
        for (const char* provider : {"shopify", "square"})
            UserDefaults::store().remove(u"direct."_s + QLatin1String(provider) + u".exclusions"_s);
    }

    QBSyncConfig& row(const QString& name)
    {
        auto* config = store.context().create<QBSyncConfig>(name);
        config->setSyncName(true);
        config->setSyncDescription(true);
        config->setSyncPrice(true);
        config->setSyncQuantity(true);
        return *config;
    }

    TempStore store;
    IntegrationService& service = IntegrationService::shared();
};

}

TEST_F(IntegrationSettingsTest, FieldSwitchesComeFromTheProvidersSettingsRow)
{
    const SyncFieldPrefs allOn;
    for (const QString& provider : {u"shopify"_s, u"square"_s, u"google"_s, u"etsy"_s})
        EXPECT_EQ(IntegrationService::syncFieldPrefs(provider, store.context()), allOn) << "no rows: " << provider.toStdString();

    row(u"shopify"_s).setSyncPrice(false);
    row(u"google"_s).setSyncName(false);
    row(u"google_sheets"_s).setSyncQuantity(false);
    row(u"etsy"_s).setSyncDescription(false);
    ASSERT_TRUE(store.context().save());

    EXPECT_EQ(IntegrationService::syncFieldPrefs(u"shopify"_s, store.context()), (SyncFieldPrefs{true, true, false, true}));
    EXPECT_EQ(IntegrationService::syncFieldPrefs(u"google"_s, store.context()), (SyncFieldPrefs{true, true, true, false}))
        << "Google Sheets' row is \"google_sheets\"";
    EXPECT_EQ(IntegrationService::syncFieldPrefs(u"square"_s, store.context()), allOn);
    EXPECT_EQ(IntegrationService::syncFieldPrefs(u"etsy"_s, store.context()), allOn);
    EXPECT_EQ(IntegrationService::syncFieldPrefs(u"Shopify"_s, store.context()), allOn) << "names compare exactly";
}

TEST_F(IntegrationSettingsTest, EachProviderKeepsItsOwnExclusionList)
{
    EXPECT_TRUE(service.getExclusions(u"shopify"_s).isEmpty());

    service.updateExclusions(u"shopify"_s, {ExclusionDTO{u"1"_s, std::nullopt}});
    EXPECT_EQ(UserDefaults::store().value(u"direct.shopify.exclusions"_s).toByteArray(), R"([{"externalId":"1"}])"_ba);
    EXPECT_EQ(service.getExclusions(u"shopify"_s), (QList<ExclusionDTO>{ExclusionDTO{u"1"_s, std::nullopt}}));
    EXPECT_TRUE(service.getExclusions(u"square"_s).isEmpty());

    const QList<ExclusionDTO> two{{u"b"_s, u"Bolt"_s}, {u"a"_s, std::nullopt}};
    service.updateExclusions(u"square"_s, two);
    EXPECT_EQ(service.getExclusions(u"square"_s), two) << "in the order saved";
    EXPECT_EQ(service.getExclusions(u"shopify"_s).size(), 1);

    service.updateExclusions(u"square"_s, {});
    EXPECT_EQ(UserDefaults::store().value(u"direct.square.exclusions"_s).toByteArray(), "[]"_ba);
    EXPECT_TRUE(service.getExclusions(u"square"_s).isEmpty());
}

TEST_F(IntegrationSettingsTest, AStoredListThatDoesNotReadIsEmptyAndStaysUntilReplaced)
{
    for (const QByteArray& stored : {"not json"_ba, R"({"externalId":"1"})"_ba, R"([{"name":"no id"}])"_ba,
                                     R"([{"externalId":1}])"_ba, R"([{"externalId":"1"},7])"_ba}) {
        UserDefaults::store().setValue(u"direct.shopify.exclusions"_s, stored);
        EXPECT_TRUE(service.getExclusions(u"shopify"_s).isEmpty()) << stored.toStdString();
        EXPECT_EQ(UserDefaults::store().value(u"direct.shopify.exclusions"_s).toByteArray(), stored);
    }
}
