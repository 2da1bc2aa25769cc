/*
 * Tests the links an inventory form can set: a local item taking over a Square or Shopify import,
 * an import following a local item, and a wholesale item tied to its retail item. Each test
 * prepares items in a temporary store, opens the form as a sheet, changes it through its widgets
 * or its model's state, saves, and checks both ends of the link. Links between imports and local
 * items are kept as text on the import, so several tests change or reopen items to see whether
 * that text is still resolved, freed or restored.
 */
#include "DefaultLocale.h"
#include "FakeItemIntegration.h"
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBInventoryItem.h"
#include "Models/SyncStatus.h"
#include "Services/Integrations/IntegrationService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Inventory/InventoryFormView.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

// The providers' settings as a connection screen would have loaded them.
class StandInIntegrationService : public IntegrationService {
public:
    StandInIntegrationService() = default;
};

class InventoryFormLinksTest : public ::testing::Test {
protected:
    InventoryFormServices services()
    {
        InventoryFormServices services{&toasts, &syncManager, integration.integration()};
        services.integrationService = &providers;
        return services;
    }

    // Closes the previous sheet before opening the next, so a form pointer from an earlier call
    // must not be used afterwards. It returns only once the form has loaded its data; a test that
    // changed the state sooner could have its values overwritten by the loading.
    InventoryFormView* open(InventoryFormMode mode = InventoryFormMode::add())
    {
        delete sheet;
        InventoryFormArguments arguments;
        arguments.mode = mode;
        sheet = InventoryFormView::presentSheet(nullptr, store.context(), std::move(arguments), services());
        auto* form = sheet->findChild<InventoryFormView*>();
        EXPECT_TRUE(waitUntil([&] { return form->model().state().didLoadExistingData; }));
        return form;
    }

    template <typename T>
    static T* child(QWidget* parent, const char* name)
    {
        return parent->findChild<T*>(QLatin1String(name));
    }

    static QStringList entries(QComboBox* picker)
    {
        QStringList texts;
        for (int i = 0; i < picker->count(); ++i)
            texts.append(picker->itemText(i));
        return texts;
    }

    // Saves at once, so the item is already stored when a form opens. Anything a test sets on it
    // later needs another save.
    QBInventoryItem* addItem(const QString& name, const QString& sku, qint64 quantity = 3)
    {
        auto* item = store.context().create<QBInventoryItem>(name, sku, quantity, Decimal(2), 1, 5);
        EXPECT_TRUE(store.context().save());
        return item;
    }

    // Builds an import whose SKU is its name in capitals and whose variation id is the catalog id
    // with -V added: CAT-1 gives CAT-1-V. The sync is confirmed after the setters, so the import
    // starts out as Synced and a later change of status can be seen.
    QBInventoryItem* squareImport(const QString& name, const QString& catalogId)
    {
        QBInventoryItem* import = addItem(name, name.toUpper());
        import->setIsSquareImport(true);
        import->setSquareCatalogItemId(catalogId);
        import->setSquareVariationId(catalogId + u"-V"_s);
        import->confirmSynced(u"srv-"_s + catalogId, 1);
        EXPECT_TRUE(store.context().save());
        return import;
    }

    // The form uses the store, the services and the toasts, so the sheet has to go before the
    // fixture's members are destroyed. The QPointer does not own the sheet; it turns null if the
    // sheet was deleted elsewhere, and deleting null does nothing.
    void TearDown() override { delete sheet; }

    TempStore store;
    ToastManager toasts;
    SyncManager syncManager;
    FakeItemIntegration integration{false};
    StandInIntegrationService providers;
    QPointer<QDialog> sheet;
};

}

TEST_F(InventoryFormLinksTest, TheAutoLinkedNotesShowOnlyOnImportsThatSync)
{
    // Gives the object names of the notes that are really on show. A label inside a hidden parent
    // counts as not visible, so it is left out as well.
    const auto notes = [](InventoryFormView* form) {
        QStringList shown;
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().startsWith(u"Auto-linked"_s))
                shown.append(label->objectName());
        }
        return shown;
    };
    InventoryFormView* form = open();
    // Grabbing renders the form now, so a note that flashes up before the first update would be
    // caught.
    form->grab();
    EXPECT_TRUE(notes(form).isEmpty()) << "a new local item, from the first paint";
    child<QCheckBox>(form, "syncToSquare")->click();
    child<QCheckBox>(form, "syncToShopify")->click();
    EXPECT_TRUE(notes(form).isEmpty());

    QBInventoryItem* import = squareImport(u"Blue Widget"_s, u"CAT-1"_s);
    import->setIsShopifyImport(true);
    import->setSyncToSquare(true);
    ASSERT_TRUE(store.context().save());
    form = open(InventoryFormMode::edit(*import));
    // The item is an import from both providers but syncs only to Square so far. The Shopify note
    // appears once its own sync is switched on below.
    EXPECT_EQ(notes(form), QStringList{u"squareNote"_s});
    child<QCheckBox>(form, "syncToShopify")->click();
    EXPECT_EQ(notes(form), (QStringList{u"squareNote"_s, u"shopifyNote"_s}));
    // The note's icon shows and hides with it, inside the section.
    auto* note = child<QLabel>(form, "squareNote");
    EXPECT_TRUE(note->parentWidget()->isVisible());
    EXPECT_NE(note->parentWidget(), child<QWidget>(form, "flagsSection"));
}

TEST_F(InventoryFormLinksTest, ANewItemTakesOverASquareImport)
{
    QBInventoryItem* import = squareImport(u"Blue Widget"_s, u"CAT-1"_s);
    InventoryFormView* form = open();
    InventoryFormModel& model = form->model();
    EXPECT_FALSE(child<QWidget>(form, "linkToSquare")->isVisible()) << "only while syncing to Square";
    child<QCheckBox>(form, "syncToSquare")->click();
    child<QCheckBox>(form, "linkToSquare")->click();
    auto* picker = child<QComboBox>(form, "squareImportPicker");
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(entries(picker), (QStringList{u"None"_s, u"Blue Widget (BLUE WIDGET)"_s}));
    // Index 0 is None and index 1 the import. As with any choice made from code, activated has to
    // be sent by hand for the form to react.
    picker->setCurrentIndex(1);
    Q_EMIT picker->activated(1);
    EXPECT_EQ(child<QLabel>(form, "squareImportNote")->text(), u"Will link to: Blue Widget"_s);
    model.state().name = u"Widget"_s;
    model.state().sku = u"W-1"_s;
    ASSERT_TRUE(model.save());

    QBInventoryItem* item = nullptr;
    // Saving returns no item, so the new one is looked up by its SKU among everything in the
    // store.
    for (QBInventoryItem* candidate : store.context().fetch<QBInventoryItem>().value()) {
        if (candidate->sku() == u"W-1")
            item = candidate;
    }
    ASSERT_TRUE(item);
    EXPECT_EQ(item->squareCatalogItemId(), u"CAT-1"_s);
    EXPECT_EQ(item->squareVariationId(), u"CAT-1-V"_s);
    // The tie is stored on the import and holds the SKU of the new item. The new item in turn has
    // taken over the import's catalog and variation ids.
    EXPECT_EQ(import->linkedToLocalItemId(), u"W-1"_s);
    EXPECT_EQ(import->syncStatus(), SyncStatus::Modified) << "cloud sync must send the new tie";

    open();
    EXPECT_TRUE(form = sheet->findChild<InventoryFormView*>());
    EXPECT_TRUE(form->model().availableSquareImports().isEmpty()) << "no other item is offered it";

    form = open(InventoryFormMode::edit(*item));
    // The import is no longer offered to others, but the item that owns it must still find it, or
    // editing that item would show its link as missing.
    EXPECT_EQ(form->model().state().selectedSquareImport, import);
    EXPECT_TRUE(form->model().state().linkToSquare);
    EXPECT_EQ(child<QLabel>(form, "squareImportNote")->text(), u"Will link to: Blue Widget"_s);
}

TEST_F(InventoryFormLinksTest, SwitchingTheLinksOffFreesTheFirstTiedImportAndClearsTheIds)
{
    QBInventoryItem* first = squareImport(u"A import"_s, u"CAT-A"_s);
    QBInventoryItem* second = squareImport(u"B import"_s, u"CAT-B"_s);
    QBInventoryItem* shopify = addItem(u"Shopify twin"_s, u"SH-1"_s);
    shopify->setIsShopifyImport(true);
    shopify->setShopifyProductId(77);
    shopify->setLinkedToLocalItemId(u"OLD"_s);
    QBInventoryItem* item = addItem(u"Widget"_s, u"OLD"_s);
    // Both Square imports are tied to the SKU OLD, while the item carries the ids of CAT-A only.
    // The form can select one import, so the other tie must be left as it is.
    item->setSquareCatalogItemId(u"CAT-A"_s);
    item->setSquareVariationId(u"CAT-A-V"_s);
    item->setShopifyProductId(77);
    item->setShopifyVariantId(78);
    first->setLinkedToLocalItemId(u"OLD"_s);
    second->setLinkedToLocalItemId(u"OLD"_s);
    ASSERT_TRUE(store.context().save());

    InventoryFormView* form = open(InventoryFormMode::edit(*item));
    InventoryFormModel& model = form->model();
    EXPECT_EQ(model.state().selectedSquareImport, first) << "the first tied import in name order";
    EXPECT_EQ(model.state().selectedShopifyImport, shopify);
    model.setLinkToSquare(false);
    model.setLinkToShopify(false);
    // The imports are tied to OLD, so a save that looked for them by the new SKU would find none
    // and leave the first one tied.
    model.state().sku = u"NEW"_s;
    ASSERT_TRUE(model.save());

    EXPECT_EQ(first->linkedToLocalItemId(), std::nullopt) << "freed although the SKU changed in the same save";
    EXPECT_EQ(second->linkedToLocalItemId(), u"OLD"_s);
    EXPECT_EQ(item->squareCatalogItemId(), std::nullopt);
    EXPECT_EQ(item->squareVariationId(), std::nullopt);
    EXPECT_EQ(item->shopifyProductId(), std::nullopt);
    EXPECT_EQ(item->shopifyVariantId(), std::nullopt);
    EXPECT_EQ(shopify->linkedToLocalItemId(), u"OLD"_s) << "the Shopify import is never changed";
}

TEST_F(InventoryFormLinksTest, LocationRowsShowTheConfiguredLocation)
{
    InventoryFormView* form = open();
    form->model().state().syncToShopify = true;
    // The state was written directly, which the form does not notice by itself; edited tells it to
    // refresh.
    form->model().edited();
    EXPECT_FALSE(child<QLabel>(form, "shopifyLocation")->isVisible()) << "no settings, no row";

    // The configured location is gid-9, but the list below knows only gid-1. The row then falls
    // back to showing the id, and shows a name once a location with that id is in the list.
    providers.setShopifyConfig(ProviderConfigDTO{std::nullopt, std::nullopt, u"gid-9"_s, std::nullopt, std::nullopt});
    providers.setShopifyLocations({LocationDTO{u"gid-1"_s, u"Main Street"_s, std::nullopt}});
    EXPECT_TRUE(child<QLabel>(form, "shopifyLocation")->isVisible());
    EXPECT_EQ(child<QLabel>(form, "shopifyLocation")->text(), u"gid-9"_s);

    providers.setShopifyLocations({LocationDTO{u"gid-9"_s, u"Back Room"_s, std::nullopt}});
    EXPECT_EQ(form->model().shopifyLocationName(), u"Back Room"_s);
    // Only Shopify has been configured, and its location must not turn up as the Square one.
    EXPECT_EQ(form->model().squareLocationName(), std::nullopt);
}

TEST_F(InventoryFormLinksTest, AnImportFollowsALocalItem)
{
    DefaultLocale english(u"en_US"_s);
    QBInventoryItem* gadget = addItem(u"Gadget"_s, u"G-1"_s, 12);
    gadget->setInternalSku(u"INT-1"_s);
    gadget->setUnitCost(*Decimal::fromString(u"4.5"));
    gadget->setSalePrice(Decimal(9));
    addItem(u"Widget"_s, u"W-1"_s);
    // The import is tied to GONE, which no item has as its SKU or internal SKU. That is the stale
    // link the form must open with switched off.
    QBInventoryItem* import = squareImport(u"Imported gadget"_s, u"CAT-1"_s);
    import->setIsShopifyImport(true);
    import->setLinkedToLocalItemId(u"GONE"_s);
    ASSERT_TRUE(store.context().save());

    InventoryFormView* form = open(InventoryFormMode::edit(*import));
    InventoryFormModel& model = form->model();
    ASSERT_TRUE(child<QWidget>(form, "linkToLocalSection")->isVisible());
    EXPECT_FALSE(model.state().linkToLocalItem) << "a stale link opens switched off";
    EXPECT_EQ(child<QLabel>(form, "localLinkHint")->text(),
              u"Link this Square import to a local item to copy its quantity, unit cost, and sale price."_s);
    child<QCheckBox>(form, "linkToLocalItem")->click();
    auto* picker = child<QComboBox>(form, "localItemPicker");
    // The import itself is not in the list. Items show their internal SKU here, not their ordinary
    // one, because the tie made below is built from it; Widget has none, which is why choosing it
    // brings up the warning.
    EXPECT_EQ(entries(picker), (QStringList{u"None"_s, u"Gadget (INT-1)"_s, u"Widget — no internal SKU"_s}));

    picker->setCurrentIndex(2);
    Q_EMIT picker->activated(2);
    EXPECT_TRUE(child<QLabel>(form, "localLinkWarning")->isVisible());
    picker->setCurrentIndex(1);
    Q_EMIT picker->activated(1);
    EXPECT_EQ(child<QLabel>(form, "localSalePrice")->text(), u"$9.00"_s);
    // Typed while the link is on, so it must not win: the save takes the quantity of 12 from
    // Gadget, together with its cost and price.
    model.state().quantity = 99;
    ASSERT_TRUE(model.save());
    // The internal SKU is stored, not G-1. Opening the import again must lead from INT-1 back to
    // Gadget.
    EXPECT_EQ(import->linkedToLocalItemId(), u"INT-1"_s);
    EXPECT_EQ(import->quantity(), 12);
    EXPECT_EQ(import->unitCost(), *Decimal::fromString(u"4.5"));
    EXPECT_EQ(import->salePrice(), Decimal(9));

    form = open(InventoryFormMode::edit(*import));
    EXPECT_EQ(form->model().state().selectedLocalItem, gadget);
    form->model().setLinkToLocalItem(false);
    ASSERT_TRUE(form->model().save());
    EXPECT_EQ(import->linkedToLocalItemId(), std::nullopt);
}

TEST_F(InventoryFormLinksTest, AWholesaleItemTakesItsRetailItemsQuantityAndCost)
{
    DefaultLocale english(u"en_US"_s);
    QBInventoryItem* retail = addItem(u"Retail box"_s, u"R-1"_s, 12);
    retail->setUnitCost(*Decimal::fromString(u"4.5"));
    // With nothing to reorder, the form has to hide the retail item's reorder line; this is
    // checked after the choice below.
    retail->setReorderQuantity(0);
    QBInventoryItem* wholesale = addItem(u"Case of boxes"_s, u"C-1"_s, 2);
    wholesale->setIsWholesale(true);
    wholesale->setWholesaleLinkedItem(retail);
    ASSERT_TRUE(store.context().save());

    InventoryFormView* form = open(InventoryFormMode::edit(*wholesale));
    InventoryFormModel& model = form->model();
    // The retail item has 12, so a form that copied values while loading would overwrite the
    // wholesale item's own 2 without the user having done anything.
    EXPECT_EQ(model.state().quantity, 2) << "loading is no choice of the retail item";
    // The item being edited is not offered as its own retail item.
    EXPECT_FALSE(model.filteredLinkableItems().contains(wholesale));

    // Clears the link first, so that picking the retail item below is a real change and its
    // quantity and cost are copied.
    model.setWholesaleLinkedItem(nullptr);
    auto* picker = child<QComboBox>(form, "retailItemPicker");
    picker->setCurrentIndex(picker->findText(u"Retail box (R-1)"_s));
    Q_EMIT picker->activated(picker->currentIndex());
    EXPECT_EQ(model.state().quantity, 12);
    EXPECT_EQ(model.state().unitCostString, u"4.5"_s);
    EXPECT_EQ(child<QLabel>(form, "retailCost")->text(), u"Cost: $4.50"_s);
    EXPECT_FALSE(child<QLabel>(form, "retailReorder")->isVisible());

    // Switching wholesale off drops the link in the form's state at once; the item itself is
    // checked only after the save.
    child<QCheckBox>(form, "isWholesale")->click();
    EXPECT_EQ(model.state().wholesaleLinkedItem, nullptr);
    ASSERT_TRUE(model.save());
    EXPECT_EQ(wholesale->wholesaleLinkedItem(), nullptr);
    EXPECT_FALSE(wholesale->isWholesale());
}

TEST_F(InventoryFormLinksTest, AFailedAddPutsTheImportsTieBack)
{
    QBInventoryItem* import = squareImport(u"Blue Widget"_s, u"CAT-1"_s);
    InventoryFormView* form = open();
    InventoryFormModel& model = form->model();
    model.state().name = u"Widget"_s;
    model.state().sku = u"W-1"_s;
    model.setLinkToSquare(true);
    model.state().selectedSquareImport = import;

    // Writes are blocked only now, after the form has opened and the import has been chosen, so it
    // is the save of the form that fails.
    StoreFiles::failWrites(store.path(), u"QBInventoryItem"_s);
    EXPECT_FALSE(model.save());
    // The save ties the import to W-1 and marks it as changed before the write is refused. Both
    // must be undone, or the next save would store a tie to an item that was never added.
    EXPECT_EQ(import->linkedToLocalItemId(), std::nullopt);
    EXPECT_EQ(import->syncStatus(), SyncStatus::Synced);
    StoreFiles::allowWrites(store.path(), u"QBInventoryItem"_s);
    ASSERT_TRUE(store.context().save()) << "what the autosave would write";
    // Reopening reads the store from disk, so the items are fetched anew. The only one is the
    // import, with no tie: neither the refused item nor its link was written by the save above.
    store.reopen();
    EXPECT_EQ(store.context().fetch<QBInventoryItem>().value().size(), 1);
    EXPECT_EQ(store.context().fetch<QBInventoryItem>().value().first()->linkedToLocalItemId(), std::nullopt);
}
