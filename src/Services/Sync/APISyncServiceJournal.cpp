#include "Services/Sync/APISyncService.h"

#include "Models/QBSyncPushJournalEntry.h"
#include "Models/SyncableModel.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/SyncEntities.h"
#include "Services/Sync/SyncLogger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Why a change the user saw saved reaches the server exactly once, whatever
// breaks off a push:
// - A retried chunk keeps its "request_id" and its body, and the backend
//   answers a "request_id" it knows with its first reply, changing nothing.
// - The chunk in flight is journaled before its first attempt. After a kill
//   or a failed run, the next run sends that very request again before it
//   collects anything, and applies its reply through the journal: the server
//   applied it once, whether the first sending reached it or not.
// - The reply's results and the removal of the journal entry are one commit,
//   so a result is applied at most once here, and a committed result gives
//   the row its server id: every later change of it goes as an update or a
//   deletion of that id, never as a create.
// - A result listed twice finds no local id the second time and falls to
//   the server-id fallback, which marks the same row again and nothing more.

namespace {

const QLatin1StringView kJournalEntityKey("entity");
const QLatin1StringView kJournalRowKey("row");
const QLatin1StringView kJournalActionKey("action");
const QLatin1StringView kJournalModifiedKey("modified_ms");
const QLatin1StringView kJournalWaitsKey("waits_for_links");

// The data map each change of a journaled body carried, by local id, as
// texts (blobs in Base64), which is how the snapshot overlay takes a
// server's fields.
QHash<QString, QMap<QString, CloudSyncChange::Value>> journaledData(const QByteArray& body)
{
    QHash<QString, QMap<QString, CloudSyncChange::Value>> data;
    const QJsonArray changes = QJsonDocument::fromJson(body).object().value(QLatin1StringView("changes")).toArray();
    for (const QJsonValue& change : changes) {
        const QJsonObject fields = change[QLatin1StringView("data")].toObject();
        QMap<QString, CloudSyncChange::Value> values;
        for (auto field = fields.constBegin(); field != fields.constEnd(); ++field)
            values.insert(field.key(), field.value().toString());
        data.insert(change[QLatin1StringView("local_id")].toString(), std::move(values));
    }
    return data;
}

}

Result<qint64> APISyncService::journalChunk(ModelContext& context, const QString& requestId, const QByteArray& body,
                                            const QList<CloudSyncChange>& changes)
{
    QJsonObject sent;
    for (const CloudSyncChange& change : changes) {
        const SyncableModel* record = m_localIdLookup.value(change.localId);
        const SentChange how = m_sentChanges.value(change.localId);
        if (!record)
            continue;
        sent.insert(change.localId, QJsonObject{
                                        {kJournalEntityKey, change.entity},
                                        {kJournalRowKey, record->persistentModelID().id},
                                        {kJournalActionKey, how.action},
                                        {kJournalModifiedKey, how.collectedModified.toMSecsSinceEpoch()},
                                        {kJournalWaitsKey, how.waitsForLinks},
                                    });
    }
    // Saved from a context of its own that goes at once: the run's context
    // keeps every record it held until the run ends, a removed one too, and
    // a run of picture chunks would keep all their bodies. A failed save
    // leaves nothing for a later one: not sent, so not journaled.
    ModelContext journal(context.container());
    auto* entry = journal.create<QBSyncPushJournalEntry>(requestId, body,
                                                         QJsonDocument(sent).toJson(QJsonDocument::Compact),
                                                         m_collectedAt);
    if (const Result<void> saved = journal.save(); !saved)
        return saved.error();
    return entry->persistentModelID().id;
}

Result<QList<QBSyncPushJournalEntry*>> APISyncService::journaledChunks(ModelContext& context)
{
    FetchDescriptor<QBSyncPushJournalEntry> fetch;
    fetch.sortBy = [](const QBSyncPushJournalEntry& a, const QBSyncPushJournalEntry& b) {
        return a.collectedAt() < b.collectedAt();
    };
    return context.fetch(fetch);
}

void APISyncService::takeUpJournaledChunk(const QBSyncPushJournalEntry& entry, ModelContext& context)
{
    const QHash<QString, QMap<QString, CloudSyncChange::Value>> data = journaledData(entry.body());
    const QJsonObject sent = QJsonDocument::fromJson(entry.sentChanges()).object();
    for (auto change = sent.constBegin(); change != sent.constEnd(); ++change) {
        const QJsonObject how = change.value().toObject();
        const SyncEntities::Entry* type = SyncEntities::named(how.value(kJournalEntityKey).toString());
        if (!type)
            continue;
        // A row gone since (its deletion confirmed meanwhile) has no local
        // id here: its result falls to the server-id fallback, finding none.
        auto* record = static_cast<SyncableModel*>(
            context.object(type->entity(), how.value(kJournalRowKey).toInteger()));
        if (!record)
            continue;
        m_localIdLookup.insert(change.key(), record);
        m_sentChanges.insert(change.key(),
                             SentChange{how.value(kJournalActionKey).toString(), data.value(change.key()),
                                        how.value(kJournalWaitsKey).toBool(),
                                        QDateTime::fromMSecsSinceEpoch(
                                            how.value(kJournalModifiedKey).toInteger(), Qt::UTC)});
    }
    m_collectedAt = entry.collectedAt();
    qCInfo(syncLogger, "Resending the chunk left in flight: %s", qUtf8Printable(entry.requestId()));
}
