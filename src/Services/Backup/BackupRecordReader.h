#pragma once

#include "Platform/Result.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/BackupFormFeed.h"
#include "Services/Backup/BackupFormMaker.h"
#include "Services/Backup/BackupIdMap.h"
#include "Services/Backup/BackupLinks.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <memory>

class ModelContainer;

// Where a record form's own `id` comes from: the id map of its type, which
// records linking to it also use; a fresh id, for types nothing links to;
// or nowhere, for forms without an `id`.
enum class BackupOwnId { Mapped, Fresh, None };

// Reads the record types of one backup file for a writer. Each type is read
// in one fetch, in the store's order, with no filter, in a working context
// of its own that is dropped as soon as its records are read, so the store
// gives that memory back before the next type; links travel as backup ids
// looked up by the store id the link holds, never by loading its target.
// Nothing is written to the store, and the store is read on the calling
// thread alone; the many records of a few types become forms on a thread
// of their own meanwhile. With a feed, an encoder on another thread hears
// of each list as it is filled.
class BackupRecordReader {
public:
    using Progress = std::function<void(qint64 done, qint64 total)>;

    BackupRecordReader(ModelContainer& container, Progress progress, BackupFormFeed* feed = nullptr);

    // Counts the records of the given types, all of them, before the first is
    // read, so progress has its total; fails with the store's error.
    template <typename... Records> Result<void> countRecords()
    {
        ModelContext working(m_container);
        Result<void> counted;
        (void)(countRecordsOf<Records>(working, counted) && ...);
        return counted;
    }

    // One form per record, appended in fetch order. `convert` takes the record
    // and its own id (empty for BackupOwnId::None).
    template <typename Record, typename Form, typename Convert>
    Result<void> read(QList<Form>& forms, BackupOwnId ownId, Convert convert)
    {
        ModelContext working(m_container);
        Result<QList<Record*>> fetched = working.template fetch<Record>();
        if (!fetched)
            return fetched.error();
        const QList<Record*>& records = fetched.value();
        if (ownId == BackupOwnId::Mapped)
            m_links.keep(Record::entity(), buildIdMap(records));
        forms.reserve(forms.size() + records.size());
        for (const Record* record : records) {
            forms.append(convert(*record, ownIdOf(*record, ownId)));
            advance();
        }
        if (m_feed)
            m_feed->complete(&forms);
        return {};
    }

    // The same for a type of millions of records, read as its stored values
    // a block of rows at a time without building a record each. `fields`
    // are read in the order given; `fill` moves the values of one row, with
    // a fresh id, into a new form in its place in the list, looking links
    // up in the maps of the types read before. Nothing links to such
    // records, so they have no map. The forms are made on the form maker
    // while the next block is read, and shown to the feed as they are
    // finished; they stay in the room reserved for the counted records, and
    // a record past the count moves them only once the encoder has let go
    // of them.
    template <typename Record, typename Form, typename Fill>
    Result<void> readStoredValues(QList<Form>& forms, QList<int> fields, Fill fill)
    {
        ModelContext working(m_container);
        const Result<int> count = working.template fetchCount<Record>();
        if (!count)
            return count.error();
        const qsizetype room = forms.size() + count.value();
        forms.reserve(room);
        const auto links = std::make_shared<const BackupLinks>(m_links);
        const Result<void> read = working.template streamValueBlocks<Record>(
            {}, std::move(fields), kValueBlockRows, [&](ValueRows&& block) {
                advance(block.size());
                m_maker.post([this, &forms, room, links, fill, rows = std::make_shared<ValueRows>(std::move(block))] {
                    for (qsizetype row = 0; row < rows->size(); ++row) {
                        const bool moves = forms.size() >= room;
                        if (moves && m_feed)
                            m_feed->beforeMove(&forms);
                        fill(forms.emplaceBack(), *rows, row, BackupIds::fresh(), *links);
                        if (m_feed && (moves || forms.size() % kShowFormsEvery == 0))
                            m_feed->show(&forms, forms.constData(), forms.size());
                    }
                });
            });
        completeOnMaker(read, &forms);
        return read;
    }

    // The same for a type of many records that others link to, read as its
    // stored values: all rows at once, so that its map, which its own links
    // and those of the types read next may use, is made before the first
    // form. The forms are made on the form maker.
    template <typename Record, typename Form, typename Fill>
    Result<void> readMappedValues(QList<Form>& forms, QList<int> fields, Fill fill)
    {
        ModelContext working(m_container);
        Result<ValueRows> fetched = working.template fetchValues<Record>({}, std::move(fields));
        if (!fetched)
            return fetched.error();
        const auto rows = std::make_shared<ValueRows>(std::move(fetched).value());
        const EntityDescriptor& entity = Record::entity();
        m_links.keep(entity, buildIdMapOfRows(entity, *rows));
        for (qsizetype row = 0; row < rows->size(); ++row)
            advance();
        forms.reserve(forms.size() + rows->size());
        const auto links = std::make_shared<const BackupLinks>(m_links);
        m_maker.post([&forms, &entity, rows, links, fill] {
            for (qsizetype row = 0; row < rows->size(); ++row)
                fill(forms.emplaceBack(), *rows, row, links->idOf(entity, rows->id(row)).value_or(BackupIds::fresh()),
                     *links);
        });
        completeOnMaker(Result<void>::success(), &forms);
        return {};
    }

    // Reads the type only for its id map, for links to records the file
    // does not carry.
    template <typename Record> Result<void> mapOnly()
    {
        ModelContext working(m_container);
        Result<QList<Record*>> fetched = working.template fetch<Record>();
        if (!fetched)
            return fetched.error();
        m_links.keep(Record::entity(), buildIdMap(fetched.value()));
        for (qsizetype i = 0; i < fetched.value().size(); ++i)
            advance();
        return {};
    }

    // The backup id of the record the link field names: none when the link
    // is empty or its target has no entry in its type's map.
    std::optional<QString> linkOf(const PersistentModel& record, int linkField) const;

    // The store read; safe to ask for record keys on any thread.
    const ModelContainer& container() const { return m_container; }

    // Waits until every form is made: the lists are whole, or, after a
    // failed read, no longer touched.
    void waitForForms();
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
        m_total += count.value();
        return true;
    }

    static BackupIdMap buildIdMapOfRows(const EntityDescriptor& entity, const ValueRows& rows);
    QString ownIdOf(const PersistentModel& record, BackupOwnId ownId) const;
    void advance(qint64 records = 1);
    // Once the forms before it are made, the feed hears the list is whole;
    // after a failed read the maker is waited for instead.
    void completeOnMaker(const Result<void>& read, const void* list);

    // Often enough that the encoder keeps up, rarely enough that the lock costs nothing.
    static constexpr qsizetype kShowFormsEvery = 256;
    // Rows read between two hand-overs to the form maker: few enough to
    // keep both busy from the start, many enough that handing on costs nothing.
    static constexpr qsizetype kValueBlockRows = 2048;

    ModelContainer& m_container;
    Progress m_progress;
    BackupFormFeed* m_feed;
    BackupLinks m_links;
    qint64 m_total = 0;
    qint64 m_done = 0;
    // Last, so that it is dropped first: its jobs use the members above.
    BackupFormMaker m_maker;
};

// Runs the steps in order and stops at the first failure, whose error it gives.
Result<void> runBackupSteps(std::initializer_list<std::function<Result<void>()>> steps);
