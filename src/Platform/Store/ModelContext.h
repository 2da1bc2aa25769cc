#pragma once

#include "Platform/FlatHashMap.h"
#include "Platform/Result.h"
#include "Platform/Store/ChangeSet.h"
#include "Platform/Store/IdentifierRuns.h"
#include "Platform/Store/FetchDescriptor.h"
#include "Platform/Store/PersistentModel.h"
#include "Platform/Store/RowCodec.h"
#include "Platform/Store/StoreIndexes.h"
#include "Platform/Store/ValueRows.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

class ModelContainer;

// A working set of records over the container's store. It holds at most one
// live object per stored record, tracks what changed, and writes inserts,
// changed fields and removals in one transaction on save().
//
// Contexts live on the main thread. Each says what changed once per
// event-loop turn (objectsDidChange) and after each save (didSave). A save
// reaches every other context of the container: its objectsDidChange names
// all inserted, changed and removed records, loaded there or not, and the
// copies it holds are brought up to date under its own unsaved changes.
//
// The main context holds what screens asked for and frees nothing behind
// their back. Bulk work (imports, sync runs, backups, reports) makes a
// working context of its own: cheap to make, saved there, and dropped when
// the work ends, which frees every record it loaded (see PersistentModel
// for how long a record pointer stays valid).
class ModelContext : public QObject {
    Q_OBJECT

public:
    explicit ModelContext(ModelContainer& container);
    ~ModelContext() override;

    ModelContainer& container() const { return m_container; }

    template <typename T>
    T* insert(std::unique_ptr<T> record)
    {
        T* raw = record.get();
        adopt(std::unique_ptr<PersistentModel>(std::move(record)));
        return raw;
    }
    template <typename T, typename... Args>
    T* create(Args&&... args)
    {
        return insert(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // Removes the record for good, applying the delete rules at once: lists
    // that cascade remove their records, the others clear their link.
    void remove(PersistentModel* record);

    // Removes every record of the type for good, each statement removing a
    // whole table with no record loaded; the store applies the delete rules.
    // The removal happens at once inside this context's write transaction,
    // opened as beginSaveInParts() opens it: from then on no fetch or unique
    // match of this context finds a removed row, the next save() commits the
    // removals with everything else and names them in its didSave and in the
    // other contexts' objectsDidChange, and rollback() brings them back.
    // Records of the type inserted here and not yet saved go as well. A
    // failure leaves the removals made before it to save() or rollback().
    template <typename T>
    Result<void> removeAll()
    {
        return removeAllRecords(T::entity());
    }
    Result<void> removeAllRecords(const EntityDescriptor& entity);
    // removeAll() for work that fills the type anew before its closing save
    // (a restore): the type's secondary indexes are left out while its rows
    // go and the new ones come, and finishRefill() or else the closing save
    // builds them once over the new rows; rollback() brings them back as
    // they were. Unique indexes stay, as do links of the type to itself,
    // which its own removal reads.
    // Removing a million rows and writing a million anew through their
    // indexes took ten times as long as building the indexes at the end.
    // Meanwhile a fetch of the type by such a field reads the whole table.
    template <typename T>
    Result<void> removeAllToRefill()
    {
        return removeAllRecordsToRefill(T::entity());
    }
    Result<void> removeAllRecordsToRefill(const EntityDescriptor& entity);
    // For work that has filled a type anew after removeAllToRefill() and
    // writes no more of it: its indexes left out are built now, over rows the
    // page cache still holds, where the closing save would read them back
    // from the log once per index; later changes keep them up as usual.
    template <typename T>
    Result<void> finishRefill()
    {
        return finishRefillOf(T::entity());
    }
    Result<void> finishRefillOf(const EntityDescriptor& entity);

    // Writes removals first, then inserts, then changed fields, in one
    // transaction. A failure names the record and why, and leaves every
    // pending change in place. It waits for the store's check and for
    // another program's write lock (see ModelContainer::beginWrite), letting
    // the window paint meanwhile.
    Result<void> save();
    // The same, except that it fails at once where save() would wait; the
    // changes then stay pending for the next save. For start-up work that
    // must not hold the window back.
    Result<void> saveWithoutWaiting();
    // Drops every pending change, undoing an insert that took over a stored
    // record with the same unique value.
    void rollback();

    // A save too large to hold (an import of a million rows) is written in
    // parts and stays all or nothing. beginSaveInParts() opens the store's
    // write transaction; each savePart() writes what was inserted or changed
    // since into it and frees the inserted records of the given type, whose
    // pointers are invalid from then on; the save() that follows commits it
    // all, and rollback() drops it all. A failed part leaves everything to
    // rollback(). A part also puts changes in the store before a removeAll()
    // that would otherwise meet the stored rows as they were.
    //
    // Meanwhile no other context of the container saves: an autosave waits
    // until the parts end, and a save asked for fails. Freed records are not
    // named by this context's objectsDidChange; its didSave and the other
    // contexts' objectsDidChange name them.
    Result<void> beginSaveInParts();
    // The closing save of a save in parts in two steps, for work written on
    // a thread of its own: commitParts() writes what is pending, builds the
    // indexes left out and commits, on the work's thread; announceCommit()
    // then tells this context's observers and the other contexts, on the
    // thread the contexts live on. A failed commitParts() leaves everything
    // to rollback(), as a failed save() does.
    Result<void> commitParts();
    void announceCommit();
    Result<void> savePart(const EntityDescriptor& released);
    bool isSavingInParts() const { return m_savingInParts; }
    // For bulk work in a save in parts that keeps no pointer to what it
    // makes (a restore's million stock movements): the record goes straight
    // into the open transaction and is freed, never tracked here, so it
    // costs a row and no object. Its links must name records already
    // written or stored, and its type must have no unique field, whose
    // match only a tracked insert takes over. Answers the record's store
    // id; the closing save announces it as savePart() does. A link to a
    // record of this context is known to name a stored row, so the store
    // does not look it up again; any other link value it checks as usual.
    Result<qint64> insertAtOnce(std::unique_ptr<PersistentModel> record);
    // The links of a row written at once, set by record. A target named by
    // many rows (a hundred thousand items named by a million movements) is
    // looked at once per run instead of once per row; it must not be
    // removed meanwhile.
    class RowLinks {
    public:
        // A null target leaves the link empty.
        void set(int field, const PersistentModel* target) { m_targets.emplace_back(field, target); }
        // The target by its store id, with no object for it: a row this
        // context wrote at once in the open save is known to be there, any
        // other id the store checks. 0 leaves the link empty.
        void setStored(int field, qint64 id) { m_stored.emplace_back(field, id); }

    private:
        friend class ModelContext;
        std::vector<std::pair<int, const PersistentModel*>> m_targets;
        std::vector<std::pair<int, qint64>> m_stored;
    };
    // Whether this context wrote the row of `entity` with store id `id` at
    // once in the open save in parts.
    bool wroteAtOnce(const EntityDescriptor& entity, qint64 id) const;
    // insertAtOnce() for `count` new rows of T that nobody keeps, without an
    // object for each: `fill(row, links, i)` gives row i its values through
    // T's own setters, on one of a few records of T kept here for the
    // purpose and handed out again row after row, and its links through
    // `links` (or T's setters). A row therefore starts with what an earlier
    // row left in its record, except for the fields whose default is
    // worked out for each record (the clock, a new UUID): `fill` sets every
    // field it sets at all on each row. The rows go in several to a
    // statement, with insertAtOnce()'s checks, links and announcement; a
    // failure names the row that failed and leaves what was written to
    // rollback(). `fill` changes nothing else in this context. With
    // `written`, the store ids of the rows are added to it in order.
    template <typename T, typename Fill>
    Result<void> insertAtOnce(qsizetype count, const Fill& fill, std::vector<qint64>* written = nullptr)
    {
        return insertRowsAtOnce(
            T::entity(), count,
            [&fill](PersistentModel& row, RowLinks& links, qsizetype index) { fill(static_cast<T&>(row), links, index); },
            written);
    }
    using RowFiller = std::function<void(PersistentModel& row, RowLinks& links, qsizetype index)>;
    Result<void> insertRowsAtOnce(const EntityDescriptor& entity, qsizetype count, const RowFiller& fill,
                                  std::vector<qint64>* written = nullptr);
    bool hasChanges() const;
    // The main context saves by itself shortly after changes and at quit; a
    // failed autosave is tried again after a growing pause.
    void setAutosaveEnabled(bool enabled);
    bool autosaveEnabled() const { return m_autosave; }
    static constexpr int kFirstRetryMs = 1000;
    static constexpr int kLongestRetryMs = 60000;

    // "QBAppSetting 12 (key "theme")": how messages name a record.
    static QString describe(const PersistentModel& record);

    PersistentModel* object(const EntityDescriptor& entity, qint64 id);
    PersistentModel* object(const PersistentIdentifier& identifier);
    template <typename T>
    T* object(qint64 id)
    {
        return static_cast<T*>(object(T::entity(), id));
    }

    // Loads the stored records of `ids` that this context does not hold
    // yet, a few hundred to a statement, where object() would read them one
    // by one as each is asked for: for a screen about to show many. Ids of
    // records held, removed here or not stored are passed over. A read that
    // fails is logged, as object() logs it; the records are then read one by
    // one when asked for, as before.
    void prefetch(const EntityDescriptor& entity, std::span<const qint64> ids);
    // The records that `field`, a link, names in each of `records`, loaded
    // as prefetch() loads them, so that following the link finds them held.
    template <typename T>
    void prefetchLinks(const QList<T*>& records, int field)
    {
        const std::vector<const PersistentModel*> erased(records.cbegin(), records.cend());
        prefetchLinkTargets(T::entity(), erased, field);
    }
    void prefetchLinkTargets(const EntityDescriptor& entity, std::span<const PersistentModel* const> records,
                                     int field);

    template <typename T>
    Result<QList<T*>> fetch(const FetchDescriptor<T>& descriptor = {})
    {
        ObjectFetch fetch = erased(descriptor);
        auto found = fetchObjects(T::entity(), fetch);
        if (!found)
            return found.error();
        QList<T*> result;
        result.reserve(found.value().size());
        for (PersistentModel* object : found.value())
            result.append(static_cast<T*>(object));
        return result;
    }
    template <typename T>
    Result<QList<T*>> fetchLive(FetchDescriptor<T> descriptor = {})
    {
        descriptor.liveOnly = true;
        return fetch(descriptor);
    }
    // Counts in SQL, adjusted for this context's unsaved inserts, changes and
    // removals, unless a predicate or a condition SQL cannot check needs
    // the records themselves.
    template <typename T>
    Result<int> fetchCount(const FetchDescriptor<T>& descriptor = {})
    {
        return countObjects(T::entity(), erased(descriptor));
    }

    // The store ids of the records fetch(descriptor) would return, in the
    // same order, each with the values of `fields` (field indexes of T, in
    // the order given), read from the store's columns without building a
    // record. Adjusted for this context's unsaved inserts, changes and
    // removals as fetch is: a record changed here gives its values as they
    // stand. Conditions and sort fields that fit SQL run there, the others
    // on the values read; a predicate or a sort of the records' needs them, so with
    // one the records are fetched and their values copied.
    template <typename T>
    Result<ValueRows> fetchValues(const FetchDescriptor<T>& descriptor, QList<int> fields)
    {
        return fetchValueRows(T::entity(), erased(descriptor), std::move(fields));
    }
    // One page of fetchValues(descriptor, fields) in the store's order: the
    // first `descriptor.limit` records whose store id is above `afterId`,
    // ordered by store id, so that a long list is read a slice at a time by
    // passing the last id of one page to the next. Takes no sort fields.
    template <typename T>
    Result<ValueRows> fetchValuesAfter(const FetchDescriptor<T>& descriptor, QList<int> fields, qint64 afterId)
    {
        Q_ASSERT(descriptor.sortFields.isEmpty() && !descriptor.sortBy && !descriptor.keyedSort);
        return fetchValueRows(T::entity(), erased(descriptor), std::move(fields), std::optional<qint64>(afterId));
    }
    // The rows fetchValues(descriptor, fields) gives, in its order, handed to
    // `visit` one at a time instead of kept: for a pass over more rows than
    // should be held at once. `visit` reads row `row` of the rows it is given,
    // columns as fetchValues has them; both are valid during the call only.
    // A predicate, a records' sort, sort fields or a limit make it read all rows
    // first, as fetchValues does.
    using ValueVisitor = std::function<void(const ValueRows& rows, qsizetype row)>;
    template <typename T>
    Result<void> streamValues(const FetchDescriptor<T>& descriptor, QList<int> fields, const ValueVisitor& visit)
    {
        return streamValueRows(T::entity(), erased(descriptor), std::move(fields), visit);
    }
    // The same rows in blocks of up to `blockRows`, in order, each block
    // handed to `take` to keep: for a pass whose rows are worked on
    // elsewhere, another thread perhaps, while the next ones are read. A
    // predicate, a records' sort, sort fields or a limit make it read all rows first
    // and hand them on as one block.
    using ValueBlockTaker = std::function<void(ValueRows&& block)>;
    template <typename T>
    Result<void> streamValueBlocks(const FetchDescriptor<T>& descriptor, QList<int> fields, qsizetype blockRows,
                                   const ValueBlockTaker& take)
    {
        return streamValueBlockRows(T::entity(), erased(descriptor), std::move(fields), blockRows, take);
    }

    struct ObjectFetch {
        FieldConditions conditions;
        std::function<bool(const PersistentModel&)> predicate;
        // Puts the records in order, after any sort fields: a comparator or
        // key sort of the descriptor's, which needs the records.
        std::function<void(std::span<PersistentModel*>)> sortRecords;
        SortFields sortFields;
        int limit = -1;
        bool liveOnly = false;
        bool scanTable = false;
    };
    Result<QList<PersistentModel*>> fetchObjects(const EntityDescriptor& entity,
                                                 const ObjectFetch& fetch);
    Result<int> countObjects(const EntityDescriptor& entity, const ObjectFetch& fetch);
    Result<ValueRows> fetchValueRows(const EntityDescriptor& entity, const ObjectFetch& fetch, QList<int> fields,
                                     std::optional<qint64> afterId = std::nullopt);
    Result<void> streamValueRows(const EntityDescriptor& entity, const ObjectFetch& fetch, QList<int> fields,
                                 const ValueVisitor& visit);
    Result<void> streamValueBlockRows(const EntityDescriptor& entity, const ObjectFetch& fetch, QList<int> fields,
                                      qsizetype blockRows, const ValueBlockTaker& take);

Q_SIGNALS:
    void objectsDidChange(const ChangeSet& changes);
    void didSave(const ChangeSet& changes);
    // An autosave failed: the message names the record and the reason. Said
    // once per run of failures, and again when the reason changes.
    void autosaveFailed(const QString& message);

private:
    friend class PersistentModel;
    friend class ModelContainer;

    using State = PersistentModel::State;
    using IdentityMap = std::unordered_map<qint64, PersistentModel*>;

    template <typename T>
    static ObjectFetch erased(const FetchDescriptor<T>& descriptor)
    {
        ObjectFetch fetch{descriptor.conditions, {}, {}, descriptor.sortFields, descriptor.limit,
                          descriptor.liveOnly, descriptor.scanTable};
        if (descriptor.predicate) {
            fetch.predicate = [p = descriptor.predicate](const PersistentModel& record) {
                return p(static_cast<const T&>(record));
            };
        }
        if (descriptor.keyedSort) {
            fetch.sortRecords = descriptor.keyedSort;
        } else if (descriptor.sortBy) {
            fetch.sortRecords = [s = descriptor.sortBy](std::span<PersistentModel*> records) {
                std::stable_sort(records.begin(), records.end(), [&s](const PersistentModel* a, const PersistentModel* b) {
                    return s(static_cast<const T&>(*a), static_cast<const T&>(*b));
                });
            };
        }
        return fetch;
    }

    void adopt(std::unique_ptr<PersistentModel> record);
    void takeOverUniqueMatch(PersistentModel* record);
    PersistentModel* findUniqueMatch(PersistentModel* record, int field);
    // A record of this container's store that a link can name by its id:
    // inserted here, or saved by any context.
    bool isLinkable(const PersistentModel* target) const;
    void resolvePendingLinks(PersistentModel* record);
    void dropLinks(const std::function<bool(const PersistentModel*)>& into);
    Result<void> checkPendingLinks() const;
    void applyDeleteRulesOfRemovalsElsewhere(const IdentifierSet& removed);
    void noteChange(PersistentModel* record, int field);
    QList<PersistentModel*> related(const PersistentModel& owner, int listIndex);
    void applyDeleteRules(PersistentModel* record);
    PersistentModel* load(const EntityDescriptor& entity, qint64 id, struct sqlite3_stmt* row,
                          RowCodec::TextReuse* reuse = nullptr);
    void reload(PersistentModel* record, bool keepDirty);
    // After a reload that kept unsaved edits: a record of a change-tracked
    // type that another context stored as synced stays pending.
    void keepEditsPending(PersistentModel* record);
    void loadField(PersistentModel* record, int field);
    void forget(PersistentModel* record);
    IdentityMap& identities(const EntityDescriptor& entity) { return m_identities[&entity]; }
    Result<void> checkWritable() const;
    Result<void> write(bool wait);
    // Resolves what the pending changes link to; an error names a link that cannot be saved.
    Result<void> resolveLinksToSave();
    Result<void> writePending(QList<std::pair<PersistentModel*, qint64>>& rekeys);
    Result<void> writeInserted(QList<std::pair<PersistentModel*, qint64>>& rekeys);
    // Gives a record about to be first written the numbers of its numbered
    // fields that it lacks (ModelContextNumbering.cpp); a write that fails
    // takes them back with forgetNumbersGiven().
    Result<void> numberNewRow(PersistentModel& record);
    void forgetNumbersGiven();
    Result<void> writeUpdated();
    Result<void> reserveIds();
    void applyRekeys(const QList<std::pair<PersistentModel*, qint64>>& rekeys);
    void release(const std::vector<PersistentModel*>& records);
    void endSaveInParts();
    static Error naming(const PersistentModel& record, const Error& error);
    Result<void> checkInsertableAtOnce(const EntityDescriptor& entity) const;
    // Gives a record written at once its id and its links' ids. Answers
    // whether every link it has names a record of this context, which the
    // store need not look up again; `checkedFields` hold such links already.
    Result<bool> linkAtOnce(PersistentModel& record, std::span<const int> checkedFields = {});
    // What insertRowsAtOnce() found of each link field's targets the first
    // time a row named them: the id, negated for a record of another
    // context, which the store checks. Kept small: a million rows look
    // targets up here.
    using RowLinkTargets = std::vector<FlatHashMap<const PersistentModel*, qint64>>;
    // Puts the ids of the links set through `links` into the row, each
    // target looked at once per run; answers whether all are records of
    // this context, adding their fields to `checkedFields`.
    Result<bool> putRowLinks(PersistentModel& row, RowLinks& links, RowLinkTargets& known,
                             std::vector<int>& checkedFields);
    // SQLite's own check of links, off only while insertAtOnce() writes rows
    // whose links this context has checked.
    void setLinksCheckedInSql(bool inSql);
    Result<void> removeTable(const EntityDescriptor& entity, bool leaveOutIndexes);
    // Builds again the indexes left out for a refill: those on links to
    // `target` whose table holds rows, which its removal's delete rules
    // read, or without a target all of them.
    Result<void> rebuildIndexesLeftOut(const EntityDescriptor* target = nullptr);
    // Builds the indexes left out that `wanted` picks, each sorted in small
    // runs on helper threads; a failure leaves those not built left out.
    Result<void> buildIndexesLeftOut(const std::function<Result<bool>(const StoreIndex& index)>& wanted);
    Result<void> leaveOutIndexes(const EntityDescriptor& entity);
    // Removes every stored row of the type, its delete rules followed in
    // SQL a linking table at a time; `noteRemoved` hears of each row.
    Result<void> removeTableInOneSweep(const EntityDescriptor& entity,
                                       const std::function<void(qint64 id)>& noteRemoved);
    // After a removal of the whole table in SQL: forgets what this context
    // held of it and brings the records the delete rules reached up to date.
    void forgetRemovedTable(const EntityDescriptor& entity);
    void followDeleteRulesOfRemovedTable(const EntityDescriptor& entity);
    // Records another context wrote in parts and then rolled back were never
    // stored: copies read meanwhile are dropped.
    void forgetNeverStored(const IdentifierRuns& ids);
    void autosave();
    void undoTakeovers();
    // The records the parts of a save in parts wrote and removed.
    ChangeSet partChanges() const;
    // What the save wrote: `fromParts` as partChanges() gave it, and what
    // this context held pending.
    ChangeSet savedChanges(ChangeSet fromParts) const;
    void finishSave(const QList<std::pair<PersistentModel*, qint64>>& rekeys, ChangeSet fromParts);
    // What a commit leaves for its announcement.
    struct Committed {
        bool happened = false;
        QList<std::pair<PersistentModel*, qint64>> rekeys;
        ChangeSet changes;
    };
    // Writes, builds the indexes left out and commits; `committed` is set
    // when a commit happened.
    Result<void> writeAndCommit(bool wait, Committed& committed);
    void refreshAfterSaveElsewhere(const ChangeSet& changes);
    void scheduleNotification();
    void scheduleAutosave();
    void flushNotification();
    bool matchesLiveness(const PersistentModel& record, bool liveOnly) const;
    FieldConditions effectiveConditions(const EntityDescriptor& entity, const ObjectFetch& fetch) const;
    bool allInSql(const EntityDescriptor& entity, const FieldConditions& conditions) const;
    // Reads the rows of `conditions` into `rows`, whose columns come first
    // among the fields `rows` names and then those of the conditions SQL
    // cannot check: stored rows in `sqlOrder` (enough for `limit` kept rows
    // when not negative), a record changed here in its row's place, then
    // inserts and changed records whose row did not qualify. `added` is
    // told of each row kept, as the last of `rows`. Answers whether a
    // pending record broke the stored order.
    Result<bool> readValueRows(const EntityDescriptor& entity, const FieldConditions& conditions,
                               const SortFields& sqlOrder, int limit, bool scanTable, ValueRows& rows,
                               const std::function<void()>& added, std::optional<qint64> afterId = std::nullopt);
    // Records of the type whose stored row may no longer say what they hold.
    std::vector<PersistentModel*> pendingChanges(const EntityDescriptor& entity) const;

    ModelContainer& m_container;
    std::vector<std::unique_ptr<PersistentModel>> m_owned;
    std::unordered_map<const EntityDescriptor*, IdentityMap> m_identities;
    std::vector<PersistentModel*> m_inserted;
    std::vector<PersistentModel*> m_updated;
    std::vector<PersistentModel*> m_removed;
    ChangeSet m_unannounced;
    // Inserts since the last announcement; gathered into a set only when announced.
    std::vector<PersistentModel*> m_unannouncedInserts;
    bool m_notificationScheduled = false;
    bool m_autosave = false;
    bool m_autosaveScheduled = false;
    QTimer m_retryTimer;
    int m_retryDelayMs = kFirstRetryMs;
    QString m_lastAutosaveFailure;
    // Inserts that took over a stored record's identity, with the object
    // that held it before: a rollback gives the identity back.
    std::vector<std::pair<PersistentModel*, PersistentModel*>> m_takeovers;
    // The fields numbered by the write under way, which its failure empties again.
    std::vector<std::pair<PersistentModel*, int>> m_numbersGiven;
    quint64 m_fetchSerial = 0;

    bool m_savingInParts = false;
    // A commit of parts not yet announced.
    Committed m_committed;
    // Every record written by a part, for the closing save's announcement
    // and for a rollback to drop.
    IdentifierRuns m_partInserted;
    // The store ids of the rows written at once, by type, as runs of
    // consecutive ids: a link to one needs no check by the store.
    std::unordered_map<const EntityDescriptor*, std::vector<std::pair<qint64, qint64>>> m_atOnceIds;
    void noteWrittenAtOnce(const EntityDescriptor& entity, qint64 id);
    // The records a part wrote and kept: until the closing save commits,
    // they exist only inside its transaction.
    std::vector<PersistentModel*> m_partKept;
    // Every row removed by removeAll() in the open transaction, for the
    // closing save's announcement.
    IdentifierRuns m_partRemoved;
    // Rows written at once whose links were all checked here go in with
    // SQLite's foreign-key checks off; anything else written turns them on.
    bool m_linksCheckedHere = false;
    // Indexes dropped in the open transaction by removeAllToRefill().
    QList<StoreIndex> m_indexesLeftOut;
    // The fields each part changed, for the closing save's announcement.
    QHash<PersistentIdentifier, QSet<QString>> m_partUpdated;
};
