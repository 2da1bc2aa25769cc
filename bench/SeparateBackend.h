#pragma once

#include "DeviceKeychain.h"

#include "Services/Account/SupabaseAuthService.h"
#include "Services/Sync/APISyncService.h"

#include <QDateTime>
#include <QProcess>
#include <QStringList>

#include <optional>

// Cloud sync switched on and signed in against the fake backend in a
// process of its own (started with `arguments`), so that only the syncing
// side's memory is measured; from `watermark` when given, as a shop that
// synced before. Its settings are gone after.
class SeparateBackend {
public:
    explicit SeparateBackend(const QStringList& arguments = {}, std::optional<QDateTime> watermark = std::nullopt);
    ~SeparateBackend();
    SeparateBackend(const SeparateBackend&) = delete;
    SeparateBackend& operator=(const SeparateBackend&) = delete;

    APISyncService& sync() { return *m_sync; }

private:
    QProcess m_fake;
    DeviceKeychain m_device;
    std::optional<SupabaseAuthService> m_session;
    std::optional<APISyncService> m_sync;
};
