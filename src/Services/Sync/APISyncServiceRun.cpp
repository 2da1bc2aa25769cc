#include "Services/Sync/APISyncService.h"
#include "Services/Sync/APISyncServiceRunState.h"

#include "Models/QBSyncPushJournalEntry.h"
#include "Models/SyncableModel.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Account/AuthorizedCall.h"
#include "Services/ErrorReportingService.h"
#include "Services/NetworkService.h"
#include "Services/Sync/Apply/BuiltInTwins.h"
#include "Services/Sync/SyncEntities.h"
#include "Services/Sync/SyncLogger.h"
#include "Services/Sync/Wire/CloudSyncRequest.h"
#include "Services/Sync/Wire/CloudSyncResponse.h"
#include "Services/Sync/Wire/CloudSyncResult.h"

#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kAttemptsPerChunk = 3;

const QString kCloud = QStringLiteral("Cloud");

SyncResult cloudResult(bool success, int pushed, int pulled, QStringList errors)
{
    return SyncResult{kCloud, success, pushed, pulled, std::move(errors), {}, Clock::now()};
}

}

QCoro::Task<SyncResult> APISyncService::performSync(ModelContext& context)
{
    if (!isEnabled())
        co_return cloudResult(false, 0, 0, {QStringLiteral("Cloud sync is not enabled")});
    if (!pullFixAppliedSetting().value()) {
        qCInfo(syncLogger, "Resetting lastSyncedAt for full pull (one-time fix)");
        setLastSyncedAt(std::nullopt);
        pullFixAppliedSetting().setValueNow(true);
    }
    if (syncInProgressSetting().value()) {
        qCCritical(syncLogger, "Previous sync was interrupted — re-syncing from clean state");
        m_localIdLookup.clear();
    }
    syncInProgressSetting().setValueNow(true);
    if (!(co_await getAuthToken())) {
        syncInProgressSetting().setValueNow(false);
        const QString message = QStringLiteral("Not authenticated — sign in first");
        m_reporter.report(message, QStringLiteral("CloudSync.auth"), QStringLiteral("warning"));
        co_return cloudResult(false, 0, 0, {message});
    }

    Run run(context);
    run.start = Clock::now();
    resetRunState();
    dropSettledConflicts(context);
    if (!(co_await resendJournaledChunks(run)))
        co_return failedEnding(*run.failure);
    run.watermark = lastSyncedAt();
    if (!(co_await claimBuiltInsOnServer(run)))
        co_return failedEnding(*run.failure);
    // The pages are read from the store: what the caller's context holds
    // unsaved goes there first, as the first reply's save would take it.
    if (context.hasChanges()) {
        if (const Result<void> saved = context.save(); !saved)
            co_return failedEnding(saved.error().message);
    }
    const Result<qsizetype> backlog = countBacklog(context);
    if (!backlog)
        co_return failedEnding(backlog.error().message);
    run.backlog = backlog.value();
    qCInfo(syncLogger, "Collected %ld local changes for sync", long(run.backlog));
    run.latestServerTime = Clock::now();
    bool sent = co_await sendWalk(run);
    // A link no order of the types fills (an item to another new item) went
    // without its record's server id, which its record has now: those
    // records, still modified, go once more. Fields kept from a merge with
    // the server's copy go in this run too, so that the machines after it
    // see them; once only, and whatever a second conflict keeps goes next run.
    if (sent && std::exchange(run.linksWaited, false))
        sent = co_await sendWalk(run);
    if (sent && std::exchange(run.keptLocalFields, false))
        sent = co_await sendWalk(run);
    // Also a run its budget stopped ends with the server's changes: a
    // machine with a backlog still receives what the others did.
    if (!run.failure)
        co_await pullServerChanges(run);
    if (!run.failure && !run.timedOut)
        co_await sendMergedEdits(run);
    if (run.failure)
        co_return failedEnding(*run.failure);
    SyncResult result = finish(run);
    if (result.success && run.timedOut)
        result.paused = SyncResult::Backlog{std::min(run.answered, run.backlog), run.backlog};
    co_return result;
}

QCoro::Task<> APISyncService::sendMergedEdits(Run& run)
{
    // Fields only this machine changed, kept when the pull merged the
    // server's version in, go in this run, on that version: so the other
    // machines see them at their next pull. The watermark stays the pull's,
    // after which other machines' changes may have come.
    if (!std::exchange(m_pullMergeKeptLocalFields, false))
        co_return;
    run.awaitingRecords.removeIf([this](const auto& awaiting) {
        return !m_awaitingServerVersion.value(awaiting.value().first).contains(awaiting.value().second);
    });
    const QDateTime pulledAt = run.latestServerTime;
    co_await sendWalk(run);
    run.latestServerTime = pulledAt;
}

QCoro::Task<bool> APISyncService::sendWalk(Run& run)
{
    for (const SyncEntities::Entry& type : SyncEntities::ordered()) {
        if (!isEntitySyncEnabled(QString(type.wireName)))
            continue;
        for (qint64 afterId = 0;;) {
            ModelContext page(run.context.container());
            m_collectedAt = Clock::now();
            Result<UnsyncedPage> collected = collectPage(page, type, afterId, m_recordsPerPage);
            if (!collected) {
                run.failure = collected.error().message;
                co_return false;
            }
            if (collected.value().lastId == 0)
                break;
            afterId = collected.value().lastId;
            QList<CloudSyncChange> changes = changesToSend(run, std::move(collected.value().changes));
            const bool sent = co_await sendPass(run, page, std::move(changes)) && removeConfirmedDeletions(run, page);
            forgetServerIds(page);
            if (!sent)
                co_return false;
        }
    }
    co_return true;
}

bool APISyncService::removeConfirmedDeletions(Run& run, ModelContext& context)
{
    if (m_pendingHardDeletes.isEmpty())
        return true;
    Result<void> removed = removeConfirmed(context);
    if (removed)
        removed = context.save();
    if (!removed)
        run.failure = removed.error().message;
    return removed.ok();
}

QList<CloudSyncChange> APISyncService::changesToSend(Run& run, QList<CloudSyncChange> changes)
{
    QList<CloudSyncChange> kept;
    kept.reserve(changes.size());
    for (CloudSyncChange& change : changes) {
        const SyncableModel* record = m_localIdLookup.value(change.localId);
        // Refused once in this run, a record waits for the next; one whose
        // server version the run has not pulled yet waits for it; one held
        // for the user waits for the user.
        if (run.refusedRecords.contains(record->persistentModelID())
            || run.awaitingRecords.contains(record->persistentModelID())
            || isHeldForUser(change.entity, change.serverId)) {
            m_localIdLookup.remove(change.localId);
            continue;
        }
        const bool waitsForLinks = !change.deferredLinks.isEmpty();
        run.linksWaited = run.linksWaited || waitsForLinks;
        // Created a walk ago without a link, the record holds on the server
        // what its create carried and nothing else: a field empty here is
        // empty there, and no "" clears it.
        const PersistentIdentifier id = record->persistentModelID();
        if (change.action == u"create" && waitsForLinks)
            run.createdAwaitingLinks.insert(id);
        else if (run.createdAwaitingLinks.remove(id))
            change.data.removeIf([](const auto& field) {
                const QString* text = std::get_if<QString>(&field.value());
                return text && text->isEmpty();
            });
        m_sentChanges.insert(change.localId,
                             SentChange{change.action, change.data, waitsForLinks, record->lastModifiedLocally()});
        kept.append(std::move(change));
    }
    return kept;
}

QCoro::Task<bool> APISyncService::sendPass(Run& run, ModelContext& context, QList<CloudSyncChange> changes)
{
    QList<QList<CloudSyncChange>> chunks = chunkChanges(changes);
    changes.clear();
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        if (run.start.msecsTo(Clock::now()) >= std::chrono::milliseconds(m_maxRetryInterval).count()) {
            qCCritical(syncLogger, "Sync timed out after %fs", double(m_maxRetryInterval.count()));
            run.timedOut = true;
            co_return false;
        }
        const qsizetype size = chunks.at(i).size();
        QStringList localIds;
        localIds.reserve(size);
        for (const CloudSyncChange& change : std::as_const(chunks.at(i)))
            localIds.append(change.localId);
        CloudSyncRequest request;
        request.lastSyncedAt = run.watermark;
        request.changes = std::exchange(chunks[i], {});
        request.deviceInfo = DeviceInfoDTO::current();
        request.requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The server's changes come once, in the run's closing pull.
        request.skipServerChanges = true;
        const QByteArray body = request.encoded();
        Result<qint64> journaled = journalChunk(context, *request.requestId, body, request.changes);
        if (!journaled) {
            run.failure = journaled.error().message;
            co_return false;
        }
        request.changes.clear();
        run.journal = journaled.value();
        const NetworkResult<CloudSyncResponse> reply = co_await sendChunk(run, run.chunksSent++, body);
        if (!reply) {
            run.failure = reply.failure().description();
            co_return false;
        }
        if (!applyReply(run, context, reply.value()))
            co_return false;
        // What went out for the chunk lives while it is in flight: an id the
        // reply left unanswered leads nowhere once the page is gone.
        for (const QString& localId : std::as_const(localIds)) {
            m_localIdLookup.remove(localId);
            m_sentChanges.remove(localId);
            m_answeredLocalIds.remove(localId);
        }
        run.latestServerTime = reply.value().serverTime;
        // Each reply takes its changes' part of what is left to 1, one part
        // kept back for the closing pull, so the share rises with every
        // reply and never reaches 1 early, also when a walk after the first
        // sends more than the run counted at its start.
        const qsizetype left = std::max(run.backlog - run.answered, size) + 1;
        run.progress = run.progress + (1.0 - run.progress) * double(size) / double(left);
        run.answered += size;
        Q_EMIT runProgress(run.progress);
    }
    co_return true;
}

QCoro::Task<NetworkResult<CloudSyncResponse>> APISyncService::sendChunk(Run& run, int index, QByteArray body)
{
    NetworkResult<CloudSyncResponse> reply;
    for (int attempt = 0; attempt < kAttemptsPerChunk; ++attempt) {
        reply = co_await postSync(body);
        if (reply || attempt == kAttemptsPerChunk - 1)
            break;
        qCCritical(syncLogger, "Chunk %ld attempt %ld failed, retrying: %s", long(index), long(attempt + 1),
                   qUtf8Printable(reply.failure().description()));
        co_await m_sleeper(retryWait(reply.failure(), attempt, run.start));
    }
    co_return reply;
}

QCoro::Task<NetworkResult<CloudSyncResponse>> APISyncService::postSync(QByteArray body)
{
    // The token is asked for anew for every request, so one that expires
    // during a long run is refreshed before the next chunk goes.
    const QString address = serverURL() + QLatin1String(kSyncPath);
    // Safe to send twice: the server applies a request id once (APISyncServiceJournal.cpp).
    AuthorizedCall::Send<NetworkResult<CloudSyncResponse>> post = [this, address, body](QString token) {
        return m_network.request<CloudSyncResponse>(address, QStringLiteral("POST"), {}, body, std::move(token),
                                                    std::nullopt, true, CredentialRule::Body::Plain,
                                                    HttpSend::Repeat::Safe);
    };
    co_return co_await AuthorizedCall::send(m_session, bearer(), std::move(post));
}

std::chrono::milliseconds APISyncService::retryWait(const NetworkFailure& failure, int attempt,
                                                   const QDateTime& start) const
{
    double seconds = std::ldexp(1.0, attempt);
    if (failure.is(NetworkError::Kind::RateLimited)) {
        // A wait the server asks for is taken as asked, but never beyond the
        // run's budget; a negative or endless one counts as none given.
        const std::optional<double> asked = failure.networkError()->retryAfter();
        if (asked && std::isfinite(*asked) && *asked >= 0)
            seconds = *asked;
    }
    const qint64 left = std::max<qint64>(
        0, std::chrono::milliseconds(m_maxRetryInterval).count() - start.msecsTo(Clock::now()));
    return std::chrono::milliseconds(std::min(qint64(std::llround(seconds * 1000)), left));
}

bool APISyncService::applyReply(Run& run, ModelContext& context, const CloudSyncResponse& reply)
{
    int overwritten = 0;
    m_lookupFailure.reset();
    for (const CloudSyncResult& result : reply.results) {
        const ResultOutcome outcome = applyResult(result, context);
        run.pushed += outcome.pushed ? 1 : 0;
        if (outcome.pushed && !result.serverId.isEmpty())
            run.pushedVersions.insert(result.entity + u'/' + result.serverId, result.version);
        overwritten += outcome.overwritten ? 1 : 0;
        run.keptLocalFields = run.keptLocalFields || outcome.keptLocalFields;
        if (outcome.refusal)
            run.refused.append(*outcome.refusal);
        if (outcome.heldBackRecord && outcome.awaitsServerVersion) {
            run.awaitingRecords.insert(outcome.heldBackRecord->persistentModelID(),
                                       {result.entity, outcome.heldBackRecord->serverId().value_or(QString())});
        } else if (outcome.heldBackRecord) {
            run.refusedRecords.insert(outcome.heldBackRecord->persistentModelID());
        }
        if (result.fieldErrors && !result.fieldErrors->isEmpty()) {
            qCCritical(syncLogger, "Field errors for %s/%s: %s", qUtf8Printable(result.entity),
                       qUtf8Printable(result.serverId), qUtf8Printable(result.fieldErrors->join(QStringLiteral(", "))));
        }
    }
    // A merge that could not read a record it needed would save a guess:
    // the chunk stays journaled, to be answered again next run.
    if (m_lookupFailure) {
        context.rollback();
        run.failure = *m_lookupFailure;
        return false;
    }
    // Saved at once: a run that fails later must not send these records
    // again as new ones, and a working context may be gone by then. The
    // chunk's journal entry goes in the same commit as its results.
    if (const std::optional<qint64> journal = std::exchange(run.journal, std::nullopt)) {
        if (PersistentModel* entry = context.object(QBSyncPushJournalEntry::entity(), *journal))
            context.remove(entry);
    }
    const Result<void> saved = context.save();
    if (!saved) {
        run.failure = saved.error().message;
        return false;
    }
    if (overwritten > 0)
        notifySyncConflicts(overwritten);
    return true;
}

SyncResult APISyncService::finish(Run& run)
{
    ModelContext& context = run.context;
    Result<void> saved = removeConfirmed(context);
    if (saved)
        saved = context.save();
    if (!saved) {
        context.rollback();
        return failedEnding(saved.error().message);
    }
    // The pull merged the whole reply, after a time-out too.
    if (run.askedForServerChanges) {
        setLastSyncedAt(run.latestServerTime);
        for (const QString& type : std::as_const(run.pulledInFull))
            setFullPullDue(type, false);
        // The watermark moved past what the types switched off left out.
        for (const QString& type : typesLeftOut())
            setFullPullDue(type, true);
        pullRefusedDeletionsMissed(run);
    }
    m_consecutiveFailures = 0;
    resetRunState();
    syncInProgressSetting().setValueNow(false);
    Q_EMIT pendingConflictsChanged();
    return cloudResult(true, run.pushed, run.pulled, run.refused);
}

SyncResult APISyncService::failedEnding(const QString& description)
{
    ++m_consecutiveFailures;
    resetRunState();
    syncInProgressSetting().setValueNow(false);
    Q_EMIT pendingConflictsChanged();
    m_reporter.report(description, QStringLiteral("CloudSync.performSync"), QStringLiteral("error"));
    return cloudResult(false, 0, 0, {description});
}

void APISyncService::resetRunState()
{
    // Record pointers and ids of a context the caller may drop once the run ends.
    m_localIdLookup.clear();
    m_sentChanges.clear();
    m_answeredLocalIds.clear();
    m_serverIdCache.clear();
    m_serverIdCacheContext = nullptr;
    m_pendingHardDeletes.clear();
    m_removedInRun.clear();
    m_refusedDeletions.clear();
    m_heldBackBuiltIns.clear();
    m_awaitingServerVersion.clear();
    m_pullMergesOverwritten = 0;
    m_pullMergeKeptLocalFields = false;
    m_collectedAt = QDateTime();
}

QByteArray APISyncService::pullRequest(const std::optional<QDateTime>& watermark) const
{
    CloudSyncRequest request;
    request.lastSyncedAt = watermark;
    request.deviceInfo = DeviceInfoDTO::current();
    request.requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return request.encoded();
}

QCoro::Task<bool> APISyncService::claimBuiltInsOnServer(Run& run)
{
    const QList<SyncableModel*> unclaimed =
        BuiltInTwins::unclaimed(run.context, &APISyncService::isEntitySyncEnabled);
    if (unclaimed.isEmpty())
        co_return true;
    if (!run.watermark) {
        for (const SyncableModel* builtIn : unclaimed)
            m_heldBackBuiltIns.insert(builtIn->persistentModelID());
        co_return true;
    }
    // A pull alone, safe to send again: the run's own pull brings all else.
    const NetworkResult<CloudSyncResponse> reply =
        co_await sendChunk(run, run.chunksSent++, pullRequest(run.watermark));
    if (!reply) {
        run.failure = reply.failure().description();
        co_return false;
    }
    claimBuiltIns(reply.value().serverChanges, run.context);
    if (const Result<void> saved = run.context.save(); !saved) {
        run.failure = saved.error().message;
        co_return false;
    }
    co_return true;
}

void APISyncService::claimBuiltIns(const QList<CloudServerChange>& changes, ModelContext& context)
{
    m_onlyClaimingBuiltIns = true;
    // Sizes before the designs on them, as the appliers always go.
    for (const SyncEntities::Entry& type : SyncEntities::ordered()) {
        if (!BuiltInTwins::isBuiltInType(type.entity()) || !isEntitySyncEnabled(QString(type.wireName)))
            continue;
        const Applier apply = applierOf(type.entity());
        for (const CloudServerChange& change : changes) {
            if (change.entity == type.wireName)
                (this->*apply)(change, context);
        }
    }
    m_onlyClaimingBuiltIns = false;
}

QCoro::Task<bool> APISyncService::resendJournaledChunks(Run& run)
{
    Result<QList<QBSyncPushJournalEntry*>> left = journaledChunks(run.context);
    if (!left) {
        run.failure = left.error().message;
        co_return false;
    }
    for (QBSyncPushJournalEntry* entry : left.value()) {
        takeUpJournaledChunk(*entry, run.context);
        run.journal = entry->persistentModelID().id;
        // Byte for byte, so the server knows its "request_id"; the server
        // changes of its reply are not this run's and its time moves nothing.
        const NetworkResult<CloudSyncResponse> reply = co_await sendChunk(run, run.chunksSent++, entry->body());
        if (!reply) {
            run.failure = reply.failure().description();
            co_return false;
        }
        if (!applyReply(run, run.context, reply.value()))
            co_return false;
        // Deletions it confirmed are not collected again as pending ones.
        if (!removeConfirmedDeletions(run, run.context))
            co_return false;
        m_localIdLookup.clear();
        m_sentChanges.clear();
    }
    co_return true;
}
