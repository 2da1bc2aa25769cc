/*
 * Removes one item for good in a temporary store and checks which dependent rows come back as
 * deletions still to be sent and which leave at once. Rows are built in one context, with a server
 * id where the server is meant to know them, and saved before the cascade runs on the item. The
 * returned list is checked first. After a second save, a new context on the same container shows
 * what reached the store, including the cut links and the rows of a second item, which must stay
 * as they were.
 */
#include "Services/Sync/Deletions/DeletionCascade.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Store/FetchDescriptor.h"

#include "TempStore.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Synced under `serverId`, or never sent without one.
template <typename T>
T* heldAs(T* row, const char* serverId)
{
    // With a null id the row keeps the state it was created in, which is how the test makes rows
    // the server does not know.
    if (serverId) {
        row->setServerId(QString::fromLatin1(serverId));
        row->setSyncStatusRaw(u"synced"_s);
    }
    return row;
}

// Scans the rows of the type and returns the first with this id, or null. A row without a server
// id holds an empty optional, which equals no string, so it is never matched. The result belongs
// to the context passed in, so rows from two contexts must not be compared by pointer.
template <typename T>
T* storedAs(ModelContext& context, const QString& serverId)
{
    for (T* row : context.fetch(FetchDescriptor<T>()).value()) {
        if (row->serverId() == serverId)
            return row;
    }
    return nullptr;
}

}

TEST(DeletionCascade, WhatTheServerHoldsOfAnItemsCascadeBecomesDeletionsOfItsOwnAndTheRestGoesWithIt)
{
    TempStore store;
    ModelContext& c = store.context();
    auto* drill = heldAs(c.create<QBInventoryItem>(u"Drill"_s, u"D-1"_s, 10, Decimal(4), 0, 0), "I1");
    auto* vise = heldAs(c.create<QBInventoryItem>(u"Vise"_s, u"V-1"_s, 2, Decimal(9), 0, 0), "I2");
    heldAs(c.create<QBInventoryTransaction>(InventoryTransactionType::Purchase, 10, Decimal(4), drill), "X1");
    auto* unsent = c.create<QBInventoryTransaction>(InventoryTransactionType::Sale, 1, Decimal(6), drill);
    heldAs(c.create<QBInventoryTransaction>(InventoryTransactionType::Purchase, 2, Decimal(9), vise), "X3");
    auto* colour = heldAs(c.create<QBProductionField>(u"Colour"_s, ProductionFieldType::Text, 0), "F1");
    auto* known = heldAs(c.create<QBSerializedUnit>(u"SN-1"_s, drill), "U1");
    auto* fresh = c.create<QBSerializedUnit>(u"SN-2"_s, drill);
    // Gives V1 to the unit the server knows, and V2 and a value without an id to the unit it does
    // not know. That covers a value below a handed-over unit as well as both kinds below a unit
    // that simply goes.
    for (auto [unit, serverId] : {std::pair{known, "V1"}, std::pair{fresh, "V2"}, std::pair{fresh, "unsent"}}) {
        auto* value = c.create<QBProductionFieldValue>(u"red"_s);
        value->setSerializedUnit(unit);
        value->setField(colour);
        // The ids are C strings, so they are compared by content; == would compare addresses.
        heldAs(value, qstrcmp(serverId, "unsent") == 0 ? nullptr : serverId);
    }
    ASSERT_TRUE(c.save().ok());

    const Result<QList<SyncableModel*>> handed = DeletionCascade::removeForGood(*drill, c);
    ASSERT_TRUE(handed.ok());
    ASSERT_TRUE(c.save().ok());

    QStringList handedIds;
    for (const SyncableModel* row : handed.value())
        handedIds.append(row->serverId().value_or(QString()));
    // The cascade's order is not part of what is tested, so the ids are sorted before the
    // comparison.
    handedIds.sort();
    // SN-2 has no id and goes at once, so its value V2 has to be handed over by itself. V1 is
    // absent because its unit U1 is in the list, and I1 is absent because the list holds the
    // item's dependents, not the item.
    EXPECT_EQ(handedIds, (QStringList{u"U1"_s, u"V2"_s, u"X1"_s}));
    EXPECT_TRUE(unsent->isDeleted()) << "the server never had it";
    EXPECT_TRUE(fresh->isDeleted());

    // A new context reads what the saves wrote, not the objects the first context still has in
    // memory.
    ModelContext stored(store.container());
    EXPECT_EQ(storedAs<QBInventoryItem>(stored, u"I1"_s), nullptr);
    for (const SyncableModel* row : {static_cast<SyncableModel*>(storedAs<QBInventoryTransaction>(stored, u"X1"_s)),
                                     static_cast<SyncableModel*>(storedAs<QBSerializedUnit>(stored, u"U1"_s)),
                                     static_cast<SyncableModel*>(storedAs<QBProductionFieldValue>(stored, u"V2"_s))}) {
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->syncStatusRaw(), u"deleted"_s) << qPrintable(*row->serverId());
    }
    // The rows waiting to be sent outlive their parent, so their links to it must be cleared and
    // not left pointing at a removed row.
    EXPECT_EQ(storedAs<QBInventoryTransaction>(stored, u"X1"_s)->item(), nullptr);
    EXPECT_EQ(storedAs<QBSerializedUnit>(stored, u"U1"_s)->inventoryItem(), nullptr);
    EXPECT_EQ(storedAs<QBProductionFieldValue>(stored, u"V2"_s)->serializedUnit(), nullptr);
    // A unit handed over keeps what goes with it, for its own removal.
    const QBProductionFieldValue* kept = storedAs<QBProductionFieldValue>(stored, u"V1"_s);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->syncStatusRaw(), u"synced"_s);
    EXPECT_EQ(kept->serializedUnit(), storedAs<QBSerializedUnit>(stored, u"U1"_s));
    EXPECT_EQ(storedAs<QBInventoryTransaction>(stored, u"X3"_s)->item(), storedAs<QBInventoryItem>(stored, u"I2"_s))
        << "another item's movements stay";
}
