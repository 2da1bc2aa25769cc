/*
 * Holds sync requests in the store until they can run. enqueue() adds an entry unless the same
 * operation and direction already wait, and processQueue() later works through the entries with
 * the sync manager, removing or keeping each by its result. Both refresh a cached count, which the
 * reconnect hook reads to decide whether a run is worth starting. configure() has to come first,
 * since without a container nothing is stored or run.
 */
#include "Services/Sync/SyncQueue.h"

#include "Models/QBSyncQueueEntry.h"
#include "Platform/Store/FetchDescriptor.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/ConnectivityService.h"
#include "Services/Sync/Manager/SyncManager.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

Q_LOGGING_CATEGORY(queueLogger, "com.marrowindgear.quenbridge.SyncQueue")

namespace {

// Runs an entry may use up before it is dropped. The log text in processQueue() spells out the 3,
// so the two must change together.
constexpr qint64 kQueueAttemptsAtMost = 3;

bool isKnownQueueOperation(const QString& operationType)
{
    return operationType == u"cloud" || operationType == u"google" || operationType == u"square"
        || operationType == u"shopify";
}

}

SyncQueue& SyncQueue::shared()
{
    static SyncQueue instance;
    return instance;
}

SyncQueue::SyncQueue(QObject* parent)
    : QObject(parent)
{
}

QString SyncQueue::directionText(SyncDirection direction)
{
    switch (direction) {
    case SyncDirection::Push:
        return QStringLiteral("push");
    case SyncDirection::Pull:
        return QStringLiteral("pull");
    case SyncDirection::TwoWay:
        break;
    }
    return QStringLiteral("twoWay");
}

SyncDirection SyncQueue::directionFromText(const QString& text)
{
    if (text == u"push")
        return SyncDirection::Push;
    if (text == u"pull")
        return SyncDirection::Pull;
    return SyncDirection::TwoWay;
}

void SyncQueue::configure(ModelContainer* container)
{
    m_container = container;
    // Counted on each call, not just the first, so the count follows a changed container.
    refreshCount();
    if (m_hasRegisteredReconnect)
        return;
    // Hooks are appended, so without this flag each further configure() would add another one.
    m_hasRegisteredReconnect = true;
    // The guarded pointer turns null once the queue is destroyed, and the hook then does nothing.
    ConnectivityService::shared().appendReconnectHook([queue = QPointer<SyncQueue>(this)] {
        if (!queue || queue->pendingCount() < 1)
            return;
        // Nobody awaits the task: a QCoro coroutine starts at once and goes on by itself when its
        // handle is dropped.
        queue->processQueue(SyncManager::shared());
    });
}

void SyncQueue::setPendingCount(int count)
{
    if (m_pendingCount == count)
        return;
    // Stored before the signal goes out, so a slot that calls pendingCount() reads the new number.
    m_pendingCount = count;
    Q_EMIT pendingCountChanged(count);
}

void SyncQueue::refreshCount()
{
    if (!m_container) {
        setPendingCount(0);
        return;
    }
    ModelContext context(*m_container);
    // A store that cannot be read counts as 0.
    setPendingCount(context.fetchCount<QBSyncQueueEntry>().valueOr(0));
}

Result<void> SyncQueue::enqueue(const QString& operationType, SyncDirection direction)
{
    if (!m_container)
        return Result<void>::success();
    ModelContext context(*m_container);
    const QString text = directionText(direction);
    // A failed read gives an empty list, so the request then counts as new and the save below
    // decides the outcome.
    const QList<QBSyncQueueEntry*> waiting = context.fetch<QBSyncQueueEntry>().valueOr({});
    // Both parts must match: while cloud/push waits, another cloud/push is skipped but cloud/pull
    // is stored.
    const bool known = std::any_of(waiting.cbegin(), waiting.cend(), [&](const QBSyncQueueEntry* entry) {
        return entry->operationType() == operationType && entry->direction() == text;
    });
    if (known) {
        qCDebug(queueLogger, "Queue already contains %s/%s — skipping", qUtf8Printable(operationType),
                qUtf8Printable(text));
        return Result<void>::success();
    }
    context.create<QBSyncQueueEntry>(operationType, text);
    // Whoever asked is told the request waits: it must not be told so when
    // nothing was stored.
    if (const Result<void> saved = context.save(); !saved) {
        qCCritical(queueLogger, "Failed to save queue context: %s", qUtf8Printable(saved.error().message));
        context.rollback();
        return saved;
    }
    qCInfo(queueLogger, "Enqueued sync: %s/%s", qUtf8Printable(operationType), qUtf8Printable(text));
    refreshCount();
    return Result<void>::success();
}

QCoro::Task<> SyncQueue::processQueue(SyncManager& syncManager)
{
    if (m_isProcessing || !ConnectivityService::shared().isConnected() || !m_container)
        co_return;
    // Set before the first co_await, so a call that arrives while this run is suspended returns at
    // the check above.
    m_isProcessing = true;
    // Bound once, so a configure() during a suspension does not move this run to another
    // container.
    ModelContainer& container = *m_container;
    ModelContext context(container);
    FetchDescriptor<QBSyncQueueEntry> oldestFirst;
    oldestFirst.sortFields = {SortField::ascendingBy(QBSyncQueueEntry::CreatedAt)};
    // Read once: an entry stored during the run waits for the next one.
    const QList<QBSyncQueueEntry*> entries = context.fetch(oldestFirst).valueOr({});
    if (!entries.isEmpty())
        qCInfo(queueLogger, "Processing %ld queued sync operations", long(entries.size()));
    const auto saveQueue = [&context] {
        if (const Result<void> saved = context.save(); !saved)
            qCCritical(queueLogger, "Failed to save queue context: %s", qUtf8Printable(saved.error().message));
    };
    for (QBSyncQueueEntry* entry : entries) {
        // Asked again for each entry, since the network can go while a run is awaited. Leaving
        // here costs the entry no attempt.
        if (!ConnectivityService::shared().isConnected()) {
            qCInfo(queueLogger, "Lost connectivity — pausing queue processing");
            break;
        }
        // Counted before the run starts, so a run that ends the process
        // still uses up one of the entry's attempts.
        entry->setAttempts(entry->attempts() + 1);
        saveQueue();
        // Copied because the log lines below still need it after the entry is removed.
        const QString operation = entry->operationType();
        // Stays empty only for an unknown operation, whose entry is then removed like a completed
        // one instead of being tried again.
        std::optional<SyncResult> result;
        if (operation == u"cloud") {
            // A context apart from the queue's, so the run's changes do not mix with the entry's
            // bookkeeping. It lives in the coroutine until the run ends.
            ModelContext runContext(container);
            result = co_await syncManager.performCloudSync(runContext);
        } else if (isKnownQueueOperation(operation)) {
            result = co_await syncManager.performIntegrationSync(operation, directionFromText(entry->direction()));
        } else {
            qCCritical(queueLogger, "Unknown queue operation: %s", qUtf8Printable(operation));
        }
        // A partial result also has success set, so refused changes or a backlog do not keep the
        // entry.
        if (!result || result->success) {
            context.remove(entry);
            qCInfo(queueLogger, "Queue entry completed: %s", qUtf8Printable(operation));
        } else {
            entry->setLastError(result->errors.isEmpty() ? std::nullopt : std::optional(result->errors.first()));
            // After the first and second failure attempts is 1 and 2 and the entry stays; the
            // third gives 3 >= 3 and removes it.
            if (entry->attempts() >= kQueueAttemptsAtMost) {
                qCCritical(queueLogger, "Queue entry failed after 3 attempts: %s — %s", qUtf8Printable(operation),
                           qUtf8Printable(entry->lastError().value_or(QStringLiteral("unknown"))));
                context.remove(entry);
            }
        }
        saveQueue();
    }
    // Reached after the early break too; if it stayed set, each later call would return at once.
    m_isProcessing = false;
    refreshCount();
}
