#pragma once

#include "Services/Sync/APISyncService.h"

#include "Models/SyncableModel.h"
#include "Platform/FixedClock.h"
#include "Platform/Store/FetchDescriptor.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Sync/Wire/CloudServerChange.h"

#include "DeviceKeychain.h"
#include "TempStore.h"

#include <gtest/gtest.h>

// Server changes applied to a store of its own by a sync service that never
// reaches the network, with a private token store; each test's settings go
// with it.
class ServerChangeTest : public ::testing::Test {
protected:
    static inline const QDateTime kApplyTime{QDate(2025, 3, 1), QTime(12, 0), Qt::UTC};

    void TearDown() override
    {
        APISyncService::manualConflictResolutionSetting().remove();
        APISyncService::conflictLogSetting().remove();
        for (const char* entity : {"categories", "subcategories", "customers"})
            APISyncService::setEntitySyncEnabled(QString::fromLatin1(entity), true);
    }

    ModelContext& context() { return store.context(); }

    // A change another machine made, `minutesAgo` before the clock.
    static CloudServerChange change(const char* entity, const char* action, const char* serverId,
                                    QMap<QString, QString> data = {}, std::optional<qint64> version = std::nullopt,
                                    int minutesAgo = 0)
    {
        return {QString::fromLatin1(entity), QString::fromLatin1(action), QString::fromLatin1(serverId),
                std::move(data), kApplyTime.addSecs(-60 * minutesAgo), version};
    }
    int apply(const QList<CloudServerChange>& changes) { return sync.applyServerChanges(changes, context()); }

    // A row the server knows as `serverId`, saved, in the state given.
    template <typename T>
    T* known(std::unique_ptr<T> row, const char* serverId, const char* state = "synced", qint64 version = 0,
             int minutesAgo = 0)
    {
        row->setServerId(QString::fromLatin1(serverId));
        row->setSyncStatusRaw(QString::fromLatin1(state));
        row->setSyncVersion(version);
        row->setLastModifiedLocally(kApplyTime.addSecs(-60 * minutesAgo));
        T* inserted = context().insert(std::move(row));
        EXPECT_TRUE(context().save().ok());
        return inserted;
    }

    template <typename T>
    QList<T*> rows()
    {
        return context().fetch(FetchDescriptor<T>()).valueOr({});
    }
    // The conflict log as (entity, server id, winner).
    static QList<QStringList> logged()
    {
        QList<QStringList> entries;
        for (const SyncConflict& conflict : APISyncService::loadConflictLog())
            entries.append({conflict.entity, conflict.serverId, conflict.winner});
        return entries;
    }

    FixedClock clock{kApplyTime};
    TempStore store;
    DeviceKeychain device;
    SupabaseAuthService session{SupabaseAuthService::Configuration{QStringLiteral("http://127.0.0.1:9"),
                                                                   QStringLiteral("anon")},
                                device.network, device.keychain};
    APISyncService sync{device.network, session, device.reporter, device.keychain};
};
