#pragma once

#include "Services/Sync/Wire/CloudSyncChange.h"
#include "Services/Sync/Wire/DeviceInfoDTO.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The body of one POST to the backend's "/api/v1/sync".
struct CloudSyncRequest {
    // The server time of the last completed sync; absent asks the server
    // for all of its records.
    std::optional<QDateTime> lastSyncedAt;
    // Written also when empty.
    QList<CloudSyncChange> changes;
    std::optional<DeviceInfoDTO> deviceInfo;
    // Names one chunk of a run, the same when the chunk is sent again.
    std::optional<QString> requestId;
    // Asks the server to hold its own changes back (all chunks but a run's last).
    std::optional<bool> skipServerChanges;

    // Compact JSON with snake-case keys; absent members left out, never
    // null; times in whole seconds.
    QByteArray encoded() const;
};
