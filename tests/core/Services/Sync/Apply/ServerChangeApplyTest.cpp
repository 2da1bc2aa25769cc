/*
 * Checks the rules that hold across entity types when a server reply is applied. A reply goes
 * through apply(), which returns how many changes were taken. Rows are matched by server id alone,
 * and types are worked through in a fixed order, so a link can find a row listed later in the
 * reply. The tests then cover what a missing key, an unknown link target, a newer local deletion
 * and a server delete each do to the stored rows, and when a conflict is logged.
 */
#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Services/Sync/SyncEntities.h"

#include "ServerChangeFixture.h"

using namespace Qt::StringLiterals;

TEST_F(ServerChangeTest, EveryTypeOfTheFixedOrderHasItsApplier)
{
    for (const SyncEntities::Entry& type : SyncEntities::ordered())
        EXPECT_NE(APISyncService::applierOf(type.entity()), nullptr) << type.wireName.data();
    // A null check alone would still pass if two types had their appliers swapped, so these four
    // are compared by identity.
    EXPECT_EQ(APISyncService::applierOf(QBCategory::entity()), &APISyncService::applyCategory);
    EXPECT_EQ(APISyncService::applierOf(QBBusinessSettings::entity()), &APISyncService::applyBusinessSettings);
    EXPECT_EQ(APISyncService::applierOf(QBInventoryItem::entity()), &APISyncService::applyInventoryItem);
    EXPECT_EQ(APISyncService::applierOf(QBCustomer::entity()), &APISyncService::applyCustomer);
}

TEST_F(ServerChangeTest, AReferenceFindsARowMadeEarlierInTheSameReplyWhateverOrderTheServerSentThem)
{
    // S1 is listed before the category it links to. Applied as listed, the lookup of C1 would find
    // nothing and the link would be empty.
    const QList<CloudServerChange> reply{change("subcategories", "create", "S1", {{u"category_id"_s, u"C1"_s}}, 4),
                                         change("categories", "create", "C1", {{u"name"_s, u"Paint"_s}})};

    EXPECT_EQ(apply(reply), 2);

    const QList<QBSubcategory*> subcategories = rows<QBSubcategory>();
    ASSERT_EQ(subcategories.size(), 1);
    ASSERT_NE(subcategories[0]->category(), nullptr);
    EXPECT_EQ(subcategories[0]->category()->name(), u"Paint"_s);
    EXPECT_EQ(subcategories[0]->name(), QString()) << "a missing required text is the empty text";
    EXPECT_EQ(subcategories[0]->serverId(), u"S1"_s);
    EXPECT_EQ(subcategories[0]->syncStatusRaw(), u"synced"_s);
    EXPECT_EQ(subcategories[0]->lastSyncedAt(), kApplyTime);
    EXPECT_EQ(subcategories[0]->syncVersion(), 4);
    EXPECT_EQ(rows<QBCategory>()[0]->syncVersion(), 0) << "no version given, none taken";
}

TEST_F(ServerChangeTest, ChangesOfTypesLeftOutOrUnknownAreNeitherAppliedNorCounted)
{
    EXPECT_EQ(apply({}), 0);
    // Wire names are matched with their case, so "Categories" is an unknown type.
    EXPECT_EQ(apply({change("Categories", "create", "C1", {{u"name"_s, u"Paint"_s}})}), 0);
    EXPECT_TRUE(rows<QBCategory>().isEmpty());

    // This switch is static and outlives the test; the fixture's TearDown turns it on again for
    // the tests that follow.
    APISyncService::setEntitySyncEnabled(u"categories"_s, false);
    const QList<CloudServerChange> reply{change("categories", "create", "C1", {{u"name"_s, u"Paint"_s}}),
                                         change("subcategories", "create", "S1", {{u"category_id"_s, u"C1"_s}})};
    // Only the subcategory counts. Its category was skipped, so the link finds no C1 and stays
    // empty.
    EXPECT_EQ(apply(reply), 1);
    EXPECT_TRUE(rows<QBCategory>().isEmpty());
    ASSERT_EQ(rows<QBSubcategory>().size(), 1);
    EXPECT_EQ(rows<QBSubcategory>()[0]->category(), nullptr);
}

TEST_F(ServerChangeTest, OneServerIdMakesOneRowWhicheverActionsCome)
{
    // The update meets no C1 and makes the row, the create then finds it and updates it, and
    // "other" is taken as one more update that brings no fields.
    const QList<CloudServerChange> reply{change("categories", "update", "C1", {{u"name"_s, u"Paint"_s}}, 1),
                                         change("categories", "create", "C1", {{u"name"_s, u"Varnish"_s}}, 2),
                                         change("categories", "other", "C1", {}),
                                         change("categories", "delete", "C9")};

    EXPECT_EQ(apply(reply), 4) << "a delete with nothing to remove counts all the same";

    const QList<QBCategory*> categories = rows<QBCategory>();
    ASSERT_EQ(categories.size(), 1);
    EXPECT_EQ(categories[0]->name(), u"Varnish"_s) << "an absent key leaves its field";
    // The third change carries no version, so the 2 from the create stays.
    EXPECT_EQ(categories[0]->syncVersion(), 2);
}

TEST_F(ServerChangeTest, ARowWithoutServerIdIsNeverTakenForTheServersAndADeletedOneIsFound)
{
    // Shares its name with the incoming C1, which must still become a row of its own: equal
    // content does not make a match here.
    QBCategory* local = context().create<QBCategory>(u"Paint"_s);
    QBCategory* tombstone = known(std::make_unique<QBCategory>(u"Old"_s), "C2", "deleted", 0, 1);
    ASSERT_TRUE(context().save().ok());

    // The change to C2 was made five minutes before the clock and the local deletion one minute
    // before, so the deletion stands.
    apply({change("categories", "create", "C1", {{u"name"_s, u"Paint"_s}}),
           change("categories", "update", "C2", {{u"name"_s, u"Older"_s}}, std::nullopt, 5)});

    // The local row, the new C1 and the tombstone, which stays in the store as a row with status
    // "deleted".
    EXPECT_EQ(rows<QBCategory>().size(), 3);
    EXPECT_EQ(local->serverId(), std::nullopt);
    EXPECT_EQ(local->syncStatusRaw(), u"created"_s);
    EXPECT_EQ(tombstone->name(), u"Old"_s) << "its deletion is newer";
}

TEST_F(ServerChangeTest, ALinkToNoKnownRowIsClearedAndAnAbsentLinkKeyLeavesItsLink)
{
    QBCategory* paint = known(std::make_unique<QBCategory>(u"Paint"_s), "C1");
    QBItemType* gloss = known(std::make_unique<QBItemType>(u"Gloss"_s, paint, nullptr), "T1");
    QBItemType* matte = known(std::make_unique<QBItemType>(u"Matte"_s, paint, nullptr), "T2");

    // T1 names a category that is not here and loses its link; T2 sends no category key and keeps
    // it.
    apply({change("item_types", "update", "T1", {{u"category_id"_s, u"C404"_s}}),
           change("item_types", "update", "T2", {{u"name"_s, u"Satin"_s}})});

    EXPECT_EQ(gloss->category(), nullptr);
    EXPECT_EQ(matte->category(), paint);
    EXPECT_EQ(matte->name(), u"Satin"_s);
}

TEST_F(ServerChangeTest, ADeleteRemovesAnEditedRowAndItsLinkedRowsStayWithoutIt)
{
    QBCategory* paint = known(std::make_unique<QBCategory>(u"Paint"_s), "C1", "modified", 3, 1);
    auto item = std::make_unique<QBInventoryItem>(u"Brush"_s, u"BR-1"_s, 4, Decimal(2), 0, 0);
    item->setCategory(paint);
    QBInventoryItem* brush = known(std::move(item), "I1");
    known(std::make_unique<QBSubcategory>(u"Gloss"_s, paint), "S1");
    // Has no unsent edits, so its removal should leave no entry in the conflict log, unlike that
    // of C1.
    QBCategory* synced = known(std::make_unique<QBCategory>(u"Wood"_s), "C2");

    // S1 asks for the category that this same reply deletes. The deletion is already in effect
    // when the link is looked up, so S1 ends without one.
    const QList<CloudServerChange> reply{change("categories", "delete", "C1"), change("categories", "delete", "C2"),
                                         change("subcategories", "update", "S1", {{u"category_id"_s, u"C1"_s}})};
    EXPECT_EQ(apply(reply), 3);
    ASSERT_TRUE(context().save().ok());

    EXPECT_TRUE(paint->isDeleted());
    EXPECT_TRUE(synced->isDeleted());
    EXPECT_TRUE(rows<QBCategory>().isEmpty());
    EXPECT_FALSE(brush->isDeleted());
    EXPECT_EQ(brush->category(), nullptr);
    ASSERT_EQ(rows<QBSubcategory>().size(), 1);
    EXPECT_EQ(rows<QBSubcategory>()[0]->category(), nullptr) << "the removed row is no longer found";
    // Only the edits that went with the removal are worth a line.
    EXPECT_EQ(logged(), (QList<QStringList>{{u"categories"_s, u"C1"_s, u"server"_s}}));
}
