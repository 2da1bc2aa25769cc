/*
 * Gives the cloud sync tests a signed-in service, a fake server, a store and a clock that moves
 * only when told to. A test fills the store through context(), tells the server how to answer,
 * calls run(), and then looks at the requests sent, the recorded waits and the stored rows. Retry
 * waits advance the clock instead of sleeping, so time limits can be tested at once. The settings
 * are shared by the process, which is why TearDown() removes them.
 */
#pragma once

#include "Services/Sync/APISyncService.h"

#include "Models/QBCategory.h"
#include "Platform/FixedClock.h"
#include "Platform/Store/FetchDescriptor.h"
#include "Services/Sync/Wire/CloudServerChange.h"

#include "FakeSyncServer.h"
#include "SyncBackend.h"
#include "TempStore.h"

#include <gtest/gtest.h>

#include <QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>

// A cloud sync run against the fake backend in a store of its own: signed
// in, switched on, its waits between attempts recorded instead of slept.

inline const QDateTime kRunStart(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
// A month before kRunStart, so a test can tell a watermark that a run left alone from one it
// moved.
inline const QDateTime kEarlierWatermark(QDate(2025, 2, 1), QTime(8, 0), Qt::UTC);

// The cloud sync service with the conflict log recorded.
class MergingSync : public APISyncService {
public:
    using APISyncService::APISyncService;

    // Replaces the service's own logging, so conflicts of these runs end up in the list below. The
    // two times and the fields are dropped.
    void logConflict(const QString& entity, const QString& serverId, const QString& winner,
                     std::optional<QDateTime>, std::optional<QDateTime>, const QList<ConflictField>&) override
    {
        conflicts.append({entity, serverId, winner});
    }

    QList<QStringList> conflicts;
};

inline QCoro::Task<> noWait()
{
    co_return;
}

inline QJsonObject bodyOf(const FakeHttpPeer::Request& request)
{
    // A body that is not a JSON object gives an empty object, so a lookup in it finds nothing
    // instead of failing.
    return QJsonDocument::fromJson(request.body).object();
}

inline FakeHttpPeer::Answer boom()
{
    FakeHttpPeer::Answer answer{500, "boom"};
    answer.contentType = "text/plain";
    return answer;
}

class CloudSyncRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        APISyncService::enabledSetting().setValue(true);
        APISyncService::pullFixAppliedSetting().setValue(true);
        ASSERT_TRUE(backend.signIn());
        sync.setSleeper(recordingSleeper());
    }
    // Records each wait between attempts and moves the clock on by it.
    APISyncService::Sleeper recordingSleeper()
    {
        // Captures the fixture, so the sleeper may be given only to a service that does not
        // outlive it.
        return [this](std::chrono::milliseconds wait) {
            waits.append(wait);
            clock.advance(wait.count());
            return noWait();
        };
    }
    void TearDown() override
    {
        APISyncService::enabledSetting().remove();
        APISyncService::pullFixAppliedSetting().remove();
        APISyncService::syncInProgressSetting().remove();
        APISyncService::lastSyncedAtSetting().remove();
    }

    ModelContext& context() { return store.context(); }
    SyncResult run() { return QCoro::waitFor(sync.performSync(context())); }
    QList<FakeHttpPeer::Request> syncRequests() const
    {
        return backend.requestsTo(QStringLiteral("POST"), APISyncService::kSyncPath);
    }
    void addCategories(int count)
    {
        for (int i = 0; i < count; ++i)
            context().create<QBCategory>(QStringLiteral("Category %1").arg(i));
        ASSERT_TRUE(context().save().ok());
    }
    // The stored row of the type with the server id, as a fresh context reads it.
    template <typename T>
    bool storedWithServerId(const QString& serverId)
    {
        // A fresh context reads what was saved, so edits still unsaved in context() do not count.
        ModelContext fresh(store.container());
        FetchDescriptor<T> fetch;
        fetch.predicate = [serverId](const T& record) { return record.serverId() == serverId; };
        return fresh.fetchCount(fetch).valueOr(-1) == 1;
    }
    // Rows of the type in the state, as stored.
    template <typename T>
    int storedWithStatus(const QString& status)
    {
        ModelContext fresh(store.container());
        FetchDescriptor<T> fetch;
        fetch.predicate = [status](const T& record) { return record.syncStatusRaw() == status; };
        // -1 marks a failed fetch, which a test expecting 0 rows would otherwise take for success.
        return fresh.fetchCount(fetch).valueOr(-1);
    }
    QList<RecordingReporter::Report> reportsIn(const QString& reportContext) const
    {
        QList<RecordingReporter::Report> found;
        for (const RecordingReporter::Report& report : backend.reporter.reports) {
            if (report.context == reportContext)
                found.append(report);
        }
        return found;
    }

    // The clock comes first so that time is fixed before anything else is built; the server and
    // the service follow the backend they are built on.
    FixedClock clock{kRunStart};
    TempStore store;
    SyncBackend backend;
    FakeSyncServer server{backend};
    // Separate from backend.sync: run() uses this one, and the sleeper from SetUp() is set on this
    // one.
    MergingSync sync{backend.network, backend.session, backend.reporter, backend.keychain};
    QList<std::chrono::milliseconds> waits;
};
