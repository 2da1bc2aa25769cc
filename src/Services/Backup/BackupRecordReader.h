#pragma once

#include "Platform/Result.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/BackupFormFeed.h"
#include "Services/Backup/BackupIdMap.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class ModelContainer;

// Where a record form's own `id` comes from: the id map of its type, which
// records linking to it also use; a fresh id, for types nothing links to;
// or nowhere, for forms without an `id`.
enum class BackupOwnId { Mapped, Fresh, None };

// Reads the record types of one backup file for a writer. Each type is read
// in one fetch, in the store's order, with no filter, in a working context
// of its own that is dropped as soon as its records are forms, so the store
// gives that memory back before the next type; links travel as backup ids
// looked up by the store id the link holds, never by loading its target.
// Nothing is written to the store. With a feed, an encoder on another
// thread hears of each list as it is filled.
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
        const BackupIdIndex* map =
            ownId == BackupOwnId::Mapped ? &keepIdMap(Record::entity(), buildIdMap(records)) : nullptr;
        forms.reserve(forms.size() + records.size());
        for (const Record* record : records) {
            forms.append(convert(*record, ownIdOf(*record, ownId, map)));
            advance();
        }
        if (m_feed)
            m_feed->complete(&forms);
        return {};
    }

    // The same for a type of millions of records, read as its stored values
    // row by row without building a record each: `fields` are read in the
    // order given and `fill` writes the values of the row, with a fresh id,
    // into a new form in its place in the list. Nothing links to such
    // records, so they have no map. The feed is shown the forms as they are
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
        const Result<void> read =
            working.template streamValues<Record>({}, std::move(fields), [&](const ValueRows& rows, qsizetype row) {
                const bool moves = forms.size() >= room;
                if (moves && m_feed)
                    m_feed->beforeMove(&forms);
                fill(forms.emplaceBack(), rows, row, BackupIds::fresh());
                advance();
                if (m_feed && (moves || forms.size() % kShowFormsEvery == 0))
                    m_feed->show(&forms, forms.constData(), forms.size());
            });
        if (read && m_feed)
            m_feed->complete(&forms);
        return read;
    }

    // The same for a type of many records that others link to, read as its
    // stored values: all rows at once, so that its map, which its own links
    // may use, is made before the first form.
    template <typename Record, typename Form, typename Fill>
    Result<void> readMappedValues(QList<Form>& forms, QList<int> fields, Fill fill)
    {
        ModelContext working(m_container);
        const Result<ValueRows> fetched = working.template fetchValues<Record>({}, std::move(fields));
        if (!fetched)
            return fetched.error();
        const ValueRows& rows = fetched.value();
        const EntityDescriptor& entity = Record::entity();
        const BackupIdIndex& map = keepIdMap(entity, buildIdMapOfRows(entity, rows));
        forms.reserve(forms.size() + rows.size());
        for (qsizetype row = 0; row < rows.size(); ++row) {
            const std::optional<QString> id = map.find(entity, rows.id(row));
            fill(forms.emplaceBack(), rows, row, id ? *id : BackupIds::fresh());
            advance();
        }
        if (m_feed)
            m_feed->complete(&forms);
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
        keepIdMap(Record::entity(), buildIdMap(fetched.value()));
        for (qsizetype i = 0; i < fetched.value().size(); ++i)
            advance();
        return {};
    }

    // The backup id of the record the link field names: none when the link
    // is empty or its target has no entry in its type's map.
    std::optional<QString> linkOf(const PersistentModel& record, int linkField) const;
    // The same for a link's stored value: the target's store id, if any.
    std::optional<QString> linkTo(const EntityDescriptor& target, std::optional<qint64> storeId) const;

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

    // A type's id map, looked up by store id alone: in a list indexed by it
    // when the type's ids are dense enough (they count up from 1 and are
    // never reused), which takes one memory access where a hash takes
    // several, else in the map. The list keeps each id as its UUID, a
    // sixteenth of its text, and gives a new text for each link: a million
    // links to a hundred thousand ids cost less so than sharing their texts,
    // each a reach into memory far from the last.
    struct BackupIdIndex {
        BackupIdMap map;
        qint64 firstStoreId = 0;
        std::vector<QUuid> byStoreId;

        std::optional<QString> find(const EntityDescriptor& entity, qint64 storeId) const;
    };

    const BackupIdIndex& keepIdMap(const EntityDescriptor& entity, BackupIdMap map);
    static BackupIdMap buildIdMapOfRows(const EntityDescriptor& entity, const ValueRows& rows);
    QString ownIdOf(const PersistentModel& record, BackupOwnId ownId, const BackupIdIndex* map) const;
    void advance();

    // Often enough that the encoder keeps up, rarely enough that the lock costs nothing.
    static constexpr qsizetype kShowFormsEvery = 256;

    ModelContainer& m_container;
    Progress m_progress;
    BackupFormFeed* m_feed;
    std::unordered_map<const EntityDescriptor*, BackupIdIndex> m_idMaps;
    qint64 m_total = 0;
    qint64 m_done = 0;
};

// Runs the steps in order and stops at the first failure, whose error it gives.
Result<void> runBackupSteps(std::initializer_list<std::function<Result<void>()>> steps);
