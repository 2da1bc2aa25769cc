#pragma once

#include "Services/Sync/Wire/SyncLogFields.h"

#include <QByteArray>

// One entry for the backend's sync log: an integration sync as this machine
// reports it (POST "/api/v1/sync/log").
struct SyncLogReportDTO : SyncLogFields {
    // Compact JSON with snake-case keys; absent members left out, never null.
    QByteArray encoded() const;
};
