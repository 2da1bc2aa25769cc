/*
 * Checks removing all records of a type at once, either for good or to refill the table, as seen
 * by the working context, the main context and the reopened store. The RemoveAll fixture saves a
 * small set of linked records, and the tests change them through further contexts on the same
 * container. A refill runs in a fixed order: removeAllToRefill, create, savePart, then
 * finishRefill or a closing save or rollback; the refill tests read the table's indexes between
 * these steps. Two tests watch the page cache while ContextWork::run does its work.
 */
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBAppSetting.h"
#include "Models/QBBOM.h"
#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/Store/ContextWork.h"
#include "Platform/Store/SqliteConnection.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

// Two items with a stock movement each, a bill of materials making the
// first, and one setting, all saved; the main context holds them loaded.
class RemoveAll : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModelContext& main = store.context();
        first = main.create<QBInventoryItem>(QStringLiteral("Oak"), QStringLiteral("OAK-1"), 3, Decimal(2), 0, 0);
        second = main.create<QBInventoryItem>(QStringLiteral("Ash"), QStringLiteral("ASH-1"), 5, Decimal(4), 0, 0);
        main.create<QBInventoryTransaction>(InventoryTransactionType::Purchase, 3, Decimal(2), first);
        main.create<QBInventoryTransaction>(InventoryTransactionType::Purchase, 5, Decimal(4), second);
        bom = main.create<QBBOM>(QStringLiteral("Table"), 1);
        bom->setOutputItem(first);
        main.create<QBAppSetting>(QStringLiteral("theme"), QStringLiteral("dark"));
        ASSERT_TRUE(main.save());
        firstId = first->persistentModelID();
    }

    // The strings come in fetch order, unsorted, so the tests compare the whole list only where
    // one setting is expected and otherwise just its size.
    static QStringList settingValues(ModelContext& context)
    {
        QStringList values;
        for (const QBAppSetting* setting : context.fetch<QBAppSetting>().value())
            values.append(setting->key() + u'=' + setting->value());
        return values;
    }

    TempStore store;
    // These objects belong to the main context. Another context has to load its own object for the
    // same record, and a reopened store needs a new lookup through firstId.
    QBInventoryItem* first = nullptr;
    QBInventoryItem* second = nullptr;
    QBBOM* bom = nullptr;
    PersistentIdentifier firstId;
};

}

TEST_F(RemoveAll, RemovedRowsAreGoneForTheContextAndTheSaveAnnouncesThem)
{
    // The spy listens to the main context, not the working one, and has to exist before the save
    // so that it misses nothing.
    QSignalSpy announced(&store.context(), &ModelContext::objectsDidChange);
    // Held by pointer so that it can be destroyed halfway through the test, before the main
    // context is examined.
    auto working = std::make_unique<ModelContext>(store.container());
    ASSERT_TRUE(working->removeAll<QBInventoryItem>());
    ASSERT_TRUE(working->removeAll<QBAppSetting>());

    // Gone for the working context's fetches and counts; the store's delete
    // rules removed the movements and cleared the bill's output item.
    EXPECT_TRUE(working->fetch<QBInventoryItem>().value().isEmpty());
    EXPECT_EQ(working->fetchCount<QBInventoryItem>().value(), 0);
    EXPECT_TRUE(working->fetch<QBInventoryTransaction>().value().isEmpty());
    const QList<QBBOM*> boms = working->fetch<QBBOM>().value();
    ASSERT_EQ(boms.size(), 1);
    EXPECT_EQ(boms.first()->outputItem(), nullptr);
    // A record made with a removed record's unique key is a new record, not
    // the removed one brought back.
    working->create<QBAppSetting>(QStringLiteral("theme"), QStringLiteral("light"));
    working->create<QBInventoryItem>(QStringLiteral("Elm"), QStringLiteral("OAK-1"), 1, Decimal(1), 0, 0);
    ASSERT_TRUE(working->save());
    working.reset();

    // The main context hears of the save through the event loop, which qWaitFor keeps running for
    // up to five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return announced.count() > 0; }, 5000));
    // The removed records may be spread over several signals, so their sets are joined before
    // looking for the first item.
    IdentifierSet removed;
    for (const QList<QVariant>& signal : std::as_const(announced))
        removed.unite(signal.at(0).value<ChangeSet>().removed);
    EXPECT_TRUE(removed.contains(firstId));
    // The main context holds no removed record.
    EXPECT_EQ(store.context().object(firstId), nullptr);
    const QList<QBInventoryItem*> items = store.context().fetch<QBInventoryItem>().value();
    ASSERT_EQ(items.size(), 1);
    // Elm took over the key OAK-1; finding Oak's name here would mean that the old record had been
    // brought back.
    EXPECT_EQ(items.first()->name(), u"Elm");
    EXPECT_EQ(settingValues(store.context()), QStringList{QStringLiteral("theme=light")});
    // Taking in another context's save must not count as a change of the main context's own.
    EXPECT_FALSE(store.context().hasChanges());
    // A reopened store has to read its records from the file, so these checks do not rest on
    // objects already loaded.
    store.reopen();
    EXPECT_TRUE(store.context().fetch<QBInventoryTransaction>().value().isEmpty());
    EXPECT_EQ(store.context().fetch<QBBOM>().value().first()->outputItem(), nullptr);
}

TEST_F(RemoveAll, RollbackAndAFailedRemovalLeaveTheStoreAsItWas)
{
    StoreFiles::failRemovals(store.path(), QStringLiteral("QBInventoryItem"));
    {
        ModelContext working(store.container());
        // This removal succeeds before the next one fails, which gives the rollback something to
        // bring back.
        ASSERT_TRUE(working.removeAll<QBInventoryTransaction>());
        const Result<void> failed = working.removeAll<QBInventoryItem>();
        ASSERT_FALSE(failed);
        EXPECT_TRUE(failed.error().message.contains(u"QBInventoryItem"));
        // Inserted and never saved records of the type go as well.
        working.create<QBAppSetting>(QStringLiteral("unsaved"), QStringLiteral("x"));
        ASSERT_TRUE(working.removeAll<QBAppSetting>());
        EXPECT_TRUE(working.fetch<QBAppSetting>().value().isEmpty());
        working.rollback();
        // Both movements from SetUp are back, the stored setting is back, and the unsaved one is
        // gone.
        EXPECT_EQ(working.fetch<QBInventoryTransaction>().value().size(), 2);
        EXPECT_EQ(settingValues(working), QStringList{QStringLiteral("theme=dark")});
    }
    // The block has ended the working context by now, so it does not outlive the container that
    // reopen() replaces.
    StoreFiles::allowRemovals(store.path(), QStringLiteral("QBInventoryItem"));
    store.reopen();
    EXPECT_EQ(store.context().fetch<QBInventoryItem>().value().size(), 2);
    EXPECT_EQ(store.context().fetch<QBInventoryTransaction>().value().size(), 2);
    EXPECT_NE(store.context().fetch<QBBOM>().value().first()->outputItem(), nullptr);
}

TEST_F(RemoveAll, AFailureInALinkingTableUndoesTheWholeRemovalEvenIfTheTransactionIsSaved)
{
    // The bill's output item is cleared before the movements go; their
    // removal then fails.
    StoreFiles::failRemovals(store.path(), QStringLiteral("QBInventoryTransaction"));
    {
        ModelContext working(store.container());
        const Result<void> failed = working.removeAll<QBInventoryItem>();
        ASSERT_FALSE(failed);
        EXPECT_TRUE(failed.error().message.contains(u"QBInventoryTransaction"));
        // The two items are there again without a rollback: the failed removal has undone its own
        // steps, while the transaction stays open for the setting saved next.
        EXPECT_EQ(working.fetchCount<QBInventoryItem>().value(), 2);
        working.create<QBAppSetting>(QStringLiteral("saved"), QStringLiteral("anyway"));
        ASSERT_TRUE(working.save());
    }
    StoreFiles::allowRemovals(store.path(), QStringLiteral("QBInventoryTransaction"));
    store.reopen();
    EXPECT_EQ(store.context().fetchCount<QBInventoryItem>().value(), 2);
    EXPECT_EQ(store.context().fetchCount<QBInventoryTransaction>().value(), 2);
    // Compares pointers, which works because a context gives the same object for the same record.
    // It shows that the link cleared before the failure was restored in the store.
    EXPECT_EQ(store.context().fetch<QBBOM>().value().first()->outputItem(), store.context().object(firstId));
    // The setting from SetUp and the one saved after the failure.
    EXPECT_EQ(settingValues(store.context()).size(), 2);
}

TEST_F(RemoveAll, UnsavedRecordsLinkingToRemovedOnesFollowTheDeleteRules)
{
    ModelContext working(store.container());
    // The item is loaded into the working context, since records made there must link to an object
    // of that same context.
    QBInventoryItem* item = working.object<QBInventoryItem>(firstId.id);
    ASSERT_NE(item, nullptr);
    working.create<QBInventoryTransaction>(InventoryTransactionType::Sale, -1, Decimal(2), item);
    auto* newBom = working.create<QBBOM>(QStringLiteral("Stool"), 1);
    newBom->setOutputItem(item);
    ASSERT_TRUE(working.removeAll<QBInventoryItem>());
    // Covers the two stored movements as well as the unsaved sale: a movement goes with its item,
    // whether or not it was ever saved.
    EXPECT_TRUE(working.fetch<QBInventoryTransaction>().value().isEmpty());
    // A bill, unlike a movement, outlives its output item and only loses the link.
    EXPECT_EQ(newBom->outputItem(), nullptr);
    ASSERT_TRUE(working.save());
    // Table from SetUp and Stool, which was saved without an output item.
    EXPECT_EQ(store.context().fetchCount<QBBOM>().value(), 2);
}

// Reads the setting from the container's own connection, as SQLite keeps cache_size separately for
// each connection. A positive value counts pages, a negative one KiB, so a larger cache can be a
// smaller number.
static qint64 storePageCacheSize(ModelContainer& container)
{
    return ScopedPragma::current(container.connection(), QStringLiteral("cache_size"));
}

TEST_F(RemoveAll, BulkWorkRunsWithALargePageCacheAndGivesItBackWhateverItsEnd)
{
    const qint64 before = storePageCacheSize(store.container());
    qint64 during = 0;
    // The return type is spelled out because the lambda returns results of several calls as well
    // as an empty success. Each early return ends the work with that call's error, which the
    // ASSERT_TRUE below then reports.
    const auto removed = ContextWork::run<void>(store.container(), [&](ModelContext& context) -> Result<void> {
        // The removal of the items builds the link index the movements'
        // refill left out on a smaller cache of its own, which must not
        // outlast the build.
        if (auto movements = context.removeAllToRefill<QBInventoryTransaction>(); !movements)
            return movements;
        context.create<QBInventoryTransaction>(InventoryTransactionType::Sale, -1, Decimal(2),
                                               context.object<QBInventoryItem>(firstId.id));
        // Writes the new movement before the items go, so that their removal meets a refilled
        // table and needs its link index.
        if (auto written = context.savePart(QBInventoryTransaction::entity()); !written)
            return written;
        if (auto items = context.removeAllToRefill<QBInventoryItem>(); !items)
            return items;
        // Read last, after the index build, so a smaller cache left behind by the build would show
        // up here.
        during = storePageCacheSize(store.container());
        return {};
    });
    ASSERT_TRUE(removed);
    EXPECT_LT(during, before) << "a negative size counts KiB: more than SQLite's default 2 MB";
    // 256 * 1024 KiB is 256 MiB; as the value is negative, at least that much means less than or
    // equal to -262144.
    EXPECT_LE(during, -256 * 1024);
    EXPECT_EQ(storePageCacheSize(store.container()), before);

    // Work that ends in an error must give the cache back just like work that succeeds.
    const auto failed = ContextWork::run<void>(store.container(),
                                               [](ModelContext&) -> Result<void> { return Error{QStringLiteral("refused")}; });
    EXPECT_FALSE(failed);
    EXPECT_EQ(storePageCacheSize(store.container()), before);
}

TEST_F(RemoveAll, AppendingWorkKeepsTheStoresOwnPageCache)
{
    const qint64 before = storePageCacheSize(store.container());
    // Counted beforehand, so the check at the end does not depend on how many categories a new
    // store holds.
    const int categories = store.context().fetchCount<QBCategory>().value();
    qint64 during = 0;
    const auto appended = ContextWork::run<void>(
        store.container(),
        [&](ModelContext& context) -> Result<void> {
            // Has to be read while the work runs; afterwards the value would equal the earlier one
            // even if the cache had been enlarged in between.
            during = storePageCacheSize(store.container());
            context.create<QBCategory>(QStringLiteral("Appended"));
            return {};
        },
        ContextWork::Writes::Appending);
    ASSERT_TRUE(appended);
    EXPECT_EQ(during, before);
    EXPECT_EQ(store.context().fetchCount<QBCategory>().value(), categories + 1);
}

// Maps each index name to the statement that created it, so comparing two maps also catches an
// index that came back with another definition. Indexes that SQLite makes itself for UNIQUE or
// PRIMARY KEY constraints have no SQL text and are left out.
static QMap<QString, QString> storeIndexes(ModelContainer& container)
{
    auto statement = container.connection().prepare(
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"));
    EXPECT_TRUE(statement);
    QMap<QString, QString> indexes;
    while (container.connection().step(statement.value().get()) == SQLITE_ROW) {
        // SQLite's text pointers last only until the next step, so both columns are copied into
        // QStrings within the loop.
        indexes.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement.value().get(), 0))),
                       QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement.value().get(), 1))));
    }
    return indexes;
}

TEST_F(RemoveAll, ARefillLeavesIndexesOutUntilTheClosingSaveOrRollback)
{
    const QMap<QString, QString> before = storeIndexes(store.container());
    ASSERT_TRUE(before.contains(QStringLiteral("QBInventoryTransaction_item")));
    {
        ModelContext working(store.container());
        ASSERT_TRUE(working.removeAllToRefill<QBInventoryTransaction>());
        ASSERT_TRUE(working.removeAllToRefill<QBAppSetting>());
        // Read on the container's connection while the refill is still open, so it shows the
        // indexes before anything is committed.
        QMap<QString, QString> during = storeIndexes(store.container());
        EXPECT_FALSE(during.contains(QStringLiteral("QBInventoryTransaction_item")));
        EXPECT_FALSE(during.contains(QStringLiteral("QBInventoryTransaction_transactionDate")));
        // A unique key stays checked while the table fills.
        EXPECT_TRUE(during.contains(QStringLiteral("QBAppSetting_key")));
        // In SQLite, dropping an index is part of the transaction, so undoing it brings the index
        // back together with the rows.
        working.rollback();
        EXPECT_EQ(storeIndexes(store.container()), before);
    }

    {
        ModelContext working(store.container());
        ASSERT_TRUE(working.removeAllToRefill<QBInventoryTransaction>());
        working.create<QBInventoryTransaction>(InventoryTransactionType::Sale, -1, Decimal(2),
                                               working.object<QBInventoryItem>(firstId.id));
        // Puts the sale into the table without closing the refill, so the removal of the items has
        // a stored movement to find.
        ASSERT_TRUE(working.savePart(QBInventoryTransaction::entity()));
        // The items' delete rule reads the refilled movements through their
        // link index, which comes back first; the items' own link to
        // themselves is read while they go, and stays.
        ASSERT_TRUE(working.removeAllToRefill<QBInventoryItem>());
        const QMap<QString, QString> during = storeIndexes(store.container());
        EXPECT_TRUE(during.contains(QStringLiteral("QBInventoryTransaction_item")));
        EXPECT_TRUE(during.contains(QStringLiteral("QBInventoryItem_wholesaleLinkedItem")));
        // The items are now being refilled themselves, and nothing needs their category index
        // until the closing save.
        EXPECT_FALSE(during.contains(QStringLiteral("QBInventoryItem_category")));
        // The refilled sale was linked to the first item and went with it, so the movements' table
        // is empty again.
        EXPECT_EQ(working.fetchCount<QBInventoryTransaction>().value(), 0);
        working.create<QBInventoryItem>(QStringLiteral("Elm"), QStringLiteral("ELM-1"), 1, Decimal(1), 0, 0);
        ASSERT_TRUE(working.save());
        // The one closing save restores the left-out indexes of both tables, with the same
        // definitions as before.
        EXPECT_EQ(storeIndexes(store.container()), before);
    }
    store.reopen();
    EXPECT_EQ(store.context().fetchCount<QBInventoryItem>().value(), 1);
    EXPECT_EQ(store.context().fetchCount<QBInventoryTransaction>().value(), 0);
}

// Returns only the first row of the answer. SQLite gives the single row "ok" when it finds nothing
// wrong, and otherwise a description of a problem.
static QString integrityCheck(ModelContainer& container)
{
    auto statement = container.connection().prepare(QStringLiteral("PRAGMA integrity_check"));
    EXPECT_TRUE(statement);
    if (!statement || container.connection().step(statement.value().get()) != SQLITE_ROW)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement.value().get(), 0)));
}

TEST_F(RemoveAll, AFinishedRefillHasItsIndexesAtOnceKeptUpByLaterWrites)
{
    const QMap<QString, QString> before = storeIndexes(store.container());
    // Shared by both blocks, so that rollback and save start from the same state: movements
    // refilled and finished, settings and categories still open. An ASSERT_ that fails in here
    // leaves only the lambda, not the test.
    const auto refillMovements = [this, &before](ModelContext& working) {
        EXPECT_TRUE(working.removeAllToRefill<QBInventoryTransaction>());
        EXPECT_TRUE(working.removeAllToRefill<QBAppSetting>());
        EXPECT_TRUE(working.removeAllToRefill<QBCategory>());
        working.create<QBInventoryTransaction>(InventoryTransactionType::Sale, -1, Decimal(2),
                                               working.object<QBInventoryItem>(firstId.id));
        EXPECT_TRUE(working.savePart(QBInventoryTransaction::entity()));
        // Comes after savePart, so the indexes are built over a table that already holds the new
        // sale.
        ASSERT_TRUE(working.finishRefill<QBInventoryTransaction>());
        const QMap<QString, QString> during = storeIndexes(store.container());
        EXPECT_EQ(during.value(QStringLiteral("QBInventoryTransaction_item")),
                  before.value(QStringLiteral("QBInventoryTransaction_item")));
        EXPECT_TRUE(during.contains(QStringLiteral("QBInventoryTransaction_transactionDate")));
        EXPECT_FALSE(during.contains(QStringLiteral("QBCategory_serverId"))) << "another type's refill goes on";
    };
    {
        ModelContext working(store.container());
        refillMovements(working);
        // Has to undo a finished refill and two open ones together.
        working.rollback();
        EXPECT_EQ(storeIndexes(store.container()), before);
    }
    {
        ModelContext working(store.container());
        refillMovements(working);
        // Written after finishRefill, so this row must be entered into indexes that already exist;
        // the integrity check below would report a missing entry.
        working.create<QBInventoryTransaction>(InventoryTransactionType::Purchase, 4, Decimal(1),
                                               working.object<QBInventoryItem>(second->persistentModelID().id));
        // Uses the key of the removed setting again while the refill of its table is still open,
        // which the unique index has to allow.
        working.create<QBAppSetting>(QStringLiteral("theme"), QStringLiteral("light"));
        ASSERT_TRUE(working.save());
    }
    EXPECT_EQ(storeIndexes(store.container()), before);
    // Every index holds exactly the rows of its table.
    EXPECT_EQ(integrityCheck(store.container()), QStringLiteral("ok"));
    store.reopen();
    // The sale from the refill and the later purchase; the two movements from SetUp are gone.
    EXPECT_EQ(store.context().fetchCount<QBInventoryTransaction>().value(), 2);
    EXPECT_EQ(settingValues(store.context()), QStringList{QStringLiteral("theme=light")});
}
