/*
 * Checks the working parts of a connected Shopify page: pushing items, choosing what to import,
 * auto-sync and the record of the last sync. The set-up signs in, reports the shop as connected
 * and gives the service the test's store; a test then adds rows or products before it opens the
 * page. A click travels from the page's section through its model to the sync manager or the
 * service, and on to the fake shop or the store. The results are read back there as well as on the
 * page, with waits wherever a reply has to come in.
 */
#include "DefaultLocale.h"
#include "GuiTestSupport.h"
#include "IntegrationPageFixture.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBSyncConfig.h"
#include "Platform/FixedClock.h"
#include "Views/Settings/Integrations/AutoSyncSection.h"
#include "Views/Settings/Integrations/ImportSelectionModel.h"
#include "Views/Settings/Integrations/ImportSelectionSection.h"
#include "Views/Settings/Integrations/ImportSelectionSheet.h"
#include "Views/Settings/Integrations/LastSyncSection.h"
#include "Views/Settings/Integrations/ProviderSyncActions.h"
#include "Views/Settings/Integrations/ShopifySettingsModel.h"
#include "Views/Settings/Integrations/ShopifySettingsView.h"
#include "Views/Settings/Integrations/SyncActionsSection.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

namespace {

// 1 March 2026, 09:00 UTC.
const QDateTime kShopifyNow = QDateTime::fromSecsSinceEpoch(1'772'355'600, Qt::UTC);

class ShopifySyncActionsTest : public ::testing::Test, protected IntegrationPageFixture {
protected:
    // The order counts: the sign-in and the connected status must be in place before a page opens
    // and asks for them. The service is constructed without a store, so it is handed the container
    // here.
    void SetUp() override
    {
        ASSERT_TRUE(signIn());
        answerShopifyStatus(true, QByteArray(R"({"shopDomain":")") + FakeShopify::kShop + "\"}");
        service.setModelContainer(&store.container());
    }

    // Keeps the page's own auto-sync restarter, so that a switch on the page acts on the real sync
    // manager.
    std::unique_ptr<ShopifySettingsView> openPage()
    {
        auto page = std::make_unique<ShopifySettingsView>(store.context(), service, syncManager, toasts);
        page->resize(900, 900);
        page->show();
        EXPECT_TRUE(waitUntil([&] { return !page->model().isRefreshingStatus(); }));
        return page;
    }

    // Looks for a visible sheet, because one that was closed may still be a child of the page.
    // Null means none is on screen, which lets the tests wait for the closing as well as the
    // opening.
    static ImportSelectionSheet* selectionSheet(const ShopifySettingsView& page)
    {
        for (ImportSelectionSheet* sheet : page.findChildren<ImportSelectionSheet*>()) {
            if (sheet->isVisible())
                return sheet;
        }
        return nullptr;
    }

    // Puts three products in the fake shop, "Widget W-1" to "Widget W-3", each with a single SKU
    // priced 1.00. They must be there before the sheet asks for the listing.
    void addProducts()
    {
        for (const QString& sku : {u"W-1"_s, u"W-2"_s, u"W-3"_s})
            shopify.addProduct({0, u"Widget "_s + sku, {}, {{0, sku, u"1.00"_s, std::nullopt, 0}}});
    }
};

}

TEST_F(ShopifySyncActionsTest, PushReachesTheStoreThroughTheSyncManager)
{
    shopify.addLocation({0, u"Workshop"_s, true});
    // Both items are marked for Shopify, which is where the count in "2 pushed" comes from.
    for (const QString& sku : {u"W-1"_s, u"W-2"_s}) {
        QBInventoryItem* item = store.context().create<QBInventoryItem>(u"Widget "_s + sku, sku, 3, Decimal(1), 0, 0);
        item->setSyncToShopify(true);
        item->setSalePrice(Decimal(12));
    }
    // Saved before the push, so that the items are in the store and not just pending in this
    // context.
    ASSERT_TRUE(store.context().save().ok());
    std::unique_ptr<ShopifySettingsView> page = openPage();
    page->sections().syncActions->pushButton()->click();
    // The toast marks the end of the push, so the shop's products and the last result can be read
    // without another wait.
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast().has_value(); }));
    EXPECT_EQ(*toasts.currentToast(),
              (ToastMessage{u"Shopify: 2 pushed"_s, u"checkmark.circle.fill"_s, ToastStyle::Success}));
    EXPECT_EQ(shopify.products().size(), 2);
    EXPECT_EQ(page->sections().lastSync->resultSymbol(), u"checkmark.circle.fill"_s);
}

TEST_F(ShopifySyncActionsTest, TheImportSelectionCountsTheListingAndStoresTheExcludedProduct)
{
    addProducts();
    std::unique_ptr<ShopifySettingsView> page = openPage();
    page->sections().importSelection->manageButton()->click();
    ASSERT_TRUE(waitUntil([&] { return selectionSheet(*page) != nullptr; }));
    ImportSelectionSheet* sheet = selectionSheet(*page);
    EXPECT_EQ(sheet->windowTitle(), u"Shopify Import Selection"_s);
    // Checked as soon as the sheet is up, before its rows page has replaced the loading state.
    EXPECT_FALSE(sheet->saveButton()->isEnabled()) << "not while the products load";
    ASSERT_TRUE(waitUntil([&] { return sheet->currentContent() == sheet->rowsPage(); }));
    ImportSelectionModel& selection = page->model().importSelection();
    ASSERT_EQ(selection.rows().size(), 3);
    // Of three rows one is left out: the total still says 3, while the included count falls to 2.
    selection.setExcluded(1, true);
    EXPECT_EQ(sheet->itemCountLabel()->text(), u"3 items on Shopify"_s);
    EXPECT_EQ(sheet->includedLabel()->text(), u"2 included"_s);
    EXPECT_TRUE(sheet->includedIsAccented());

    // Copied before saving, so that the comparison does not depend on the rows outliving the
    // closed sheet.
    const QString excluded = selection.rows()[1].id;
    sheet->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return selectionSheet(*page) == nullptr; }));
    // Only what is left out gets stored, so the two included products leave no entry.
    const QList<ExclusionDTO> stored = service.getExclusions(u"shopify"_s);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].externalId, excluded);
    EXPECT_EQ(toasts.currentToast()->message, u"Import selection updated"_s);
}

TEST_F(ShopifySyncActionsTest, AFailedListingCannotReplaceTheStoredSelection)
{
    addProducts();
    // An earlier choice that is not in the shop's listing, so it could only survive by being left
    // alone.
    service.updateExclusions(u"shopify"_s, {{u"KEPT"_s, u"Kept"_s}});
    // The products request is answered with something other than JSON, so the listing ends in an
    // error and not as an empty shop.
    shopify.fail(u"products"_s, {FakeShopify::Fault::Kind::NotJson});
    std::unique_ptr<ShopifySettingsView> page = openPage();
    page->sections().importSelection->manageButton()->click();
    ASSERT_TRUE(waitUntil([&] { return selectionSheet(*page) != nullptr; }));
    ImportSelectionSheet* sheet = selectionSheet(*page);
    ASSERT_TRUE(waitUntil([&] { return !page->model().importSelection().isLoading(); }));
    EXPECT_EQ(sheet->emptyLabel()->text(), u"Could not load items from Shopify"_s);
    EXPECT_FALSE(sheet->saveButton()->isEnabled());
    // Goes past the disabled button: the model itself has to refuse, or an empty selection would
    // replace the stored one.
    page->model().importSelection().save();
    const QList<ExclusionDTO> stored = service.getExclusions(u"shopify"_s);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].externalId, u"KEPT"_s);
}

TEST_F(ShopifySyncActionsTest, AnUnofferedFrequencyStaysAndSwitchingAutoSyncOnStartsTheTimer)
{
    auto* row = store.context().create<QBSyncConfig>(u"shopify"_s);
    // 45 minutes is not among the picker's choices, so the picker marks none (index -1). The
    // stored value must survive the switch and not be replaced by an offered one.
    row->setAutoSyncFrequencyMinutes(45);
    ASSERT_TRUE(store.context().save());
    std::unique_ptr<ShopifySettingsView> page = openPage();
    ASSERT_FALSE(syncManager.isAutoSyncRunning());
    page->sections().autoSync->enableSwitch()->click();
    EXPECT_EQ(page->sections().autoSync->frequencyPicker()->currentIndex(), -1);
    EXPECT_EQ(IntegrationService::syncConfigRow(u"shopify"_s, store.context())->autoSyncFrequencyMinutes(), 45);
    EXPECT_TRUE(syncManager.isAutoSyncRunning());
    // Stops the timer, so that it is not left running while the fixture is taken down.
    syncManager.stopAutoSync();
}

TEST_F(ShopifySyncActionsTest, TheLastResultAndTimesReadAsShopifys)
{
    // The label's wording depends on the language and the current time, so both are fixed. They
    // are declared before the page and therefore outlive it.
    const DefaultLocale english(u"en_US"_s);
    const FixedClock clock(kShopifyNow);
    auto* row = store.context().create<QBSyncConfig>(u"shopify"_s);
    // One day before the fixed clock is 28 February 2026, 09:00 UTC, which the label words as
    // "yesterday".
    row->setLastPushAt(kShopifyNow.addDays(-1));
    ASSERT_TRUE(store.context().save());
    std::unique_ptr<ShopifySettingsView> page = openPage();
    LastSyncSection* last = page->sections().lastSync;
    EXPECT_EQ(last->lastPushLabel()->text(), u"Last push: yesterday"_s);
    // Set while the page is open and read without a wait: the section has to follow the sync
    // manager at once.
    syncManager.setLastShopifyResult(SyncResult::failure(u"Shopify"_s, u"Invalid location"_s));
    EXPECT_EQ(last->resultSymbol(), u"xmark.circle.fill"_s);
    EXPECT_EQ(last->summaryLabel()->text(), u"Shopify sync failed: Invalid location"_s);
}
