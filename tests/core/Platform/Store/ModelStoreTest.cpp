/*
 * Exercises records from creation through save, reopening and removal, using a temporary store on
 * disk. Records are created in or inserted into a ModelContext, which holds edits, links and
 * removals as pending until save writes them or rollback drops them; fetches already see the
 * pending state. Reopening the store forces the next fetch to read from the file, so a test that
 * reopens proves what was written. Pointers from before a reopen are not used afterwards. Two
 * tests run the event loop, because change announcements and autosave wait for the next turn.
 */
#include "StoreTestTypes.h"
#include "TempStore.h"

#include "Platform/FixedClock.h"
#include "Platform/Store/RowStatements.h"
#include "Platform/Store/SqliteConnection.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The odd 123 milliseconds make a comparison fail if storing a time drops the fraction of a
// second.
const QDateTime kNoon = QDateTime::fromMSecsSinceEpoch(1'750'000'000'123, Qt::UTC);

// Gives the single stored record, or null when there is none, since value(0) falls back to a null
// pointer on an empty list.
TestRecord* fetchOnly(ModelContext& context)
{
    auto all = context.fetch<TestRecord>();
    EXPECT_TRUE(all.ok());
    EXPECT_EQ(all.value().size(), 1);
    return all.value().value(0);
}

}

TEST(ModelStore, NewRecordTakesDeclaredDefaults)
{
    // The clock has to be in place before the record is made, because the default of When is taken
    // from it at construction.
    FixedClock clock(kNoon);
    TestRecord record;
    EXPECT_EQ(record.text(TestRecord::Title), u"untitled");
    EXPECT_FALSE(record.optionalText(TestRecord::Note));
    EXPECT_EQ(record.integer(TestRecord::Count), 7);
    EXPECT_TRUE(record.flag(TestRecord::Enabled));
    EXPECT_EQ(record.time(TestRecord::When), kNoon);
    EXPECT_FALSE(record.uuid(TestRecord::Token).isNull());
    EXPECT_EQ(record.decimal(TestRecord::Amount), Decimal());
}

TEST(ModelStore, EveryFieldKindSurvivesReopening)
{
    TempStore store(testSchema());
    const QUuid token = QUuid::createUuid();
    {
        auto* full = store.context().create<TestRecord>();
        full->setValue(TestRecord::Title, QStringLiteral("Grüße 🎸"));
        // Empty text and an empty blob are values of their own: they must come back as present but
        // empty, not as null.
        full->setValue(TestRecord::Note, QStringLiteral(""));
        full->setValue(TestRecord::Count, std::numeric_limits<qint64>::min());
        full->setValue(TestRecord::Ratio, 0.1);
        full->setValue(TestRecord::Enabled, false);
        full->setValue(TestRecord::When, kNoon);
        full->setValue(TestRecord::Maybe, kNoon.addDays(-1));
        full->setValue(TestRecord::Blob, QByteArray(""));
        full->setValue(TestRecord::Token, token);
        // Trailing zeros are not kept, so -1234.5600 reads back as -1234.56.
        full->setValue(TestRecord::Amount, *Decimal::fromString(u"-1234.5600"));
        ASSERT_TRUE(store.context().save().ok());
    }
    store.reopen();

    TestRecord* loaded = fetchOnly(store.context());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->text(TestRecord::Title), u"Grüße 🎸");
    ASSERT_TRUE(loaded->optionalText(TestRecord::Note));
    EXPECT_TRUE(loaded->optionalText(TestRecord::Note)->isEmpty());
    EXPECT_EQ(loaded->integer(TestRecord::Count), std::numeric_limits<qint64>::min());
    EXPECT_EQ(loaded->real(TestRecord::Ratio), 0.1);
    EXPECT_FALSE(loaded->flag(TestRecord::Enabled));
    EXPECT_EQ(loaded->time(TestRecord::When), kNoon);
    EXPECT_EQ(loaded->optionalTime(TestRecord::Maybe), kNoon.addDays(-1));
    ASSERT_TRUE(loaded->bytes(TestRecord::Blob));
    EXPECT_TRUE(loaded->bytes(TestRecord::Blob)->isEmpty());
    EXPECT_EQ(loaded->uuid(TestRecord::Token), token);
    EXPECT_EQ(loaded->decimal(TestRecord::Amount).toString(), u"-1234.56");

    // An empty Value clears an optional field. After the next reopening both fields must be
    // absent, the counterpart of the present but empty values above.
    loaded->setValue(TestRecord::Note, Value());
    loaded->setValue(TestRecord::Blob, Value());
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();
    loaded = fetchOnly(store.context());
    EXPECT_FALSE(loaded->optionalText(TestRecord::Note));
    EXPECT_FALSE(loaded->bytes(TestRecord::Blob));
}

TEST(ModelStore, IdentityIsTheStoredRecordNotItsFields)
{
    TempStore store(testSchema());
    auto* a = store.context().create<TestRecord>();
    auto* b = store.context().create<TestRecord>();
    // With the same token in both records, only the id given by the store can tell them apart.
    b->setValue(TestRecord::Token, a->value(TestRecord::Token));
    ASSERT_TRUE(store.context().save().ok());

    EXPECT_NE(a->persistentModelID(), b->persistentModelID());
    EXPECT_TRUE(a->persistentModelID().isValid());
    EXPECT_EQ(a->persistentModelID().text(), u"TestRecord/" + QString::number(a->persistentModelID().id));

    // Fetching twice in one context has to give the same object for the same row; comparing the
    // lists compares pointers.
    store.reopen();
    auto first = store.context().fetch<TestRecord>();
    auto second = store.context().fetch<TestRecord>();
    ASSERT_EQ(first.value().size(), 2);
    EXPECT_EQ(first.value(), second.value());
    EXPECT_NE(first.value().at(0), first.value().at(1));
}

TEST(ModelStore, IdIsAssignedAtInsertAndNeverReused)
{
    TempStore store(testSchema());
    auto* first = store.context().create<TestRecord>();
    const qint64 firstId = first->persistentModelID().id;
    EXPECT_GT(firstId, 0);
    ASSERT_TRUE(store.context().save().ok());
    store.context().remove(first);
    ASSERT_TRUE(store.context().save().ok());
    // After removal and reopening no row carries firstId any more, so the next id cannot be
    // derived from the rows that are left.
    store.reopen();
    auto* next = store.context().create<TestRecord>();
    EXPECT_GT(next->persistentModelID().id, firstId);
}

TEST(ModelStore, FetchSeesUnsavedChangesAndHidesRemovals)
{
    TempStore store(testSchema());
    auto* kept = store.context().create<TestRecord>();
    auto* dropped = store.context().create<TestRecord>();
    kept->setValue(TestRecord::Count, qint64(1));
    dropped->setValue(TestRecord::Count, qint64(2));
    ASSERT_TRUE(store.context().save().ok());

    // The file still holds 1 for kept, still has the dropped row and knows nothing of fresh. A
    // query answered by SQL alone would therefore get all three wrong.
    kept->setValue(TestRecord::Count, qint64(5));
    store.context().remove(dropped);
    auto* fresh = store.context().create<TestRecord>();
    fresh->setValue(TestRecord::Count, qint64(5));

    FetchDescriptor<TestRecord> fives;
    fives.conditions = {FieldCondition::equal(TestRecord::Count, qint64(5))};
    // Sorting by id fixes the order for the comparison and for the limit below: kept was created
    // before fresh and has the lower id.
    fives.sortBy = [](const TestRecord& a, const TestRecord& b) {
        return a.persistentModelID().id < b.persistentModelID().id;
    };
    auto found = store.context().fetch(fives);
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found.value(), (QList<TestRecord*>{kept, fresh}));
    EXPECT_EQ(store.context().fetchCount<TestRecord>().value(), 2);
    EXPECT_TRUE(dropped->isDeleted());

    // The limit applies after stored and unsaved matches are combined and sorted, so the one
    // result is kept.
    fives.limit = 1;
    EXPECT_EQ(store.context().fetch(fives).value(), QList<TestRecord*>{kept});
}

TEST(ModelStore, FailedSaveKeepsEveryPendingChange)
{
    TempStore store(testSchema());
    auto* existing = store.context().create<TestRecord>();
    ASSERT_TRUE(store.context().save().ok());

    existing->setValue(TestRecord::Count, qint64(42));
    store.context().create<TestRecord>();
    // SQLite refuses writes on this connection while query_only is on, which makes the save fail
    // without harming the file or the records.
    ASSERT_TRUE(store.container().connection().execute(QStringLiteral("PRAGMA query_only = 1")).ok());
    auto failed = store.context().save();
    ASSERT_FALSE(failed.ok());
    EXPECT_FALSE(failed.error().message.isEmpty());
    EXPECT_TRUE(store.context().hasChanges());

    ASSERT_TRUE(store.container().connection().execute(QStringLiteral("PRAGMA query_only = 0")).ok());
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();
    auto all = store.context().fetch<TestRecord>().value();
    ASSERT_EQ(all.size(), 2);
    // Nothing is edited between the two saves, so finding both rows and the 42 shows that the
    // failed save had kept the edit and the insert.
    EXPECT_EQ(store.context().fetchCount(FetchDescriptor<TestRecord>::where(
                  {FieldCondition::equal(TestRecord::Count, qint64(42))}))
                  .value(),
              1);
}

TEST(ModelStore, RollbackRestoresStoredValuesAndDropsInserts)
{
    TempStore store(testSchema());
    auto* record = store.context().create<TestRecord>();
    ASSERT_TRUE(store.context().save().ok());
    record->setValue(TestRecord::Count, qint64(99));
    auto* unsaved = store.context().create<TestRecord>();
    // Both pointers stay usable after the rollback: the saved record returns to its stored count
    // of 7, and the insert that was undone only reports itself as deleted.
    store.context().rollback();
    EXPECT_EQ(record->integer(TestRecord::Count), 7);
    EXPECT_TRUE(unsaved->isDeleted());
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_EQ(store.context().fetchCount<TestRecord>().value(), 1);
}

TEST(ModelStore, RemovingAnOwnerCascadesToItsParts)
{
    TempStore store(testSchema());
    auto* owner = store.context().create<TestOwner>(QStringLiteral("bench"));
    auto* part = store.context().create<TestRecord>();
    part->setLinkedObject(TestRecord::Parent, owner);
    auto* loose = store.context().create<TestRecord>();
    // The owner's parts include a link that has not been saved yet.
    EXPECT_EQ(owner->parts(), QList<TestRecord*>{part});
    ASSERT_TRUE(store.context().save().ok());

    store.context().remove(owner);
    // The cascade already marks the part in memory when the owner is removed, before any save; the
    // reopening below checks that the file agrees.
    EXPECT_TRUE(part->isDeleted());
    EXPECT_FALSE(loose->isDeleted());
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();
    EXPECT_EQ(store.context().fetchCount<TestRecord>().value(), 1);
    EXPECT_EQ(store.context().fetchCount<TestOwner>().value(), 0);
}

TEST(ModelStore, APartMovedOffAnOwnerRemovedInTheSameSaveStays)
{
    TempStore store(testSchema());
    auto* bench = store.context().create<TestOwner>(QStringLiteral("bench"));
    auto* shelf = store.context().create<TestOwner>(QStringLiteral("shelf"));
    auto* moved = store.context().create<TestRecord>();
    moved->setLinkedObject(TestRecord::Parent, bench);
    auto* dropped = store.context().create<TestRecord>();
    dropped->setLinkedObject(TestRecord::Parent, bench);
    ASSERT_TRUE(store.context().save().ok());

    // Until the save, the stored link of moved still points at the bench. The new link has to be
    // written before the bench row goes, or the store's cascade would delete moved with it.
    moved->setLinkedObject(TestRecord::Parent, shelf);
    store.context().remove(bench);
    ASSERT_TRUE(store.context().save().ok());

    store.reopen();
    EXPECT_EQ(store.context().fetchCount<TestRecord>().value(), 1) << "only the part left on the bench goes";
    EXPECT_EQ(store.context().fetchCount<TestOwner>().value(), 1);
}

// A part let go of its owner and then removed itself, in the same save as
// the owner: the store's cascade, which follows the links as stored, must
// not take it before its own removal is written.
TEST(ModelStore, APartLetGoOfAndRemovedInTheSameSaveAsItsOwnerIsRemovedOnce)
{
    TempStore store(testSchema());
    auto* bench = store.context().create<TestOwner>(QStringLiteral("bench"));
    auto* released = store.context().create<TestRecord>();
    released->setLinkedObject(TestRecord::Parent, bench);
    ASSERT_TRUE(store.context().save().ok());

    released->setLinkedObject(TestRecord::Parent, nullptr);
    store.context().remove(bench);
    store.context().remove(released);
    const Result<void> saved = store.context().save();
    ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();

    store.reopen();
    EXPECT_EQ(store.context().fetchCount<TestRecord>().value(), 0);
    EXPECT_EQ(store.context().fetchCount<TestOwner>().value(), 0);
}

TEST(ModelStore, LinkSetBeforeInsertResolvesOnInsert)
{
    TempStore store(testSchema());
    // Neither object belongs to a context yet, so the unique_ptr keeps each alive and the link can
    // only be held as a pointer to the other object. Inserting hands ownership to the context.
    auto owner = std::make_unique<TestOwner>(QStringLiteral("shelf"));
    auto part = std::make_unique<TestRecord>();
    part->setLinkedObject(TestRecord::Parent, owner.get());
    EXPECT_EQ(part->linkedObject(TestRecord::Parent), owner.get());

    auto* insertedPart = store.context().insert(std::move(part));
    auto failed = store.context().save();
    EXPECT_FALSE(failed.ok()) << "a link to a record never inserted must not be saved";

    // The part stayed pending after the failed save, so once its owner is inserted the same link
    // can be written without setting it again.
    auto* insertedOwner = store.context().insert(std::move(owner));
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(insertedPart->linkedObject(TestRecord::Parent), insertedOwner);
    EXPECT_EQ(insertedOwner->parts(), QList<TestRecord*>{insertedPart});
}

TEST(ModelStore, ChangesAreAnnouncedOncePerTurnAndOtherContextsRefresh)
{
    TempStore store(testSchema());
    auto* record = store.context().create<TestRecord>();
    ASSERT_TRUE(store.context().save().ok());

    // A second context on the same container has its own object for the row, which is why the
    // pointers differ although the id is equal.
    ModelContext other(store.container());
    auto* copy = other.object<TestRecord>(record->persistentModelID().id);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, record);

    QSignalSpy changed(&store.context(), &ModelContext::objectsDidChange);
    QSignalSpy otherChanged(&other, &ModelContext::objectsDidChange);
    // Two edits in one turn are gathered into one signal that names both fields; it is delivered
    // when the event loop runs.
    record->setValue(TestRecord::Count, qint64(1));
    record->setValue(TestRecord::Ratio, 2.0);
    QCoreApplication::processEvents();
    ASSERT_EQ(changed.count(), 1);
    const auto changes = changed.at(0).at(0).value<ChangeSet>();
    EXPECT_EQ(changes.updated.value(record->persistentModelID()),
              (QSet<QString>{QStringLiteral("count"), QStringLiteral("ratio")}));

    ASSERT_TRUE(store.context().save().ok());
    // The other context's copy is brought up to date during the save itself. Only its signal waits
    // for the next turn, so the value is checked before processEvents and the count after it.
    EXPECT_EQ(copy->integer(TestRecord::Count), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(otherChanged.count(), 1);

    // A saved removal reaches the other context in the same way: its copy is marked deleted and no
    // longer counted.
    store.context().remove(record);
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_TRUE(copy->isDeleted());
    EXPECT_EQ(other.fetchCount<TestRecord>().value(), 0);
}

TEST(ModelStore, MainContextSavesByItselfOnTheNextTurn)
{
    TempStore store(testSchema());
    store.context().setAutosaveEnabled(true);
    store.context().create<TestRecord>();
    // The change is still pending right after the create, since autosave waits for the event loop;
    // one processEvents is enough to write it.
    EXPECT_TRUE(store.context().hasChanges());
    QCoreApplication::processEvents();
    EXPECT_FALSE(store.context().hasChanges());
}
