/*
 * Applies a batch of server changes in which an item's deletion comes ahead of changes to its
 * movements and units. Known rows are set up through the fixture, the batch is applied and saved,
 * and then both the held pointers and lookups by server id are checked. Rows the server deleted
 * leave, rows it still holds turn into deletions to send, and new rows naming an item that cannot
 * be found are not created.
 */
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBSerializedUnit.h"

#include "../Apply/ServerChangeFixture.h"

using namespace Qt::StringLiterals;

namespace {

class ServerDeletionCascade : public ServerChangeTest {
protected:
    QBInventoryTransaction* movementOf(QBInventoryItem* item, const char* serverId)
    {
        return known(std::make_unique<QBInventoryTransaction>(InventoryTransactionType::Purchase, 3, Decimal(2), item),
                     serverId);
    }
    // The cast is sound because the lookup is made with T's own entity; a row that is not found
    // stays null through it.
    template <typename T>
    T* found(const char* serverId)
    {
        return static_cast<T*>(sync.fetchByServerId(T::entity(), QString::fromLatin1(serverId), context()));
    }
};

}

TEST_F(ServerDeletionCascade, AnItemDeletedElsewhereTakesItsMovementsAndUnitsAndNoneComesBackWithoutIt)
{
    QBInventoryItem* drill = known(std::make_unique<QBInventoryItem>(u"Drill"_s, u"D"_s, 6, Decimal(2), 0, 0), "I1");
    QBInventoryItem* vise = known(std::make_unique<QBInventoryItem>(u"Vise"_s, u"V"_s, 3, Decimal(2), 0, 0), "I2");
    QBInventoryTransaction* deletedThere = movementOf(drill, "X1");
    QBInventoryTransaction* stillThere = movementOf(drill, "X2");
    QBInventoryTransaction* visesOwn = movementOf(vise, "X3");
    QBSerializedUnit* unit = known(std::make_unique<QBSerializedUnit>(u"SN-1"_s, drill), "U1");

    // The order matters: I1 is already gone when X5 and U5 name it. X6 names an item that was
    // never here, and X7 names none at all, so the three movements separate a lost item from one
    // that was never given.
    apply({change("inventory_items", "delete", "I1"), change("inventory_transactions", "delete", "X1"),
           change("inventory_transactions", "create", "X5", {{u"item_id"_s, u"I1"_s}, {u"quantity"_s, u"1"_s}}),
           change("inventory_transactions", "create", "X6", {{u"item_id"_s, u"I404"_s}}),
           change("inventory_transactions", "create", "X7", {{u"quantity"_s, u"2"_s}}),
           change("serialized_units", "create", "U5", {{u"inventory_item_id"_s, u"I1"_s}})});
    ASSERT_TRUE(context().save().ok());

    EXPECT_TRUE(drill->isDeleted());
    // X1 has its own deletion in the batch, so nothing is left to tell the server about it. X2 and
    // U1 have none, so they must stay stored until their deletions are sent.
    EXPECT_TRUE(deletedThere->isDeleted()) << "a movement the server deleted leaves";
    // What the server still holds of the item goes to it as deletions.
    for (SyncableModel* handedOver : {static_cast<SyncableModel*>(stillThere), static_cast<SyncableModel*>(unit)}) {
        EXPECT_FALSE(handedOver->isDeleted());
        EXPECT_EQ(handedOver->syncStatusRaw(), u"deleted"_s);
    }
    EXPECT_EQ(stillThere->item(), nullptr);
    EXPECT_EQ(unit->inventoryItem(), nullptr);
    EXPECT_EQ(found<QBInventoryTransaction>("X5"), nullptr) << "never a movement of no item";
    EXPECT_EQ(found<QBInventoryTransaction>("X6"), nullptr);
    EXPECT_EQ(found<QBSerializedUnit>("U5"), nullptr);
    // Without an item_id there is no link to miss, so X7 is kept, unlike X5 and X6.
    ASSERT_NE(found<QBInventoryTransaction>("X7"), nullptr) << "a movement of no item on the server too";
    EXPECT_EQ(visesOwn->item(), vise);
    EXPECT_TRUE(logged().isEmpty()) << "deletions on both sides agree";

    // With items switched off none is here to be found: the movement comes as sent.
    APISyncService::setEntitySyncEnabled(u"inventory_items"_s, false);
    apply({change("inventory_transactions", "create", "X8", {{u"item_id"_s, u"I404"_s}})});
    // Switched back on before the assertions, since a failing ASSERT returns from the test and
    // would leave items switched off.
    APISyncService::setEntitySyncEnabled(u"inventory_items"_s, true);
    ASSERT_NE(found<QBInventoryTransaction>("X8"), nullptr);
    // The same item id kept X6 out while items were synced. Here the movement is stored, with its
    // item link left empty.
    EXPECT_EQ(found<QBInventoryTransaction>("X8")->item(), nullptr);
}
