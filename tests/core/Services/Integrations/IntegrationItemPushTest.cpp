#include "TempStore.h"

#include "Models/QBInventoryItem.h"
#include "Services/Integrations/IntegrationService.h"

#include <gtest/gtest.h>

#include <QCoroTask>

using namespace Qt::StringLiterals;

// Until the provider catalog syncs exist every push fails honestly, and the
// reason names the cause a user can act on first.
TEST(IntegrationItemPush, PushesFailWithTheirReasonUntilProvidersExist)
{
    TempStore store;
    auto* item = store.context().create<QBInventoryItem>(u"Bolt"_s, u"B-1"_s, 1, Decimal(1), 0, 0);
    ASSERT_TRUE(store.context().save());
    IntegrationService& service = IntegrationService::shared();
    ASSERT_EQ(service.modelContainer(), nullptr);

    const SyncResult unknown = QCoro::waitFor(service.pushSingleItem(item, u"etsy"_s));
    EXPECT_FALSE(unknown.success);
    EXPECT_EQ(unknown.errors, QStringList{u"Unknown provider: etsy"_s});

    const SyncResult noContainer = QCoro::waitFor(service.pushSingleItem(item, u"square"_s));
    EXPECT_EQ(noContainer.summary(), u"Square sync failed: Model container not available");

    service.setModelContainer(&store.container());
    const SyncResult notYet = QCoro::waitFor(service.pushSingleItem(item, u"shopify"_s));
    EXPECT_FALSE(notYet.success);
    EXPECT_EQ(notYet.integration, u"Shopify"_s);
    EXPECT_EQ(notYet.errors, QStringList{u"Pushing to Shopify is not available yet"_s});

    QCoro::waitFor(service.propagateAndPushLinkedItems(item));
    EXPECT_FALSE(store.context().hasChanges());
    service.setModelContainer(nullptr);
}
