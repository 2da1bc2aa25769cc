#pragma once

#include "Platform/Result.h"
#include "Platform/Store/FieldCondition.h"
#include "Platform/Store/RowCodec.h"
#include "Platform/Store/SqliteConnection.h"
#include "Platform/Store/SortField.h"

#include <QHash>
#include <QList>

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class EntityDescriptor;
class FieldStorage;
struct sqlite3_stmt;

// The SQL of reading and writing one record type's rows. Statements are
// built from the entity's descriptor and cached by the connection; values
// are always bound, never pasted.
class RowStatements {
public:
    explicit RowStatements(SqliteConnection& connection) : m_connection(connection) {}

    // Calls `row` with the statement positioned on each matching row: column 0
    // is the store id, column i + 1 is field i (for a field that loads on
    // access, only whether it is present).
    Result<void> select(const EntityDescriptor& entity, const FieldConditions& conditions,
                        const std::function<void(sqlite3_stmt*)>& row);
    // The same, ordered by `order` and then by store id, at most `limit` rows
    // (no limit when negative). The order must fit SQL (orderable()).
    Result<void> select(const EntityDescriptor& entity, const FieldConditions& conditions,
                        const SortFields& order, int limit,
                        const std::function<void(sqlite3_stmt*)>& row);
    // Column 0 the store id, column i + 1 the stored value of fields[i]
    // (a field that loads on access too), for the rows that meet the
    // conditions that fit SQL; ordered as the select above when `order` is
    // not empty, at most `limit` rows when `limit` is not negative; with
    // `scanTable`, read in a pass over the table rather than through an index.
    // Given `afterId`, only rows whose id is above it, ordered by id.
    Result<void> selectFields(const EntityDescriptor& entity, const QList<int>& fields,
                              const FieldConditions& conditions, const SortFields& order, int limit, bool scanTable,
                              const std::function<void(sqlite3_stmt*)>& row,
                              std::optional<qint64> afterId = std::nullopt);
    // Column 0 the store id, column i + 1 the stored value of fields[i],
    // for the rows whose id is above `afterId` and at most `lastId`, by id.
    Result<void> selectFieldsInIdRange(const EntityDescriptor& entity, const QList<int>& fields, qint64 afterId,
                                       qint64 lastId, const std::function<void(sqlite3_stmt*)>& row);
    // The id of the `rows`-th stored row above `afterId`, by id; none when
    // fewer rows are left.
    Result<std::optional<qint64>> idAfterRows(const EntityDescriptor& entity, qint64 afterId, qint64 rows);
    // The number of stored rows that meet the conditions that fit SQL.
    Result<qint64> count(const EntityDescriptor& entity, const FieldConditions& conditions);
    // Whether the table holds a row, read without counting them all.
    Result<bool> hasRows(const EntityDescriptor& entity);
    // Whether the stored row with this id meets the conditions that fit SQL.
    Result<bool> rowMatches(const EntityDescriptor& entity, qint64 id,
                            const FieldConditions& conditions);

    static bool orderable(const EntityDescriptor& entity, const SortFields& order);
    Result<void> selectById(const EntityDescriptor& entity, qint64 id,
                            const std::function<void(sqlite3_stmt*)>& row);
    // selectById for many ids: the stored rows among them, in no particular
    // order, read through one statement of a bounded number of ids, run as
    // often as the ids need.
    Result<void> selectByIds(const EntityDescriptor& entity, std::span<const qint64> ids,
                             const std::function<void(sqlite3_stmt*)>& row);
    // selectByIds reading the id and `fields` only, in that order, as
    // selectFields does: for many records of which a few values are needed.
    Result<void> selectFieldsByIds(const EntityDescriptor& entity, const QList<int>& fields,
                                   std::span<const qint64> ids, const std::function<void(sqlite3_stmt*)>& row);
    static constexpr qsizetype kIdsPerSelect = 250;
    Result<void> insert(const EntityDescriptor& entity, qint64 id, const FieldStorage& values);
    // Row i of `rows` with the id ids[i], all in one statement, which
    // writes all of them or none.
    Result<void> insertRows(const EntityDescriptor& entity, std::span<const qint64> ids,
                            std::span<const FieldStorage* const> rows);
    // Fails when no row has the id: another writer removed it, and writing
    // on as if it were there would report a change nobody stored.
    Result<void> update(const EntityDescriptor& entity, qint64 id, const FieldStorage& values,
                        const QList<int>& fields);
    // One field's stored value, for fields that load on access.
    Result<Value> readField(const EntityDescriptor& entity, qint64 id, int field);
    Result<void> remove(const EntityDescriptor& entity, qint64 id);
    // Removes every row of the table in one statement, the links' delete
    // rules applied by SQLite, and hands each removed row's id to `removed`.
    Result<void> removeAll(const EntityDescriptor& entity, const std::function<void(qint64 id)>& removed);
    // The same for a table whose delete rules have nothing to do: no row of
    // another table links to it and no link is broken in the open
    // transaction. SQLite then clears the table in one sweep instead of
    // following the rules row by row, which took most of a removal.
    Result<void> removeAllUnlinked(const EntityDescriptor& entity, const std::function<void(qint64 id)>& removed);
    // What removing every row of `target` does to the rows of `source` that
    // link to one of them through `linkField`, in one statement instead of
    // the rule followed for each removed row: a cascading link removes them,
    // SQLite applying their own delete rules; any other link is cleared.
    Result<void> followDeleteRuleOfWholeTable(const EntityDescriptor& target, const EntityDescriptor& source,
                                              int linkField, DeleteRule rule);
    // The store id of a stored row whose field holds the value, or 0.
    Result<qint64> findId(const EntityDescriptor& entity, int field, const Value& value);

    // The highest id the table has used: its AUTOINCREMENT record or its
    // highest stored row, whichever is larger.
    Result<qint64> highestUsedId(const EntityDescriptor& entity);
    // Records that ids up to `id` are taken, so none is handed out again.
    Result<void> recordUsedIds(const EntityDescriptor& entity, qint64 id);
    // The next number of a numbered field, taken: one above the highest it
    // has given or a row holds. Inside the caller's write transaction.
    Result<qint64> takeNextNumber(const EntityDescriptor& entity, int field);

    // Whether select() checks the condition in SQL; the others are the
    // caller's to check on the loaded records.
    static bool runsInSql(const EntityDescriptor& entity, const FieldCondition& condition);

private:
    const QString& selectList(const EntityDescriptor& entity);
    static QString fieldSelectList(const EntityDescriptor& entity, const QList<int>& fields);
    Result<void> selectListByIds(const EntityDescriptor& entity, const QString& select, std::span<const qint64> ids,
                                 const std::function<void(sqlite3_stmt*)>& row);
    QString whereClause(const EntityDescriptor& entity, const FieldConditions& conditions,
                        QList<const FieldCondition*>& bound) const;
    static QString orderClause(const EntityDescriptor& entity, const SortFields& order, int limit);
    Result<void> run(const QString& sql, const EntityDescriptor& entity,
                     const QList<const FieldCondition*>& bound, qint64 id,
                     const std::function<void(sqlite3_stmt*)>& row);
    // Steps through the statement's rows, handing each to `row`.
    Result<void> stepRows(sqlite3_stmt* statement, const EntityDescriptor& entity,
                          const std::function<void(sqlite3_stmt*)>& row);
    const QString& insertSql(const EntityDescriptor& entity);
    QString insertRowsSql(const EntityDescriptor& entity, qsizetype rows);
    Result<void> bindValue(sqlite3_stmt* statement, int index, const Value& value,
                           const EntityDescriptor& entity);
    Result<void> checkBound(int rc, const EntityDescriptor& entity);
    Result<void> step(sqlite3_stmt* statement, const EntityDescriptor& entity);
    Result<void> stepChangingOneRow(sqlite3_stmt* statement, const EntityDescriptor& entity, qint64 id);

    SqliteConnection& m_connection;
    // Bound values stay valid until the statement given them is reset,
    // which each write does before it returns.
    RowCodec::FieldBinder m_binder;
    QHash<const EntityDescriptor*, QString> m_selectLists;
    QHash<const EntityDescriptor*, QString> m_inserts;
    QHash<const EntityDescriptor*, SqliteConnection::CachedHandle> m_insertStatements;
    // A type's insert of several rows at once, by its number of rows.
    QHash<std::pair<const EntityDescriptor*, qsizetype>, SqliteConnection::CachedHandle> m_insertRowsStatements;
};
