#include "Platform/Store/ModelContext.h"

#include "Platform/Store/FieldValues.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/RowCodec.h"
#include "Platform/Store/RowStatements.h"
#include "Platform/Store/SqliteConnection.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QThreadPool>

#include <algorithm>
#include <unordered_set>
#include <utility>

#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcStore, "com.marrowindgear.quenbridge.ModelContext")

namespace {

const QString kDeleted = QStringLiteral("deleted");
const QString kSynced = QStringLiteral("synced");
const QString kCreated = QStringLiteral("created");
const QString kModified = QStringLiteral("modified");

constexpr size_t kRecordsFreedOnPool = 10'000;

}

ModelContext::ModelContext(ModelContainer& container) : m_container(container)
{
    m_container.attach(this);
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &ModelContext::autosave);
    if (auto* app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            if (m_autosave && hasChanges())
                (void)save();
        });
    }
}

ModelContext::~ModelContext()
{
    // Work that ends without its closing save stores none of its parts.
    if (m_savingInParts)
        rollback();
    m_container.detach(this);
    for (ModelContext* other : std::as_const(m_container.m_contexts))
        other->dropLinks([this](const PersistentModel* target) { return target->m_context == this; });
    for (const auto& record : m_owned)
        record->m_context = nullptr;
    // A restore's working context ends holding a hundred thousand records
    // or more, whose freeing took a tenth of a second. Nothing outside the
    // context points at them, so a pooled thread frees them meanwhile.
    if (m_owned.size() >= kRecordsFreedOnPool && QCoreApplication::instance()) {
        auto* released = new std::vector<std::unique_ptr<PersistentModel>>(std::move(m_owned));
        QThreadPool::globalInstance()->start([released] { delete released; });
    }
}

// Links from records here to records another context made and never
// saved can no longer be resolved once it drops them: they stay pending, so
// a save still fails, but they hold nothing of the dropped records.
void ModelContext::dropLinks(const std::function<bool(const PersistentModel*)>& into)
{
    for (const std::vector<PersistentModel*>* list : {&m_inserted, &m_updated}) {
        for (PersistentModel* record : *list) {
            for (auto& pending : record->m_pendingLinks) {
                if (pending.second && into(pending.second))
                    pending.second = nullptr;
            }
        }
    }
}

bool ModelContext::hasChanges() const
{
    return !m_inserted.empty() || !m_updated.empty() || !m_removed.empty();
}

void ModelContext::setAutosaveEnabled(bool enabled)
{
    m_autosave = enabled;
    if (enabled && hasChanges())
        scheduleAutosave();
}

void ModelContext::adopt(std::unique_ptr<PersistentModel> owned)
{
    PersistentModel* record = owned.get();
    if (record->m_context) {
        qFatal("%s inserted into a second context", qUtf8Printable(record->entity().name()));
    }
    if (!m_container.schema().contains(record->entity()))
        qFatal("%s is not part of the store's schema", qUtf8Printable(record->entity().name()));
    auto id = m_container.allocateId(record->entity());
    if (!id)
        qFatal("No id could be given to a new record: %s", qUtf8Printable(id.error().message));
    m_owned.push_back(std::move(owned));
    record->m_context = this;
    record->m_id = id.value();
    record->m_state = State::Inserted;
    identities(record->entity()).emplace(record->m_id, record);
    m_inserted.push_back(record);
    resolvePendingLinks(record);
    takeOverUniqueMatch(record);
    m_unannouncedInserts.push_back(record);
    scheduleNotification();
    scheduleAutosave();
}

PersistentModel* ModelContext::findUniqueMatch(PersistentModel* record, int field)
{
    const Value& value = record->value(field);
    for (const auto& [id, other] : identities(record->entity())) {
        if (other != record && !other->isDeleted() && other->value(field) == value)
            return other;
    }
    auto stored = m_container.rows().findId(record->entity(), field, value);
    if (!stored || stored.value() == 0)
        return nullptr;
    return object(record->entity(), stored.value());
}

// Inserting a record whose unique field matches a stored one updates that
// record instead: the new object takes over the stored identity.
void ModelContext::takeOverUniqueMatch(PersistentModel* record)
{
    for (int field : record->entity().uniqueFields()) {
        PersistentModel* match = findUniqueMatch(record, field);
        if (!match)
            continue;
        IdentityMap& map = identities(record->entity());
        map.erase(record->m_id);
        std::erase(m_inserted, record);
        record->m_id = match->m_id;
        if (match->m_state == State::Inserted) {
            m_inserted.push_back(record);
        } else {
            m_takeovers.emplace_back(record, match);
            record->m_state = State::Persisted;
            for (int i = 0; i < record->entity().fieldCount(); ++i)
                record->markFieldDirty(i);
            record->m_queuedForUpdate = true;
            m_updated.push_back(record);
        }
        forget(match);
        map[record->m_id] = record;
        return;
    }
}

void ModelContext::forget(PersistentModel* record)
{
    std::erase(m_inserted, record);
    std::erase(m_updated, record);
    std::erase(m_removed, record);
    IdentityMap& map = identities(record->entity());
    if (auto it = map.find(record->m_id); it != map.end() && it->second == record)
        map.erase(it);
    record->m_state = State::Gone;
    record->clearDirty();
    record->m_pendingLinks.clear();
}

bool ModelContext::isLinkable(const PersistentModel* target) const
{
    if (!target->m_context || target->m_id <= 0 || target->isDeleted())
        return false;
    return target->m_context == this
        || (&target->m_context->m_container == &m_container && target->m_state == State::Persisted);
}

void ModelContext::resolvePendingLinks(PersistentModel* record)
{
    auto& pending = record->m_pendingLinks;
    for (auto it = pending.begin(); it != pending.end();) {
        PersistentModel* target = it->second;
        if (!target) {
            ++it;
            continue;
        }
        const bool removedForGood = target->m_state == State::Gone && target->m_id > 0;
        if (isLinkable(target) || removedForGood) {
            // A target removed for good since the link was set: the link
            // clears, as the nullify rule would have cleared it.
            record->m_values.set(it->first, removedForGood ? Value() : Value(target->m_id));
            const int field = it->first;
            it = pending.erase(it);
            if (record->m_state == State::Persisted)
                noteChange(record, field);
        } else {
            ++it;
        }
    }
}

Result<void> ModelContext::checkPendingLinks() const
{
    for (const std::vector<PersistentModel*>* list : {&m_inserted, &m_updated}) {
        for (PersistentModel* record : *list) {
            if (record->m_pendingLinks.empty())
                continue;
            const auto& [field, target] = record->m_pendingLinks.front();
            QString where = QStringLiteral("it was never inserted");
            if (!target)
                where = QStringLiteral("the task that made it ended without saving it");
            else if (target->m_context && target->m_context != this)
                where = QStringLiteral("it is not saved yet in the other window or task that made it");
            return Error{QStringLiteral("%1: %2 links to %3, but %4.")
                             .arg(describe(*record), record->entity().field(field).name,
                                  record->entity().field(field).linkTarget().name(), where)};
        }
    }
    return {};
}

void ModelContext::noteChange(PersistentModel* record, int field)
{
    if (record->m_state == State::Persisted) {
        record->markFieldDirty(field);
        if (!record->m_queuedForUpdate) {
            record->m_queuedForUpdate = true;
            m_updated.push_back(record);
        }
        m_unannounced.updated[record->persistentModelID()].insert(record->entity().field(field).name);
    } else if (record->m_state == State::Inserted && !record->m_pendingLinks.empty()) {
        resolvePendingLinks(record);
    } else if (record->m_state != State::Inserted) {
        return;
    }
    scheduleNotification();
    scheduleAutosave();
}

void ModelContext::remove(PersistentModel* record)
{
    if (!record || record->m_context != this || record->isDeleted())
        return;
    const bool wasInserted = record->m_state == State::Inserted;
    record->m_state = State::Removed;
    applyDeleteRules(record);
    const PersistentIdentifier id = record->persistentModelID();
    if (wasInserted) {
        forget(record);
    } else {
        std::erase(m_updated, record);
        record->clearDirty();
        m_removed.push_back(record);
        m_unannounced.updated.remove(id);
        m_unannounced.removed.insert(id);
    }
    scheduleNotification();
    scheduleAutosave();
}

void ModelContext::applyDeleteRules(PersistentModel* record)
{
    for (const Schema::IncomingLink& link : m_container.schema().incomingLinks(record->entity())) {
        ObjectFetch fetch;
        fetch.conditions = {FieldCondition::equal(link.field, record->m_id)};
        auto dependents = fetchObjects(*link.source, fetch);
        if (!dependents) {
            qCWarning(lcStore) << "Delete rule could not read" << link.source->name() << ":"
                               << dependents.error().message;
            continue;
        }
        for (PersistentModel* dependent : dependents.value()) {
            if (link.rule == DeleteRule::Cascade)
                remove(dependent);
            else
                dependent->setValue(link.field, Value());
        }
    }
}

QList<PersistentModel*> ModelContext::related(const PersistentModel& owner, int listIndex)
{
    const ListDescriptor& list = owner.entity().lists().at(listIndex);
    ObjectFetch fetch;
    fetch.conditions = {
        FieldCondition::equal(m_container.schema().inverseField(owner.entity(), listIndex), owner.m_id)};
    fetch.sortRecords = [](std::span<PersistentModel*> records) {
        std::sort(records.begin(), records.end(),
                  [](const PersistentModel* a, const PersistentModel* b) { return a->m_id < b->m_id; });
    };
    auto found = fetchObjects(list.target(), fetch);
    if (!found) {
        qCWarning(lcStore) << "Could not read" << owner.entity().name() << "." << list.name << ":"
                           << found.error().message;
        return {};
    }
    return found.value();
}

PersistentModel* ModelContext::object(const PersistentIdentifier& identifier)
{
    return identifier.isValid() ? object(*identifier.entity, identifier.id) : nullptr;
}

PersistentModel* ModelContext::object(const EntityDescriptor& entity, qint64 id)
{
    IdentityMap& map = identities(entity);
    if (auto it = map.find(id); it != map.end())
        return it->second->isDeleted() ? nullptr : it->second;
    PersistentModel* loaded = nullptr;
    auto read = m_container.rows().selectById(entity, id, [&](sqlite3_stmt* row) {
        loaded = load(entity, id, row);
    });
    if (!read)
        qCWarning(lcStore) << "Could not read" << entity.name() << id << ":" << read.error().message;
    return loaded;
}

void ModelContext::prefetch(const EntityDescriptor& entity, std::span<const qint64> ids)
{
    const IdentityMap& map = identities(entity);
    std::vector<qint64> missing;
    for (const qint64 id : ids) {
        if (id > 0 && !map.contains(id))
            missing.push_back(id);
    }
    std::sort(missing.begin(), missing.end());
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    RowCodec::TextReuse reuse;
    auto read = m_container.rows().selectByIds(entity, missing, [&](sqlite3_stmt* row) {
        load(entity, sqlite3_column_int64(row, 0), row, &reuse);
    });
    if (!read)
        qCWarning(lcStore) << "Could not read" << entity.name() << "records at once:" << read.error().message;
}

void ModelContext::prefetchLinkTargets(const EntityDescriptor& entity, std::span<const PersistentModel* const> records,
                                       int field)
{
    std::vector<qint64> ids;
    ids.reserve(records.size());
    for (const PersistentModel* record : records) {
        if (const auto id = optionalFrom<qint64>(record->value(field)))
            ids.push_back(*id);
    }
    prefetch(entity.field(field).linkTarget(), ids);
}

PersistentModel* ModelContext::load(const EntityDescriptor& entity, qint64 id, sqlite3_stmt* row,
                                   RowCodec::TextReuse* reuse)
{
    std::unique_ptr<PersistentModel> record = entity.makeForLoad();
    for (int i = 0; i < entity.fieldCount(); ++i)
        RowCodec::readInto(row, i + 1, entity.field(i), record->m_values, i, reuse);
    record->m_context = this;
    record->m_id = id;
    record->m_state = State::Persisted;
    PersistentModel* raw = record.get();
    m_owned.push_back(std::move(record));
    identities(entity).emplace(id, raw);
    return raw;
}

void ModelContext::reload(PersistentModel* record, bool keepDirty)
{
    bool found = false;
    bool keptEdits = false;
    auto read = m_container.rows().selectById(record->entity(), record->m_id, [&](sqlite3_stmt* row) {
        found = true;
        for (int i = 0; i < record->entity().fieldCount(); ++i) {
            if (!keepDirty || !record->isDirty(i))
                RowCodec::readInto(row, i + 1, record->entity().field(i), record->m_values, i);
            else
                keptEdits = true;
        }
    });
    if (read && !found)
        forget(record);
    else if (keptEdits)
        keepEditsPending(record);
}

void ModelContext::keepEditsPending(PersistentModel* record)
{
    // Another context (a sync run) stored the record as confirmed while
    // edits here were unsaved: the server holds none of them, so the record
    // stays pending, as an update now that it has a server id.
    const EntityDescriptor& entity = record->entity();
    if (!entity.hasChangeTracking())
        return;
    const std::optional<QString> status = optionalFrom<QString>(record->value(entity.syncStatusField()));
    const bool hasServerId = !isAbsent(record->value(entity.trackingField(EntityDescriptor::Tracking::ServerId)));
    if (status == kSynced || (status == kCreated && hasServerId))
        record->setValue(entity.syncStatusField(), Value(kModified));
}

void ModelContext::loadField(PersistentModel* record, int field)
{
    auto read = m_container.rows().readField(record->entity(), record->m_id, field);
    if (!read) {
        qCWarning(lcStore) << "Could not read" << record->entity().name() << record->m_id << ":"
                           << read.error().message;
        return;
    }
    // A row gone since the record was read leaves the field at its default.
    const bool rowGone = isAbsent(read.value()) && !record->entity().field(field).optional;
    record->m_values.set(field, rowGone ? initialValue(record->entity().field(field)) : read.value());
}

bool ModelContext::matchesLiveness(const PersistentModel& record, bool liveOnly) const
{
    if (!liveOnly || !record.entity().hasChangeTracking())
        return true;
    const auto status = optionalFrom<QString>(record.value(record.entity().syncStatusField()));
    return status != kDeleted;
}

FieldConditions ModelContext::effectiveConditions(const EntityDescriptor& entity,
                                                  const ObjectFetch& fetch) const
{
    FieldConditions conditions = fetch.conditions;
    if (fetch.liveOnly && entity.hasChangeTracking())
        conditions.append(FieldCondition::notEqual(entity.syncStatusField(), kDeleted));
    return conditions;
}

bool ModelContext::allInSql(const EntityDescriptor& entity, const FieldConditions& conditions) const
{
    return std::all_of(conditions.cbegin(), conditions.cend(), [&](const FieldCondition& condition) {
        return RowStatements::runsInSql(entity, condition);
    });
}

std::vector<PersistentModel*> ModelContext::pendingChanges(const EntityDescriptor& entity) const
{
    std::vector<PersistentModel*> pending;
    for (const std::vector<PersistentModel*>* list : {&m_updated, &m_removed}) {
        for (PersistentModel* record : *list) {
            if (&record->entity() == &entity)
                pending.push_back(record);
        }
    }
    return pending;
}

Result<QList<PersistentModel*>> ModelContext::fetchObjects(const EntityDescriptor& entity,
                                                           const ObjectFetch& fetch)
{
    const FieldConditions conditions = effectiveConditions(entity, fetch);
    // What SQL did not check is checked here, on every record.
    FieldConditions notInSql;
    for (const FieldCondition& condition : std::as_const(conditions)) {
        if (!RowStatements::runsInSql(entity, condition))
            notInSql.append(condition);
    }
    const auto accepts = [&](const PersistentModel& record, bool changedSinceRead) {
        for (const FieldCondition& condition : changedSinceRead ? conditions : notInSql) {
            if (!condition.matches(record.value(condition.field)))
                return false;
        }
        return !fetch.predicate || fetch.predicate(record);
    };
    const auto ordered = [&](const PersistentModel* a, const PersistentModel* b) {
        for (const SortField& key : fetch.sortFields) {
            const std::partial_ordering order = a->m_values.compare(key.field, b->m_values);
            if (order != 0)
                return key.ascending ? order < 0 : order > 0;
        }
        return a->m_id < b->m_id;
    };

    // With everything in SQL, the first `limit` rows are all that can make
    // the result, once rows whose records changed here are allowed for.
    const bool limitInSql = fetch.limit >= 0 && !fetch.predicate && !fetch.sortRecords
        && allInSql(entity, conditions) && RowStatements::orderable(entity, fetch.sortFields);
    const int sqlLimit = limitInSql ? fetch.limit + int(pendingChanges(entity).size()) : -1;

    const quint64 serial = ++m_fetchSerial;
    QList<PersistentModel*> result;
    bool reordered = false;
    IdentityMap& map = identities(entity);
    RowCodec::TextReuse reuse;
    const auto take = [&](sqlite3_stmt* row) {
        const qint64 id = sqlite3_column_int64(row, 0);
        PersistentModel* record = nullptr;
        if (auto it = map.find(id); it != map.end()) {
            record = it->second;
            record->m_fetchMark = serial;
            // A live record may differ from its row until saved: judge it as it stands.
            if (record->isDeleted() || !accepts(*record, record->m_queuedForUpdate))
                return;
            reordered = reordered || record->m_queuedForUpdate;
        } else {
            record = load(entity, id, row, &reuse);
            record->m_fetchMark = serial;
            if (!accepts(*record, false))
                return;
        }
        result.append(record);
    };
    auto read = limitInSql ? m_container.rows().select(entity, conditions, fetch.sortFields, sqlLimit, take)
                           : m_container.rows().select(entity, conditions, take);
    if (!read)
        return read.error();

    for (const std::vector<PersistentModel*>* pending : {&m_inserted, &m_updated}) {
        for (PersistentModel* record : *pending) {
            if (&record->entity() == &entity && record->m_fetchMark != serial
                && !record->isDeleted() && accepts(*record, true)) {
                record->m_fetchMark = serial;
                result.append(record);
                reordered = true;
            }
        }
    }

    if (!fetch.sortFields.isEmpty() && (!limitInSql || reordered))
        std::stable_sort(result.begin(), result.end(), ordered);
    if (fetch.sortRecords)
        fetch.sortRecords(std::span(result.data(), size_t(result.size())));
    if (fetch.limit >= 0 && result.size() > fetch.limit)
        result.resize(fetch.limit);
    return result;
}

Result<int> ModelContext::countObjects(const EntityDescriptor& entity, const ObjectFetch& fetch)
{
    const FieldConditions conditions = effectiveConditions(entity, fetch);
    if (fetch.predicate || !allInSql(entity, conditions)) {
        auto found = fetchObjects(entity, fetch);
        if (!found)
            return found.error();
        return int(found.value().size());
    }
    const auto matchesNow = [&](const PersistentModel& record) {
        return !record.isDeleted()
            && std::all_of(conditions.cbegin(), conditions.cend(), [&](const FieldCondition& condition) {
                   return condition.matches(record.value(condition.field));
               });
    };
    RowStatements& rows = m_container.rows();
    auto stored = rows.count(entity, conditions);
    if (!stored)
        return stored.error();
    qint64 counted = stored.value();
    for (PersistentModel* record : pendingChanges(entity)) {
        auto matchedStored = rows.rowMatches(entity, record->m_id, conditions);
        if (!matchedStored)
            return matchedStored.error();
        counted += int(matchesNow(*record)) - int(matchedStored.value());
    }
    for (PersistentModel* record : m_inserted) {
        if (&record->entity() == &entity && matchesNow(*record))
            ++counted;
    }
    if (fetch.limit >= 0)
        counted = std::min<qint64>(counted, fetch.limit);
    return int(counted);
}

Error ModelContext::naming(const PersistentModel& record, const Error& error)
{
    return Error{describe(record) + u": " + error.message, error.code};
}

Result<void> ModelContext::writePending(QList<std::pair<PersistentModel*, qint64>>& rekeys)
{
    RowStatements& rows = m_container.rows();
    // The store's cascade follows the links as stored, so links changed here
    // go first; links are checked at commit, when their records are in.
    for (PersistentModel* record : m_removed.empty() ? std::vector<PersistentModel*>() : m_updated) {
        QList<int> links;
        for (int i = 0; i < record->entity().fieldCount(); ++i) {
            if (record->entity().field(i).isLink() && record->isDirty(i) && record->m_values.isLoaded(i))
                links.append(i);
        }
        if (links.isEmpty())
            continue;
        if (auto moved = rows.update(record->entity(), record->m_id, record->m_values, links); !moved)
            return naming(*record, moved.error());
    }
    // Removals first: a record made in place of a removed one, with the same
    // unique value, must find that value free. The store's cascade takes an
    // owner's rows as stored, so rows removed here that went with a removed
    // owner (or were let go of it first) leave before it.
    std::vector<PersistentModel*> removals = m_removed;
    const Schema& schema = m_container.schema();
    std::stable_sort(removals.begin(), removals.end(), [&schema](const PersistentModel* a, const PersistentModel* b) {
        return schema.cascadeDepth(a->entity()) > schema.cascadeDepth(b->entity());
    });
    for (PersistentModel* record : removals) {
        if (auto removed = rows.remove(record->entity(), record->m_id); !removed)
            return naming(*record, removed.error());
    }
    if (auto inserted = writeInserted(rekeys); !inserted)
        return inserted;
    return writeUpdated();
}

Result<void> ModelContext::writeUpdated()
{
    RowStatements& rows = m_container.rows();
    for (PersistentModel* record : m_updated) {
        QList<int> fields;
        for (int i = 0; i < record->entity().fieldCount(); ++i) {
            // A picture never read cannot have changed: it stays as stored.
            if (record->isDirty(i) && record->m_values.isLoaded(i))
                fields.append(i);
        }
        if (fields.isEmpty())
            continue;
        for (int field : record->entity().uniqueFields()) {
            if (!record->isDirty(field))
                continue;
            auto found = rows.findId(record->entity(), field, record->value(field));
            if (!found)
                return naming(*record, found.error());
            if (found.value() != 0 && found.value() != record->m_id) {
                return naming(*record, Error{QStringLiteral("its %1 \"%2\" is already used by %3/%4.")
                                                 .arg(record->entity().field(field).name,
                                                      displayText(record->value(field)),
                                                      record->entity().name())
                                                 .arg(found.value())});
            }
        }
        if (auto updated = rows.update(record->entity(), record->m_id, record->m_values, fields);
            !updated) {
            return naming(*record, updated.error());
        }
    }
    return {};
}

Result<void> ModelContext::writeInserted(QList<std::pair<PersistentModel*, qint64>>& rekeys)
{
    RowStatements& rows = m_container.rows();
    for (PersistentModel* record : m_inserted) {
        if (auto numbered = numberNewRow(*record); !numbered)
            return naming(*record, numbered.error());
        qint64 storedId = 0;
        // Another context may have stored the same unique value since insert.
        for (int field : record->entity().uniqueFields()) {
            auto found = rows.findId(record->entity(), field, record->value(field));
            if (!found)
                return naming(*record, found.error());
            if (found.value() != 0 && found.value() != record->m_id) {
                storedId = found.value();
                break;
            }
        }
        if (storedId != 0) {
            QList<int> all;
            for (int i = 0; i < record->entity().fieldCount(); ++i)
                all.append(i);
            if (auto updated = rows.update(record->entity(), storedId, record->m_values, all); !updated)
                return naming(*record, updated.error());
            rekeys.append({record, storedId});
        } else if (auto inserted = rows.insert(record->entity(), record->m_id, record->m_values);
                   !inserted) {
            return naming(*record, inserted.error());
        }
    }
    return {};
}

ChangeSet ModelContext::partChanges() const
{
    ChangeSet changes;
    m_partInserted.forEachRun([&changes](const EntityDescriptor& entity, qint64 first, qint64 last) {
        changes.inserted.insertRun(entity, first, last);
    });
    m_partRemoved.forEachRun([&changes](const EntityDescriptor& entity, qint64 first, qint64 last) {
        changes.removed.insertRun(entity, first, last);
    });
    return changes;
}

ChangeSet ModelContext::savedChanges(ChangeSet fromParts) const
{
    ChangeSet changes = std::move(fromParts);
    for (PersistentModel* record : m_inserted)
        changes.inserted.insert(record->persistentModelID());
    for (PersistentModel* record : m_updated) {
        QSet<QString>& fields = changes.updated[record->persistentModelID()];
        for (int i = 0; i < record->entity().fieldCount(); ++i) {
            if (record->isDirty(i))
                fields.insert(record->entity().field(i).name);
        }
    }
    for (auto part = m_partUpdated.cbegin(); part != m_partUpdated.cend(); ++part)
        changes.updated[part.key()].unite(part.value());
    for (PersistentModel* record : m_removed)
        changes.removed.insert(record->persistentModelID());
    return changes;
}

Result<void> ModelContext::checkWritable() const
{
    if (m_container.m_writerInParts && m_container.m_writerInParts != this)
        return Error{QStringLiteral("The store is busy saving a large import; try again once it has finished.")};
    if (m_container.isReadOnly())
        return Error{QStringLiteral("The store is open read-only: its file or its folder cannot be written.")};
    return {};
}

Result<void> ModelContext::reserveIds()
{
    auto reserved = m_container.reserveHandedOutIds();
    if (!reserved)
        return reserved.error();
    m_container.m_openReservations += reserved.value();
    return {};
}

Result<void> ModelContext::save()
{
    return write(true);
}

Result<void> ModelContext::saveWithoutWaiting()
{
    return write(false);
}

Result<void> ModelContext::resolveLinksToSave()
{
    for (const std::vector<PersistentModel*>* list : {&m_inserted, &m_updated}) {
        for (PersistentModel* record : *list)
            resolvePendingLinks(record);
    }
    return checkPendingLinks();
}

Result<void> ModelContext::write(bool wait)
{
    setLinksCheckedInSql(true);
    if (!hasChanges() && !m_savingInParts)
        return {};
    Committed committed;
    if (auto written = writeAndCommit(wait, committed); !written)
        return written;
    if (committed.happened)
        finishSave(committed.rekeys, std::move(committed.changes));
    return {};
}

Result<void> ModelContext::commitParts()
{
    if (!m_savingInParts)
        return Error{QStringLiteral("No save in parts is open.")};
    setLinksCheckedInSql(true);
    m_committed = Committed{};
    return writeAndCommit(true, m_committed);
}

void ModelContext::announceCommit()
{
    if (!m_committed.happened)
        return;
    Committed committed = std::exchange(m_committed, Committed{});
    finishSave(committed.rekeys, std::move(committed.changes));
}

Result<void> ModelContext::writeAndCommit(bool wait, Committed& committed)
{
    if (auto links = resolveLinksToSave(); !links)
        return links;
    if (auto writable = checkWritable(); !writable)
        return writable;
    SqliteConnection& connection = m_container.connection();
    // A save in parts has its transaction open already, and a failure
    // leaves the parts written so far to rollback().
    const auto abandon = [&](const Result<void>& failure) {
        forgetNumbersGiven();
        if (!m_savingInParts) {
            (void)connection.execute(QStringLiteral("ROLLBACK"));
            m_container.m_openReservations.clear();
        }
        return failure;
    };
    if (m_savingInParts) {
        // Events ran between the parts; one of them may have found damage.
        if (m_container.damage())
            return m_container.damageError();
    } else {
        if (auto begun = m_container.beginWrite(wait); !begun)
            return begun;
        // Events ran while it waited: a save among them may have written these
        // changes already, or changed what they link to.
        if (!hasChanges())
            return abandon(Result<void>::success());
        if (auto links = resolveLinksToSave(); !links)
            return abandon(links);
    }

    Result<void> written = reserveIds();
    if (written)
        written = writePending(committed.rekeys);
    if (written)
        written = rebuildIndexesLeftOut();
    if (written)
        written = connection.execute(QStringLiteral("COMMIT"));
    if (!written) {
        qCWarning(lcStore) << "Save failed:" << written.error().message;
        return abandon(written);
    }
    m_container.keepReservations(std::exchange(m_container.m_openReservations, {}));
    m_numbersGiven.clear();
    committed.changes = partChanges();
    committed.happened = true;
    return {};
}

Result<void> ModelContext::beginSaveInParts()
{
    if (m_savingInParts)
        return Error{QStringLiteral("A save in parts is open already.")};
    if (auto writable = checkWritable(); !writable)
        return writable;
    if (auto begun = m_container.beginWrite(); !begun)
        return begun;
    m_savingInParts = true;
    m_container.m_writerInParts = this;
    return {};
}

Result<void> ModelContext::savePart(const EntityDescriptor& released)
{
    if (!m_savingInParts)
        return Error{QStringLiteral("No save in parts is open.")};
    setLinksCheckedInSql(true);
    if (auto links = resolveLinksToSave(); !links)
        return links;
    if (auto reserved = reserveIds(); !reserved)
        return reserved;
    QList<std::pair<PersistentModel*, qint64>> rekeys;
    // Numbered rows of a part stand or fall with its transaction: a failure
    // leaves them to rollback(), which drops them with their numbers.
    const Result<void> inserted = writeInserted(rekeys);
    m_numbersGiven.clear();
    if (!inserted)
        return inserted;
    if (auto written = writeUpdated(); !written)
        return written;
    applyRekeys(rekeys);
    // Changed records stay loaded; the closing save names their fields.
    for (PersistentModel* record : m_updated) {
        QSet<QString>& fields = m_partUpdated[record->persistentModelID()];
        for (int i = 0; i < record->entity().fieldCount(); ++i) {
            if (record->isDirty(i))
                fields.insert(record->entity().field(i).name);
        }
        record->clearDirty();
    }
    m_updated.clear();
    std::vector<PersistentModel*> freed;
    for (PersistentModel* record : m_inserted) {
        record->m_state = State::Persisted;
        m_partInserted.add(record->persistentModelID());
        if (&record->entity() == &released)
            freed.push_back(record);
        else
            m_partKept.push_back(record);
    }
    m_inserted.clear();
    release(freed);
    return {};
}

void ModelContext::setLinksCheckedInSql(bool inSql)
{
    const bool checkedHere = !inSql;
    if (m_linksCheckedHere == checkedHere)
        return;
    m_linksCheckedHere = checkedHere;
    m_container.connection().setForeignKeysEnforced(inSql);
}

// The records are written: links still waiting for them resolve to their
// ids here and are dropped in other contexts, and nothing here points at
// them any more when they are freed.
void ModelContext::release(const std::vector<PersistentModel*>& records)
{
    if (records.empty())
        return;
    const std::unordered_set<const PersistentModel*> freed(records.cbegin(), records.cend());
    for (PersistentModel* record : m_updated)
        resolvePendingLinks(record);
    for (ModelContext* other : std::as_const(m_container.m_contexts)) {
        if (other != this)
            other->dropLinks([&freed](const PersistentModel* target) { return freed.contains(target); });
    }
    for (PersistentModel* record : records)
        identities(record->entity()).erase(record->m_id);
    std::erase_if(m_unannouncedInserts, [&freed](const PersistentModel* record) { return freed.contains(record); });
    std::erase_if(m_owned, [&freed](const std::unique_ptr<PersistentModel>& record) {
        return freed.contains(record.get());
    });
}

void ModelContext::endSaveInParts()
{
    setLinksCheckedInSql(true);
    m_savingInParts = false;
    m_partInserted.clear();
    m_atOnceIds.clear();
    m_partKept.clear();
    m_partRemoved.clear();
    m_indexesLeftOut.clear();
    m_partUpdated.clear();
    m_container.m_writerInParts = nullptr;
    m_container.m_openReservations.clear();
    // Autosaves that waited for the store go ahead now.
    for (ModelContext* other : std::as_const(m_container.m_contexts)) {
        if (other != this && other->hasChanges())
            other->scheduleAutosave();
    }
}

void ModelContext::forgetNeverStored(const IdentifierRuns& ids)
{
    ids.forEach([this](const PersistentIdentifier& id) {
        IdentityMap& map = identities(*id.entity);
        const auto it = map.find(id.id);
        if (it == map.end() || it->second->m_state != State::Persisted)
            return;
        forget(it->second);
        m_unannounced.removed.insert(id);
        scheduleNotification();
    });
}

void ModelContext::applyRekeys(const QList<std::pair<PersistentModel*, qint64>>& rekeys)
{
    for (const auto& [record, storedId] : rekeys) {
        IdentityMap& map = identities(record->entity());
        map.erase(record->m_id);
        if (auto it = map.find(storedId); it != map.end() && it->second != record)
            forget(it->second);
        record->m_id = storedId;
        map[storedId] = record;
    }
}

void ModelContext::finishSave(const QList<std::pair<PersistentModel*, qint64>>& rekeys, ChangeSet fromParts)
{
    applyRekeys(rekeys);
    const ChangeSet changes = savedChanges(std::move(fromParts));
    for (PersistentModel* record : m_inserted)
        record->m_state = State::Persisted;
    for (PersistentModel* record : m_updated)
        record->clearDirty();
    const std::vector<PersistentModel*> removed = std::move(m_removed);
    m_removed.clear();
    for (PersistentModel* record : removed)
        forget(record);
    m_inserted.clear();
    m_updated.clear();
    m_takeovers.clear();
    m_autosaveScheduled = false;
    m_retryTimer.stop();
    m_retryDelayMs = kFirstRetryMs;
    m_lastAutosaveFailure.clear();
    if (m_savingInParts)
        endSaveInParts();
    Q_EMIT didSave(changes);
    m_container.announceSave(this, changes);
}

void ModelContext::undoTakeovers()
{
    for (const auto& [record, match] : std::exchange(m_takeovers, {})) {
        forget(record);
        match->m_state = State::Persisted;
        match->clearDirty();
        identities(match->entity())[match->m_id] = match;
        reload(match, false);
        m_unannounced.updated[match->persistentModelID()];
    }
}

void ModelContext::rollback()
{
    m_numbersGiven.clear();
    if (m_savingInParts) {
        setLinksCheckedInSql(true);
        (void)m_container.connection().execute(QStringLiteral("ROLLBACK"));
        for (PersistentModel* record : m_partKept)
            forget(record);
        const IdentifierRuns neverStored = std::exchange(m_partInserted, {});
        const bool rowsCameBack = !m_partRemoved.empty() || !m_partUpdated.isEmpty();
        endSaveInParts();
        // Rows the delete rules cleared or removed, and rows a part changed,
        // are back as they were.
        if (rowsCameBack) {
            std::vector<PersistentModel*> held;
            for (const auto& [entity, map] : m_identities) {
                for (const auto& [id, record] : map) {
                    if (record->m_state == State::Persisted)
                        held.push_back(record);
                }
            }
            for (PersistentModel* record : held)
                reload(record, true);
        }
        // Any context, this one included, may have read rows of the parts since.
        for (ModelContext* context : std::as_const(m_container.m_contexts))
            context->forgetNeverStored(neverStored);
    }
    undoTakeovers();
    const std::vector<PersistentModel*> inserted = m_inserted;
    for (PersistentModel* record : inserted)
        forget(record);
    std::vector<PersistentModel*> restored = std::move(m_updated);
    m_updated.clear();
    restored.insert(restored.end(), m_removed.begin(), m_removed.end());
    m_removed.clear();
    for (PersistentModel* record : restored) {
        record->m_state = State::Persisted;
        record->clearDirty();
        record->m_pendingLinks.clear();
        reload(record, false);
        if (!record->isDeleted())
            m_unannounced.updated[record->persistentModelID()];
    }
    m_unannouncedInserts.clear();
    m_unannounced.removed.clear();
    m_retryTimer.stop();
    m_retryDelayMs = kFirstRetryMs;
    scheduleNotification();
}

// Every save elsewhere reaches this context's observers, records it never
// loaded included, so a list here shows what a working context imported or
// synced; copies it holds are brought up to date, keeping its own unsaved
// changes on top.
void ModelContext::refreshAfterSaveElsewhere(const ChangeSet& changes)
{
    // A restore's save names a million records or more, of which this
    // context holds few: the records held here among a set are looked for
    // from the smaller side, and the sets are shared where nothing waits
    // here.
    const auto heldAmong = [this](const IdentifierSet& ids) {
        std::vector<PersistentModel*> found;
        size_t heldCount = 0;
        for (const auto& [entity, map] : m_identities)
            heldCount += map.size();
        if (heldCount < size_t(ids.size())) {
            for (const auto& [entity, map] : m_identities) {
                for (const auto& [id, record] : map) {
                    if (ids.contains(PersistentIdentifier{entity, id}))
                        found.push_back(record);
                }
            }
            return found;
        }
        const EntityDescriptor* mappedType = nullptr;
        const IdentityMap* map = nullptr;
        for (const PersistentIdentifier& id : ids) {
            if (id.entity != mappedType) {
                mappedType = id.entity;
                map = &identities(*id.entity);
            }
            if (const auto it = map->find(id.id); it != map->end())
                found.push_back(it->second);
        }
        return found;
    };
    for (PersistentModel* record : heldAmong(changes.inserted)) {
        if (record->m_state == State::Persisted)
            reload(record, true);
    }
    m_unannounced.inserted.unite(changes.inserted);
    for (auto it = changes.updated.cbegin(); it != changes.updated.cend(); ++it) {
        const IdentityMap& map = identities(*it.key().entity);
        if (const auto held = map.find(it.key().id); held != map.end() && held->second->m_state == State::Persisted)
            reload(held->second, true);
        if (!m_unannounced.inserted.contains(it.key()))
            m_unannounced.updated[it.key()].unite(it.value());
    }
    for (PersistentModel* record : heldAmong(changes.removed))
        forget(record);
    m_unannounced.inserted.subtract(changes.removed);
    if (!m_unannounced.updated.isEmpty()) {
        m_unannounced.updated.removeIf([&changes](QHash<PersistentIdentifier, QSet<QString>>::iterator entry) {
            return changes.removed.contains(entry.key());
        });
    }
    m_unannounced.removed.unite(changes.removed);
    applyDeleteRulesOfRemovalsElsewhere(changes.removed);
    if (!changes.isEmpty())
        scheduleNotification();
}

// The other context's save removed records for good, and the store applied
// the delete rules to the stored rows. Changes here that still name them get
// the same rules, or they could never be saved. Each link into a removed
// type is followed once, over the records held here.
void ModelContext::applyDeleteRulesOfRemovalsElsewhere(const IdentifierSet& removed)
{
    QSet<const EntityDescriptor*> removedTypes;
    removed.forEachRun([&removedTypes](const EntityDescriptor& entity, qint64, qint64) { removedTypes.insert(&entity); });
    for (const EntityDescriptor* type : std::as_const(removedTypes)) {
        for (const Schema::IncomingLink& link : m_container.schema().incomingLinks(*type)) {
            std::vector<PersistentModel*> dependents;
            for (const auto& [id, record] : identities(*link.source)) {
                if (record->isDeleted())
                    continue;
                const Value linked = record->value(link.field);
                const qint64* target = std::get_if<qint64>(&linked);
                if (target && removed.contains(PersistentIdentifier{type, *target}))
                    dependents.push_back(record);
            }
            for (PersistentModel* dependent : dependents) {
                if (link.rule == DeleteRule::Cascade) {
                    if (dependent->m_state == State::Inserted) {
                        remove(dependent);
                    } else {
                        m_unannounced.removed.insert(dependent->persistentModelID());
                        forget(dependent);
                    }
                } else {
                    dependent->m_values.set(link.field, Value());
                    m_unannounced.updated[dependent->persistentModelID()].insert(link.source->field(link.field).name);
                }
                scheduleNotification();
            }
        }
    }
}

void ModelContext::scheduleNotification()
{
    if (m_notificationScheduled)
        return;
    m_notificationScheduled = true;
    QMetaObject::invokeMethod(this, &ModelContext::flushNotification, Qt::QueuedConnection);
}

void ModelContext::flushNotification()
{
    m_notificationScheduled = false;
    for (PersistentModel* record : std::exchange(m_unannouncedInserts, {})) {
        if (!record->isDeleted())
            m_unannounced.inserted.insert(record->persistentModelID());
    }
    if (m_unannounced.isEmpty())
        return;
    const ChangeSet changes = std::exchange(m_unannounced, {});
    Q_EMIT objectsDidChange(changes);
}

void ModelContext::scheduleAutosave()
{
    if (!m_autosave || m_autosaveScheduled || m_retryTimer.isActive())
        return;
    m_autosaveScheduled = true;
    QMetaObject::invokeMethod(this, &ModelContext::autosave, Qt::QueuedConnection);
}

void ModelContext::autosave()
{
    m_autosaveScheduled = false;
    // Held back while the store is checked, so the window takes input
    // meanwhile, and while a save in parts holds the store: the verdict and
    // the end of the parts schedule it again.
    if (!m_autosave || !hasChanges() || !m_container.integrityChecked()
        || (m_container.m_writerInParts && m_container.m_writerInParts != this))
        return;
    auto saved = save();
    if (saved)
        return;
    const QString message = saved.error().message;
    qCWarning(lcStore) << "Autosave failed; trying again in" << m_retryDelayMs << "ms:" << message;
    if (message != m_lastAutosaveFailure) {
        m_lastAutosaveFailure = message;
        Q_EMIT autosaveFailed(message);
    }
    m_retryTimer.start(m_retryDelayMs);
    m_retryDelayMs = std::min(m_retryDelayMs * 2, kLongestRetryMs);
}

QString ModelContext::describe(const PersistentModel& record)
{
    const EntityDescriptor& entity = record.entity();
    QString text = entity.name() + u' ' + QString::number(record.m_id);
    int named = entity.uniqueFields().value(0, -1);
    if (named < 0)
        named = entity.fieldIndex(u"name");
    if (named >= 0 && !isAbsent(record.value(named))) {
        text += QStringLiteral(" (%1 \"%2\")")
                    .arg(entity.field(named).name, displayText(record.value(named)));
    }
    return text;
}
