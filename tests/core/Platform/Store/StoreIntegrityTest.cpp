/*
 * Checks that the file and the contexts agree when saving is difficult: unique keys that change
 * hands, links to records that are gone or not yet saved, refused writes and unreadable stored
 * values. Most tests change records through a context and then look at the file by its path, which
 * shows what was really written. Raw SQL is also used to alter rows without the context's
 * knowledge. After a failure, the tests resolve or undo the cause and save again, since a context
 * must not stay blocked or lose its other edits. Stores opened without testSchema() hold the QB
 * models.
 */
#include "StoreFiles.h"
#include "StoreTestTypes.h"
#include "TempStore.h"

#include "Models/QBAppSetting.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/Store/SqliteConnection.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace StoreFiles;

namespace {

// Gives null both when the fetch fails and when no setting has the key.
QBAppSetting* settingNamed(ModelContext& context, const QString& key)
{
    auto found = context.fetch(FetchDescriptor<QBAppSetting>::where({FieldCondition::equal(QBAppSetting::Key, key)}));
    return found && !found.value().isEmpty() ? found.value().first() : nullptr;
}

QBInventoryItem* makeCostedItem(ModelContext& context, const QString& name, qint64 unitCost = 1)
{
    return context.create<QBInventoryItem>(name, name, 1, Decimal(unitCost), 0, 0);
}

// Reads the file by its path and not through a context, so pending changes do not show. Sorting by
// key makes the list comparable.
QStringList storedSettings(const QString& path)
{
    return readStrings(path, QStringLiteral("SELECT key || '=' || value FROM QBAppSetting ORDER BY key"), 0);
}

}

TEST(StoreIntegrity, IdsStayCompactOverManyLaunchesAndInsertsWriteNothing)
{
    TempStore store(testSchema());
    for (int launch = 0; launch < 100; ++launch) {
        store.context().create<TestRecord>();
        ASSERT_TRUE(store.context().save().ok()) << launch;
        store.reopen();
    }
    const QStringList ids = readStrings(store.path(), QStringLiteral("SELECT max(_pk) FROM TestRecord"), 0);
    // A hundred launches may use fewer than 200,000 ids, so on average less than 2,000 may be
    // skipped at each reopening.
    EXPECT_LT(ids.value(0).toLongLong(), 200'000);
    EXPECT_EQ(store.context().fetchCount<TestRecord>().value(), 100);

    // An insert hands out an id without writing: another program holding the
    // write lock cannot make it wait.
    const QString sequence = QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'TestRecord'");
    // SQLite keeps the highest key it has recorded for a table in sqlite_sequence. An unchanged
    // value after the create shows that handing out the id wrote nothing there.
    const QStringList before = readStrings(store.path(), sequence, 0);
    auto* record = store.context().create<TestRecord>();
    EXPECT_GT(record->persistentModelID().id, ids.value(0).toLongLong());
    EXPECT_EQ(readStrings(store.path(), sequence, 0), before);
}

TEST(StoreIntegrity, RemovingAndCreatingTheSameUniqueKeyInOneSaveKeepsTheNewRow)
{
    TempStore store;
    store.context().create<QBAppSetting>(QStringLiteral("theme"), QStringLiteral("dark"));
    ASSERT_TRUE(store.context().save().ok());

    // The removed row and the new one share a unique key, so the removal must apply to the old row
    // alone, whatever is written first.
    store.context().remove(settingNamed(store.context(), QStringLiteral("theme")));
    store.context().create<QBAppSetting>(QStringLiteral("theme"), QStringLiteral("light"));
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();
    EXPECT_EQ(storedSettings(store.path()), QStringList{QStringLiteral("theme=light")});
}

TEST(StoreIntegrity, RollbackAfterATakeoverGivesTheStoredRecordBack)
{
    TempStore store;
    auto* held = store.context().create<QBAppSetting>(QStringLiteral("theme"), QStringLiteral("dark"));
    ASSERT_TRUE(store.context().save().ok());

    // Creating a setting under a key that is already held replaces the earlier record in this
    // context, which marks it deleted before any save.
    auto* upsert = store.context().create<QBAppSetting>(QStringLiteral("theme"), QStringLiteral("light"));
    EXPECT_TRUE(held->isDeleted()) << "the insert took the stored record over";
    store.context().rollback();
    EXPECT_TRUE(upsert->isDeleted());
    // The same object comes back to life, not a new one for the same row, so pointers held from
    // before the takeover work again and can be edited and saved.
    ASSERT_FALSE(held->isDeleted());
    EXPECT_EQ(held->value(), u"dark");
    EXPECT_EQ(settingNamed(store.context(), QStringLiteral("theme")), held);
    held->setValue(QStringLiteral("blue"));
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(storedSettings(store.path()), QStringList{QStringLiteral("theme=blue")});
}

// Each case: a change that once left the context failing every save. Either
// the save now succeeds as it stands, or it fails naming the record and
// succeeds once that change is undone or resolved, with the other edit kept.
TEST(StoreIntegrity, AFailingSaveNamesTheRecordAndTheContextRecovers)
{
    // The cases below share one store and run in order, each starting from what the last one left:
    // after the second, the record `layout` has the key theme, and the third removes `item`.
    TempStore store;
    ModelContext& context = store.context();
    auto* theme = context.create<QBAppSetting>(QStringLiteral("theme"), QStringLiteral("dark"));
    auto* layout = context.create<QBAppSetting>(QStringLiteral("layout"), QStringLiteral("grid"));
    auto* item = makeCostedItem(context, QStringLiteral("Knob"));
    ASSERT_TRUE(context.save().ok());
    // An unrelated item is added in each case. Finding exactly one row with its name afterwards
    // shows that this edit was neither lost by a failed save nor written twice.
    const auto otherEdit = [&](const QString& name) { makeCostedItem(context, name); };
    const auto itemNamed = [&](const QString& name) {
        return readStrings(store.path(), u"SELECT count(*) FROM QBInventoryItem WHERE name = '" + name + u"'", 0)
            .value(0);
    };

    {
        SCOPED_TRACE("a unique value changed onto a stored one");
        layout->setKey(QStringLiteral("theme"));
        otherEdit(QStringLiteral("first"));
        auto failed = context.save();
        ASSERT_FALSE(failed.ok());
        EXPECT_TRUE(failed.error().message.contains(ModelContext::describe(*layout)))
            << failed.error().message.toStdString();
        EXPECT_TRUE(failed.error().message.contains(QStringLiteral("already used")));
        // Giving the key back resolves the conflict; the item "first" is still pending from the
        // failed save and is written now.
        layout->setKey(QStringLiteral("layout"));
        ASSERT_TRUE(context.save().ok());
        EXPECT_EQ(itemNamed(QStringLiteral("first")), u"1");
    }
    {
        SCOPED_TRACE("remove then rename onto the removed key");
        // Removing theme frees its key within the same save, so the rename is valid here although
        // the same rename failed above. The value stays grid because only the key changes.
        context.remove(theme);
        layout->setKey(QStringLiteral("theme"));
        otherEdit(QStringLiteral("second"));
        ASSERT_TRUE(context.save().ok());
        EXPECT_EQ(storedSettings(store.path()), QStringList{QStringLiteral("theme=grid")});
        EXPECT_EQ(itemNamed(QStringLiteral("second")), u"1");
    }
    {
        SCOPED_TRACE("a pending transaction whose item another context removed");
        auto* transaction = context.create<QBInventoryTransaction>(InventoryTransactionType::Purchase, 3,
                                                                   Decimal(2), item);
        otherEdit(QStringLiteral("third"));
        // The transaction exists only as a pending insert in the first context, so no stored row
        // could lead the removal to it; the saved removal has to be carried over between the
        // contexts.
        ModelContext other(store.container());
        other.remove(other.object<QBInventoryItem>(item->persistentModelID().id));
        ASSERT_TRUE(other.save().ok());
        EXPECT_TRUE(transaction->isDeleted()) << "the item's cascade reaches the pending transaction";
        ASSERT_TRUE(context.save().ok()) << "no undo is needed";
        EXPECT_EQ(itemNamed(QStringLiteral("third")), u"1");
        EXPECT_EQ(context.fetchCount<QBInventoryTransaction>().value(), 0);
    }
    {
        SCOPED_TRACE("a link to a record inserted in another context");
        ModelContext other(store.container());
        // This item is pending in the other context and has no row yet, so a transaction pointing
        // to it cannot be stored.
        auto* elsewhere = makeCostedItem(other, QStringLiteral("made elsewhere"));
        auto* transaction = context.create<QBInventoryTransaction>(InventoryTransactionType::Sale, 1,
                                                                   Decimal(2), nullptr);
        transaction->setLinkedObject(QBInventoryTransaction::Item, elsewhere);
        otherEdit(QStringLiteral("fourth"));
        auto failed = context.save();
        ASSERT_FALSE(failed.ok());
        EXPECT_TRUE(failed.error().message.contains(ModelContext::describe(*transaction)))
            << failed.error().message.toStdString();
        // The other context has to save first. Once the item's row exists, the same pending link
        // is accepted without being set again.
        ASSERT_TRUE(other.save().ok());
        ASSERT_TRUE(context.save().ok());
        // Each context has its own object for the item, so ids are compared and not pointers.
        EXPECT_EQ(transaction->item()->persistentModelID(), elsewhere->persistentModelID());
        EXPECT_EQ(itemNamed(QStringLiteral("fourth")), u"1");
    }
}

TEST(StoreIntegrity, ConditionsSqlCannotCheckAreCheckedOnStoredRecords)
{
    TempStore store;
    for (int cost = 1; cost <= 10; ++cost)
        makeCostedItem(store.context(), QStringLiteral("Item %1").arg(cost), cost);
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();
    // Costs 6 to 10 match. Compared as text, "10" would sort before "5" and only four would be
    // found.
    const auto dearer = FetchDescriptor<QBInventoryItem>::where(
        {{QBInventoryItem::UnitCost, FieldCondition::Op::Greater, Decimal(5)}});
    EXPECT_EQ(store.context().fetchCount(dearer).value(), 5);

    // Text compares by code point in SQL and in memory alike.
    TempStore texts(testSchema());
    const QString wrench = QStringLiteral("🔧");
    texts.context().create<TestRecord>()->setValue(TestRecord::Title, wrench);
    ASSERT_TRUE(texts.context().save().ok());
    texts.context().create<TestRecord>()->setValue(TestRecord::Title, wrench);
    // The wrench lies above U+FFFF and the full-width z at U+FF5A. Comparing UTF-16 units would
    // put the wrench's leading surrogate, 0xD83D, below the z and find nothing.
    const auto pastZ = FetchDescriptor<TestRecord>::where(
        {{TestRecord::Title, FieldCondition::Op::Greater, QStringLiteral("ｚ")}});
    EXPECT_EQ(texts.context().fetchCount(pastZ).value(), 2) << "one stored, one unsaved";
}

TEST(StoreIntegrity, AFetchInsideAFetchOfTheSameQuerySeesEveryRecord)
{
    TempStore store;
    auto* item = makeCostedItem(store.context(), QStringLiteral("Knob"));
    for (int i = 0; i < 5; ++i)
        store.context().create<QBInventoryTransaction>(InventoryTransactionType::Purchase, i + 1, Decimal(1), item);
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();
    ModelContext& context = store.context();

    // The predicate runs the same query while the outer fetch is still going through its rows.
    // Sharing one statement's position between the two would cut the outer result short; a wrong
    // inner count would reject records.
    FetchDescriptor<QBInventoryTransaction> nested;
    nested.predicate = [&](const QBInventoryTransaction&) {
        return context.fetchCount<QBInventoryTransaction>().value() == 5;
    };
    auto found = context.fetch(nested);
    ASSERT_TRUE(found.ok()) << found.error().message.toStdString();
    EXPECT_EQ(found.value().size(), 5);
}

TEST(StoreIntegrity, WritesThatStoreNothingFailTheSave)
{
    TempStore store(testSchema());
    auto* gone = store.context().create<TestRecord>();
    auto* long_ = store.context().create<TestRecord>();
    ASSERT_TRUE(store.context().save().ok());

    // The row disappears without the context noticing, so the update matches nothing. SQLite
    // reports no error for that, and the save still has to fail.
    runSql(store.path(), qPrintable(u"DELETE FROM TestRecord WHERE _pk = " + QString::number(gone->persistentModelID().id)));
    gone->setValue(TestRecord::Count, qint64(3));
    auto failed = store.context().save();
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().message.contains(QStringLiteral("removed"))) << failed.error().message.toStdString();
    // Drops the edit that can no longer be stored, so that the next failure can only come from the
    // long text.
    store.context().rollback();

    // Lowers the length limit to 100 bytes on this connection alone, so 500 characters are refused
    // without needing a huge value.
    sqlite3_limit(store.container().connection().handle(), SQLITE_LIMIT_LENGTH, 100);
    long_->setValue(TestRecord::Title, QString(500, u'x'));
    failed = store.context().save();
    ASSERT_FALSE(failed.ok()) << "a value past SQLite's limit is not stored as NULL";
    EXPECT_TRUE(failed.error().message.contains(ModelContext::describe(*long_)));
}

TEST(StoreIntegrity, AFailedAutosaveIsTriedAgainAndReported)
{
    TempStore store(testSchema());
    ModelContext& context = store.context();
    QSignalSpy failures(&context, &ModelContext::autosaveFailed);
    SqliteConnection& connection = store.container().connection();
    // Writes are refused before autosave is turned on, so the very first attempt on the next turn
    // fails and is announced.
    ASSERT_TRUE(connection.execute(QStringLiteral("PRAGMA query_only = 1")).ok());
    context.setAutosaveEnabled(true);
    context.create<TestRecord>();
    QCoreApplication::processEvents();
    ASSERT_EQ(failures.count(), 1);
    EXPECT_TRUE(failures.at(0).at(0).toString().contains(QStringLiteral("cannot be written")));
    EXPECT_TRUE(context.hasChanges());

    ASSERT_TRUE(connection.execute(QStringLiteral("PRAGMA query_only = 0")).ok());
    // The retry comes later by itself, so the test keeps the event loop running for up to five
    // seconds until nothing is pending. The failure count must stay at 1.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !context.hasChanges(); }, 5000))
        << "the retry writes it without any further edit";
    EXPECT_EQ(failures.count(), 1);
}

TEST(StoreIntegrity, StoredValuesThatCannotBeReadTakeTheDeclaredDefault)
{
    TempStore store(testSchema());
    store.context().create<TestRecord>();
    ASSERT_TRUE(store.context().save().ok());
    // Plain SQL puts in what a context would not have written here: NULL for a flag and a number,
    // and an amount with an extreme exponent.
    runSql(store.path(), "UPDATE TestRecord SET enabled = NULL, count = NULL, amount = '1E-2147483640'");
    store.reopen();
    auto records = store.context().fetch<TestRecord>().value();
    ASSERT_EQ(records.size(), 1);
    EXPECT_TRUE(records.at(0)->flag(TestRecord::Enabled));
    EXPECT_EQ(records.at(0)->integer(TestRecord::Count), 7);
    EXPECT_EQ(records.at(0)->decimal(TestRecord::Amount), Decimal());
    // Calculating with the amount shows that it became an ordinary zero and kept nothing of the
    // extreme exponent.
    EXPECT_EQ((records.at(0)->decimal(TestRecord::Amount) * Decimal(3)).toString(), u"0");
}
