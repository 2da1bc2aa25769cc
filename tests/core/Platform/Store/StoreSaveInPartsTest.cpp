/*
 * Exercises a save that a ModelContext writes in several parts inside one open transaction. A
 * context made on the shared container calls beginSaveInParts, writes with savePart or
 * insertAtOnce, and ends the work with save, rollback or its own destruction. The fixture's main
 * context serves as the other reader and writer, and shows what is refused, seen or announced.
 * Results are then read back through it, often after reopening the store, and not just from the
 * objects that did the writing.
 */
#include "StoreFiles.h"
#include "StoreTestTypes.h"
#include "TempStore.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <numeric>

namespace {

class SaveInParts : public ::testing::Test {
protected:
    // Leaves the new record pending in the given context; nothing is written until the caller
    // saves or writes a part. A null owner gives a record without a link.
    TestRecord* addPart(ModelContext& context, TestOwner* owner, qint64 count)
    {
        auto* record = context.create<TestRecord>();
        record->setValue(TestRecord::Count, count);
        record->setLinkedObject(TestRecord::Parent, owner);
        return record;
    }
    // Every record the announcements caught by `announced` name as inserted, once one came.
    static IdentifierSet announcedInserts(QSignalSpy& announced)
    {
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a set. The wait runs the event loop and gives up after five
        // seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return announced.count() > 0; }, 5000));
        IdentifierSet inserted;
        for (const QList<QVariant>& signal : std::as_const(announced))
            inserted.unite(signal.at(0).value<ChangeSet>().inserted);
        return inserted;
    }
    QList<qint64> storedCounts(ModelContext& context)
    {
        QList<qint64> counts;
        for (const TestRecord* record : context.fetch<TestRecord>().value())
            counts.append(record->integer(TestRecord::Count));
        // The fetch asks for no order, so the counts are sorted here and callers can compare them
        // with a plain ascending list.
        std::sort(counts.begin(), counts.end());
        return counts;
    }

    TempStore store{testSchema()};
};

}

// Follows one owner through a part and the closing save: three records are written with it, two
// more link to it afterwards and it is renamed last.
TEST_F(SaveInParts, PartsAndTheClosingSaveStoreEverythingAndAnnounceIt)
{
    auto working = std::make_unique<ModelContext>(store.container());
    QSignalSpy announced(&store.context(), &ModelContext::objectsDidChange);
    ASSERT_TRUE(working->beginSaveInParts());
    auto* owner = working->create<TestOwner>(QStringLiteral("kept"));
    for (qint64 count = 1; count <= 3; ++count)
        addPart(*working, owner, count);
    // Naming the record type still writes the pending owner, as the next check shows: no change is
    // left over in the context.
    ASSERT_TRUE(working->savePart(TestRecord::entity()));
    EXPECT_FALSE(working->hasChanges());
    // The owner was kept: later records still link to it.
    for (qint64 count = 4; count <= 5; ++count)
        addPart(*working, owner, count);
    owner->setValue(TestOwner::Name, QStringLiteral("renamed"));
    ASSERT_TRUE(working->save());
    EXPECT_FALSE(working->isSavingInParts());
    working.reset();

    ASSERT_TRUE(QTest::qWaitFor([&] { return announced.count() > 0; }, 5000));
    const auto changes = announced.last().at(0).value<ChangeSet>();
    // One owner, three records from the part and two from the closing save make six. The renamed
    // owner counts once, as an insert.
    EXPECT_EQ(changes.inserted.size(), 6);
    store.reopen();
    EXPECT_EQ(storedCounts(store.context()), QList<qint64>({1, 2, 3, 4, 5}));
    const auto owners = store.context().fetch<TestOwner>().value();
    ASSERT_EQ(owners.size(), 1);
    EXPECT_EQ(owners.first()->name(), u"renamed");
    EXPECT_EQ(owners.first()->parts().size(), 5);
    // Ids the parts handed out are taken for good.
    auto* later = store.context().create<TestRecord>();
    // The new record's id is compared with those of all five stored parts and must be above each
    // of them, so none is handed out twice.
    ASSERT_TRUE(store.context().save());
    for (const TestRecord* record : owners.first()->parts())
        EXPECT_LT(record->persistentModelID().id, later->persistentModelID().id);
}

// The written part keeps the transaction open, so another writer is held off. An explicit save
// reports an error, while an autosave stays quiet, keeps its changes and succeeds once the parts
// have ended.
TEST_F(SaveInParts, OtherSavesWaitOrFailUntilThePartsEnd)
{
    ModelContext& main = store.context();
    ModelContext working(store.container());
    ASSERT_TRUE(working.beginSaveInParts());
    addPart(working, nullptr, 1);
    ASSERT_TRUE(working.savePart(TestRecord::entity()));

    addPart(main, nullptr, 2);
    const auto refused = main.save();
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().message.contains(u"busy")) << refused.error().message.toStdString();
    QSignalSpy failures(&main, &ModelContext::autosaveFailed);
    // Enabling the autosave with a change pending and then running the event loop gives it the
    // chance to try. The spy comes first so that a failure would be counted.
    main.setAutosaveEnabled(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(main.hasChanges()) << "the autosave waits for the parts";
    EXPECT_EQ(failures.count(), 0);

    // Ending the parts frees the store. No further save is called on main, so the record of count
    // 2 can reach the store only through the autosave.
    ASSERT_TRUE(working.save());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main.hasChanges(); }, 5000)) << "then it saves";
    EXPECT_EQ(failures.count(), 0);
    EXPECT_EQ(storedCounts(main), QList<qint64>({1, 2}));
}

TEST_F(SaveInParts, ARollbackStoresNoPartAndOthersForgetWhatTheyReadOfThem)
{
    {
        ModelContext working(store.container());
        ASSERT_TRUE(working.beginSaveInParts());
        auto* owner = working.create<TestOwner>(QStringLiteral("owner"));
        addPart(working, owner, 1);
        ASSERT_TRUE(working.savePart(TestRecord::entity()));
        // Stays pending and is never written, so the fetch below sees one record and not two; the
        // rollback has to drop the written and the pending one alike.
        addPart(working, owner, 2);

        // Read on the same connection, the written part shows before it is committed.
        const auto seen = store.context().fetch<TestRecord>().value();
        ASSERT_EQ(seen.size(), 1);
        // Records held by either context stay usable as objects after this and report themselves
        // deleted, which the checks below depend on.
        working.rollback();
        EXPECT_FALSE(working.isSavingInParts());
        EXPECT_FALSE(working.hasChanges());
        EXPECT_TRUE(owner->isDeleted());
        EXPECT_TRUE(seen.first()->isDeleted());
        EXPECT_TRUE(storedCounts(store.context()).isEmpty());
    }

    // The store takes writes again, and a context dropped with parts open stores none.
    {
        // Destroyed at the end of the block with neither save nor rollback; leaving the scope is
        // what ends its work.
        ModelContext abandoned(store.container());
        ASSERT_TRUE(abandoned.beginSaveInParts());
        addPart(abandoned, nullptr, 3);
        ASSERT_TRUE(abandoned.savePart(TestRecord::entity()));
    }
    // This save would be refused as busy if the abandoned context still held its transaction.
    addPart(store.context(), nullptr, 4);
    ASSERT_TRUE(store.context().save());
    store.reopen();
    // Only the 4 remains: 1 was written and rolled back, 2 never left its context, and 3 was
    // written by the abandoned one.
    EXPECT_EQ(storedCounts(store.context()), QList<qint64>({4}));
    EXPECT_TRUE(store.context().fetch<TestOwner>().value().isEmpty());
}

// insertAtOnce takes over the record, writes its row straight away and gives back the row's id. It
// is refused outside a save in parts, and a link to a pending object is refused until that object
// has been written.
TEST_F(SaveInParts, RecordsWrittenAtOnceAreStoredAndAnnouncedWithTheParts)
{
    auto working = std::make_unique<ModelContext>(store.container());
    QSignalSpy announced(&store.context(), &ModelContext::objectsDidChange);
    auto unlinked = std::make_unique<TestRecord>();
    EXPECT_FALSE(working->insertAtOnce(std::move(unlinked))) << "only inside a save in parts";

    ASSERT_TRUE(working->beginSaveInParts());
    auto* owner = working->create<TestOwner>(QStringLiteral("owner"));
    auto early = std::make_unique<TestRecord>();
    early->setLinkedObject(TestRecord::Parent, owner);
    // The owner is pending in the context but has no row yet. The error must contain the link's
    // stored name, parent, so the caller can tell what failed.
    const Result<qint64> refused = working->insertAtOnce(std::move(early));
    ASSERT_FALSE(refused) << "its owner is not written yet";
    EXPECT_TRUE(refused.error().message.contains(u"parent"));

    // No record is pending here, only the owner: this call gives it the row that the links below
    // need.
    ASSERT_TRUE(working->savePart(TestRecord::entity()));
    QList<qint64> ids;
    for (qint64 count = 1; count <= 3; ++count) {
        auto record = std::make_unique<TestRecord>();
        record->setValue(TestRecord::Count, count);
        record->setLinkedObject(TestRecord::Parent, owner);
        const Result<qint64> written = working->insertAtOnce(std::move(record));
        ASSERT_TRUE(written);
        ids.append(written.value());
    }
    EXPECT_EQ(QSet<qint64>(ids.cbegin(), ids.cend()).size(), 3);
    EXPECT_EQ(working->fetchCount<TestRecord>().value(), 3);
    ASSERT_TRUE(working->save());
    working.reset();

    const IdentifierSet inserted = announcedInserts(announced);
    for (qint64 id : std::as_const(ids))
        EXPECT_TRUE(inserted.contains(PersistentIdentifier{&TestRecord::entity(), id}));
    store.reopen();
    EXPECT_EQ(storedCounts(store.context()), QList<qint64>({1, 2, 3}));
    EXPECT_EQ(store.context().fetch<TestOwner>().value().first()->parts().size(), 3);
}

// No part and no closing save are involved: the row is written by insertAtOnce alone, and the
// rollback has to take it back out.
TEST_F(SaveInParts, ARollbackDropsRecordsWrittenAtOnce)
{
    {
        ModelContext working(store.container());
        ASSERT_TRUE(working.beginSaveInParts());
        ASSERT_TRUE(working.insertAtOnce(std::make_unique<TestRecord>()));
        working.rollback();
    }
    EXPECT_EQ(store.context().fetchCount<TestRecord>().value(), 0);
}

// A part puts a changed link into the store, so a removal of the whole
// linked table that follows meets the row as changed: a record detached
// from its owner does not go with it. A rollback brings the link back.
TEST_F(SaveInParts, APartWritesChangesBeforeARemovalOfTheTableTheyLinkTo)
{
    auto* owner = store.context().create<TestOwner>(QStringLiteral("owner"));
    addPart(store.context(), owner, 1);
    addPart(store.context(), owner, 2);
    ASSERT_TRUE(store.context().save());

    // The rolled back pass has to come first: it leaves the rows as they were set up, while the
    // committed pass removes the owner for good.
    for (const bool committed : {false, true}) {
        auto working = std::make_unique<ModelContext>(store.container());
        ASSERT_TRUE(working->beginSaveInParts());
        for (TestRecord* record : working->fetch<TestRecord>().value()) {
            if (record->integer(TestRecord::Count) == 1)
                record->setLinkedObject(TestRecord::Parent, nullptr);
        }
        ASSERT_TRUE(working->savePart(TestRecord::entity()));
        EXPECT_FALSE(working->hasChanges());
        ASSERT_TRUE(working->removeAll<TestOwner>());
        // Record 2 still names the owner and goes with it through the owner's cascade rule; record
        // 1 is left. The working context does the reading, since none of this is committed.
        EXPECT_EQ(storedCounts(*working), QList<qint64>({1}));
        if (!committed) {
            working->rollback();
            working.reset();
            store.reopen();
            const auto owners = store.context().fetch<TestOwner>().value();
            ASSERT_EQ(owners.size(), 1);
            EXPECT_EQ(owners.first()->parts().size(), 2);
            continue;
        }
        // Listens to the working context's own didSave and not to the main context, so the change
        // set can be read straight after save without running the event loop.
        QSignalSpy saved(working.get(), &ModelContext::didSave);
        ASSERT_TRUE(working->save());
        ASSERT_EQ(saved.count(), 1);
        const auto changes = saved.first().at(0).value<ChangeSet>();
        // The detached record is the one update; the cascaded one is not listed here. The link
        // must be reported although the part wrote it and not the closing save.
        ASSERT_EQ(changes.updated.size(), 1);
        EXPECT_TRUE(changes.updated.cbegin().value().contains(QStringLiteral("parent")));
        working.reset();
        store.reopen();
        EXPECT_TRUE(store.context().fetch<TestOwner>().value().isEmpty());
        const auto kept = store.context().fetch<TestRecord>().value();
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(kept.first()->linkedObject(TestRecord::Parent), nullptr);
    }
}

// Records written at once skip the store's own look-up of links this
// context checked itself; any other link is still checked by the store, and
// a broken one fails the closing save with nothing stored.
TEST_F(SaveInParts, LinksWrittenAtOnceThatThisContextDidNotCheckAreLeftToTheStore)
{
    // Belongs to the main context. The loop never reopens the store, so the pointer that the
    // second link captures stays valid through all four passes.
    auto* held = store.context().create<TestOwner>(QStringLiteral("held elsewhere"));
    ASSERT_TRUE(store.context().save());
    // Two links the working context has not checked: a bare id that no row has, and an owner
    // object from another context whose row this work removes first.
    const std::function<void(TestRecord&)> links[] = {
        [](TestRecord& record) { record.setValue(TestRecord::Parent, Value(qint64(999))); },
        [held](TestRecord& record) { record.setLinkedObject(TestRecord::Parent, held); },
    };
    // Each link is tried in a record written alone and in one row among many, since both forms of
    // insertAtOnce must leave it to the store.
    for (const auto& [link, amongRows] : {std::pair(links[0], false), std::pair(links[1], false),
                                          std::pair(links[0], true), std::pair(links[1], true)}) {
        ModelContext working(store.container());
        ASSERT_TRUE(working.beginSaveInParts());
        ASSERT_TRUE(working.removeAll<TestOwner>());
        if (amongRows) {
            // One such row among rows whose links this context checked.
            auto* checked = working.create<TestOwner>(QStringLiteral("checked here"));
            ASSERT_TRUE(working.savePart(TestRecord::entity()));
            ASSERT_TRUE(working.insertAtOnce<TestRecord>(
                40, [&](TestRecord& row, ModelContext::RowLinks& links, qsizetype index) {
                    // Row 35 of 0 to 39, so checked rows come before and after it: a single
                    // unchecked link has to be enough to fail the save.
                    if (index == 35)
                        link(row);
                    else
                        links.set(TestRecord::Parent, checked);
                }));
        } else {
            auto record = std::make_unique<TestRecord>();
            link(*record);
            ASSERT_TRUE(working.insertAtOnce(std::move(record)));
        }
        const Result<void> saved = working.save();
        ASSERT_FALSE(saved);
        EXPECT_TRUE(saved.error().message.contains(u"FOREIGN KEY")) << saved.error().message.toStdString();
        // After the failed save the rollback puts the held owner back for the next pass. The owner
        // created by this work is not kept, so the count below is one.
        working.rollback();
        EXPECT_EQ(store.context().fetchCount<TestRecord>().value(), 0);
        EXPECT_EQ(store.context().fetchCount<TestOwner>().value(), 1);
    }
}

// A broken link written earlier in the transaction is mended by removing
// its row, so the removal cannot take the sweep that skips the delete rules.
TEST_F(SaveInParts, ARemovalMendsALinkBrokenEarlierInTheTransaction)
{
    ModelContext working(store.container());
    ASSERT_TRUE(working.beginSaveInParts());
    auto dangling = std::make_unique<TestRecord>();
    dangling->setValue(TestRecord::Parent, Value(qint64(999)));
    ASSERT_TRUE(working.insertAtOnce(std::move(dangling)));
    ASSERT_TRUE(working.removeAll<TestRecord>());
    // Succeeds because the row with the broken link is gone. If the transaction still counted that
    // link as broken, it would fail here.
    ASSERT_TRUE(working.save());
    EXPECT_EQ(store.context().fetchCount<TestRecord>().value(), 0);
}

// However the work that wrote at once ends, the store checks every link
// written after it again.
TEST_F(SaveInParts, TheStoreChecksLinksAgainOnceWorkThatWroteAtOnceEnds)
{
    for (const bool committed : {true, false}) {
        {
            ModelContext working(store.container());
            ASSERT_TRUE(working.beginSaveInParts());
            auto* owner = working.create<TestOwner>(QStringLiteral("owner"));
            ASSERT_TRUE(working.savePart(TestRecord::entity()));
            auto part = std::make_unique<TestRecord>();
            part->setLinkedObject(TestRecord::Parent, owner);
            // The owner was written by the part just before, so this context can answer for the
            // link. This is the kind of row for which the store's own look-up is skipped.
            ASSERT_TRUE(working.insertAtOnce(std::move(part)));
            if (committed)
                ASSERT_TRUE(working.save());
            else
                working.rollback();
        }
        auto* dangling = store.context().create<TestRecord>();
        dangling->setValue(TestRecord::Parent, Value(qint64(999)));
        EXPECT_FALSE(store.context().save());
        // Drops the refused record, which would otherwise still be pending in the main context
        // when the next pass begins.
        store.context().rollback();
    }
}

// Rows filled in records kept for the purpose go in several to a statement:
// each row gets its own id, the type's defaults where the fill sets
// nothing (a default worked out per record anew for each), and its link,
// and the closing save announces every row.
TEST_F(SaveInParts, RowsWrittenAtOnceAreStoredLinkedAndAnnounced)
{
    auto working = std::make_unique<ModelContext>(store.container());
    QSignalSpy announced(&store.context(), &ModelContext::objectsDidChange);
    ASSERT_TRUE(working->beginSaveInParts());
    auto* owner = working->create<TestOwner>(QStringLiteral("owner"));
    // Through the record's own setter and through the row's links.
    const auto fill = [owner](TestRecord& row, ModelContext::RowLinks& links, qsizetype index) {
        // Counts equal the index and even rows get the owner, so the checks can tell from a stored
        // row alone whether it should be linked. Rows 0 to 39 use the setter, rows 40 to 74 the
        // row's links.
        row.setValue(TestRecord::Count, qint64(index));
        if (index < 40)
            row.setLinkedObject(TestRecord::Parent, index % 2 == 0 ? owner : nullptr);
        else
            links.set(TestRecord::Parent, index % 2 == 0 ? owner : nullptr);
    };
    // Neither way links a row to a record not written yet.
    for (const bool throughLinks : {false, true}) {
        const Result<void> early = working->insertAtOnce<TestRecord>(
            1, [&](TestRecord& row, ModelContext::RowLinks& links, qsizetype) {
                if (throughLinks)
                    links.set(TestRecord::Parent, owner);
                else
                    row.setLinkedObject(TestRecord::Parent, owner);
            });
        ASSERT_FALSE(early) << "its owner is not written yet";
        EXPECT_TRUE(early.error().message.contains(u"parent"));
    }

    ASSERT_TRUE(working->savePart(TestRecord::entity()));
    // More rows than one statement takes, and a last statement not full.
    constexpr qint64 kRows = 75;
    ASSERT_TRUE(working->insertAtOnce<TestRecord>(kRows, fill));
    EXPECT_EQ(working->fetchCount<TestRecord>().value(), kRows);
    ASSERT_TRUE(working->save());
    working.reset();

    const IdentifierSet inserted = announcedInserts(announced);
    store.reopen();
    const QList<TestRecord*> rows = store.context().fetch<TestRecord>().value();
    QList<qint64> counts;
    // Token defaults to a random UUID. A default worked out once and reused would leave fewer
    // tokens in this set than there are rows.
    QSet<QUuid> tokens;
    for (const TestRecord* row : rows) {
        EXPECT_TRUE(inserted.contains(row->persistentModelID()));
        EXPECT_EQ(row->text(TestRecord::Title), u"untitled");
        EXPECT_TRUE(row->flag(TestRecord::Enabled));
        EXPECT_EQ(row->linkedObject(TestRecord::Parent) != nullptr, row->integer(TestRecord::Count) % 2 == 0);
        counts.append(row->integer(TestRecord::Count));
        tokens.insert(row->uuid(TestRecord::Token));
    }
    std::sort(counts.begin(), counts.end());
    // Holds 0 to 74, each once, so a row lost or written twice at the border between two
    // statements would show.
    QList<qint64> expected(kRows);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(tokens.size(), kRows);
    // The even indexes from 0 to 74 are 38 rows, and (75 + 1) / 2 gives 38.
    EXPECT_EQ(store.context().fetch<TestOwner>().value().first()->parts().size(), (kRows + 1) / 2);
}

// A row the store refuses fails the run, named, and a rollback keeps none
// of the rows written before it.
TEST_F(SaveInParts, ARowWrittenAtOnceThatTheStoreRefusesIsNamed)
{
    // Put in by SQL run on the store's file, so the refusal comes from the store in the middle of
    // a run and not from a check in the context. The test does not reopen the store while this
    // trigger is in it.
    StoreFiles::runSql(store.path(), "CREATE TRIGGER forty BEFORE INSERT ON TestRecord WHEN NEW.count = 40 "
                                     "BEGIN SELECT RAISE(ABORT, 'forty is refused'); END");
    ModelContext working(store.container());
    ASSERT_TRUE(working.beginSaveInParts());
    const Result<void> failed = working.insertAtOnce<TestRecord>(
        70, [](TestRecord& row, ModelContext::RowLinks&, qsizetype index) {
            row.setValue(TestRecord::Count, qint64(index));
        });
    ASSERT_FALSE(failed);
    // The store's first ids are 1, 2, ...: the row of count 40 has id 41.
    EXPECT_TRUE(failed.error().message.startsWith(u"TestRecord 41: ")) << failed.error().message.toStdString();
    EXPECT_TRUE(failed.error().message.contains(u"forty is refused")) << failed.error().message.toStdString();
    working.rollback();
    EXPECT_EQ(store.context().fetchCount<TestRecord>().value(), 0);
}
