/*
 * Checks how a record's sync state and times move through its life: creation, local edits, soft
 * deletion and confirmation by a server. The first tests drive a single category under a fixed
 * clock, so each stamp can be compared with an exact time. The later ones go through a store,
 * where soft deletion only marks a record while removal takes it out and clears the links to it.
 * Saving and reopening then shows which of those effects reached the file.
 */
#include "TempStore.h"
#include "TestTimes.h"

#include "Models/QBCategory.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Platform/FixedClock.h"

#include <gtest/gtest.h>

namespace {


}

TEST(ChangeTracking, NewCategoryStartsCreatedWithItsTimesSet)
{
    // The clock has to exist before the category, because the constructor already stamps three
    // times from it.
    FixedClock clock(kTestStart);
    QBCategory category(QStringLiteral("Pedals"));
    EXPECT_EQ(category.syncStatusRaw(), u"created");
    EXPECT_EQ(category.syncVersion(), 0);
    EXPECT_FALSE(category.serverId());
    EXPECT_FALSE(category.lastSyncedAt());
    EXPECT_EQ(category.createdAt(), kTestStart);
    EXPECT_EQ(category.updatedAt(), kTestStart);
    EXPECT_EQ(category.lastModifiedLocally(), kTestStart);
}

// Only the exact text "synced" turns into "modified" when stamped; other texts stay as they are.
// Text that matches no state, such as "Synced" or an empty string, reads as Created but is still
// kept unchanged by the stamp, so a raw value and its reading can differ.
TEST(ChangeTracking, StampAndSoftDeletionFollowTheStateTable)
{
    struct Case {
        const char* stored;
        const char* afterStamp;
        SyncStatus readAs;
    };
    const Case cases[] = {
        {"created", "created", SyncStatus::Created},
        {"synced", "modified", SyncStatus::Synced},
        {"modified", "modified", SyncStatus::Modified},
        {"deleted", "deleted", SyncStatus::Deleted},
        {"Synced", "Synced", SyncStatus::Created},
        {"", "", SyncStatus::Created},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        FixedClock clock(kTestStart);
        QBCategory category(QStringLiteral("Parts"));
        category.setSyncStatusRaw(QString::fromUtf8(c.stored));
        EXPECT_EQ(category.syncStatus(), c.readAs);

        // The clock counts in milliseconds, so this is the 60 seconds expected below. It moves
        // before the stamp so that a time left at its creation value would show.
        clock.advance(60'000);
        category.markModified();
        EXPECT_EQ(category.syncStatusRaw(), QString::fromUtf8(c.afterStamp));
        EXPECT_EQ(category.updatedAt(), kTestStart.addSecs(60));
        EXPECT_EQ(category.lastModifiedLocally(), kTestStart.addSecs(60));
        EXPECT_EQ(category.createdAt(), kTestStart);

        // Soft deletion at 120 seconds moves lastModifiedLocally but leaves updatedAt at the 60
        // seconds of the last edit. It also overwrites the raw status whatever it was, unknown
        // text included.
        clock.advance(60'000);
        category.markDeleted();
        EXPECT_EQ(category.syncStatusRaw(), u"deleted");
        EXPECT_EQ(category.lastModifiedLocally(), kTestStart.addSecs(120));
        EXPECT_EQ(category.updatedAt(), kTestStart.addSecs(60));
    }
}

TEST(ChangeTracking, ConfirmationSyncsOrRemovesForGood)
{
    TempStore store;
    FixedClock clock(kTestStart);
    auto* kept = store.context().create<QBCategory>(QStringLiteral("Kept"));
    auto* gone = store.context().create<QBCategory>(QStringLiteral("Gone"));
    kept->setSyncVersion(4);
    ASSERT_TRUE(store.context().save().ok());

    clock.advance(1000);
    // Without a version the stored 4 stays; the second call passes 9 and replaces it. Confirming
    // sets lastSyncedAt but is no local change, so lastModifiedLocally keeps its creation time.
    kept->confirmSynced(QStringLiteral("srv-1"), std::nullopt);
    EXPECT_EQ(kept->serverId(), u"srv-1");
    EXPECT_EQ(kept->syncStatus(), SyncStatus::Synced);
    EXPECT_EQ(kept->lastSyncedAt(), kTestStart.addMSecs(1000));
    EXPECT_EQ(kept->syncVersion(), 4);
    EXPECT_EQ(kept->lastModifiedLocally(), kTestStart);
    kept->confirmSynced(QStringLiteral("srv-1"), 9);
    EXPECT_EQ(kept->syncVersion(), 9);

    gone->markDeleted();
    EXPECT_FALSE(gone->isDeleted()) << "soft deletion keeps the record in the store";
    // Confirming a soft-deleted record removes it from the context instead of marking it synced,
    // and the server id passed in is not taken over.
    gone->confirmSynced(QStringLiteral("srv-2"), 1);
    EXPECT_TRUE(gone->isDeleted());
    EXPECT_FALSE(gone->serverId());
    ASSERT_TRUE(store.context().save().ok());

    // The clock still stands one second past the start, so a stamp made while loading would show
    // up as a different lastModifiedLocally.
    store.reopen();
    auto all = store.context().fetch<QBCategory>();
    ASSERT_EQ(all.value().size(), 1);
    EXPECT_EQ(all.value().at(0)->syncStatusRaw(), u"synced");
    EXPECT_EQ(all.value().at(0)->lastModifiedLocally(), kTestStart) << "loading stamps nothing";
}

TEST(ChangeTracking, LiveFetchLeavesSoftDeletedRecordsOut)
{
    TempStore store;
    store.context().create<QBCategory>(QStringLiteral("Live"));
    store.context().create<QBCategory>(QStringLiteral("Dead"))->markDeleted();
    // The plain count includes the soft-deleted record; callers that want it left out must use
    // fetchLive. No save comes first, so both queries also see records not yet written.
    EXPECT_EQ(store.context().fetchCount<QBCategory>().value(), 2);
    auto live = store.context().fetchLive<QBCategory>();
    ASSERT_EQ(live.value().size(), 1);
    EXPECT_EQ(live.value().at(0)->name(), u"Live");
}

TEST(Taxonomy, LinksKeepBothSidesAndRemovalNullifies)
{
    TempStore store;
    auto* tools = store.context().create<QBCategory>(QStringLiteral("Tools"));
    auto* tools2 = store.context().create<QBCategory>(QStringLiteral("Tools"));
    auto* hand = store.context().create<QBSubcategory>(QStringLiteral("Hand"), tools);
    auto* orphan = store.context().create<QBSubcategory>(QStringLiteral("Orphan"), nullptr);
    auto* saw = store.context().create<QBItemType>(QStringLiteral("Saw"), tools, hand);
    ASSERT_TRUE(store.context().save().ok());

    // Two categories may share a name; identity rests on the record, not on its text.
    EXPECT_NE(tools, tools2);
    EXPECT_EQ(tools->subcategories(), QList<QBSubcategory*>{hand});
    EXPECT_EQ(tools->itemTypes(), QList<QBItemType*>{saw});
    EXPECT_EQ(hand->itemTypes(), QList<QBItemType*>{saw});
    EXPECT_EQ(orphan->category(), nullptr);

    // Setting the link on the child side updates both parents' lists at once. It also moves the
    // item type off tools, so its category link survives the removal of tools below.
    saw->setCategory(tools2);
    EXPECT_TRUE(tools->itemTypes().isEmpty());
    EXPECT_EQ(tools2->itemTypes(), QList<QBItemType*>{saw});

    tools->markDeleted();
    EXPECT_EQ(hand->category(), tools) << "soft deletion leaves links in place";

    // Unlike the soft deletion above, removal clears the links that point at the record. The item
    // type itself stays.
    store.context().remove(tools);
    store.context().remove(hand);
    EXPECT_EQ(saw->subcategory(), nullptr);
    ASSERT_TRUE(store.context().save().ok());
    // The id is read before reopening, so the record loaded afterwards can be matched by id and
    // not by a pointer from the earlier context.
    const qint64 tools2Id = tools2->persistentModelID().id;
    store.reopen();
    auto types = store.context().fetch<QBItemType>().value();
    ASSERT_EQ(types.size(), 1);
    EXPECT_EQ(types.at(0)->subcategory(), nullptr);
    EXPECT_EQ(types.at(0)->category()->persistentModelID().id, tools2Id);
    // Only the orphan is left, as the other subcategory was removed.
    EXPECT_EQ(store.context().fetchCount<QBSubcategory>().value(), 1);
}
