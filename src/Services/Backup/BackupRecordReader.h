#pragma once

#include "Platform/Result.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/Store/ParallelValueBlocks.h"
#include "Services/Backup/BackupIds.h"
#include "Services/Backup/BackupLinks.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <memory>
#include <vector>

class ModelContainer;

// Where a record form's own `id` comes from: the id map of its type, which
// records linking to it also use; a fresh id, for types nothing links to;
// or nowhere, for forms without an `id`.
enum class BackupOwnId { Mapped, Fresh, None };

// Reads the record types of one backup file for a writer. Each type is read
// in the store's order, with no filter, a page of records at a time through
// a working context of its own, dropped after each page, so the store gives
// that memory back before the next; links travel as backup ids looked up by
// the store id the link holds, never by loading its target. Nothing is
// written to the store. With a drain, the forms of each page are handed on
// and let go of before the next page is read: a file written a part at a
// time holds no more than a page of one type however large the shop.
class BackupRecordReader {
public:
    using Progress = std::function<void(qint64 done, qint64 total)>;
    // Writes the forms the list being read holds and empties it; false
    // when the writing failed, which ends the reading.
    using Drain = std::function<bool()>;

    BackupRecordReader(ModelContainer& container, Progress progress);

    // Counts the records of the given types, all of them, before the first is
    // read, so progress has its total; fails with the store's error.
    template <typename... Records> Result<void> countRecords()
    {
        ModelContext working(m_container);
        Result<void> counted;
        (void)(countRecordsOf<Records>(working, counted) && ...);
        return counted;
    }
    // How many records of the type countRecords() found.
    qint64 countOf(const EntityDescriptor& entity) const { return m_counts.value(&entity); }

    // Gives every record of the given types its backup id before any form
    // is made, so that a form finds the id of every record it links to
    // whichever type the file writes first.
    template <typename... Records> Result<void> mapRecords()
    {
        Result<void> mapped;
        (void)((mapped = mapRecordsOf<Records>()).ok() && ...);
        return mapped;
    }

    // Until the next call, the forms read are handed to `drain` after each page.
    void drainInto(Drain drain) { m_drain = std::move(drain); }

    // One form per record, appended in fetch order. `convert` takes the record
    // and its own id (empty for BackupOwnId::None).
    template <typename Record, typename Form, typename Convert>
    Result<void> read(QList<Form>& forms, BackupOwnId ownId, Convert convert)
    {
        const EntityDescriptor& entity = Record::entity();
        if (ownId == BackupOwnId::Mapped) {
            if (Result<void> mapped = mapRecordsOf<Record>(); !mapped)
                return mapped;
        }
        FetchDescriptor<Record> page;
        page.limit = kRecordPageRows;
        qint64 after = 0;
        for (;;) {
            ModelContext working(m_container);
            Result<ValueRows> ids = working.fetchValuesAfter(page, {}, after);
            if (!ids)
                return ids.error();
            const std::vector<qint64> storeIds = storeIdsOf(ids.value());
            working.prefetch(entity, storeIds);
            for (const qint64 storeId : storeIds) {
                const Record* record = working.template object<Record>(storeId);
                forms.append(convert(*record, ownIdOf(entity, storeId, ownId)));
                advance();
            }
            if (!drained())
                return writingStopped();
            if (qsizetype(storeIds.size()) < kRecordPageRows)
                return {};
            after = storeIds.back();
        }
    }

    // The same for a type of many records, read as its stored values a
    // block of rows at a time without building a record each. `fields` are
    // read in the order given; `fill` moves the values of one row, with its
    // own id, into a new form in its place in the list, looking links up in
    // the maps made so far. From a store file, blocks are read on several
    // threads at once (ParallelValueBlocks): `fill` may run on any of them,
    // and reads nothing but what it is given.
    template <typename Record, typename Form, typename Fill>
    Result<void> readValues(QList<Form>& forms, BackupOwnId ownId, QList<int> fields, Fill fill)
    {
        const EntityDescriptor& entity = Record::entity();
        if (ownId == BackupOwnId::Mapped) {
            if (Result<void> mapped = mapRecordsOf<Record>(); !mapped)
                return mapped;
        }
        if (ParallelValueBlocks::available(m_container))
            return readValuesInParallel<Record>(forms, ownId, fields, fill);
        bool stopped = false;
        ModelContext working(m_container);
        const Result<void> read = working.template streamValueBlocks<Record>(
            {}, std::move(fields), kValueBlockRows, [&](ValueRows&& block) {
                if (stopped)
                    return;
                for (qsizetype row = 0; row < block.size(); ++row)
                    fill(forms.emplaceBack(), block, row, ownIdOf(entity, block.id(row), ownId), m_links);
                advance(block.size());
                stopped = !drained();
            });
        if (!read)
            return read;
        return stopped ? writingStopped() : Result<void>::success();
    }

    // readValues() with the blocks read and their forms made on several
    // threads; each block's forms join the list in the store's order.
    template <typename Record, typename Form, typename Fill>
    Result<void> readValuesInParallel(QList<Form>& forms, BackupOwnId ownId, const QList<int>& fields, Fill& fill)
    {
        const EntityDescriptor& entity = Record::entity();
        std::array<QList<Form>, ParallelValueBlocks::kBlocksInFlight> made;
        const auto slot = [&made](qsizetype block) -> QList<Form>& {
            return made[size_t(block % ParallelValueBlocks::kBlocksInFlight)];
        };
        bool stopped = false;
        const Result<void> read = ParallelValueBlocks::read(
            m_container, entity, fields,
            [&](ValueRows&& block, qsizetype index) {
                QList<Form>& blockForms = slot(index);
                blockForms.reserve(block.size());
                for (qsizetype row = 0; row < block.size(); ++row)
                    fill(blockForms.emplaceBack(), block, row, ownIdOf(entity, block.id(row), ownId), m_links);
            },
            [&](qsizetype index) {
                QList<Form> blockForms = std::exchange(slot(index), {});
                const qsizetype count = blockForms.size();
                // The drain has emptied the list: taking the block's whole
                // saves moving each form.
                if (forms.isEmpty())
                    forms.swap(blockForms);
                else
                    forms.append(std::move(blockForms));
                advance(count);
                stopped = !drained();
                return !stopped;
            });
        if (!read)
            return read;
        return stopped ? writingStopped() : Result<void>::success();
    }

    // Reads the type only for its id map, for links to records the file
    // does not carry.
    template <typename Record> Result<void> mapOnly()
    {
        if (Result<void> mapped = mapRecordsOf<Record>(); !mapped)
            return mapped;
        for (qint64 record = 0; record < countOf(Record::entity()); ++record)
            advance();
        return {};
    }

    // The backup id of the record the link field names: none when the link
    // is empty or its target has no entry in its type's map.
    std::optional<QString> linkOf(const PersistentModel& record, int linkField) const;

    // The store read; safe to ask for record keys on any thread.
    const ModelContainer& container() const { return m_container; }

    // Says the last of the progress: done equals total.
    void finish();

private:
    template <typename Record> bool countRecordsOf(ModelContext& working, Result<void>& counted)
    {
        const Result<int> count = working.template fetchCount<Record>();
        if (!count) {
            counted = count.error();
            return false;
        }
        m_counts.insert(&Record::entity(), count.value());
        m_total += count.value();
        return true;
    }

    template <typename Record> Result<void> mapRecordsOf()
    {
        if (m_links.has(Record::entity()))
            return {};
        ModelContext working(m_container);
        const Result<ValueRows> ids = working.template fetchValues<Record>({}, {});
        if (!ids)
            return ids.error();
        m_links.keep(Record::entity(), storeIdsOf(ids.value()));
        return {};
    }

    static std::vector<qint64> storeIdsOf(const ValueRows& rows);

    QString ownIdOf(const EntityDescriptor& entity, qint64 storeId, BackupOwnId ownId) const;
    void advance(qint64 records = 1);
    bool drained() const { return !m_drain || m_drain(); }
    static Error writingStopped();

    // Records of a type read a page at a time into a working context:
    // enough that a page costs few statements, few enough that its records
    // and forms take a few megabytes at most.
    static constexpr qsizetype kRecordPageRows = 1024;
    // Rows of stored values read between two hand-overs to the drain.
    static constexpr qsizetype kValueBlockRows = 2048;

    ModelContainer& m_container;
    Progress m_progress;
    Drain m_drain;
    BackupLinks m_links;
    QHash<const EntityDescriptor*, qint64> m_counts;
    qint64 m_total = 0;
    qint64 m_done = 0;
};

// Runs the steps in order and stops at the first failure, whose error it gives.
Result<void> runBackupSteps(std::initializer_list<std::function<Result<void>()>> steps);
