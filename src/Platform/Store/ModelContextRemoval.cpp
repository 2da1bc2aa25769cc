#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/Store/RowStatements.h"
#include "Platform/Store/ScopedPragma.h"

#include <QSet>

#include <algorithm>

#include <sqlite3.h>

namespace {

// SQLite's own default page cache, in KiB as a negative cache_size counts
// it. Building an index sorts its keys in memory up to the page cache's size
// before it sorts on disk: under bulk work's cache of hundreds of megabytes,
// each sort went through one huge list of scattered keys, and its time and
// memory grew faster than the shop (a restore of 300,000 items took about
// 3.5 times as long as one of 100,000 and peaked some 150 MB higher).
// Sorting in small runs that fit the processor's cache keeps both in step.
constexpr qint64 kIndexBuildCacheKiB = 2000;
// SQLite sorts each filled run on a helper thread while the build goes on
// reading the table, and merges the runs on helpers as well: a restore's
// other threads have finished reading by then, so a second processor takes
// a share of the sort (some 30% of a 300,000-item restore's index builds).
constexpr qint64 kIndexSortThreads = 2;

}

Result<void> ModelContext::removeAllRecords(const EntityDescriptor& entity)
{
    return removeTable(entity, false);
}

Result<void> ModelContext::removeAllRecordsToRefill(const EntityDescriptor& entity)
{
    return removeTable(entity, true);
}

Result<void> ModelContext::removeTable(const EntityDescriptor& entity, bool leaveOutIndexes)
{
    if (!m_container.schema().contains(entity))
        return Error{QStringLiteral("%1 is not part of the store's schema.").arg(entity.name())};
    if (!m_savingInParts) {
        if (auto begun = beginSaveInParts(); !begun)
            return begun;
    } else if (m_container.damage()) {
        return m_container.damageError();
    }
    setLinksCheckedInSql(true);
    // Without its index, each removed row's delete rule would read the
    // whole linking table, when that holds rows.
    if (auto rebuilt = rebuildIndexesLeftOut(&entity); !rebuilt)
        return rebuilt;
    if (leaveOutIndexes) {
        if (auto leftOut = this->leaveOutIndexes(entity); !leftOut)
            return leftOut;
    }
    const size_t before = m_partRemoved.size();
    const auto noteRemoved = [this, &entity](qint64 id) { m_partRemoved.add(PersistentIdentifier{&entity, id}); };
    // A link broken in the open transaction is the store's to check by its
    // rules, row by row, as it finds the rows that reach it.
    auto removed = m_container.connection().hasLinkViolations()
        ? m_container.rows().removeAll(entity, noteRemoved)
        : removeTableInOneSweep(entity, noteRemoved);
    if (!removed) {
        // SQLite undid the failed removal alone; the transaction stays open.
        m_partRemoved.truncate(before);
        return removed;
    }
    forgetRemovedTable(entity);
    followDeleteRulesOfRemovedTable(entity);
    scheduleNotification();
    return {};
}

// Every link into the table is followed first, one statement per linking
// table, so that nothing links to it any more and SQLite clears it in one
// sweep: following the rules for each removed row took most of the time of
// removing a large table that other rows link to. A savepoint makes the
// statements one removal, undone alone when one of them fails.
Result<void> ModelContext::removeTableInOneSweep(const EntityDescriptor& entity,
                                                 const std::function<void(qint64 id)>& noteRemoved)
{
    SqliteConnection& connection = m_container.connection();
    if (auto opened = connection.execute(QStringLiteral("SAVEPOINT remove_table")); !opened)
        return opened;
    Result<void> removed;
    for (const Schema::IncomingLink& link : m_container.schema().incomingLinks(entity)) {
        // The table's links to itself go with all of its rows.
        if (link.source != &entity && removed)
            removed = m_container.rows().followDeleteRuleOfWholeTable(entity, *link.source, link.field, link.rule);
    }
    if (removed)
        removed = m_container.rows().removeAllUnlinked(entity, noteRemoved);
    if (!removed)
        (void)connection.execute(QStringLiteral("ROLLBACK TO remove_table"));
    (void)connection.execute(QStringLiteral("RELEASE remove_table"));
    return removed;
}

Result<void> ModelContext::leaveOutIndexes(const EntityDescriptor& entity)
{
    for (const StoreIndex& index : StoreIndexes::ofEntity(entity)) {
        const bool leftOut = std::any_of(m_indexesLeftOut.cbegin(), m_indexesLeftOut.cend(),
                                         [&index](const StoreIndex& other) { return other.name == index.name; });
        if (leftOut || index.isUnique() || index.isSelfLink())
            continue;
        if (auto dropped = m_container.connection().execute(u"DROP INDEX " + RowCodec::quoted(index.name));
            !dropped)
            return dropped;
        m_indexesLeftOut.append(index);
    }
    return {};
}

Result<void> ModelContext::rebuildIndexesLeftOut(const EntityDescriptor* target)
{
    return buildIndexesLeftOut([this, target](const StoreIndex& index) -> Result<bool> {
        if (!target)
            return true;
        const FieldDescriptor& field = index.entity->field(index.field);
        if (!field.isLink() || &field.linkTarget() != target)
            return false;
        // An empty table has nothing for the delete rules to find.
        return m_container.rows().hasRows(*index.entity);
    });
}

Result<void> ModelContext::finishRefillOf(const EntityDescriptor& entity)
{
    return buildIndexesLeftOut([&entity](const StoreIndex& index) -> Result<bool> { return index.entity == &entity; });
}

Result<void> ModelContext::buildIndexesLeftOut(const std::function<Result<bool>(const StoreIndex& index)>& wanted)
{
    QList<StoreIndex> building;
    QList<StoreIndex> staying;
    for (const StoreIndex& index : std::as_const(m_indexesLeftOut)) {
        const Result<bool> picked = wanted(index);
        if (!picked)
            return picked.error();
        (picked.value() ? building : staying).append(index);
    }
    if (building.isEmpty())
        return {};
    m_indexesLeftOut = staying;
    SqliteConnection& connection = m_container.connection();
    const ScopedPragma sortInSmallRuns(connection, QStringLiteral("cache_size"), -kIndexBuildCacheKiB);
    const ScopedPragma sortOnHelpers(connection, QStringLiteral("threads"), kIndexSortThreads);
    for (qsizetype i = 0; i < building.size(); ++i) {
        if (auto built = connection.execute(building.at(i).createSql()); !built) {
            // Those not built stay left out, for the closing save or rollback().
            m_indexesLeftOut.append(building.mid(i));
            return built;
        }
    }
    return {};
}

void ModelContext::forgetRemovedTable(const EntityDescriptor& entity)
{
    std::vector<PersistentModel*> held;
    for (const auto& [id, record] : identities(entity))
        held.push_back(record);
    for (PersistentModel* record : held) {
        if (record->m_state == State::Inserted) {
            // Never stored: it goes the way remove() takes an unsaved record.
            remove(record);
            continue;
        }
        if (record->m_state == State::Persisted)
            m_unannounced.removed.insert(record->persistentModelID());
        m_unannounced.updated.remove(record->persistentModelID());
        forget(record);
    }
}

// SQLite removed or cleared the stored rows that linked to the table. What
// this context holds of them is read again; its unsaved records that link to
// a removed record follow the rule themselves, or they could never be saved.
void ModelContext::followDeleteRulesOfRemovedTable(const EntityDescriptor& entity)
{
    QSet<const EntityDescriptor*> reached;
    QList<const EntityDescriptor*> pending{&entity};
    while (!pending.isEmpty()) {
        const EntityDescriptor* target = pending.takeFirst();
        for (const Schema::IncomingLink& link : m_container.schema().incomingLinks(*target)) {
            if (!reached.contains(link.source)) {
                reached.insert(link.source);
                pending.append(link.source);
            }
        }
    }
    for (const EntityDescriptor* source : std::as_const(reached)) {
        std::vector<PersistentModel*> held;
        for (const auto& [id, record] : identities(*source))
            held.push_back(record);
        for (PersistentModel* record : held) {
            if (record->m_state == State::Persisted) {
                reload(record, true);
                if (record->m_state == State::Gone)
                    m_unannounced.removed.insert(PersistentIdentifier{source, record->m_id});
            } else if (record->m_state == State::Removed) {
                bool stored = false;
                (void)m_container.rows().selectById(*source, record->m_id, [&](sqlite3_stmt*) { stored = true; });
                if (!stored) {
                    m_partRemoved.add(record->persistentModelID());
                    forget(record);
                }
            }
        }
    }
    for (const Schema::IncomingLink& link : m_container.schema().incomingLinks(entity)) {
        std::vector<PersistentModel*> linking;
        for (const auto& [id, record] : identities(*link.source)) {
            const Value linked = record->value(link.field);
            const qint64* target = std::get_if<qint64>(&linked);
            if (record->m_state == State::Inserted && target && !identities(entity).contains(*target))
                linking.push_back(record);
        }
        for (PersistentModel* record : linking) {
            if (link.rule == DeleteRule::Cascade)
                remove(record);
            else
                record->m_values.set(link.field, Value());
        }
    }
}
