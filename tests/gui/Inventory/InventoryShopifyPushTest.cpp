#include "GuiTestSupport.h"
#include "ShopifyPushFixture.h"

#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Inventory/InlineQuantitySave.h"
#include "Views/Inventory/InventoryFormView.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

// When the linked items' propagation ended, and whether the sync manager
// was still held then.
struct PropagationNotes {
    bool ended = false;
    bool heldAtItsEnd = false;
    bool idleBeforeItsEnd = false;
};

QCoro::Task<> propagateAndNote(IntegrationService* service, QBInventoryItem* item, SyncManager* manager,
                               PropagationNotes* notes)
{
    co_await service->propagateAndPushLinkedItems(item);
    notes->heldAtItsEnd = manager->isSyncing();
    notes->ended = true;
}

// The screens' pushes, through a real integration service, to a fake store.
class InventoryShopifyPushTest : public ::testing::Test, public ShopifyPushFixture {
protected:
    void SetUp() override
    {
        QObject::connect(&syncManager, &SyncManager::isSyncingChanged, &syncManager, [this](bool syncing) {
            if (!syncing && !notes.ended)
                notes.idleBeforeItsEnd = true;
        });
    }

    InventoryFormServices services()
    {
        InventoryItemPush::Integration bound{
            [this](QBInventoryItem* item, QString provider) {
                return service->pushSingleItem(item, std::move(provider));
            },
            [this](QBInventoryItem* item) { return propagateAndNote(service.get(), item, &syncManager, &notes); },
        };
        InventoryFormServices bundle{&toasts, &syncManager, std::move(bound)};
        bundle.integrationService = service.get();
        return bundle;
    }

    // An import of the item from Shopify, flagged for Shopify and in the shop.
    QBInventoryItem* linkedImport(const QString& internalSku)
    {
        QBInventoryItem* made = listed(u"Imported mug"_s, u"IMP-1"_s, 1);
        made->setIsShopifyImport(true);
        made->setLinkedToLocalItemId(internalSku);
        save();
        return made;
    }

    // The item form of `item`, as a sheet.
    QPointer<QDialog> editSheet(QBInventoryItem& item)
    {
        InventoryFormArguments arguments;
        arguments.mode = InventoryFormMode::edit(item);
        return InventoryFormView::presentSheet(nullptr, db.context(), std::move(arguments), services());
    }

    void expectHeldUntilThePropagationEnded()
    {
        ASSERT_TRUE(waitUntil([&] { return notes.ended; }));
        EXPECT_TRUE(notes.heldAtItsEnd);
        EXPECT_FALSE(notes.idleBeforeItsEnd);
        EXPECT_TRUE(waitUntil([&] { return !syncManager.isSyncing(); }));
    }

    ToastManager toasts;
    SyncManager syncManager;
    PropagationNotes notes;
};

}

// The form's save reaches the shop at once: the variant updated and the
// stock set at the location the shop owner chose, not the store's first;
// then the import standing for the item follows.
TEST_F(InventoryShopifyPushTest, SavingTheFormPushesTheItemAndThenItsImports)
{
    store.addLocation({0, u"Warehouse"_s, true});
    const qint64 shopFloor = store.addLocation({0, u"Shop floor"_s, true});
    UserDefaults::store().setValue(u"direct.shopify.locationId"_s, QString::number(shopFloor));
    QBInventoryItem* mug = listed(u"Mug"_s, u"MUG-1"_s, 3);
    mug->setInternalSku(u"QB-MUG"_s);
    save();
    const qint64 importStock = linkedImport(u"QB-MUG"_s)->shopifyInventoryItemId().value_or(0);

    const QPointer<QDialog> sheet = editSheet(*mug);
    auto* form = sheet->findChild<InventoryFormView*>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->model().state().syncToShopify);
    form->model().state().quantity = 11;
    QTest::mouseClick(form->confirmButton(), Qt::LeftButton);
    EXPECT_TRUE(syncManager.isSyncing());

    expectHeldUntilThePropagationEnded();
    EXPECT_EQ(requestsOf(u"productVariantsBulkUpdate"_s), 2);
    EXPECT_EQ(store.onHand(mug->shopifyInventoryItemId().value_or(0), shopFloor), 11);
    EXPECT_EQ(store.onHand(importStock, shopFloor), 11);
    delete sheet;
    EXPECT_EQ(stored(u"Imported mug"_s)->quantity(), 11);
}

// A push after the form has closed has no form to fail in: its failure is
// a toast, in words that say what to do.
TEST_F(InventoryShopifyPushTest, AFormSaveWhosePushFailsSaysWhy)
{
    workshop = store.addLocation({0, u"Workshop"_s, true});
    QBInventoryItem* mug = listed(u"Mug"_s, u"MUG-1"_s, 3);
    store.revokeToken();

    const QPointer<QDialog> sheet = editSheet(*mug);
    auto* form = sheet->findChild<InventoryFormView*>();
    ASSERT_NE(form, nullptr);
    QList<ToastMessage> shown;
    QObject::connect(&toasts, &ToastManager::currentToastChanged, &toasts, [&] {
        if (toasts.currentToast())
            shown.append(*toasts.currentToast());
    });
    form->model().state().quantity = 4;
    QTest::mouseClick(form->confirmButton(), Qt::LeftButton);

    expectHeldUntilThePropagationEnded();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].message, u"Item saved"_s);
    EXPECT_EQ(shown[1].message,
              u"Shopify sync failed: Shopify refused the access token — reconnect Shopify in Settings → Shopify"_s);
    EXPECT_EQ(shown[1].style, ToastStyle::Error);
    delete sheet;
}

// An inline quantity of an item flagged for nothing still holds the
// manager while its linked import is pushed.
TEST_F(InventoryShopifyPushTest, AnInlineQuantityHoldsTheManagerWhileItsImportIsPushed)
{
    workshop = store.addLocation({0, u"Workshop"_s, true});
    QBInventoryItem* bolt = db.context().create<QBInventoryItem>(u"Bolt"_s, u"B-1"_s, 2, Decimal(1), 0, 0);
    bolt->setInternalSku(u"QB-BOLT"_s);
    save();
    const qint64 importStock = linkedImport(u"QB-BOLT"_s)->shopifyInventoryItemId().value_or(0);

    ASSERT_EQ(InlineQuantitySave::save(db.context(), *bolt, u"7"_s, services()), InlineQuantitySave::Outcome::Saved);
    EXPECT_TRUE(syncManager.isSyncing());

    expectHeldUntilThePropagationEnded();
    EXPECT_EQ(requestsOf(u"productVariantsBulkUpdate"_s), 1);
    EXPECT_EQ(store.onHand(importStock, workshop), 7);
}
