/*
 * Checks that a context gives one consistent answer while its unsaved work lies on top of the
 * stored rows. Counts, limited and sorted fetches, value rows, streams, blocks and pages are
 * compared with a fuller or plainer read of the same descriptor. Later tests look at when pictures
 * and links are read, often by changing the file with SQL behind the loaded records, and at how a
 * save in one context reaches another. Each test has a TempStore of its own.
 */
#include "StoreFiles.h"
#include "StoreTestTypes.h"
#include "TempStore.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/RowStatements.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Five stored records counting 1..5, then unsaved work on top: one changed
// into the range, one changed out of it, one removed and one inserted.
class PendingWork : public ::testing::Test {
protected:
    // Leaves the context with the counts 40, 2, -4 and 5 in stored records and 3 in the new one,
    // while the store still holds 1 to 5. Several tests rely on these numbers.
    void SetUp() override
    {
        for (qint64 count = 1; count <= 5; ++count) {
            auto* record = store.context().create<TestRecord>();
            record->setValue(TestRecord::Count, count);
            // Titles run against the counts, from "stored 5" for count 1 to "stored 1" for count
            // 5, so an order by title cannot pass for an order by count.
            record->setValue(TestRecord::Title, QStringLiteral("stored %1").arg(6 - count));
            stored.append(record);
        }
        ASSERT_TRUE(store.context().save().ok());
        stored[0]->setValue(TestRecord::Count, qint64(40));
        stored[3]->setValue(TestRecord::Count, qint64(-4));
        stored[3]->setValue(TestRecord::Title, QStringLiteral("a changed title"));
        store.context().remove(stored[2]);
        auto* fresh = store.context().create<TestRecord>();
        fresh->setValue(TestRecord::Count, qint64(3));
        fresh->setValue(TestRecord::Title, QStringLiteral("fresh"));
    }

    TempStore store{testSchema()};
    QList<TestRecord*> stored;
};

FetchDescriptor<TestRecord> countAbove(qint64 floor)
{
    return FetchDescriptor<TestRecord>::where({{TestRecord::Count, FieldCondition::Op::Greater, floor}});
}

}

TEST_F(PendingWork, CountInSqlAgreesWithTheFetchedRecords)
{
    // For countAbove(0) the stored rows alone would give 5. With the pending work it is 4: one
    // record now counts -4, and the new 3 makes up for the removed one.
    const QList<FetchDescriptor<TestRecord>> cases = {
        {},
        countAbove(0),
        countAbove(2),
        countAbove(100),
        FetchDescriptor<TestRecord>::where({FieldCondition::equal(TestRecord::Title, QStringLiteral("fresh"))}),
        // Decimals do not order in SQL: counted on the records instead.
        FetchDescriptor<TestRecord>::where({{TestRecord::Amount, FieldCondition::Op::GreaterOrEqual, Decimal(0)}}),
    };
    for (int i = 0; i < cases.size(); ++i) {
        const auto fetched = store.context().fetch(cases[i]);
        const auto counted = store.context().fetchCount(cases[i]);
        ASSERT_TRUE(fetched.ok() && counted.ok()) << "case " << i;
        EXPECT_EQ(counted.value(), fetched.value().size()) << "case " << i;
    }
    EXPECT_EQ(store.context().fetchCount(countAbove(2)).value(), 3) << "40, 3 (fresh) and 5";

    FetchDescriptor<TestRecord> firstTwo = countAbove(0);
    // Four records count above 0, so the limit and not the condition decides the result: the count
    // has to be capped as a fetch would be.
    firstTwo.limit = 2;
    EXPECT_EQ(store.context().fetchCount(firstTwo).value(), 2);
}

TEST_F(PendingWork, LimitedSortedFetchIsTheHeadOfTheFullOne)
{
    // No record here sets Amount, so that order is nothing but ties, and the last case has no
    // order at all. The limited fetch must still line up both as the full one does.
    const QList<SortFields> orders = {
        {SortField::ascendingBy(TestRecord::Count)},
        {SortField::descendingBy(TestRecord::Count)},
        {SortField::ascendingBy(TestRecord::Title)},
        {SortField::descendingBy(TestRecord::Amount)},
        {},
    };
    for (const SortFields& order : orders) {
        FetchDescriptor<TestRecord> all;
        all.sortFields = order;
        const QList<TestRecord*> full = store.context().fetch(all).value();
        ASSERT_EQ(full.size(), 5);
        for (int limit = 0; limit <= 6; ++limit) {
            FetchDescriptor<TestRecord> head = all;
            head.limit = limit;
            // Compares pointers: within one context a row is the same object in both fetches. The
            // min keeps first() within the list, as the limit goes up to 6 for five records.
            EXPECT_EQ(store.context().fetch(head).value(), full.first(std::min(limit, int(full.size()))))
                << "limit " << limit;
        }
    }

    // A limit applied to the stored rows alone would pick those stored with 1 and 2. The first of
    // these now counts 40, and the one stored with 4 has moved to the front with -4.
    FetchDescriptor<TestRecord> byCount;
    byCount.sortFields = {SortField::ascendingBy(TestRecord::Count)};
    byCount.limit = 2;
    EXPECT_EQ(store.context().fetch(byCount).value(), (QList<TestRecord*>{stored[3], stored[1]}))
        << "-4 (changed here) before 2";
}

// A key asked once per record orders as a comparator of the same key does,
// through fetch and fetchValues alike, before a limit is applied.
TEST_F(PendingWork, AKeyedSortOrdersAsTheComparatorOfItsKey)
{
    // By title the records run "a changed title", "fresh", "stored 1", "stored 4", "stored 5", and
    // both ways of sorting have to arrive at this.
    FetchDescriptor<TestRecord> byComparator;
    byComparator.sortBy = [](const TestRecord& a, const TestRecord& b) {
        return a.text(TestRecord::Title) < b.text(TestRecord::Title);
    };
    FetchDescriptor<TestRecord> byKey;
    byKey.sortByKey([](const TestRecord& record) { return record.text(TestRecord::Title); });
    const QList<TestRecord*> expected = store.context().fetch(byComparator).value();
    ASSERT_EQ(expected.size(), 5);
    EXPECT_EQ(expected.first()->text(TestRecord::Title), QStringLiteral("a changed title"));
    EXPECT_EQ(store.context().fetch(byKey).value(), expected);

    // Only Count is asked for while the sort key reads Title: the order must not depend on which
    // fields are returned. Rows are matched to records by id.
    const ValueRows values = store.context().fetchValues(byKey, {TestRecord::Count}).value();
    ASSERT_EQ(values.size(), expected.size());
    for (qsizetype row = 0; row < values.size(); ++row)
        EXPECT_EQ(values.id(row), expected[row]->persistentModelID().id) << row;

    byKey.limit = 2;
    EXPECT_EQ(store.context().fetch(byKey).value(), expected.mid(0, 2));
}

TEST_F(PendingWork, ValuesAreThoseOfTheFetchedRecords)
{
    // Two more unsaved changes, so that the Amount and Note columns hold values to tell apart and
    // the condition on Amount has a record to match.
    stored[1]->setValue(TestRecord::Amount, *Decimal::fromString(u"2.50"));
    stored[4]->setValue(TestRecord::Note, QStringLiteral("noted"));
    // Works on its own copy of the descriptor. A limit of -1 means none, while 0 is a real limit
    // that lets nothing through.
    const auto sorted = [](FetchDescriptor<TestRecord> descriptor, SortFields order, int limit) {
        descriptor.sortFields = std::move(order);
        descriptor.limit = limit;
        return descriptor;
    };
    FetchDescriptor<TestRecord> evenCounts;
    // Matches 40, 2 and -4, since -4 % 2 is 0 in C++ as well. Of these, 40 is known only to the
    // context: its stored row says 1.
    evenCounts.predicate = [](const TestRecord& record) { return record.integer(TestRecord::Count) % 2 == 0; };
    FetchDescriptor<TestRecord> scanned = countAbove(2);
    scanned.scanTable = true;
    const QList<FetchDescriptor<TestRecord>> cases = {
        {},
        countAbove(2),
        countAbove(100),
        FetchDescriptor<TestRecord>::where({FieldCondition::equal(TestRecord::Title, QStringLiteral("fresh"))}),
        FetchDescriptor<TestRecord>::where({{TestRecord::Amount, FieldCondition::Op::Greater, Decimal(1)}}),
        sorted({}, {SortField::ascendingBy(TestRecord::Count)}, -1),
        sorted(countAbove(0), {SortField::descendingBy(TestRecord::Title)}, 2),
        sorted({}, {SortField::descendingBy(TestRecord::Amount)}, 3),
        sorted({}, {SortField::ascendingBy(TestRecord::Count)}, 0),
        evenCounts,
        scanned,
    };
    // The order given here is the column order of the results: 0 is Count, 1 is Note and 2 is
    // Amount.
    const QList<int> fields = {TestRecord::Count, TestRecord::Note, TestRecord::Amount};
    for (int i = 0; i < cases.size(); ++i) {
        const auto records = store.context().fetch(cases[i]);
        const auto rows = store.context().fetchValues(cases[i], fields);
        ASSERT_TRUE(records.ok() && rows.ok()) << "case " << i;
        ASSERT_EQ(rows.value().size(), records.value().size()) << "case " << i;
        EXPECT_EQ(rows.value().fields(), fields);
        for (qsizetype r = 0; r < rows.value().size(); ++r) {
            const TestRecord* record = records.value().at(r);
            EXPECT_EQ(rows.value().id(r), record->persistentModelID().id) << "case " << i << " row " << r;
            for (qsizetype c = 0; c < fields.size(); ++c)
                EXPECT_EQ(rows.value().value(r, c), record->value(fields[c])) << "case " << i << " row " << r;
        }
        qsizetype streamed = 0;
        // The callback gets a set of rows and a position in it, which need not be the overall
        // position; streamed counts that. An ASSERT inside the lambda leaves only the lambda, so
        // the total is checked again afterwards.
        const auto stream = store.context().streamValues(cases[i], fields, [&](const ValueRows& row, qsizetype at) {
            ASSERT_LT(streamed, rows.value().size()) << "case " << i;
            EXPECT_EQ(row.id(at), rows.value().id(streamed)) << "case " << i << " streamed row " << streamed;
            for (qsizetype c = 0; c < fields.size(); ++c)
                EXPECT_EQ(row.value(at, c), rows.value().value(streamed, c)) << "case " << i << " row " << streamed;
            ++streamed;
        });
        ASSERT_TRUE(stream.ok()) << "case " << i;
        EXPECT_EQ(streamed, rows.value().size()) << "case " << i << ": streamed as fetched, in the same order";

        // In blocks of two, kept past the reading: together the rows fetched, in their order.
        std::vector<ValueRows> blocks;
        // Each block is moved out of the callback and read only when the stream has ended, so its
        // values must not depend on a reading still under way.
        const auto inBlocks = store.context().streamValueBlocks(
            cases[i], fields, 2, [&](ValueRows&& block) { blocks.push_back(std::move(block)); });
        ASSERT_TRUE(inBlocks.ok()) << "case " << i;
        qsizetype joined = 0;
        qsizetype handed = 0;
        for (const ValueRows& block : blocks) {
            handed += block.size();
            EXPECT_EQ(block.fields(), fields) << "case " << i;
            // A block is never empty. The size of two binds only plain descriptors: with a limit,
            // a predicate or a sort a block may be larger.
            EXPECT_TRUE(block.size() > 0 && (block.size() <= 2 || cases[i].limit >= 0 || cases[i].predicate
                                             || !cases[i].sortFields.isEmpty()))
                << "case " << i;
            // The bound on joined keeps a surplus row from being looked up past the end of rows;
            // handed counts every row and exposes the surplus below.
            for (qsizetype at = 0; at < block.size() && joined < rows.value().size(); ++at, ++joined) {
                EXPECT_EQ(block.id(at), rows.value().id(joined)) << "case " << i << " block row " << joined;
                for (qsizetype c = 0; c < fields.size(); ++c)
                    EXPECT_EQ(block.value(at, c), rows.value().value(joined, c)) << "case " << i << " row " << joined;
            }
        }
        EXPECT_EQ(handed, rows.value().size()) << "case " << i;
    }

    const ValueRows all = store.context().fetchValues(FetchDescriptor<TestRecord>(), {TestRecord::Count}).value();
    QList<qint64> counts;
    for (qsizetype r = 0; r < all.size(); ++r)
        counts.append(all.get<qint64>(r, 0));
    EXPECT_EQ(counts, (QList<qint64>{40, 2, -4, 5, 3})) << "changes as they stand, no removed, the insert last";
    EXPECT_FALSE(store.context().fetchValues(countAbove(2), {TestRecord::Count}).value().isEmpty());
}

// fetchValuesAfter works as a cursor: the last id of a page is passed to the next call. Joined
// together, the pages must hold each matching id once and in ascending order, whatever the page
// size.
TEST_F(PendingWork, ValuePagesFollowOneAnotherInStoreOrder)
{
    FetchDescriptor<TestRecord> evenCounts;
    evenCounts.predicate = [](const TestRecord& record) { return record.integer(TestRecord::Count) % 2 == 0; };
    // The record changed into the range has a stored row that is not in it.
    const QList<FetchDescriptor<TestRecord>> cases = {{}, countAbove(2), evenCounts};
    for (int i = 0; i < cases.size(); ++i) {
        QList<qint64> whole;
        const ValueRows all = store.context().fetchValues(cases[i], {TestRecord::Count}).value();
        for (qsizetype r = 0; r < all.size(); ++r)
            whole.append(all.id(r));
        std::sort(whole.begin(), whole.end());
        for (int pageSize = 1; pageSize <= 3; ++pageSize) {
            FetchDescriptor<TestRecord> pages = cases[i];
            pages.limit = pageSize;
            QList<qint64> paged;
            qint64 after = 0;
            // Bounded so that a cursor that did not advance cannot loop forever. The longest run
            // needs six reads: five matches in pages of one, and the empty page that ends it.
            for (int read = 0; read < 10; ++read) {
                const ValueRows page = store.context().fetchValuesAfter(pages, {TestRecord::Count}, after).value();
                ASSERT_LE(page.size(), pageSize);
                if (page.isEmpty())
                    break;
                for (qsizetype r = 0; r < page.size(); ++r)
                    paged.append(page.id(r));
                after = page.id(page.size() - 1);
            }
            EXPECT_EQ(paged, whole) << "case " << i << " pages of " << pageSize;
        }
    }
}

TEST(StoreWorkingSet, ValuesOfLiveItemsComeWithoutTheRecords)
{
    TempStore store;
    auto* lamp = store.context().create<QBInventoryItem>(QStringLiteral("Lamp"), QStringLiteral("L-1"), 3,
                                                         *Decimal::fromString(u"2.50"), 0, 0);
    lamp->setImageData(QByteArray("picture"));
    store.context().create<QBInventoryItem>(QStringLiteral("Cord"), QStringLiteral("C-1"), 10,
                                            *Decimal::fromString(u"0.10"), 0, 0)
        ->markDeleted();
    ASSERT_TRUE(store.context().save().ok());
    // Taken before the store is reopened: the id still names the row afterwards, while the pointer
    // belongs to the earlier context.
    const qint64 lampId = lamp->persistentModelID().id;
    store.reopen();

    FetchDescriptor<QBInventoryItem> live;
    live.liveOnly = true;
    const auto rows = store.context().fetchValues(
        live, {QBInventoryItem::UnitCost, QBInventoryItem::SalePrice, QBInventoryItem::ImageData});
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows.value().size(), 1);
    EXPECT_EQ(rows.value().id(0), lampId);
    // Cells are addressed by row and by position in the field list above: 0 is UnitCost, 1 is
    // SalePrice and 2 is ImageData.
    EXPECT_EQ(rows.value().get<Decimal>(0, 0), *Decimal::fromString(u"2.50"));
    EXPECT_TRUE(isAbsent(rows.value().value(0, 1))) << "an optional field without a value";
    EXPECT_EQ(rows.value().get<QByteArray>(0, 2), QByteArray("picture")) << "a picture is read when asked for";
    // A record built by the read would still hold the old name.
    StoreFiles::runSql(store.path(), "UPDATE QBInventoryItem SET name = 'Desk lamp'");
    EXPECT_EQ(store.context().object<QBInventoryItem>(lampId)->name(), u"Desk lamp") << "no record was built";
}

TEST(StoreWorkingSet, SortedTextFollowsTheStoresOrder)
{
    TempStore store(testSchema());
    // U+FF5E is above U+E000 but below any code point written with surrogates.
    for (const QString& title : {QStringLiteral("b"), QStringLiteral("\U0001F3B8"), QStringLiteral("\uFF5E"),
                                 QStringLiteral("B"), QStringLiteral("a")}) {
        store.context().create<TestRecord>()->setValue(TestRecord::Title, title);
    }
    ASSERT_TRUE(store.context().save().ok());
    FetchDescriptor<TestRecord> byTitle;
    byTitle.sortFields = {SortField::ascendingBy(TestRecord::Title)};
    const auto titles = [&](ModelContext& context, int limit) {
        byTitle.limit = limit;
        QStringList result;
        for (TestRecord* record : context.fetch(byTitle).value())
            result.append(record->text(TestRecord::Title));
        return result;
    };
    // Order by code point: the capital comes before the small letters, and U+FF5E before U+1F3B8.
    // Comparing UTF-16 units would swap the last two, because U+1F3B8 is written as D83C DFB8 and
    // D83C is below FF5E.
    const QStringList expected = {QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b"),
                                  QStringLiteral("\uFF5E"), QStringLiteral("\U0001F3B8")};
    EXPECT_EQ(titles(store.context(), -1), expected) << "sorted in memory";
    ModelContext fresh(store.container());
    EXPECT_EQ(titles(fresh, 5), expected) << "sorted in SQL";
}

// Answers two questions with direct SQL: an outside update after the fetch shows when the picture
// is read, and a trigger that logs writes shows whether saving another field writes it again.
TEST(StoreWorkingSet, PictureIsReadOnlyWhenAskedForAndNeverRewrittenUnchanged)
{
    TempStore store;
    auto* item = store.context().create<QBInventoryItem>(QStringLiteral("Lamp"), QStringLiteral("L-1"), 1,
                                                         Decimal(2), 0, 0);
    item->setImageData(QByteArray("first picture"));
    auto* plain = store.context().create<QBInventoryItem>(QStringLiteral("Cord"), QStringLiteral("C-1"), 1,
                                                          Decimal(1), 0, 0);
    ASSERT_TRUE(store.context().save().ok());
    const qint64 id = item->persistentModelID().id;
    const qint64 plainId = plain->persistentModelID().id;
    store.reopen();
    // In SQLite, UPDATE OF fires when the statement names the column, even if the value stays the
    // same, so writing back an unchanged picture would be logged too.
    StoreFiles::runSql(store.path(),
                       "CREATE TABLE pictureWrites (n INTEGER);"
                       "CREATE TRIGGER pictureWritten AFTER UPDATE OF imageData ON QBInventoryItem "
                       "BEGIN INSERT INTO pictureWrites VALUES (1); END;");

    const QList<QBInventoryItem*> items = store.context().fetch<QBInventoryItem>().value();
    ASSERT_EQ(items.size(), 2);
    // Changed behind the loaded records' back: only a read made after the
    // fetch can see the new bytes.
    StoreFiles::runSql(store.path(), "UPDATE QBInventoryItem SET imageData = X'6E6577' WHERE name = 'Lamp'");
    QBInventoryItem* lamp = store.context().object<QBInventoryItem>(id);
    EXPECT_EQ(lamp->imageData(), QByteArray("new"));
    EXPECT_FALSE(store.context().object<QBInventoryItem>(plainId)->imageData());

    lamp->setName(QStringLiteral("Desk lamp"));
    ASSERT_TRUE(store.context().save().ok());
    // Checked before the next step, which writes a new picture on purpose and would add a row to
    // the log.
    EXPECT_EQ(StoreFiles::readStrings(store.path(), QStringLiteral("SELECT count(*) FROM pictureWrites"), 0),
              QStringList{QStringLiteral("1")})
        << "only the outside update wrote the picture";

    lamp->setImageData(QByteArray("third"));
    ASSERT_TRUE(store.context().save().ok());
    // The store opens only files whose every table and trigger it made.
    StoreFiles::runSql(store.path(), "DROP TRIGGER pictureWritten; DROP TABLE pictureWrites;");
    store.reopen();
    EXPECT_EQ(store.context().object<QBInventoryItem>(id)->imageData(), QByteArray("third"));
    EXPECT_EQ(store.context().object<QBInventoryItem>(id)->name(), u"Desk lamp");
}

TEST(StoreWorkingSet, WorkingContextSaveReachesTheMainContext)
{
    TempStore store(testSchema());
    auto* changed = store.context().create<TestRecord>();
    auto* removed = store.context().create<TestRecord>();
    ASSERT_TRUE(store.context().save().ok());
    QSignalSpy mainChanged(&store.context(), &ModelContext::objectsDidChange);
    // Delivers what the main context's own save may still have queued; clearing the spy then
    // leaves only signals of the working context to count.
    QCoreApplication::processEvents();
    mainChanged.clear();

    PersistentIdentifier insertedId;
    {
        ModelContext work(store.container());
        auto* inserted = work.create<TestRecord>();
        inserted->setValue(TestRecord::Title, QStringLiteral("imported"));
        // Each context has an object of its own for a row, so the main context's records are
        // looked up here by id instead of being used directly.
        work.object<TestRecord>(changed->persistentModelID().id)->setValue(TestRecord::Count, qint64(11));
        work.remove(work.object<TestRecord>(removed->persistentModelID().id));
        ASSERT_TRUE(work.save().ok());
        insertedId = inserted->persistentModelID();
    }
    // The announcement is delivered through the event loop; the working context is already
    // destroyed by then.
    QCoreApplication::processEvents();

    ASSERT_EQ(mainChanged.count(), 1);
    const auto changes = mainChanged.at(0).at(0).value<ChangeSet>();
    EXPECT_EQ(changes.inserted, IdentifierSet{insertedId});
    EXPECT_EQ(changes.updated.value(changed->persistentModelID()), QSet<QString>{QStringLiteral("count")});
    EXPECT_EQ(changes.removed, IdentifierSet{removed->persistentModelID()});
    // The same object as before the save elsewhere, brought up to date without a new fetch here.
    EXPECT_EQ(changed->integer(TestRecord::Count), 11);
    EXPECT_TRUE(removed->isDeleted()) << "still a valid object after removal elsewhere";
    auto* imported = store.context().object<TestRecord>(insertedId.id);
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->text(TestRecord::Title), u"imported");
}

TEST(StoreWorkingSet, LinksAcrossContextsHoldIdsNotObjects)
{
    TempStore store(testSchema());
    auto* part = store.context().create<TestRecord>();
    ASSERT_TRUE(store.context().save().ok());
    PersistentIdentifier ownerId;
    {
        ModelContext work(store.container());
        auto* owner = work.create<TestOwner>(QStringLiteral("drawer"));
        // Saved first, so that the owner has a row the other context can find by id.
        ASSERT_TRUE(work.save().ok());
        ownerId = owner->persistentModelID();
        // The owner belongs to the working context and goes away with it at the end of the block,
        // so the link must have kept the id and not the pointer.
        part->setLinkedObject(TestRecord::Parent, owner);
    }
    auto* owner = part->linkedObject(TestRecord::Parent);
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->modelContext(), &store.context());
    EXPECT_EQ(owner->persistentModelID(), ownerId);
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(static_cast<TestOwner*>(owner)->parts(), QList<TestRecord*>{part});
}

// Owners read at once for many records: more of them than one statement
// takes, some named twice, one changed and one removed here beforehand.
TEST(StorePrefetch, LinkedRecordsAreLoadedAtOnceAndWorkHereIsKept)
{
    TempStore store(testSchema());
    // More than two full statements' worth of owners, with seven left over for a third.
    const int owners = int(RowStatements::kIdsPerSelect) * 2 + 7;
    // Owner i is the row with id i + 1. Every third one, beginning with i = 0, gets two records,
    // so its id comes up twice among the links.
    for (int i = 0; i < owners; ++i) {
        auto* owner = store.context().create<TestOwner>(QStringLiteral("owner %1").arg(i));
        for (int part = 0; part < (i % 3 == 0 ? 2 : 1); ++part)
            store.context().create<TestRecord>()->setLinkedObject(TestRecord::Parent, owner);
    }
    store.context().create<TestRecord>();
    ASSERT_TRUE(store.context().save().ok());

    ModelContext context(store.container());
    // Id 2 is "owner 1", and id 3, removed below, is "owner 2". Neither number divides by three,
    // so each of them has one record.
    auto* changed = context.object<TestOwner>(2);
    changed->setValue(TestOwner::Name, QStringLiteral("changed here"));
    context.remove(context.object<TestOwner>(3));
    const QList<TestRecord*> records = context.fetch<TestRecord>().value();

    // Must run before the outside rename: an owner first read after it would carry the new name
    // and fail the check in the loop.
    context.prefetchLinks(records, TestRecord::Parent);
    // Another program renames every owner: the owners already read keep what they held.
    StoreFiles::runSql(store.path(), "UPDATE TestOwner SET name = 'renamed elsewhere'");

    // Seven owners, for example, would have 7 records plus 3 second ones for i = 0, 3 and 6, less
    // the one of the removed owner, which makes 9. The total checked at the end follows the same
    // sum.
    int linked = 0;
    for (const TestRecord* record : records) {
        const auto* owner = static_cast<const TestOwner*>(record->linkedObject(TestRecord::Parent));
        if (!owner)
            continue;
        ++linked;
        const qint64 id = owner->persistentModelID().id;
        // Id 2 keeps its unsaved name: the prefetch must not overwrite it with the stored one.
        EXPECT_EQ(owner->name(), id == 2 ? QStringLiteral("changed here") : QStringLiteral("owner %1").arg(id - 1))
            << id;
    }
    // Every owner's records but the removed one's (a third of them have two) and the record without an owner.
    EXPECT_EQ(linked, owners + (owners + 2) / 3 - 1);
}
