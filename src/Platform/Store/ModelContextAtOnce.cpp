#include "Platform/Store/ModelContext.h"

#include "Platform/Store/FieldValues.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/RowStatements.h"
#include "Platform/Store/SqliteConnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <span>

namespace {

// Rows written by one statement of insertRowsAtOnce(): SQLite's work per
// statement is shared by its rows. A million rows took 3.6 s one to a
// statement, 2.5 s sixteen, 2.2 s sixty-four; more gained nothing.
constexpr qsizetype kRowsPerAtOnceStatement = 64;

}

Result<void> ModelContext::checkInsertableAtOnce(const EntityDescriptor& entity) const
{
    if (!m_savingInParts)
        return Error{QStringLiteral("No save in parts is open.")};
    if (!m_container.schema().contains(entity))
        return Error{QStringLiteral("%1 is not part of the store's schema.").arg(entity.name())};
    if (!entity.uniqueFields().isEmpty())
        return Error{QStringLiteral("%1 has a unique field and cannot be written at once.").arg(entity.name())};
    if (!entity.numberedFields().isEmpty())
        return Error{QStringLiteral("%1 has a numbered field and cannot be written at once.").arg(entity.name())};
    return {};
}

Result<bool> ModelContext::linkAtOnce(PersistentModel& record, std::span<const int> checkedFields)
{
    const EntityDescriptor& entity = record.entity();
    auto id = m_container.allocateId(entity);
    if (!id)
        return id.error();
    record.m_id = id.value();
    // A link to a record this context wrote or read, and has not removed,
    // names a stored row; SQLite need not look each one up again. Any
    // other link value is left to its check.
    bool linksCheckedHere = true;
    for (const auto& [field, target] : record.m_pendingLinks) {
        if (!target || target->m_state != State::Persisted || !isLinkable(target)) {
            return Error{QStringLiteral("%1: %2 links to %3, which is not written yet.")
                             .arg(describe(record), entity.field(field).name, entity.field(field).linkTarget().name())};
        }
        linksCheckedHere = linksCheckedHere && target->m_context == this;
        record.m_values.put<qint64>(field, target->m_id);
    }
    for (int field = 0; linksCheckedHere && field < entity.fieldCount(); ++field) {
        const bool fromPending = std::any_of(record.m_pendingLinks.cbegin(), record.m_pendingLinks.cend(),
                                             [field](const auto& pending) { return pending.first == field; });
        linksCheckedHere = !entity.field(field).isLink() || fromPending || record.m_values.isAbsent(field)
            || std::find(checkedFields.begin(), checkedFields.end(), field) != checkedFields.end();
    }
    record.m_pendingLinks.clear();
    return linksCheckedHere;
}

Result<bool> ModelContext::putRowLinks(PersistentModel& row, RowLinks& links, RowLinkTargets& known,
                                       std::vector<int>& checkedFields)
{
    const EntityDescriptor& entity = row.entity();
    bool linksCheckedHere = true;
    for (const auto& [field, target] : links.m_targets) {
        // A link set here replaces one set through the record's own setter.
        // (Captured by a name of its own: clang 14 cannot capture a binding.)
        std::erase_if(row.m_pendingLinks,
                      [linkField = field](const auto& pending) { return pending.first == linkField; });
        if (!target) {
            row.m_values.putAbsent(field);
            continue;
        }
        // A target is known for a field once it was found to be of the
        // field's type and written.
        FlatHashMap<const PersistentModel*, qint64>& targets = known[size_t(field)];
        const qint64* found = targets.find(target);
        if (!found) {
            const EntityDescriptor& targetType = entity.field(field).linkTarget();
            if (&target->entity() != &targetType || target->m_state != State::Persisted || !isLinkable(target)) {
                return Error{QStringLiteral("%1: %2 links to a record that is no %3 written yet.")
                                 .arg(describe(row), entity.field(field).name, targetType.name())};
            }
            found = &targets.insert(target, target->m_context == this ? target->m_id : -target->m_id);
        }
        const bool checkedHere = *found > 0;
        row.m_values.put<qint64>(field, checkedHere ? *found : -*found);
        if (checkedHere)
            checkedFields.push_back(field);
        linksCheckedHere = linksCheckedHere && checkedHere;
    }
    links.m_targets.clear();
    for (const auto& [field, id] : links.m_stored) {
        std::erase_if(row.m_pendingLinks,
                      [linkField = field](const auto& pending) { return pending.first == linkField; });
        if (id <= 0) {
            row.m_values.putAbsent(field);
            continue;
        }
        row.m_values.put<qint64>(field, id);
        if (wroteAtOnce(entity.field(field).linkTarget(), id))
            checkedFields.push_back(field);
        else
            linksCheckedHere = false;
    }
    links.m_stored.clear();
    return linksCheckedHere;
}

bool ModelContext::wroteAtOnce(const EntityDescriptor& entity, qint64 id) const
{
    const auto written = m_atOnceIds.find(&entity);
    if (written == m_atOnceIds.end())
        return false;
    const std::vector<std::pair<qint64, qint64>>& runs = written->second;
    const auto after = std::upper_bound(runs.begin(), runs.end(), id,
                                        [](qint64 wanted, const std::pair<qint64, qint64>& run) { return wanted < run.first; });
    return after != runs.begin() && id <= std::prev(after)->second;
}

void ModelContext::noteWrittenAtOnce(const EntityDescriptor& entity, qint64 id)
{
    std::vector<std::pair<qint64, qint64>>& runs = m_atOnceIds[&entity];
    if (!runs.empty() && runs.back().second + 1 == id)
        runs.back().second = id;
    else
        runs.emplace_back(id, id);
}

Result<qint64> ModelContext::insertAtOnce(std::unique_ptr<PersistentModel> record)
{
    const EntityDescriptor& entity = record->entity();
    if (auto insertable = checkInsertableAtOnce(entity); !insertable)
        return insertable.error();
    const Result<bool> linksCheckedHere = linkAtOnce(*record);
    if (!linksCheckedHere)
        return linksCheckedHere.error();
    setLinksCheckedInSql(!linksCheckedHere.value());
    if (auto inserted = m_container.rows().insert(entity, record->m_id, record->m_values); !inserted)
        return naming(*record, inserted.error());
    m_partInserted.add(record->persistentModelID());
    noteWrittenAtOnce(entity, record->m_id);
    return record->m_id;
}

Result<void> ModelContext::insertRowsAtOnce(const EntityDescriptor& entity, qsizetype count, const RowFiller& fill,
                                            std::vector<qint64>* writtenIds)
{
    if (auto insertable = checkInsertableAtOnce(entity); !insertable)
        return insertable;
    const qsizetype perStatement = std::min(count, kRowsPerAtOnceStatement);
    std::vector<std::unique_ptr<PersistentModel>> rows;
    std::vector<const FieldStorage*> values;
    std::vector<qint64> ids(size_t(perStatement), 0);
    // Each row's record starts out as a new record of the type does.
    const FieldStorage& initial = entity.initialValues();
    for (qsizetype row = 0; row < perStatement; ++row) {
        rows.push_back(entity.makeForLoad());
        for (int field = 0; field < entity.fieldCount(); ++field)
            rows.back()->m_values.set(field, initial.get(field));
        values.push_back(&rows.back()->m_values);
    }
    RowStatements& statements = m_container.rows();
    // The rows of the statement being filled, and whether all their links
    // were checked here.
    qsizetype filled = 0;
    bool linksCheckedHere = true;
    const auto writeFilled = [&]() -> Result<void> {
        setLinksCheckedInSql(!linksCheckedHere);
        const std::span<const qint64> filledIds(ids.data(), size_t(filled));
        if (auto written = statements.insertRows(entity, filledIds, std::span(values.data(), size_t(filled)));
            !written) {
            // A failure that ended the transaction (a full disk, an I/O
            // error) must not be followed by writes outside it.
            if (sqlite3_get_autocommit(m_container.connection().handle()))
                return naming(*rows.front(), written.error());
            // The statement wrote none of them: one at a time, the row that
            // fails is the one to name.
            for (qsizetype row = 0; row < filled; ++row) {
                if (auto inserted = statements.insert(entity, ids[size_t(row)], *values[size_t(row)]); !inserted)
                    return naming(*rows[size_t(row)], inserted.error());
            }
        }
        for (qint64 id : filledIds) {
            m_partInserted.add(PersistentIdentifier{&entity, id});
            noteWrittenAtOnce(entity, id);
        }
        if (writtenIds)
            writtenIds->insert(writtenIds->end(), filledIds.begin(), filledIds.end());
        filled = 0;
        linksCheckedHere = true;
        return {};
    };
    const QList<int>& freshDefaults = entity.freshDefaultFields();
    std::vector<RowLinks> links(static_cast<size_t>(perStatement));
    RowLinkTargets known(size_t(entity.fieldCount()));
    std::vector<int> checkedFields;
    for (qsizetype first = 0; first < count; first += perStatement) {
        // A statement's rows are all filled before their links go in, so
        // that the entries of their targets come from memory together
        // rather than one after another.
        filled = std::min(perStatement, count - first);
        for (qsizetype row = 0; row < filled; ++row) {
            PersistentModel& record = *rows[size_t(row)];
            for (int field : freshDefaults)
                record.m_values.set(field, initialValue(entity.field(field)));
            fill(record, links[size_t(row)], first + row);
            for (const auto& [field, target] : links[size_t(row)].m_targets) {
                if (target)
                    known[size_t(field)].prefetch(target);
            }
        }
        for (qsizetype row = 0; row < filled; ++row) {
            PersistentModel& record = *rows[size_t(row)];
            checkedFields.clear();
            const Result<bool> setHere = putRowLinks(record, links[size_t(row)], known, checkedFields);
            if (!setHere)
                return setHere.error();
            const Result<bool> checkedHere = linkAtOnce(record, checkedFields);
            if (!checkedHere)
                return checkedHere.error();
            linksCheckedHere = linksCheckedHere && setHere.value() && checkedHere.value();
            ids[size_t(row)] = record.m_id;
        }
        if (auto written = writeFilled(); !written)
            return written;
    }
    return {};
}
