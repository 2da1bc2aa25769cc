#include "Services/Sync/APISyncService.h"
#include "Services/Sync/APISyncServiceRunState.h"

#include "Platform/PrivateTempFolder.h"
#include "Platform/Store/ContextWork.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Account/AuthorizedCall.h"
#include "Services/NetworkService.h"
#include "Services/Sync/Pull/ServerChangeSpool.h"
#include "Services/Sync/SyncEntities.h"
#include "Services/Sync/SyncLogger.h"
#include "Services/Sync/Wire/CloudSyncReplyStream.h"

#include <QCoreApplication>
#include <QTemporaryFile>

#include <algorithm>

namespace {

constexpr int kAttemptsPerPull = 3;
// Changes applied and saved together: enough that a save's own cost is
// spread thin, few enough that a page's records weigh little.
constexpr qsizetype kChangesPerPage = 2000;

QString pullSpoolError(const QString& reason)
{
    return QCoreApplication::translate("APISyncService", "The server's reply could not be set aside: %1").arg(reason);
}

}

QCoro::Task<bool> APISyncService::pullServerChanges(Run& run)
{
    run.pulledInFull = typesDueInFull();
    const QStringList inFull = run.pulledInFull;
    ServerChangeSpool own;
    const std::optional<QDateTime> serverTime = co_await pullInto(
        run, run.watermark, [&inFull](const QString& entity) { return !inFull.contains(entity); }, own);
    if (!serverTime)
        co_return false;
    ServerChangeSpool full;
    if (!(co_await pullSwitchedOnTypesInFull(run, full)))
        co_return false;
    const std::optional<int> applied = mergePulled(run, {&own, &full});
    if (!applied || !(co_await pullAwaitedVersions(run)))
        co_return false;
    run.pulled += *applied;
    if (const int overwritten = std::exchange(m_pullMergesOverwritten, 0); overwritten > 0)
        notifySyncConflicts(overwritten);
    run.latestServerTime = *serverTime;
    run.askedForServerChanges = true;
    run.progress = 1.0;
    Q_EMIT runProgress(run.progress);
    co_return true;
}

QCoro::Task<bool> APISyncService::pullAwaitedVersions(Run& run)
{
    m_awaitingServerVersion.removeIf([](const auto& type) { return type.value().isEmpty(); });
    if (m_awaitingServerVersion.isEmpty())
        co_return true;
    // A read, safe to repeat: the record's version came in an earlier run's
    // pull, which its edit here did not take.
    const QStringList types = m_awaitingServerVersion.keys();
    qCInfo(syncLogger, "Pulling again for the server's versions of: %s",
           qUtf8Printable(types.join(QStringLiteral(", "))));
    ServerChangeSpool again;
    const std::optional<QDateTime> pulled = co_await pullInto(
        run, std::nullopt, [&types](const QString& entity) { return types.contains(entity); }, again);
    if (!pulled)
        co_return false;
    const std::optional<int> applied = mergePulled(run, {&again}, [this](const CloudServerChange& change) {
        return m_awaitingServerVersion.value(change.entity).contains(change.serverId);
    });
    if (!applied)
        co_return false;
    run.pulled += *applied;
    co_return true;
}

QStringList APISyncService::typesDueInFull()
{
    QStringList due;
    for (const SyncEntities::Entry& type : SyncEntities::ordered()) {
        const QString wireName = type.wireName;
        if (isEntitySyncEnabled(wireName) && isFullPullDue(wireName))
            due.append(wireName);
    }
    return due;
}

QCoro::Task<bool> APISyncService::pullSwitchedOnTypesInFull(Run& run, ServerChangeSpool& into)
{
    const QStringList due = run.pulledInFull;
    if (due.isEmpty())
        co_return true;
    qCInfo(syncLogger, "Pulling in full: %s", qUtf8Printable(due.join(QStringLiteral(", "))));
    const std::optional<QDateTime> pulled = co_await pullInto(
        run, std::nullopt, [&due](const QString& entity) { return due.contains(entity); }, into);
    co_return pulled.has_value();
}

QCoro::Task<std::optional<QDateTime>> APISyncService::pullInto(Run& run, std::optional<QDateTime> watermark,
                                                               WantedType wanted, ServerChangeSpool& into)
{
    const QByteArray body = pullRequest(watermark);
    const int index = run.chunksSent++;
    for (int attempt = 0;; ++attempt) {
        into.clear();
        const NetworkResult<QDateTime> pulled = co_await streamPull(body, wanted, into);
        if (pulled)
            co_return pulled.value();
        if (attempt == kAttemptsPerPull - 1) {
            run.failure = pulled.failure().description();
            co_return std::nullopt;
        }
        qCCritical(syncLogger, "Chunk %ld attempt %ld failed, retrying: %s", long(index), long(attempt + 1),
                   qUtf8Printable(pulled.failure().description()));
        co_await m_sleeper(retryWait(pulled.failure(), attempt, run.start));
    }
}

QCoro::Task<NetworkResult<QDateTime>> APISyncService::streamPull(QByteArray body, WantedType wanted,
                                                                ServerChangeSpool& into)
{
    // The reply as it comes, on disk: the reader goes through it only once
    // it is whole, so a reply broken off sets nothing aside.
    const std::optional<QString> folder = PrivateTempFolder::path();
    QTemporaryFile reply(folder.value_or(QString()) + QStringLiteral("/reply-XXXXXX"));
    if (!folder || !reply.open())
        co_return Error{pullSpoolError(reply.errorString())};
    const QString address = serverURL() + QLatin1String(kSyncPath);
    // A pull changes nothing on the server: safe to send again.
    AuthorizedCall::Send<NetworkResult<HttpResponse>> post = [this, address, body, &reply](QString token) {
        // Sent once more after a refused token: that answer starts afresh.
        reply.resize(0);
        reply.seek(0);
        NetworkService::BodySink sink = [&reply](QByteArrayView piece) -> Result<void> {
            if (reply.write(piece.data(), piece.size()) != piece.size())
                return Error{pullSpoolError(reply.errorString())};
            return {};
        };
        return m_network.streamedRequest(address, QStringLiteral("POST"), body, std::move(token), std::move(sink),
                                         CredentialRule::Body::Plain, HttpSend::Repeat::Safe);
    };
    const NetworkResult<HttpResponse> answered = co_await AuthorizedCall::send(m_session, bearer(), std::move(post));
    if (!answered)
        co_return answered.failure();
    if (!reply.flush() || !reply.seek(0))
        co_return Error{pullSpoolError(reply.errorString())};
    const Result<CloudSyncReplyStream::Summary> read =
        CloudSyncReplyStream::read(reply, [&wanted, &into](CloudServerChange&& change) -> Result<void> {
            return wanted(change.entity) ? into.add(change) : Result<void>();
        });
    if (!read)
        co_return NetworkError::decodingError(read.error().message);
    co_return read.value().serverTime;
}

std::optional<int> APISyncService::mergePulled(Run& run, const QList<const ServerChangeSpool*>& pulled,
                                               const ChangeFilter& only)
{
    // Each page adds rows all over the tables' indexes, server ids being
    // random: on SQLite's default page cache of 2 MB every page read and
    // wrote more of them again the larger the store had grown, so a first
    // pull took more time per record the more records it brought.
    const ContextWork::BulkWorkSettings settings(run.context.container().connection());
    const QList<TypeApplier> appliers = beginApplying();
    qsizetype total = 0;
    for (const TypeApplier& type : appliers) {
        for (const ServerChangeSpool* spool : pulled)
            total += spool->count(type.wireName);
    }
    // The pull's share of the run is what the push left; each page saved
    // takes its part of it, never reaching the end before the last.
    const double start = run.progress;
    int dispatched = 0;
    int ownComingBack = 0;
    Result<void> merged;
    for (const TypeApplier& type : appliers) {
        for (const ServerChangeSpool* spool : pulled) {
            merged = spool->forEachPage(type.wireName, kChangesPerPage, [&](const QList<CloudServerChange>& page) {
                // Saved and let go of with its context; the ids the lookup
                // keeps name stored rows, good for the next page's context.
                ModelContext pageContext(run.context.container());
                m_serverIdCacheContext = &pageContext;
                for (const CloudServerChange& change : page) {
                    if (only && !only(change))
                        continue;
                    (this->*type.apply)(change, pageContext);
                    if (const auto awaited = m_awaitingServerVersion.find(change.entity);
                        awaited != m_awaitingServerVersion.end())
                        awaited->remove(change.serverId);
                    ++dispatched;
                    if (isOwnChangeComingBack(run, change))
                        ++ownComingBack;
                }
                Result<void> saved = savePulledPage(pageContext);
                if (saved && dispatched < total) {
                    run.progress = start + (1.0 - start) * double(dispatched) / double(total + 1);
                    Q_EMIT runProgress(run.progress);
                }
                return saved;
            });
            if (!merged)
                break;
        }
        if (!merged)
            break;
    }
    if (merged) {
        ModelContext closing(run.context.container());
        m_serverIdCacheContext = &closing;
        runPostApplyPasses(closing);
        merged = savePulledPage(closing);
    }
    m_serverIdCache.clear();
    m_serverIdCacheContext = nullptr;
    if (!merged) {
        run.failure = merged.error().message;
        return std::nullopt;
    }
    return std::max(0, dispatched - m_conflictsSkipped - ownComingBack);
}

bool APISyncService::isOwnChangeComingBack(const Run& run, const CloudServerChange& change)
{
    const auto pushed = run.pushedVersions.constFind(change.entity + u'/' + change.serverId);
    if (pushed == run.pushedVersions.cend() || change.action == u"delete")
        return false;
    // Another machine's later edit of the record carries a later version.
    return !change.version || !*pushed || *change.version == **pushed;
}

Result<void> APISyncService::savePulledPage(ModelContext& page)
{
    // A record type that could not be read answered "none" for rows it may
    // hold: this page is not kept, and the pages before it are merged again
    // next run, harmlessly, since the watermark stays.
    if (const std::optional<QString> failure = std::exchange(m_lookupFailure, std::nullopt)) {
        page.rollback();
        return Error{*failure};
    }
    return saveAppliedChanges(page);
}
