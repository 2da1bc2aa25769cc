/*
 * Runs propagateAndPushLinkedItems on one changed inventory item and checks which linked items
 * take over its values and which of those are sent to the shop. The source starts with quantity 9
 * and the followers with 1, so a copied value is easy to tell from an untouched one. Links come in
 * two kinds: a text key matched against the source's internal SKU, and a direct pointer from a
 * wholesale item to its retail item. Tests save their items, wait for the propagation, then look
 * items up again by name and inspect the requests the fake shop received.
 */
#include "ShopifyPushFixture.h"

#include "Models/QBCategory.h"
#include "Models/QBSubcategory.h"
#include "Models/SyncStatus.h"

#include "CategoryLog.h"
#include "StoreFiles.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class LinkedItemPropagationTest : public ::testing::Test, public ShopifyPushFixture {
protected:
    // The optional lets a test pass a present but empty SKU as well as a real one. Quantity 9,
    // cost 4 and price 20 are the values the followers are later checked for.
    QBInventoryItem* source(const std::optional<QString>& internalSku)
    {
        QBInventoryItem* made = db.context().create<QBInventoryItem>(u"Source"_s, u"SRC"_s, 9, Decimal(4), 0, 0);
        made->setInternalSku(internalSku);
        made->setSalePrice(Decimal(20));
        save();
        return made;
    }

    // A Shopify import standing for the source, already in the shop.
    QBInventoryItem* shopifyImport(const QString& name, bool flagged)
    {
        QBInventoryItem* made = listed(name, name + u"-SKU"_s, 1);
        made->setIsShopifyImport(true);
        made->setSyncToShopify(flagged);
        // The key is fixed, so these imports follow only a source made with the internal SKU
        // "SRC-1".
        made->setLinkedToLocalItemId(u"SRC-1"_s);
        // Leaves the import Synced before the test acts, so a later Modified comes from the
        // propagation.
        made->confirmSynced(u"server-"_s + name, 1);
        save();
        return made;
    }

    // Blocks until the coroutine has finished, so the checks that follow see its saves and pushes
    // completed.
    void propagate(QBInventoryItem* changed) { QCoro::waitFor(service->propagateAndPushLinkedItems(changed)); }
};

}

// Each linked import takes the source's stock, cost and price and is
// stamped, its pushed quantity left to its own push; only a Shopify import flagged for Shopify is
// pushed, once. Records marked deleted are left as they are.
TEST_F(LinkedItemPropagationTest, LinkedImportsTakeTheValuesAndTheFlaggedArePushed)
{
    workshop = store.addLocation({0, u"Workshop"_s, true});
    QBInventoryItem* changed = source(u"SRC-1"_s);
    // The id is taken now because the fake shop's stock is looked up by inventory item and
    // location, not by item name.
    const qint64 pushedStock = shopifyImport(u"Pushed"_s, true)->shopifyInventoryItemId().value_or(0);
    shopifyImport(u"Unflagged"_s, false);
    // Carries the same link key but is not marked as an import here. It separates the two rules:
    // values follow the link, while a push needs the import mark too.
    QBInventoryItem* notAnImport = flagged(u"Plain"_s, u"PLAIN"_s, 1);
    notAnImport->setLinkedToLocalItemId(u"SRC-1"_s);
    QBInventoryItem* dropped = shopifyImport(u"Dropped"_s, true);
    dropped->markDeleted();
    // shopifyImport saved before the deletion mark and the plain item's link were set, so both
    // need this save.
    save();

    propagate(changed);
    // Four items carry the link, yet one request goes out: the unflagged, plain and deleted ones
    // cause none.
    EXPECT_EQ(requestsOf(u"productVariantsBulkUpdate"_s), 1);
    EXPECT_EQ(store.onHand(pushedStock, workshop), 9);
    for (const QString& name : {u"Pushed"_s, u"Unflagged"_s}) {
        const QBInventoryItem* linked = stored(name);
        EXPECT_EQ(linked->quantity(), 9) << name.toStdString();
        EXPECT_EQ(linked->unitCost(), Decimal(4));
        EXPECT_EQ(linked->salePrice(), Decimal(20));
        // Holds for the pushed import too: a successful stock push does not turn the item back to
        // Synced.
        EXPECT_EQ(linked->syncStatus(), SyncStatus::Modified);
    }
    EXPECT_EQ(stored(u"Pushed"_s)->lastShopifySyncedQty(), 9) << "the count the shop took";
    EXPECT_EQ(stored(u"Unflagged"_s)->lastShopifySyncedQty(), std::nullopt) << "nothing sent, nothing taken";
    const QBInventoryItem* plain = stored(u"Plain"_s);
    EXPECT_EQ(plain->quantity(), 9) << "linked, so it follows; no import, so it is not pushed";
    EXPECT_EQ(plain->lastShopifySyncedQty(), std::nullopt);
    EXPECT_EQ(stored(u"Dropped"_s)->quantity(), 1);
    // The item the propagation starts from keeps its own status; only its followers are stamped.
    EXPECT_EQ(stored(u"Source"_s)->syncStatus(), SyncStatus::Created);
}

// Wholesale items take stock, cost and classification, absent values
// included, and are never sent anywhere; without an internal SKU nothing
// else follows.
TEST_F(LinkedItemPropagationTest, WholesaleItemsFollowLocallyAlsoWithoutInternalSku)
{
    auto* category = db.context().create<QBCategory>(u"Tools"_s);
    auto* subcategory = db.context().create<QBSubcategory>(u"Hammers"_s, category);
    auto* oldCategory = db.context().create<QBCategory>(u"Old"_s);
    // A present but empty internal SKU: followers by key have nothing to match, so only the
    // wholesale pointer can lead to the source.
    QBInventoryItem* changed = source(QString());
    changed->setCategory(category);
    changed->setSubcategory(subcategory);
    // A second retail item with the same stock and cost. Its case must stay at 1, which shows that
    // the pointer decides and not equal values.
    QBInventoryItem* other = source(u"OTHER"_s);
    // Every value starts different from the source's: quantity 1 against 9, cost 1 against 4,
    // another category, a type the source lacks and its own price.
    const auto wholesale = [&](const QString& name, QBInventoryItem* retail) {
        QBInventoryItem* made = db.context().create<QBInventoryItem>(name, name, 1, Decimal(1), 0, 0);
        made->setIsWholesale(true);
        made->setWholesaleLinkedItem(retail);
        made->setCategory(oldCategory);
        made->setType(u"Box"_s);
        made->setSalePrice(Decimal(99));
        made->confirmSynced(u"server-"_s + name, 1);
        return made;
    };
    wholesale(u"Case of 10"_s, changed);
    wholesale(u"Other case"_s, other);
    wholesale(u"Dropped case"_s, changed)->markDeleted();
    QBInventoryItem* emptyLink = flagged(u"Empty link"_s, u"E"_s, 1);
    emptyLink->setIsShopifyImport(true);
    // An empty link beside an empty SKU: a plain comparison would call them equal and copy 9 into
    // this item.
    emptyLink->setLinkedToLocalItemId(QString());
    save();

    propagate(changed);
    const QBInventoryItem* followed = stored(u"Case of 10"_s);
    EXPECT_EQ(followed->quantity(), 9);
    EXPECT_EQ(followed->unitCost(), Decimal(4));
    // Asserted rather than expected, because the next line dereferences the pointer.
    ASSERT_NE(followed->category(), nullptr);
    EXPECT_EQ(followed->category()->name(), u"Tools"_s);
    ASSERT_NE(followed->subcategory(), nullptr);
    EXPECT_EQ(followed->subcategory()->name(), u"Hammers"_s);
    // The source has no type, so "Box" is cleared instead of being kept.
    EXPECT_EQ(followed->type(), std::nullopt);
    EXPECT_EQ(followed->salePrice(), Decimal(99)) << "its own price stays";
    EXPECT_EQ(followed->syncStatus(), SyncStatus::Modified);
    const QBInventoryItem* otherCase = stored(u"Other case"_s);
    EXPECT_EQ(otherCase->quantity(), 1);
    // Still Synced, so the item was not stamped either, not just left with its old quantity.
    EXPECT_EQ(otherCase->syncStatus(), SyncStatus::Synced);
    EXPECT_EQ(stored(u"Dropped case"_s)->quantity(), 1);
    EXPECT_EQ(stored(u"Empty link"_s)->quantity(), 1);
    EXPECT_TRUE(store.requests().isEmpty());
}

// The propagation follows a save the user saw succeed; when its own save
// fails it stops there: nothing is pushed with values the store never took,
// and the failure is logged.
TEST_F(LinkedItemPropagationTest, AFailedSaveStopsThePropagationAndIsLogged)
{
    workshop = store.addLocation({0, u"Workshop"_s, true});
    QBInventoryItem* changed = source(u"SRC-1"_s);
    shopifyImport(u"Pushed"_s, true);
    // Set only after the items are saved, so that the propagation's own save is the one that
    // fails.
    StoreFiles::failWrites(db.path(), u"QBInventoryItem"_s);
    const CategoryLog log("com.marrowindgear.quenbridge.IntegrationService");

    propagate(changed);
    StoreFiles::allowWrites(db.path(), u"QBInventoryItem"_s);

    EXPECT_TRUE(store.requests().isEmpty());
    const QBInventoryItem* untouched = stored(u"Pushed"_s);
    EXPECT_EQ(untouched->quantity(), 1);
    EXPECT_EQ(untouched->syncStatus(), SyncStatus::Synced);
    // Stops the test on an empty log, where first() would have no element to give.
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(u"Saving the linked imports failed: "_s))
        << log.lines().first().toStdString();
}
