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
    if (m_indexesLeftOut.isEmpty())
        return {};
    const ScopedPragma sortInSmallRuns(m_container.connection(), QStringLiteral("cache_size"), -kIndexBuildCacheKiB);
    for (qsizetype i = 0; i < m_indexesLeftOut.size();) {
        const StoreIndex& index = m_indexesLeftOut.at(i);
        const FieldDescriptor& field = index.entity->field(index.field);
        if (target) {
            // An empty table has nothing for the delete rules to find.
            auto linking = m_container.rows().hasRows(*index.entity);
            if (!linking)
                return linking.error();
            if (!field.isLink() || &field.linkTarget() != target || !linking.value()) {
                ++i;
                continue;
            }
        }
        if (auto built = m_container.connection().execute(index.createSql()); !built)
            return built;
        m_indexesLeftOut.removeAt(i);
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
